#pragma once
// Sound through SDL_mixer: every AudioSource gets a mixer channel for its own voice, and
// one-shots take spare mixer channels so they can overlap it. Samples are handed to the mixer
// without a copy, so the backend keeps every clip it has played alive until it closes.
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace engine {

class SdlMixerBackend final : public AudioBackend {
 public:
  // Opens the sound device (the driver in SDL_AUDIODRIVER, else the first of PipeWire,
  // PulseAudio and ALSA that this machine offers). Null when none opens; *why says why.
  static std::unique_ptr<SdlMixerBackend> Open(std::string* why);
  ~SdlMixerBackend() override;

  std::string name() const override;
  void EndFrame() override;
  void OpenChannel(int channel, const std::string& label) override;
  void CloseChannel(int channel) override;
  void Play(int channel, const AudioClipPtr& clip, bool loop) override;
  void PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale) override;
  void Stop(int channel) override;
  void SetGain(int channel, float gain) override;
  void SetLoop(int channel, bool loop) override;
  bool IsPlaying(int channel) const override;

  struct Impl;

 private:
  explicit SdlMixerBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
