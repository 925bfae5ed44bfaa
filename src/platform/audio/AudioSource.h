#pragma once
// A sound emitter on an object: its clip played with Play (looping if loop is set) or any clip
// laid over it with PlayOneShot. mute, loop and volume are plain fields; changes reach what is
// already playing by the end of the frame. Deactivating or destroying the object stops it.
// The source's tag is its object's tag (gameObject().tag()).
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool mute = false;
  bool loop = false;
  float volume = 1.0f;      // 0..1
  bool playOnAwake = false;  // play the clip whenever the source becomes enabled

  // Plays clip from its start on the source's own voice (restarting it if it was playing).
  void Play();
  // Stops the source's voice and every one-shot still sounding on it.
  void Stop();
  // Plays a clip once over whatever the source plays, at volume * volumeScale.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
  // True while the source's voice or any of its one-shots is sounding (muted sound counts).
  bool isPlaying() const;
  // The source's channel in the audio system's record.
  int channel();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  ~AudioSource() override;

 private:
  friend class AudioSystem;
  bool Attach();
  void Detach();
  void PushSettings();  // gain and loop to the backend, when they changed

  AudioSystem* system_ = nullptr;
  int channel_ = -1;
  float sentGain_ = 1.0f;
  bool sentLoop_ = false;
};

}  // namespace engine
