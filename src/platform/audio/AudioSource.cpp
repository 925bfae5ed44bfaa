/*
 * Ties a component's plain fields to one channel of the audio backend. Playing first attaches to a
 * channel if there is none, then sends changed settings, then the sound. The last gain and loop
 * sent are remembered, so PushSettings can run every frame yet call the backend only on a
 * difference. Detach gives the channel back.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace engine {

bool AudioSource::Attach() {
  if (channel_ >= 0) return true;
  if (!system_) system_ = &AudioSystem::Get();
  channel_ = system_->OpenChannel(this);
  // These must match the backend's defaults: at volume 1 without loop, PushSettings sends nothing
  // to a new channel.
  sentGain_ = 1.0f;  // what a fresh channel starts with
  sentLoop_ = false;
  return channel_ >= 0;
}

// Runs from both OnDestroy and the destructor; the second call finds channel_ at -1 and does
// nothing.
void AudioSource::Detach() {
  if (system_ && channel_ >= 0) system_->CloseChannel(channel_);
  channel_ = -1;
}

void AudioSource::PushSettings() {
  if (channel_ < 0) return;
  // Muting sends gain 0 and leaves volume alone, so unmuting restores it. A volume of 1.5 is sent
  // as 1.
  float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (gain != sentGain_) {
    system_->backend().SetGain(channel_, gain);
    sentGain_ = gain;
  }
  if (loop != sentLoop_) {
    system_->backend().SetLoop(channel_, loop);
    sentLoop_ = loop;
  }
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::Log("audio: " + gameObject().name() + " cannot play while inactive or disabled");
    return;
  }
  if (!clip) {
    Debug::Log("audio: " + gameObject().name() + " has no clip to play");
    return;
  }
  if (!Attach()) return;
  // Sent before the sound starts, so it does not begin at an outdated gain.
  PushSettings();
  system_->backend().Play(channel_, clip, loop);
  if (system_->onPlayed && !mute) system_->onPlayed(*clip, channel_, volume);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Debug::Log("audio: " + gameObject().name() + " cannot play while inactive or disabled");
    return;
  }
  if (!oneShot) {
    Debug::Log("audio: " + gameObject().name() + " was asked to play a missing clip");
    return;
  }
  if (!Attach()) return;
  PushSettings();
  system_->backend().PlayOneShot(channel_, oneShot, std::max(0.0f, volumeScale));
  // The listener gets the product because the backend applies the scale on top of the channel's
  // gain: volume 0.5 with scale 0.5 is reported as 0.25.
  if (system_->onPlayed && !mute) system_->onPlayed(*oneShot, channel_, volume * std::max(0.0f, volumeScale));
}

void AudioSource::Stop() {
  if (channel_ >= 0) system_->backend().Stop(channel_);
}

bool AudioSource::isPlaying() const { return channel_ >= 0 && system_->backend().IsPlaying(channel_); }

int AudioSource::channel() {
  Attach();
  return channel_;
}

void AudioSource::Awake() { Attach(); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // The check keeps a silent source from sending a needless Stop.
  if (isPlaying()) Stop();
}

void AudioSource::OnDestroy() { Detach(); }

AudioSource::~AudioSource() { Detach(); }

}  // namespace engine
