/*
 * Animates the HUD from the clock and offers named operations that credit coins and trigger the
 * results panel. Awake registers them before Start schedules "ShowResults" by name; the panel's
 * clip later calls "CreditCoins".
 */
#include "content/demo/DemoHud.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Time.h"

namespace game::demo {

void DemoHud::Awake() {
  auto credit = [this](int amount) {
    coins += amount;
    if (coinText) coinText->setText(std::to_string(coins));
  };
  RegisterOperation("AddCoins", [credit] { credit(50); });
  RegisterOperation("CreditCoins", [credit] { credit(85); });
  RegisterOperation("ShowResults", [this] {
    if (resultsPanel) resultsPanel->SetTrigger("show");
  });
}

void DemoHud::Start() { Invoke("ShowResults", 0.3f); }

void DemoHud::Update() {
  const float t = static_cast<float>(engine::Time::time());
  // Swings between 0.05 and 0.95, so the bar is never quite empty or full.
  if (powerBar) powerBar->setFillAmount(0.5f + 0.45f * std::sin(t * 1.7f));
  const float total = 6 * 3600.0f;
  // Starts at 62% of six hours, about 03:43:12, and stops at zero.
  float left = std::max(0.0f, total * 0.62f - t);
  if (timerRing) timerRing->setFillAmount(left / total);
  if (timerText) {
    int s = static_cast<int>(left);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    timerText->setText(buf);
  }
}

}  // namespace game::demo
