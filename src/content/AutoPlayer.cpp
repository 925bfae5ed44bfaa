#include "content/AutoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "content/GameContent.h"
#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "launch/PlayerControlManager.h"
#include "launch/PlayerMovement.h"
#include "vehicles/VehiclesMovement.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/WidgetAdCardView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetPointer.h"
#include "scoring/GUIManager.h"
#include "scoring/MissionControl.h"
#include "scoring/NumberText.h"
#include "scoring/ScoreEndGame.h"
#include "scoring/ScoreManager.h"
#include "services/LeaderboardController.h"

namespace game {

namespace {
void AppendString(std::string& out, const std::string& s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::string Number(double v, const char* format = "%.7g") {
  if (!std::isfinite(v)) return "null";
  char buf[40];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}
}  // namespace

std::string AutoplayResult::ToJson() const {
  std::string o = "{";
  auto key = [&o](const char* k) {
    if (o.size() > 1) o += ", ";
    o += '"';
    o += k;
    o += "\": ";
  };
  key("map"); o += std::to_string(map);
  key("pose"); o += std::to_string(pose);
  key("vehicle");
  if (vehicle.empty())
    o += "null";
  else
    AppendString(o, vehicle);
  key("ratio"); o += Number(ratio);
  key("seed"); o += std::to_string(seed);
  key("scored"); o += scored ? "true" : "false";
  key("lines");
  o += '[';
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) o += ", ";
    AppendString(o, lines[i]);
  }
  o += ']';
  key("damage"); o += std::to_string(damage);
  key("total"); o += std::to_string(total);
  key("coinsEarned"); o += std::to_string(coinsEarned);
  key("coinBalance"); o += std::to_string(coinBalance);
  key("doubled"); o += doubled ? "true" : "false";
  key("bestScore"); o += std::to_string(bestScore);
  key("mission");
  o += "{\"kind\": ";
  AppendString(o, MissionControl::KindName(mission.kind));
  o += ", \"target\": " + std::to_string(mission.target);
  o += ", \"progress\": " + std::to_string(mission.progress);
  o += mission.completed ? ", \"completed\": true" : ", \"completed\": false";
  o += ", \"reward\": " + std::to_string(mission.reward);
  o += ", \"description\": ";
  AppendString(o, mission.description);
  o += '}';
  key("achievements");
  o += '[';
  for (size_t i = 0; i < achievements.size(); ++i) {
    if (i) o += ", ";
    AppendString(o, achievements[i]);
  }
  o += ']';
  key("signedIn"); o += signedIn ? "true" : "false";
  key("airTime"); o += Number(airTime);
  key("bones"); o += std::to_string(bones);
  key("flips"); o += std::to_string(flips);
  key("turns"); o += Number(std::round(turns * 100.0) / 100.0 + 0.0, "%.2f");
  key("vehicleBreaks"); o += std::to_string(vehicleBreaks);
  key("ejected"); o += ejected ? "true" : "false";
  key("gameSeconds"); o += Number(gameSeconds, "%.4f");
  key("frames"); o += std::to_string(frames);
  key("wallSeconds"); o += Number(wallSeconds, "%.4f");
  o += '}';
  return o;
}

// The waiting dummy: on foot, or the rider of the current vehicle.
static PlayerMovement* Dummy(PlayerControlManager* c) {
  if (!c) return nullptr;
  if (c->isVehicles) return c->vehiclesMovement ? c->vehiclesMovement->playerMovenent.get() : nullptr;
  return c->playerMovement.get();
}

// The charge a ride was released with: the bar keeps the fill it had at the release.
static float ChargeShown(PlayerControlManager* c) {
  return c->progressBar ? std::clamp(c->progressBar->fillAmount(), 0.0f, 1.0f) : 0.0f;
}

// Frames until `done` holds or `seconds` of the clock have passed (the static card watcher's too).
template <class Pred>
static bool RunUntilSecondsOn(engine::Engine& engine, Pred done, double seconds) {
  const double until = engine::Time::unscaledTime() + seconds;
  while (!done()) {
    if (engine::Time::unscaledTime() >= until || engine.quitRequested()) return false;
    engine.RunFrame();
  }
  return true;
}

template <class Pred>
bool AutoPlayer::RunUntilSeconds(Pred done, double seconds) {
  return RunUntilSecondsOn(engine_, done, seconds);
}

void AutoPlayer::RunSeconds(double seconds) {
  const double until = engine::Time::unscaledTime() + seconds;
  do engine_.RunFrame();
  while (engine::Time::unscaledTime() < until && !engine_.quitRequested());
}

engine::GameObject* AutoPlayer::Widget(const char* path) const {
  // Found from the canvas, so hidden widgets are found too.
  engine::GameObject* hud = engine::GameObject::Find("HUD");
  return hud ? hud->FindChild(path) : nullptr;
}

