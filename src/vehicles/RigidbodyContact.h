#pragma once
// On a rider template: the fixed joints by which the rider holds the vehicle (hands or feet, and
// the hip on its seat). A seat pushes the rider on but hardly pulls it back: a hold gives way
// when it pulls the rider back or down towards the vehicle harder than its pull limit (the
// seat's for the hip, the grip's for hands and feet), or when any force on it passes
// breakForceARM. A hold carries no more than its limit: the impulse it took beyond that in the
// step it gave way goes back to the rider, so the rider keeps the speed the crash could not take
// from it, and onTornOff tells the vehicle, which throws the rider clear.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class FixedJoint2D;
class Joint2D;
}  // namespace engine

namespace game {

class RigidbodyContact : public engine::Component {
 public:
  std::vector<engine::Ref<engine::FixedJoint2D>> fixedJointARM;
  float breakForceARM = 0;                       // force units, in any direction
  float seatPull = engine::Mathf::Infinity;      // the most the hip's hold pulls back or down
  float gripPull = engine::Mathf::Infinity;      // the same for the hands' and feet's holds
  std::function<void()> onTornOff;               // once, the first time a hold gives way on the move

  void Awake() override;
  void FixedUpdate() override;

  // The impulse a hold took beyond `limit` in a step of `dt` seconds in which it pulled with
  // `force`; zero when it stayed within it.
  static engine::Vec2 ExcessImpulse(engine::Vec2 force, float limit, float dt);
  // The part of `force` (on the rider, world frame) that pulls the rider backwards or down
  // towards a vehicle turned `vehicleDegrees` counter-clockwise, in the world frame.
  static engine::Vec2 Pull(engine::Vec2 force, float vehicleDegrees);

 private:
  bool Riding() const;  // the rider moves freely and has not been torn off yet
  void GiveBack(engine::Vec2 impulse);
  bool torn_ = false;   // a hold gave way since the last step
  bool thrown_ = false;
};

}  // namespace game
