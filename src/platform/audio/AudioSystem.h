#pragma once
// The engine's sound: owns the output backend (SDL_mixer, or the silent recorder), gives each
// AudioSource a channel, and at the end of every frame passes volume, mute and loop changes on.
// The app adds it with the device: engine.AddSystem<AudioSystem>(AudioSystem::OpenDevice()).
// A source that finds no audio system adds a silent one.
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class AudioSource;
class NullAudioBackend;

class AudioSystem final : public EngineSystem {
 public:
  // Null: the silent recorder.
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioSystem() override;

  // The sound device, or the silent recorder when no device opens (said in one log line).
  static std::unique_ptr<AudioBackend> OpenDevice();
  // The current engine's audio system, added (silent) when there is none.
  static AudioSystem& Get();

  AudioBackend& backend() { return *backend_; }
  // The silent recorder when that is the backend, else null.
  NullAudioBackend* recorder() const { return recorder_; }
  // Clips by name (content builders load the game's recipes here at start-up).
  AudioClipLibrary& clips() { return clips_; }

  // Told of every clip a source starts (not muted ones): clip, channel, volume (replays).
  std::function<void(const AudioClip&, int, float)> onPlayed;

  int order() const override { return 900; }
  void BeginFrame() override;
  void EndFrame() override;

  // Used by AudioSource.
  int OpenChannel(AudioSource* source);
  void CloseChannel(int channel);

 private:
  std::unique_ptr<AudioBackend> backend_;
  NullAudioBackend* recorder_ = nullptr;
  AudioClipLibrary clips_;
  std::vector<AudioSource*> sources_;  // by channel; null where free
};

}  // namespace engine
