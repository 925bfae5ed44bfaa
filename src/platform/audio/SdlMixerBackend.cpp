/*
 * Maps each engine channel to one main mixer voice plus any one-shots it has running. Play only
 * records a request and EndFrame launches it, so EndFrame has to follow the frame's calls;
 * one-shots start at once. Both kinds draw from the same pool of voices, where an owner field ties
 * a voice to its channel, and a stored voice index counts only while that owner still matches.
 * Open tries the candidate drivers in turn, and the Impl it builds shuts the device down when
 * destroyed.
 */
#include "platform/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace engine {

struct SdlMixerBackend::Impl {
  struct Voice {
    int owner = -1;  // channel (source) it plays for, -1 when free
    bool main = false;
    // A one-shot's own volume factor, kept so that SetGain can recompute the product; main voices
    // use 1.
    float scale = 1;
  };
  struct Channel {
    float gain = 1;
    bool loop = false;
    int voice = -1;  // mixer channel of the source's own voice
    AudioClipPtr clip;
    bool pending = false;   // Play waiting for the end of the frame
    bool relaunch = false;  // told to loop while playing once: loop when this pass ends
    // Launch time, from which SetLoop works out how far the current pass has got.
    Uint32 startTicks = 0;
  };

  std::string driver;
  // Keyed by address; holding the AudioClipPtr also stops that address from being reused by
  // another clip while it is a key.
  std::unordered_map<const AudioClip*, std::pair<AudioClipPtr, Mix_Chunk*>> chunks;
  std::vector<Voice> voices;
  std::unordered_map<int, Channel> channels;

  // The order matters: voices stop before their chunks are freed, and the clips go last, when the
  // members are destroyed after this body.
  ~Impl() {
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : chunks) Mix_FreeChunk(entry.second);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Mix_Chunk* ChunkFor(const AudioClipPtr& clip) {
    auto it = chunks.find(clip.get());
    if (it != chunks.end()) return it->second.second;
    // No copy: the chunk points into the clip's samples, which this map keeps alive.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples().data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip->sampleCount() * sizeof(int16_t)));
    if (chunk) chunks.emplace(clip.get(), std::make_pair(clip, chunk));
    return chunk;
  }

  // Gain 0.5 becomes 64 of MIX_MAX_VOLUME's 128; anything above 1 is capped at 128.
  static int Volume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  // Finds an idle voice, or grows the pool when all are busy; -1 if it cannot grow. A voice still
  // fading out counts as playing, so it is not reused until the fade ends.
  int FreeVoice() {
    for (size_t i = 0; i < voices.size(); ++i) {
      int v = static_cast<int>(i);
      if (Mix_Playing(v)) continue;
      // The previous owner must forget this index, or it would point at another source's sound.
      if (voices[i].owner >= 0 && voices[i].main) {
        auto it = channels.find(voices[i].owner);
        if (it != channels.end() && it->second.voice == v) it->second.voice = -1;
      }
      voices[i] = Voice{};
      return v;
    }
    // A full pool of 32 grows to 64, and the first new voice is number 32, the old size.
    int grown = Mix_AllocateChannels(static_cast<int>(voices.size() * 2));
    int first = static_cast<int>(voices.size());
    voices.resize(static_cast<size_t>(grown));
    return first < grown ? first : -1;
  }

  // Mix_Playing stays true during a fade-out, so fading voices are excluded separately.
  bool VoicePlaysFor(int v, int channel) const {
    return v >= 0 && voices[static_cast<size_t>(v)].owner == channel && Mix_Playing(v) &&
           Mix_FadingChannel(v) != MIX_FADING_OUT;
  }

  // Ownership is dropped at once while the fade runs on, so the voice no longer answers to its
  // channel's gain or busy checks.
  void Silence(int v) {
    // A few milliseconds of fade: halting mid-wave would click.
    if (Mix_Playing(v)) Mix_FadeOutChannel(v, 6);
    voices[static_cast<size_t>(v)] = Voice{};
  }

  void StartVoice(int channel, Channel& ch) {
    // Cleared before anything can fail, so a clip that will not load is not retried every frame.
    ch.pending = false;
    Mix_Chunk* chunk = ch.clip ? ChunkFor(ch.clip) : nullptr;
    if (!chunk) return;
    // A relaunch reuses the voice that just finished. After Play the index is -1, so a fresh voice
    // is taken while the old one fades.
    if (ch.voice < 0 || voices[static_cast<size_t>(ch.voice)].owner != channel) ch.voice = FreeVoice();
    if (ch.voice < 0) return;
    voices[static_cast<size_t>(ch.voice)] = Voice{channel, true, 1};
    Mix_Volume(ch.voice, Volume(ch.gain));
    // A loop count of -1 repeats without end; 0 plays once.
    Mix_PlayChannel(ch.voice, chunk, ch.loop ? -1 : 0);
    ch.startTicks = SDL_GetTicks();
  }
};

