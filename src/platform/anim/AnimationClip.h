#pragma once
// A timeline of keyed values for the animated object and its named children, plus events that
// call an operation by name at a clip time. Clips hold no object: an Animator binds their paths
// to the objects under it, so one clip serves every copy of a panel.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "platform/anim/Easing.h"
#include "platform/core/Math.h"

namespace engine {

// What a track writes. Positions and scales are local and 2D (z is left alone); rotation is
// local degrees; Color and Alpha reach the first Colorable component of the target; Active
// switches the target object on (value >= 0.5) or off.
enum class AnimProperty { LocalPosition, LocalScale, Rotation, Color, Alpha, Active };

// Up to four channels: x y for vectors, r g b a for colours, one for the rest.
struct AnimValue {
  std::array<float, 4> v{};
  constexpr AnimValue() = default;
  constexpr AnimValue(float f) : v{f, 0, 0, 0} {}
  constexpr AnimValue(Vec2 p) : v{p.x, p.y, 0, 0} {}
  constexpr AnimValue(Color c) : v{c.r, c.g, c.b, c.a} {}
  constexpr AnimValue(bool on) : v{on ? 1.0f : 0.0f, 0, 0, 0} {}
  Vec2 vec2() const { return {v[0], v[1]}; }
  engine::Color color() const { return {v[0], v[1], v[2], v[3]}; }
};

int ChannelCount(AnimProperty p);

struct AnimKey {
  float time = 0;
  AnimValue value;
  Ease ease = Ease::Linear;  // shapes the way from the previous key to this one
};

struct AnimTrack {
  std::string path;  // "" is the animated object itself, else a child path "Panel/Title"
  AnimProperty property = AnimProperty::LocalPosition;
  std::vector<AnimKey> keys;  // ascending time

  // Adds a key reached at `time` from the previous one along `ease`; keeps keys ordered.
  AnimTrack& Key(float time, AnimValue value, Ease ease = Ease::Linear);
  // Before the first key: the first value; after the last: the last value.
  AnimValue Sample(float time) const;
};

struct AnimEvent {
  float time = 0;
  std::string operation;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "clip") : name(std::move(name)) {}

  std::string name;
  bool loop = false;
  std::deque<AnimTrack> tracks;  // a deque, so a track added earlier stays where it is
  std::vector<AnimEvent> events;  // kept in time order

  AnimTrack& AddTrack(std::string path, AnimProperty property);
  AnimationClip& AddEvent(float time, std::string operation);
  // Defaults to the last key or event; set it to hold the end pose a while longer.
  void SetLength(float seconds) { length_ = seconds; }
  float length() const;

 private:
  float length_ = -1;
};

}  // namespace engine
