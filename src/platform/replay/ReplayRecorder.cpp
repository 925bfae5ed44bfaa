/*
 * Gathers a scene's recording through hooks on the engine's clock step, the input and the sound
 * system. SceneBuilding starts it with a snapshot of the run; the hooks then fill pending fields,
 * which EndFrame writes to the input track before it hashes the world on a new second and captures
 * the drawn state. MarkGameEnd just leaves a note, so that EndFrame can finish the file once the
 * last frame is in. The recording then goes on, and a later game's file again holds the inputs
 * from the scene's build.
 */
#include "platform/replay/ReplayRecorder.h"

#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/replay/WorldHash.h"

namespace engine {

ReplayRecorder::ReplayRecorder(Engine& engine) : engine_(engine) {}

// The engine is being torn down: its other systems may be gone already (the sound system goes
// before this one), so only the engine's own hooks are let go.
ReplayRecorder::~ReplayRecorder() {
  engine_.onFrameDelta = nullptr;
  engine_.input().onApplied = nullptr;
}

ReplayRecorder* ReplayRecorder::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSystem<ReplayRecorder>() : nullptr;
}

void ReplayRecorder::Arm(std::string scene, std::string build) {
  scene_ = std::move(scene);
  build_ = std::move(build);
}

void ReplayRecorder::SceneBuilding(const std::string& name) {
  // Whatever scene comes next ends the running recording, so its hooks gather nothing from a scene
  // that was not armed.
  Stop();
  if (!scene_.empty() && name == scene_) Start();
}

void ReplayRecorder::Start() {
  header_ = ReplayHeader{};
  header_.build = build_;
  header_.scene = scene_;
  header_.realClock = !engine_.clock().simulated();
  header_.random = Random::GetState();
  header_.time = engine_.time();
  header_.pointer = engine_.input().pointerPosition();
  header_.pointerHeld = engine_.input().pointerHeld();
  header_.screenWidth = Screen::width();
  header_.screenHeight = Screen::height();
  if (Prefs::IsOpen())
    Prefs::Store().ForEachValue([&](const std::string& key, bool isInt, long long integer, const std::string& text) {
      header_.settings.push_back({key, isInt, integer, text});
    });
  inputs_ = InputTrackWriter{};
  NewStateStream();
  checkpoints_.clear();
  lastSecond_ = 0;
  pendingDelta_ = 0;
  pendingEvents_.clear();
  screenWidth_ = header_.screenWidth;
  screenHeight_ = header_.screenHeight;
  resizedWidth_ = resizedHeight_ = 0;
  marks_.clear();
  ending_ = false;
  gameStartFrame_ = 0;
  gameStartTime_ = header_.time.time;
  recording_ = true;
  engine_.onFrameDelta = [this](double d) {
    pendingDelta_ = d;
    // A new step starts a new list: events applied before it are dropped, those after it stay
    // until EndFrame writes them.
    pendingEvents_.clear();
  };
  engine_.input().onApplied = [this](const InputEvent& e) { pendingEvents_.push_back(e); };
  if (auto* audio = engine_.GetSystem<AudioSystem>())
    audio->onPlayed = [this](const AudioClip& clip, int channel, float volume) {
      sounds_.push_back({clip.name(), channel, volume});
    };
}

void ReplayRecorder::Stop() {
  if (!recording_) return;
  recording_ = false;
  engine_.onFrameDelta = nullptr;
  engine_.input().onApplied = nullptr;
  if (auto* audio = engine_.GetSystem<AudioSystem>()) audio->onPlayed = nullptr;
}

void ReplayRecorder::NewStateStream() {
  states_ = recordStates ? std::make_unique<DrawTrackWriter>() : nullptr;
  sceneTrack_ = recordStates ? std::make_unique<SceneTrackWriter>() : nullptr;
}

