/*
 * Stands in for a sound device by logging calls and working out from the frame clock what would be
 * sounding. Each call is recorded with its frame, and playing sounds are kept as end times that
 * IsPlaying compares with the current time. Time moves only in BeginFrame, so everything within a
 * frame happens at the same instant.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

const char* AudioOpName(AudioOp op) {
  switch (op) {
    case AudioOp::Open: return "Open";
    case AudioOp::Close: return "Close";
    case AudioOp::Play: return "Play";
    case AudioOp::PlayOneShot: return "PlayOneShot";
    case AudioOp::Stop: return "Stop";
    case AudioOp::SetGain: return "SetGain";
    case AudioOp::SetLoop: return "SetLoop";
  }
  return "?";
}

// A looping Play reads like "frame 12 channel 0 (Door) Play creak loop"; a clip name is left out
// when empty.
std::string ToString(const AudioCall& c) {
  std::ostringstream s;
  s << "frame " << c.frame << " channel " << c.channel << " (" << c.source << ") " << AudioOpName(c.op);
  if (!c.clip.empty()) s << " " << c.clip;
  if (c.op == AudioOp::SetGain || c.op == AudioOp::PlayOneShot) s << " " << c.value;
  if (c.op == AudioOp::Play || c.op == AudioOp::SetLoop) s << (c.loop ? " loop" : " once");
  return s.str();
}

void NullAudioBackend::BeginFrame(int64_t frame, double now) {
  frame_ = frame;
  now_ = now;
  // Finished one-shots are dropped here, so a channel that plays many does not gather end times
  // without limit.
  for (auto& [id, ch] : channels_)
    std::erase_if(ch.oneShotEnds, [&](double end) { return end <= now_; });
}

void NullAudioBackend::Record(AudioOp op, int channel, const std::string& clip, float value, bool loop) {
  // Once the log has filled, it swings between kKeptCalls and twice that, always keeping the
  // newest; dropped_ counts what was removed.
  if (calls_.size() >= 2 * kKeptCalls) {  // dropped in halves, so each call costs O(1) on average
    calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls);
    dropped_ += static_cast<int64_t>(kKeptCalls);
  }
  // Looked up with find so that recording never creates a channel; an unknown one gets an empty
  // label.
  auto it = channels_.find(channel);
  calls_.push_back({frame_, op, channel, it != channels_.end() ? it->second.label : std::string(), clip,
                    value, loop});
}

void NullAudioBackend::OpenChannel(int channel, const std::string& label) {
  channels_[channel] = Channel{};
  channels_[channel].label = label;
  // Recorded after the label is set, just as CloseChannel records before erasing, so both entries
  // carry the label.
  Record(AudioOp::Open, channel);
}

void NullAudioBackend::CloseChannel(int channel) {
  Record(AudioOp::Close, channel);
  channels_.erase(channel);
}

void NullAudioBackend::Play(int channel, const AudioClipPtr& clip, bool loop) {
  Record(AudioOp::Play, channel, clip ? clip->name() : std::string(), 0, loop);
  Channel& ch = At(channel);
  ch.loop = loop;
  ch.voiceStart = now_;
  ch.voiceLength = clip ? clip->length() : 0;
  // A 0.5 second clip started at 10.0 ends at 10.5. A loop has no end until Stop, SetLoop or
  // another Play changes it, and a null clip replaces the old voice with silence.
  ch.voiceEnd = !clip ? kNever : loop ? kForever : now_ + ch.voiceLength;
}

void NullAudioBackend::PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale) {
  Record(AudioOp::PlayOneShot, channel, clip ? clip->name() : std::string(), volumeScale);
  // Each one-shot has its own end time, so the same clip can overlap itself and the voice is
  // untouched.
  if (clip) At(channel).oneShotEnds.push_back(now_ + clip->length());
}

void NullAudioBackend::Stop(int channel) {
  Record(AudioOp::Stop, channel);
  Channel& ch = At(channel);
  ch.voiceEnd = kNever;
  ch.oneShotEnds.clear();
}

void NullAudioBackend::SetGain(int channel, float gain) {
  Record(AudioOp::SetGain, channel, {}, gain);
  At(channel).gain = gain;
}

void NullAudioBackend::SetLoop(int channel, bool loop) {
  Record(AudioOp::SetLoop, channel, {}, 0, loop);
  Channel& ch = At(channel);
  // A voice that has already ended is not revived by turning looping on.
  bool voicePlaying = ch.voiceEnd > now_;
  if (voicePlaying && loop) ch.voiceEnd = kForever;
  // A 2 second loop started at 10 and released at 15 is in its third pass, so it ends at 16.
  // Released in the frame it started, it has zero passes, which the max raises to one. The length
  // test avoids dividing by zero.
  if (voicePlaying && !loop && ch.loop && ch.voiceLength > 0) {
    // A loop told to stop looping finishes the pass it is in.
    double passes = std::ceil((now_ - ch.voiceStart) / ch.voiceLength);
    ch.voiceEnd = ch.voiceStart + std::max(1.0, passes) * ch.voiceLength;
  }
  // Set last, because the step above needs to know whether the voice was looping before.
  ch.loop = loop;
}

bool NullAudioBackend::IsPlaying(int channel) const {
  auto it = channels_.find(channel);
  if (it == channels_.end()) return false;
  const Channel& ch = it->second;
  // Strictly later, matching BeginFrame: a sound is over at its exact end time. Gain plays no
  // part, so muted sound counts.
  if (ch.voiceEnd > now_) return true;
  return std::any_of(ch.oneShotEnds.begin(), ch.oneShotEnds.end(), [&](double e) { return e > now_; });
}

// Searches just the calls still kept, oldest first, and returns copies that later recording cannot
// disturb.
std::vector<AudioCall> NullAudioBackend::CallsOf(AudioOp op) const {
  std::vector<AudioCall> out;
  for (const auto& c : calls_)
    if (c.op == op) out.push_back(c);
  return out;
}

}  // namespace engine
