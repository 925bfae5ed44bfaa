#pragma once
// A module that takes part in the frame loop (physics, rendering, animators, audio...). The
// engine calls each hook on every system, in ascending order(), at its place in the frame:
// BeginFrame (poll devices, before input is applied) - FixedStep after each FixedUpdate -
// AfterLateUpdate (animators, particles, camera follow) - Render - EndFrame.
#include <string>

namespace engine {

class Scene;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int order() const { return 0; }
  virtual void BeginFrame() {}
  virtual void FixedStep(float /*dt*/) {}
  virtual void AfterLateUpdate(float /*dt*/) {}
  virtual void Render() {}
  virtual void EndFrame() {}
  virtual void SceneUnloading(Scene&) {}
  virtual void SceneLoaded(Scene&) {}
  // The old scene is gone and the named one is about to be built.
  virtual void SceneBuilding(const std::string& /*name*/) {}
};

}  // namespace engine