void ReplayRecorder::MarkGameStart() {
  if (!recording_) return;
  // The count covers finished frames: with 120 done this gives 121, the count EndFrame reaches in
  // this same frame, so its state is captured.
  gameStartFrame_ = inputs_.frames() + 1;  // this frame is the game's first
  // The time before this frame's step, so that the step counts towards gameSeconds.
  gameStartTime_ = engine_.time().time - engine_.time().deltaTime;
  // States drawn before the game are dropped; the inputs stay whole, as a rerun starts at the
  // scene's build.
  NewStateStream();
}

void ReplayRecorder::MarkGameEnd(int64_t result, std::map<std::string, std::string> info) {
  if (!recording_) return;
  ending_ = true;
  endResult_ = result;
  endInfo_ = std::move(info);
}

// After the renderer's: the window has told its new size, which the whole frame then sees.
void ReplayRecorder::BeginFrame() {
  if (!recording_) return;
  const int w = Screen::width(), h = Screen::height();
  // A size outside 1 to kMaxSide is passed over and the last recorded one stands.
  if ((w == screenWidth_ && h == screenHeight_) || w < 1 || h < 1 || w > InputTrackWriter::kMaxSide ||
      h > InputTrackWriter::kMaxSide)
    return;
  screenWidth_ = resizedWidth_ = w;
  screenHeight_ = resizedHeight_ = h;
}

void ReplayRecorder::EndFrame() {
  if (!recording_) return;
  // Goes first, as the checkpoint and the game start test below count this frame as done.
  inputs_.Frame(pendingDelta_, pendingEvents_, resizedWidth_, resizedHeight_);
  pendingEvents_.clear();
  resizedWidth_ = resizedHeight_ = 0;
  const int second = static_cast<int>(std::floor(engine_.time().time - header_.time.time));
  // One checkpoint a frame at most: a step from 1.9 to 3.2 seconds records second 3 and skips 2.
  if (second > lastSecond_) {
    lastSecond_ = second;
    checkpoints_.push_back({inputs_.frames(), second, HashWorld(engine_)});
  }
  if (states_ && inputs_.frames() >= gameStartFrame_) CaptureState();
  marks_.clear();
  sounds_.clear();
  if (ending_) FinishGame();
}

void ReplayRecorder::CaptureState() {
  DrawFrame& f = frame_;
  const TimeState& t = engine_.time();
  f.unscaledDelta = t.unscaledDeltaTime;
  f.scaledDelta = t.deltaTime;
  f.timeScale = t.timeScale;
  // Without a main camera, the view of the frame captured before stays in frame_.
  if (Camera* cam = Camera::main()) {
    f.eye = cam->transform().position().xy();
    f.pixelsPerUnit = cam->pixelsPerUnit();
    f.background = cam->backgroundColor;
  }
  f.score = shownScore ? shownScore() : 0;
  f.marks = marks_;
  f.sounds = sounds_;
  // Sprite renderers are coded by the scene track (only what changed); the others (particles)
  // are asked to draw.
  sceneTrack_->Prepare(f);
  states_->Frame(f, sceneTrack_.get());
}

void ReplayRecorder::FinishGame() {
  ending_ = false;
  auto file = std::make_unique<ReplayFile>();
  file->header = header_;
  file->header.frames = inputs_.frames();
  file->header.gameStartFrame = std::min(gameStartFrame_, inputs_.frames());
  file->header.gameSeconds = engine_.time().time - gameStartTime_;
  file->header.result = endResult_;
  file->header.info = endInfo_;
  file->header.checkpoints = checkpoints_;
  const int second = static_cast<int>(std::floor(engine_.time().time - header_.time.time));
  // Added to the file's copy alone: checkpoints_ keeps just its entries for whole seconds as the
  // recording goes on, and the verifier reads the file's last entry as the final world.
  file->header.checkpoints.push_back({inputs_.frames(), second, HashWorld(engine_)});
  file->inputs = inputs_.bytes();
  if (states_) file->states = states_->bytes();
  // Frees the file before it, so a pointer from an earlier lastGame() ends here.
  lastGame_ = std::move(file);
  if (onGameRecorded) onGameRecorded(*lastGame_);
}

}  // namespace engine
