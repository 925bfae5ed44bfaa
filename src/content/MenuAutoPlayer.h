#pragma once
// Autoplay in the start menu, as a player would: waits for the server time, taps the daily gift
// when it is claimable (or, for the free coins, the free-coins button once an advertisement is
// ready, watching it to the end), and follows the reward pop-up to its close. It prints one line
// of JSON when the claim is made and one when the reveal is over, flushed at once:
//   {"event": "claimed", "coinBalance": N}
//   {"event": "revealed", "reward": N, "coinBalance": N, "revealSeconds": S, "giftLabel": "..."}
// or, when there is nothing to claim, {"event": "unavailable", "reason": "..."}.
// S is in seconds of the game's unscaled clock.
#include <string>

namespace engine {
class Engine;
}

namespace game {

class MenuAutoPlayer {
 public:
  enum class Reward { DailyGift, FreeCoins };

  MenuAutoPlayer(engine::Engine& engine, Reward reward) : engine_(engine), reward_(reward) {}

  // Opens "Home" and takes the reward. The exit status: 0 claimed and revealed, 1 unavailable.
  int Run();

  // Between frames while the web request is out, so a headless run does not spin.
  bool headless = true;

 private:
  bool WaitForServerTime();
  void WaitForTheWeb();  // frames until every web request is answered (or a time-out)
  bool WaitForMenu();
  int ClaimGift();
  int TakeFreeCoins();
  int FollowReveal(int balanceBefore, const std::string& labelPath);
  int Unavailable(const std::string& reason);

  engine::Engine& engine_;
  Reward reward_;
};

}  // namespace game
