/*
 * Keeps keyed values and named events in time order and works out a track's value at a given time.
 * Key and AddEvent insert each entry at its sorted place; Sample and length count on that order,
 * so keys put into the vector directly must ascend too. An Animator asks length where the clip
 * ends and Sample for each value it writes.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

int ChannelCount(AnimProperty p) {
  switch (p) {
    case AnimProperty::LocalPosition:
    case AnimProperty::LocalScale: return 2;
    case AnimProperty::Color: return 4;
    case AnimProperty::Rotation:
    case AnimProperty::Alpha:
    case AnimProperty::Active: return 1;
  }
  return 1;
}

AnimTrack& AnimTrack::Key(float time, AnimValue value, Ease ease) {
  // Inserting after equal times keeps the order of the calls, so two keys at one time make a jump.
  auto at = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const AnimKey& k) { return t < k.time; });
  keys.insert(at, AnimKey{time, value, ease});
  return *this;
}

AnimValue AnimTrack::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AnimKey& k) { return t < k.time; });
  const AnimKey& b = *next;
  const AnimKey& a = *(next - 1);
  float span = b.time - a.time;
  // Keys at 1 s (value 0) and 3 s (value 10) sampled at 1.5 s give 0.5 / 2 = 0.25, which a linear
  // ease turns into 2.5.
  float p = Easing::Evaluate(b.ease, span > 0 ? (time - a.time) / span : 1.0f);
  AnimValue out;
  for (int i = 0; i < 4; ++i) out.v[i] = a.value.v[i] + (b.value.v[i] - a.value.v[i]) * p;
  if (property == AnimProperty::Active) out = a.value;  // a flag never blends
  return out;
}

AnimTrack& AnimationClip::AddTrack(std::string path, AnimProperty property) {
  tracks.push_back(AnimTrack{std::move(path), property, {}});
  return tracks.back();
}

AnimationClip& AnimationClip::AddEvent(float time, std::string operation) {
  auto at = std::upper_bound(events.begin(), events.end(), time,
                             [](float t, const AnimEvent& e) { return t < e.time; });
  events.insert(at, AnimEvent{time, std::move(operation)});
  return *this;
}

float AnimationClip::length() const {
  // A negative length_ means none was set; the end is then the latest key or event, or 0 for an
  // empty clip.
  if (length_ >= 0) return length_;
  float end = 0;
  for (const auto& t : tracks)
    if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
  for (const auto& e : events) end = std::max(end, e.time);
  return end;
}

}  // namespace engine
