#pragma once
// The crash behind the start menu: a camera on a short street, the intro's cart with its
// strapped-in dummy at one end and an explosive crate at the other, with the blast particles,
// the intro slow motion and the Intro that launches the cart.
namespace engine {
class GameObject;
}

namespace game {

class Intro;
class IntroCart;
class CheckIntro;
class SlowMotionIntro;

struct MenuIntroParts {
  Intro* intro = nullptr;
  IntroCart* cart = nullptr;
  engine::GameObject* dummyTorso = nullptr;
  CheckIntro* crate = nullptr;
  SlowMotionIntro* slowMotion = nullptr;  // its panel is set once the menu panel exists
};

class MenuIntroBuilder {
 public:
  static MenuIntroParts Build();
};

}  // namespace game
