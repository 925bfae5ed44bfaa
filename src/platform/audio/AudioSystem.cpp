/*
 * Links audio sources to one output backend. Each source sits in a slot whose index is its channel
 * number, and the frame hooks pass the clock to the backend first and the sources' changed
 * settings last. Sources are held as plain pointers, so they must close their channel before they
 * die.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
  // Not owned: it points into backend_, and stays null for any other kind of backend.
  recorder_ = dynamic_cast<NullAudioBackend*>(backend_.get());
}

AudioSystem::~AudioSystem() {
  // Sources may outlive the system. Clearing their link makes their later Detach a no-op instead
  // of a call into a destroyed object.
  for (AudioSource* s : sources_)
    if (s) {
      s->system_ = nullptr;
      s->channel_ = -1;
    }
}

std::unique_ptr<AudioBackend> AudioSystem::OpenDevice() {
  std::string why;
  if (auto device = SdlMixerBackend::Open(&why)) {
    Debug::Log("audio: sound through " + device->name());
    return device;
  }
  Debug::Log("audio: no sound device (" + why + "); the game runs silent");
  return std::make_unique<NullAudioBackend>();
}

AudioSystem& AudioSystem::Get() {
  Engine& e = Engine::Current();
  if (auto* s = e.GetSystem<AudioSystem>()) return *s;
  return *e.AddSystem<AudioSystem>();
}

void AudioSystem::BeginFrame() {
  const TimeState& t = Engine::Current().time();
  backend_->BeginFrame(t.frameCount, t.unscaledTime);
}

void AudioSystem::EndFrame() {
  // Settings go out before the backend's EndFrame, so they still belong to this frame.
  for (AudioSource* s : sources_)
    if (s) s->PushSettings();
  backend_->EndFrame();
}

int AudioSystem::OpenChannel(AudioSource* source) {
  // The lowest free number is reused: with 0 and 2 taken the next source gets 1, and the list
  // grows only when no slot is free.
  int channel = 0;
  while (channel < static_cast<int>(sources_.size()) && sources_[static_cast<size_t>(channel)]) ++channel;
  if (channel == static_cast<int>(sources_.size())) sources_.push_back(nullptr);
  sources_[static_cast<size_t>(channel)] = source;
  backend_->OpenChannel(channel, source->gameObject().name());
  return channel;
}

void AudioSystem::CloseChannel(int channel) {
  if (channel < 0 || channel >= static_cast<int>(sources_.size())) return;
  backend_->CloseChannel(channel);
  // The slot is emptied, not erased, because erasing would renumber the channels after it.
  sources_[static_cast<size_t>(channel)] = nullptr;
}

}  // namespace engine
