#pragma once
// The launch screen's widgets on a 1920x1080 canvas: coin counter, score and "Best:" texts, the
// reset button, the pre-launch panel with the pose arrows and the pose's name, the press-and-hold
// launch button under the power bar, the countdown, the eject button and a plain results panel
// with its six lines and an Again button. Buttons are wired by the scene once the managers exist.
#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ScoreEndGame;

struct Hud {
  engine::GameObject* canvas = nullptr;
  engine::Text* coins = nullptr;
  engine::Text* score = nullptr;
  engine::Text* best = nullptr;
  engine::Text* countdown = nullptr;
  engine::Text* poseName = nullptr;
  engine::GameObject* panelUIGPL = nullptr;
  engine::Button* prevPose = nullptr;
  engine::Button* nextPose = nullptr;
  engine::Button* launch = nullptr;
  engine::Button* reset = nullptr;
  engine::Button* eject = nullptr;
  engine::Image* powerBar = nullptr;
  ScoreEndGame* results = nullptr;
  std::array<engine::Text*, 6> lines{};
  engine::Button* again = nullptr;
};

class HudBuilder {
 public:
  // resultLabels: the caption of each of the six result lines, by line.
  static Hud Build(const std::vector<std::string>& resultLabels);
};

}  // namespace game