bool AutoPlayer::WaitForLaunchScreen() {
  // The launch button shows once a fresh dummy waits at its marker.
  return RunUntilSeconds(
      [this] {
        PlayerControlManager* c = PlayerControlManager::Instance.get();
        engine::GameObject* play = Widget("btnPlay");
        return Dummy(c) && play && play->activeInHierarchy() && !BadLogic::pause;
      },
      10);
}

bool AutoPlayer::ChoosePose() {
  const int poses = GameContent::poseCount();
  for (int tries = 0; tries <= poses; ++tries) {
    PlayerControlManager* c = PlayerControlManager::Instance.get();
    if (!c) return false;
    if (c->isVehicles || c->currentIndexPose == pose_) return true;  // the arrows seat a rider
    engine::GameObject* next = Widget("PanelUIGPL/btnNextPose");
    if (!next || !engine::TapWidget(engine_, *next)) return false;
  }
  return false;
}

float AutoPlayer::Launch() {
  PlayerControlManager* c = PlayerControlManager::Instance.get();
  engine::GameObject* play = Widget("btnPlay");
  if (ratio_ <= 0) {
    // Pressed and let go within one frame: the bar never moves.
    engine::QueuePointerDownOn(*play);
    engine::QueuePointerUpOn(*play);
    engine_.RunFrame();
    if (c->isVehicles) return ChargeShown(c);
    return Dummy(c) ? Dummy(c)->ratio : 0.0f;
  }
  engine::QueuePointerDownOn(*play);
  engine_.RunFrame();
  // The release is taken up one frame after it is queued, when the bar has moved once more:
  // let go when that next fill is the nearest the bar gets to the wanted charge.
  for (int frame = 0; frame < 100000 && c->pressing; ++frame) {
    const float d = c->durationClick;
    const float dt = engine::Time::unscaledDeltaTime() * engine::Time::timeScale();
    const float step = dt / d;
    const float t = c->timer + dt;
    const float next = std::min(1.0f, c->isUp ? t / d : (d - t) / d);
    const bool rising = c->isUp;
    const bool release = ratio_ >= 1 ? (rising && next >= 1) : (rising && next >= ratio_ - step * 0.5f);
    if (release) {
      engine::QueuePointerUpOn(*play);
      engine_.RunFrame();
      break;
    }
    engine_.RunFrame();
  }
  return c->isVehicles ? ChargeShown(c) : (c->playerMovement ? c->playerMovement->ratio : 0.0f);
}

bool AutoPlayer::WatchAdvertisement(engine::Engine& engine_) {
  // The card opens on the press that asked for it; the stand-ins show none.
  auto closeButton = [] {
    engine::GameObject* card = engine::GameObject::Find(engine::WidgetAdCardView::kRootName);
    return card ? card->FindChild("Card/CloseButton") : nullptr;
  };
  if (!closeButton()) return false;
  // CLOSE can be pressed once the countdown has run out; the skip button is left alone.
  bool closed = false, gone = false;
  RunUntilSecondsOn(engine_,
      [&] {
        engine::GameObject* close = closeButton();
        if (!close) return gone = true;  // closed by someone else
        engine::Button* b = close->GetComponent<engine::Button>();
        return closed = b && b->interactable && close->activeInHierarchy() && engine::TapWidget(engine_, *close);
      },
      600);
  if (!closed && !gone) engine::Debug::Log("autoplay: the advertisement could never be closed");
  return closed;
}

bool AutoPlayer::DoubleCoins() {
  engine::GameObject* button = Widget("Results/Card/DoubleCoin");
  engine::Button* b = button ? button->GetComponent<engine::Button>() : nullptr;
  ScoreEndGame* panel = GUIManager::Instance ? GUIManager::Instance->scoreEndGame.get() : nullptr;
  if (!b || !panel) return false;
  // The button lights up once a rewarded advertisement is ready; the tap goes through hit
  // testing, so it also waits out the panel's entrance.
  const bool pressed = RunUntilSeconds(
      [&] { return b->interactable && button->activeInHierarchy() && engine::TapWidget(engine_, *button); }, 60);
  if (!pressed) {
    engine::Debug::Log("autoplay: the double-coins button never became pressable");
    return false;
  }
  if (!WatchAdvertisement()) engine::Debug::Log("autoplay: no rewarded advertisement to watch");
  // The reward is paid on the frame after the card closes.
  engine_.RunUntil([] { return ScoreEndGame::checkDoubleCoins == 0; }, 60);
  return ScoreEndGame::checkDoubleCoins == 0 && panel->TextLastEarn && panel->TextLastEarn->activeSelf();
}

