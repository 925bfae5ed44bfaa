#pragma once
// The vehicle shop of the game scene: the HUD's vehicle button with its badge (the number of
// locked vehicles the wallet can pay for), and the panel listing going on foot ("NONE") and the
// eleven vehicles with their pictures, names and prices. A locked entry's buy control covers its
// pick control. The panel's show and hide animations end by calling disableAnim.
namespace engine {
class GameObject;
}

namespace game {

class GUIManager;
class VehicleSelectManager;

struct VehicleShop {
  engine::GameObject* button = nullptr;  // opens the panel
  engine::GameObject* badge = nullptr;
  VehicleSelectManager* panel = nullptr;
};

class VehicleShopBuilder {
 public:
  // The button goes on `buttonParent` (the pre-launch panel), the panel on the canvas; both are
  // wired to the HUD.
  static VehicleShop Build(engine::GameObject& canvas, engine::GameObject& buttonParent, GUIManager& hud);
};

}  // namespace game
