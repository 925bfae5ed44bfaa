/*
 * Fires arrows on a timer while a game runs and keeps each in a slot so that a reset can destroy
 * them all. count is both the number of shots and the next free slot, so it and the list change
 * together.
 */
#include "hazards/ArrowManager.h"

#include "hazards/HazardDice.h"
#include "hazards/HazardReset.h"
#include "launch/BadLogic.h"
#include "platform/core/Time.h"

namespace game {

namespace {
constexpr float kShotInterval = 0.25f;
constexpr int kLowest = -50;      // absolute world heights, whatever the launcher's own
constexpr int kAboveHighest = 30;
}  // namespace

engine::Ref<ArrowManager> ArrowManager::Instance;

ArrowManager::ArrowManager() {
  RegisterOperation("ShotArrow", [this] { ShotArrow(); });
  RegisterOperation("RessetArrow", [this] { RessetArrow(); });
}

void ArrowManager::Start() {
  Instance = this;
  HazardReset::Install();
  posStart = transform().position();
  count = 0;
  arrows.assign(kMaxArrows, {});
}

void ArrowManager::Update() {
  if (count > kMaxArrows - 1 || !BadLogic::playing) return;
  timer += engine::Time::deltaTime();
  if (timer >= kShotInterval) {
    // Time beyond the interval is dropped, so shots are never closer than 0.25 s and one frame
    // fires at most one.
    timer = 0;
    ShotArrow();
  }
}

void ArrowManager::ShotArrow() {
  if (count < 0 || count >= static_cast<int>(arrows.size())) return;  // the list is full
  const int y = HazardDice::Range(kLowest, kAboveHighest);
  engine::GameObject* arrow = engine::Instantiate(go_Arrow);
  if (arrow) arrow->transform().setPosition({posStart.x, static_cast<float>(y), 0});
  // The slot is used up even when no arrow was created, so the limit counts shots.
  arrows[static_cast<size_t>(count)] = arrow;
  ++count;
}

// Empties the slots but keeps the list's size, so firing can resume from slot 0.
void ArrowManager::RessetArrow() {
  for (auto& arrow : arrows) {
    if (arrow) engine::Object::Destroy(arrow.get());
    arrow = nullptr;
  }
  timer = 0;
  count = 0;
}

}  // namespace game
