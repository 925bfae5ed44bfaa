#pragma once
// The game scene's owner of the time scale: normal speed, dropping into slow motion on a bone
// break or an explosion until a whole real-time cool-down passes without another hit.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace game {

class SlowMotionManager : public engine::Component {
 public:
  static engine::Ref<SlowMotionManager> Instance;  // published when the scene starts

  float timeScale = 1;           // normal time scale
  float timeSacleOnHit = 0.2f;   // time scale while slow
  float realtimeCDOnHit = 0.5f;  // real seconds without a hit that end the slow motion

  bool slowOnHit = false;
  int countSlowOnHit = 0;      // hits since slow motion began
  int countSlowOnHitLate = 0;  // countSlowOnHit when the running cool-down began

  void Start() override;
  void Update() override;

  // Starts slow motion, or keeps it going one more window when it is already on.
  void _SlowOnHit();
  // Back to normal speed at once, the running cool-down dropped: a new game starts unslowed.
  void EndSlowMotion();

 private:
  engine::Coroutine CoolDown(float realSeconds);
};

}  // namespace game
