#pragma once
// What the audio system asks of a sound output. A channel is one AudioSource: it has its own
// voice (Play/Stop, optionally looping) and any number of one-shots layered over it, all scaled
// by the channel's gain (volume, or 0 while muted). Stop silences the voice and its one-shots.
#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string name() const = 0;

  // Once per frame, before any game code runs: the frame number and the unscaled clock.
  virtual void BeginFrame(int64_t /*frame*/, double /*now*/) {}
  // Once per frame, after every call of the frame.
  virtual void EndFrame() {}

  virtual void OpenChannel(int channel, const std::string& label) = 0;
  virtual void CloseChannel(int channel) = 0;
  virtual void Play(int channel, const AudioClipPtr& clip, bool loop) = 0;
  virtual void PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetGain(int channel, float gain) = 0;
  virtual void SetLoop(int channel, bool loop) = 0;
  virtual bool IsPlaying(int channel) const = 0;
};

}  // namespace engine
