#pragma once
// The launch screen's widgets on a 1920x1080 canvas: coin counter, score and "Best:" texts, the
// reset button, the pre-launch panel with the pose arrows and the pose's name, the press-and-hold
// launch button, the power bar, the countdown and the eject button. Buttons are wired by the
// scene once the managers exist; the results, pause and mission panels come from their own
// builders, on the same canvas after these widgets.
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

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
};

class HudBuilder {
 public:
  static Hud Build();
};

}  // namespace game
