#pragma once
// Steps every active, enabled CameraFollow once a frame, last of the after-LateUpdate work (so
// it sees where animators and everything else put the targets), before the frame is drawn.
// Add it to the engine before the camera is enabled: engine.AddSystem<CameraFollowSystem>().
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class CameraFollow;

class CameraFollowSystem : public EngineSystem {
 public:
  static constexpr int kOrder = 300;
  int order() const override { return kOrder; }
  void AfterLateUpdate(float dt) override;

  void Register(CameraFollow* c);
  void Unregister(CameraFollow* c);

 private:
  std::vector<CameraFollow*> follows_;  // unregistered slots are null until the loop ends
  bool iterating_ = false;
};

}  // namespace engine