bool AutoPlayer::PlayGame(AutoplayResult& out) {
  const auto wallStart = std::chrono::steady_clock::now();
  out = AutoplayResult{};
  out.map = BadLogic::nameMap;
  out.pose = pose_;
  out.seed = seed_;
  if (!WaitForLaunchScreen() || !ChoosePose() || !WaitForLaunchScreen()) {
    engine::Debug::Log("autoplay: the launch screen never came up");
    return false;
  }
  // A look at the dummy on its marker before pressing, counted in steps of the physics world
  // built for this try, so every game's press meets the map after the same steps.
  const auto looked = static_cast<uint64_t>(std::lround(lookSeconds / engine::Time::fixedDeltaTime()));
  RunUntilSeconds([looked] { return engine::PhysicsWorld::Get().stepsSinceRebuild() >= looked; }, 10);
  PlayerControlManager* c = PlayerControlManager::Instance.get();
  const int64_t firstFrame = engine_.frameCount();
  out.vehicle = c->isVehicles ? vehicle : "";
  out.ratio = Launch();
  const double released = engine::Time::time();
  engine::Ref<PlayerMovement> dummy = Dummy(c);
  engine::Ref<VehiclesMovement> ridden = c->isVehicles ? c->vehiclesMovement : nullptr;
  engine::GameObject* results = Widget("Results");
  ScoreManager* score = ScoreManager::Instance.get();

  bool ended = false;
  const double giveUpAt = engine::Time::unscaledTime() + maxSecondsPerGame;
  while (!ended && engine::Time::unscaledTime() < giveUpAt && !engine_.quitRequested()) {
    if (dummy) {
      out.airTime = NumberText::RoundToHundredths(dummy->timerAir);
      out.bones = dummy->countTimeBone;
      out.flips = static_cast<int>(dummy->angleMove);
      out.turns = dummy->Turns();
    }
    if (ridden && ejectAt >= 0 && !out.ejected && engine::Time::time() - released >= ejectAt) {
      engine::GameObject* eject = Widget("btnEject");
      out.ejected = eject && eject->activeInHierarchy() && engine::TapWidget(engine_, *eject);
    }
    if (ridden) out.vehicleBreaks = static_cast<int>(ridden->CountBreakVehicles());
    // The score board totals a game only when it scores it; a reset clears the total again.
    const bool shown = results && results->activeInHierarchy() && score && score->totalScore > 0;
    const bool reset = Dummy(c) != dummy.get();
    if (shown || reset) {
      ended = true;
      out.scored = shown;
      break;
    }
    engine_.RunFrame();
  }
  out.gameSeconds = engine::Time::time() - released;
  out.frames = engine_.frameCount() - firstFrame;
  if (!ended && !engine_.quitRequested()) {
    engine::Debug::Log("autoplay: the dummy never came to rest; resetting");
    if (engine::GameObject* r = Widget("btnReset")) engine::TapWidget(engine_, *r);
  }
  if (out.scored && score) {
    // The lines as the results panel shows them.
    if (score->_scoreUI)
      for (size_t i = 0; i < out.lines.size() && i < score->_scoreUI->TEXTS.size(); ++i)
        if (const auto& line = score->_scoreUI->TEXTS[i]) out.lines[i] = line->text();
    out.damage = score->curScore;
    out.total = score->totalScore;
    out.coinsEarned = score->coinEarned;
    out.airTime = score->AirTimeScore.times;
  }
  out.coinBalance = CoinManager::coin;
  out.bestScore = score ? score->bestScore : 0;
  out.signedIn = LeaderboardController::checkSignIn == 1;
  if (out.scored) out.achievements = LeaderboardController::achievementRequests;
  if (MissionControl* m = MissionControl::Instance.get()) {
    const MissionControl::Report& r = m->lastCheck;
    out.mission = out.scored ? AutoplayResult::Mission{r.kind, r.target, r.progress, r.completed, r.reward, r.description}
                             : AutoplayResult::Mission{m->indexMission, m->valueComplete,
                                                       NumberText::RoundToInt(m->curValue), false,
                                                       m->coinComplete, m->infoMission};
  }
  if (out.scored) {
    // Read the panel as the player sees it, then start over.
    RunSeconds(lingerSeconds);
    if (doubleCoins) {
      out.doubled = DoubleCoins();
      if (!out.doubled) engine::Debug::Log("autoplay: the coins were not doubled");
      out.coinBalance = CoinManager::coin;
      RunSeconds(lingerSeconds);  // a look at the doubled coins
    }
    engine::GameObject* again = tapAgain ? Widget("Results/Card/Again") : nullptr;
    if (tapAgain && (!again || !engine::TapWidget(engine_, *again))) engine::Debug::Log("autoplay: could not press Again");
    if (tapAgain) WatchAdvertisement();  // every fifth Again shows an interstitial
  }
  out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return ended;
}

}  // namespace game
