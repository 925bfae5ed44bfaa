/*
 * Follows the running game scene and tells the replay recorder where a game starts and ends and
 * which moments to mark. Start gives the recorder its callbacks; LateUpdate then compares the
 * scene with what it remembered from earlier frames, so a mark is made on a change and not on
 * every frame. OpenReplay shows the recorder's last game in a viewer.
 */
#include "content/GameReplayWatch.h"

#include <charconv>
#include <string>
#include <system_error>

#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "content/KeptReplays.h"
#include "content/ReplayViewer.h"
#include "content/ReplayViewerBuilder.h"
#include "launch/BadLogic.h"
#include "launch/PlayerControlManager.h"
#include "launch/PlayerMovement.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreManager.h"
#include "vehicles/VehiclesManager.h"
#include "vehicles/VehiclesMovement.h"

namespace game {
namespace {
// In a vehicle the dummy is reached through the vehicle's movement. Null when a link on the way is
// missing, which LateUpdate allows for.
PlayerMovement* CurrentDummy() {
  PlayerControlManager* c = PlayerControlManager::Instance.get();
  if (!c) return nullptr;
  if (c->isVehicles) return c->vehiclesMovement ? c->vehiclesMovement->playerMovenent.get() : nullptr;
  return c->playerMovement.get();
}
}  // namespace

void GameReplayWatch::AddReplayButton(engine::GameObject& resultsCard, GameReplayWatch& watch) {
  // At the card's top right, clear of the ribbon (560 wide in the 1000-wide card) and the rows.
  engine::Button* b = flowui::ButtonWidget(&resultsCard, "Replay", flowart::kInk, flowart::IconPlay(), "REPLAY",
                                           {1, 1}, {-14, -20}, {196, 72});
  flowui::OnClick(b, &watch, "OpenReplay");
}

void GameReplayWatch::Awake() { RegisterOperation("OpenReplay", [this] { OpenReplay(); }); }

void GameReplayWatch::OpenReplay() {
  engine::ReplayRecorder* rec = engine::ReplayRecorder::Find();
  // A second press while the viewer is open does nothing, nor does a press before a game has been
  // recorded.
  if (viewer_ || !rec || !rec->lastGame()) return;
  // The callback reads viewer_ when it runs, not when it is made, since viewer_ is set only after
  // Build returns.
  viewer_ = ReplayViewerBuilder::Build(*rec->lastGame(), [this] {
    if (viewer_) engine::Object::Destroy(&viewer_->gameObject());
  });
}

void GameReplayWatch::Start() {
  engine::ReplayRecorder* rec = engine::ReplayRecorder::Find();
  if (!rec) return;
  // The map number is read when a game has been recorded, so it follows later changes of map.
  rec->onGameRecorded = [](const engine::ReplayFile& file) { KeptReplays::Keep(file, BadLogic::nameMap); };
  rec->shownScore = [] { return static_cast<int64_t>(ShownScore()); };
}

// What the HUD's score shows: the damage points while the game runs, the total once it is scored.
long long GameReplayWatch::ShownScore() {
  ScoreManager* score = ScoreManager::Instance.get();
  if (!score) return 0;
  long long shown = score->curScore;
  if (const engine::Text* text = score->txtScore.get()) {
    const std::string& s = text->text();
    long long v = 0;
    // The text counts only if all of it is a number: "1250" gives 1250, while "1,250" stops at the
    // comma and an empty text fails, and both leave curScore as the answer.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error == std::errc() && end == s.data() + s.size()) shown = v;
  }
  return shown;
}

void GameReplayWatch::LateUpdate() {
  engine::ReplayRecorder* rec = engine::ReplayRecorder::Find();
  if (!rec || !rec->recording()) return;
  PlayerMovement* dummy = CurrentDummy();
  if (dummy && dummy != dummy_.get()) {
    // A fresh dummy at its marker: a new game's picture starts here.
    dummy_ = dummy;
    // Counting starts from the dummy's present value, so only later breaks are marked.
    bones_ = dummy->countTimeBone;
    ended_ = false;
    rec->MarkGameStart();
  }
  // Several breaks within one frame make one mark: a step from 3 to 5 is noted once.
  if (dummy_ && dummy_->countTimeBone > bones_) {
    bones_ = dummy_->countTimeBone;
    rec->Mark(kBoneBreakMark);
  }
  // A time scale of 0 is a stop and not slow motion, and the 0.999 leaves room for rounding near
  // 1.
  const bool slow = engine::Time::timeScale() < 0.999f && engine::Time::timeScale() > 0.0f;
  if (slow && !slow_) rec->Mark(kSlowMotionMark);
  slow_ = slow;
  ScoreManager* score = ScoreManager::Instance.get();
  if (!score) return;
  const bool shown = BadLogic::pause && score->totalScore > 0;
  // The panel stays up for many frames; ended_ lets the game end once, until a fresh dummy clears
  // it.
  if (shown && !ended_) {
    ended_ = true;
    PlayerControlManager* c = PlayerControlManager::Instance.get();
    std::map<std::string, std::string> info;
    info["map"] = std::to_string(BadLogic::nameMap);
    info["pose"] = c ? std::to_string(c->currentIndexPose) : "0";
    const VehiclesManager* v = c ? c->vehiclesManager.get() : nullptr;
    const int index = v ? v->indexVehicles : 0;
    // The name is looked up only for an index inside kNames. On foot, or with no controller, the
    // entry is an empty string.
    info["vehicle"] = c && c->isVehicles && index >= 0 && index < VehiclesManager::kVehicleCount
                          ? std::string(VehiclesManager::kNames[index])
                          : "";
    info["total"] = std::to_string(score->totalScore);
    rec->MarkGameEnd(score->totalScore, std::move(info));
  }
}

}  // namespace game
