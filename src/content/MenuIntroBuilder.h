#pragma once
// The crash behind the start menu: a camera on a short street, a catalogue vehicle with its
// seated dummy (flagged as the intro's) at one end and an explosive crate at the other, with the
// blast particles, the intro slow motion and the Intro that launches the vehicle.
namespace game {

class Intro;
class VehiclesMovement;
class CheckIntro;
class SlowMotionIntro;

struct MenuIntroParts {
  Intro* intro = nullptr;
  VehiclesMovement* vehicle = nullptr;  // null (logged) when the catalogue lacks it
  CheckIntro* crate = nullptr;
  SlowMotionIntro* slowMotion = nullptr;  // its panel is set once the menu panel exists
};

class MenuIntroBuilder {
 public:
  static MenuIntroParts Build();
};

}  // namespace game