namespace {

// The first driver this machine can plausibly serve, checked without touching the device
// (a failed ALSA probe fills standard error with noise).
std::vector<std::string> CandidateDrivers() {
  if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) return {chosen};
  namespace fs = std::filesystem;
  // The error_code overloads make an unreadable path count as absent instead of throwing.
  std::error_code ec;
  std::vector<std::string> out;
  std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  if (!runtime.empty() && fs::exists(runtime + "/pipewire-0", ec)) out.push_back("pipewire");
  if (std::getenv("PULSE_SERVER") || (!runtime.empty() && fs::exists(runtime + "/pulse/native", ec)))
    out.push_back("pulseaudio");
  if (fs::exists("/dev/snd/controlC0", ec)) out.push_back("alsa");
  return out;
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* why) {
  std::vector<std::string> drivers = CandidateDrivers();
  if (drivers.empty()) {
    if (why) *why = "no sound server or sound card found";
    return nullptr;
  }
  std::string lastError;
  for (const auto& driver : drivers) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      lastError = driver + ": " + SDL_GetError();
      continue;
    }
    // Exactly our clips' format (mono, 16-bit, 44.1 kHz): SDL converts for the device.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
      lastError = driver + ": " + Mix_GetError();
      // Balances the successful init, so the next driver starts from a closed subsystem.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      continue;
    }
    auto impl = std::make_unique<Impl>();
    impl->driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : driver;
    impl->voices.resize(static_cast<size_t>(Mix_AllocateChannels(32)));
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(std::move(impl)));
  }
  if (why) *why = lastError;
  return nullptr;
}

SdlMixerBackend::SdlMixerBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlMixerBackend::~SdlMixerBackend() = default;

std::string SdlMixerBackend::name() const { return "SDL_mixer (" + impl_->driver + ")"; }

// Launches pending plays, and restarts as a loop any voice that was told to loop mid-pass and has
// now run out.
void SdlMixerBackend::EndFrame() {
  for (auto& [id, ch] : impl_->channels) {
    if (ch.pending) {
      impl_->StartVoice(id, ch);
    } else if (ch.relaunch && ch.voice >= 0 && impl_->voices[static_cast<size_t>(ch.voice)].owner == id &&
               !Mix_Playing(ch.voice)) {
      ch.relaunch = false;
      impl_->StartVoice(id, ch);
    }
  }
}

void SdlMixerBackend::OpenChannel(int channel, const std::string&) { impl_->channels[channel] = {}; }

void SdlMixerBackend::CloseChannel(int channel) {
  // Stop comes first because it looks the channel up with operator[], which would recreate an
  // erased entry.
  Stop(channel);
  impl_->channels.erase(channel);
}

// Replaces only the source's main voice; its one-shots keep sounding. A null clip just silences
// that voice.
void SdlMixerBackend::Play(int channel, const AudioClipPtr& clip, bool loop) {
  auto& ch = impl_->channels[channel];
  if (ch.voice >= 0 && impl_->voices[static_cast<size_t>(ch.voice)].owner == channel) impl_->Silence(ch.voice);
  ch.voice = -1;
  ch.clip = clip;
  ch.loop = loop;
  ch.relaunch = false;
  // Started at the end of the frame, so "play, then set loop" in one frame loops from the start.
  ch.pending = clip != nullptr;
}

void SdlMixerBackend::PlayOneShot(int channel, const AudioClipPtr& clip, float volumeScale) {
  if (!clip) return;
  auto& ch = impl_->channels[channel];
  Mix_Chunk* chunk = impl_->ChunkFor(clip);
  int v = chunk ? impl_->FreeVoice() : -1;
  if (v < 0) return;
  impl_->voices[static_cast<size_t>(v)] = Impl::Voice{channel, false, volumeScale};
  Mix_Volume(v, Impl::Volume(ch.gain * volumeScale));
  Mix_PlayChannel(v, chunk, 0);
}

// Unlike Play, this silences the one-shots too. Gain, clip and loop flag are kept.
void SdlMixerBackend::Stop(int channel) {
  auto& ch = impl_->channels[channel];
  ch.pending = false;
  ch.relaunch = false;
  for (size_t i = 0; i < impl_->voices.size(); ++i)
    if (impl_->voices[i].owner == channel) impl_->Silence(static_cast<int>(i));
  ch.voice = -1;
}

void SdlMixerBackend::SetGain(int channel, float gain) {
  impl_->channels[channel].gain = gain;
  for (size_t i = 0; i < impl_->voices.size(); ++i)
    if (impl_->voices[i].owner == channel)
      Mix_Volume(static_cast<int>(i), Impl::Volume(gain * impl_->voices[i].scale));
}

// While a start is pending, only the flag changes, and StartVoice reads it later. A voice already
// playing cannot change its loop count, so looping is switched on by a relaunch and off by an
// expiry.
void SdlMixerBackend::SetLoop(int channel, bool loop) {
  auto& ch = impl_->channels[channel];
  bool voicePlaying = impl_->VoicePlaysFor(ch.voice, channel) && impl_->voices[static_cast<size_t>(ch.voice)].main;
  if (!ch.pending && voicePlaying) {
    if (loop && !ch.loop) ch.relaunch = true;
    if (!loop && ch.loop && ch.clip) {
      // Let the current pass finish.
      Uint32 lengthMs = static_cast<Uint32>(std::max(1.0f, ch.clip->length() * 1000.0f));
      // With a 2000 ms clip and 4500 ms elapsed, the pass is 500 ms in and expires after 1500 ms
      // more. Unsigned subtraction stays right when the tick counter wraps.
      Uint32 elapsed = SDL_GetTicks() - ch.startTicks;
      Mix_ExpireChannel(ch.voice, static_cast<int>(lengthMs - elapsed % lengthMs));
    }
    if (!loop) ch.relaunch = false;
  }
  ch.loop = loop;
}

// A pending start counts as playing, so a source reads as busy right after Play; running one-shots
// count as well.
bool SdlMixerBackend::IsPlaying(int channel) const {
  auto it = impl_->channels.find(channel);
  if (it == impl_->channels.end()) return false;
  if (it->second.pending) return true;
  for (size_t i = 0; i < impl_->voices.size(); ++i)
    if (impl_->VoicePlaysFor(static_cast<int>(i), channel)) return true;
  return false;
}

}  // namespace engine
