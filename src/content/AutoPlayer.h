#pragma once
// Plays the game scene by itself, the way a player would: it taps the pose arrows until the
// chosen pose stands at the marker, presses the launch button, holds it until the power bar
// shows the wanted charge, lets go, waits for the dummy to come to rest, reads the results panel
// (and, when asked, doubles the coins by watching the rewarded advertisement) and taps Again,
// closing the advertisement card whenever one comes up. Used for watching, testing and
// measuring (wobblix --autoplay).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

struct AutoplayResult {
  int map = 0;
  int pose = 0;
  float ratio = 0;  // the charge the launch was released with
  uint64_t seed = 0;
  bool scored = false;  // false: the game was reset for lack of damage
  std::array<std::string, 6> lines{};
  int damage = 0;
  int total = 0;
  int coinsEarned = 0;
  int coinBalance = 0;
  bool doubled = false;  // the coins were doubled for a watched rewarded advertisement
  int bestScore = 0;
  // The mission as the banner showed it at the end of the game (the current one, not completed,
  // when the game was not scored).
  struct Mission {
    int kind = 0;  // 1 bones, 2 flips, 3 air time
    int target = 0;
    int progress = 0;
    bool completed = false;
    int reward = 0;
    std::string description;
  } mission;
  std::vector<std::string> achievements;  // the identifiers asked for at this game's end
  bool signedIn = false;
  float airTime = 0;
  int bones = 0;
  int flips = 0;
  float turns = 0;  // the root's net signed rotation from the launch to the end, in turns
  int vehicleBreaks = 0;
  std::string vehicle;   // "" on foot
  bool ejected = false;  // the eject button was pressed
  double gameSeconds = 0;  // scaled game time from the release to the end
  int64_t frames = 0;      // frames from the press to the end
  double wallSeconds = 0;

  // One line of JSON with the keys in a fixed order.
  std::string ToJson() const;
};

class AutoPlayer {
 public:
  AutoPlayer(engine::Engine& engine, int pose, float ratio, uint64_t seed)
      : engine_(engine), pose_(pose), ratio_(ratio), seed_(seed) {}

  // Plays one game to its end. False (with a diagnostic line) when the scene never offered a
  // launch or the game never ended.
  bool PlayGame(AutoplayResult& out);

  // After each scored game: press the double-coins button once it can be pressed and watch the
  // rewarded advertisement to the end.
  bool doubleCoins = false;

  // Every wait is counted in seconds of the game's clock (unscaled), so any frame rate plays
  // the same games. How long it waits for a launched game to end before giving up on it:
  float maxSecondsPerGame = 600;
  // How long the results stay up before Again is tapped.
  float lingerSeconds = 0.5f;
  // How long it looks at the dummy on its marker before pressing the launch button, counted in
  // steps of the physics world built for the try (every game presses after the same steps).
  float lookSeconds = 0.5f;
  // Riding: the vehicle picked (reported in the result) and, when not negative, the game time
  // after the launch at which the eject button is pressed.
  std::string vehicle;
  float ejectAt = -1;
  // After a scored game: tap Again (false: leave the results panel up).
  bool tapAgain = true;

  // Watches the advertisement card on screen to its end and closes it; false when none shows.
  static bool WatchAdvertisement(engine::Engine& engine);

 private:
  bool WaitForLaunchScreen();
  bool ChoosePose();
  float Launch();
  bool DoubleCoins();
  bool WatchAdvertisement() { return WatchAdvertisement(engine_); }
  engine::GameObject* Widget(const char* path) const;
  // Runs frames until `done` holds or `seconds` of the clock have passed; whether it held.
  template <class Pred> bool RunUntilSeconds(Pred done, double seconds);
  // Runs at least one frame, and on until `seconds` of the clock have passed.
  void RunSeconds(double seconds);

  engine::Engine& engine_;
  int pose_;
  float ratio_;
  uint64_t seed_;
};

}  // namespace game
