#pragma once
// Records the chosen scene from the moment it is built: every frame's clock step and input
// events (enough to run it again exactly), a world hash each second of game time, and, when
// asked, the state stream the viewer plays. The game marks where a game starts (its launch
// screen) and where it ends (with its result); at each end the recording so far becomes a
// complete replay, handed to onGameRecorded and kept as lastGame(). Knows nothing of the game.
//
//   auto* rec = engine.AddSystem<engine::ReplayRecorder>();
//   rec->Arm("Main", "wobblix 0.1.0 ...");
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/replay/DrawTrack.h"
#include "platform/replay/InputTrack.h"
#include "platform/replay/ReplayFile.h"

namespace engine {

class Engine;

class ReplayRecorder final : public EngineSystem {
 public:
  explicit ReplayRecorder(Engine& engine);
  ~ReplayRecorder() override;
  static ReplayRecorder* Find();

  int order() const override { return 2000; }  // after the renderer: the frame is drawn
  // Records `scene` each time it is built; `build` names this build in every replay.
  void Arm(std::string scene, std::string build);
  bool recording() const { return recording_; }
  // The state stream (what was drawn) is recorded too; off, a replay holds only its inputs.
  bool recordStates = true;

  // Called by the game.
  void MarkGameStart();
  void MarkGameEnd(int64_t result, std::map<std::string, std::string> info);
  // The number shown over the picture (the HUD's score), read as each frame is captured.
  std::function<int64_t()> shownScore;
  void Mark(int kind) { marks_.push_back(kind); }

  std::function<void(const ReplayFile&)> onGameRecorded;
  const ReplayFile* lastGame() const { return lastGame_.get(); }
  // Checkpoints taken so far in this recording (the verifier compares them).
  const std::vector<ReplayCheckpoint>& checkpoints() const { return checkpoints_; }
  int64_t framesRecorded() const { return inputs_.frames(); }
  size_t inputBytes() const { return inputs_.size(); }
  size_t stateBytes() const { return states_ ? states_->size() : 0; }

  void SceneBuilding(const std::string& name) override;
  void BeginFrame() override;
  void EndFrame() override;

 private:
  void Start();
  void Stop();
  void NewStateStream();
  void CaptureState();
  void FinishGame();

  Engine& engine_;
  std::string scene_, build_;
  bool recording_ = false;
  ReplayHeader header_;
  InputTrackWriter inputs_;
  std::unique_ptr<DrawTrackWriter> states_;
  std::vector<ReplayCheckpoint> checkpoints_;
  int lastSecond_ = 0;
  double pendingDelta_ = 0;
  std::vector<InputEvent> pendingEvents_;
  int screenWidth_ = 0, screenHeight_ = 0;     // the size last recorded
  int resizedWidth_ = 0, resizedHeight_ = 0;   // this frame's new size, 0 when unchanged
  std::vector<int> marks_;
  std::vector<DrawFrame::Sound> sounds_;  // started this frame
  bool ending_ = false;
  int64_t endResult_ = 0;
  std::map<std::string, std::string> endInfo_;
  int64_t gameStartFrame_ = 0;
  double gameStartTime_ = 0;
  std::unique_ptr<SceneTrackWriter> sceneTrack_;
  DrawFrame frame_;
  std::unique_ptr<ReplayFile> lastGame_;
};

}  // namespace engine
