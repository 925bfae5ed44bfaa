#pragma once
// Keeps the camera on what matters: put it on the camera's object and give it targets. Each
// frame (after the animators and particles) it works out a focus, the average of the targets'
// positions (plus their offsets) weighted by their horizontal and vertical influence, and moves
// its own object towards it with damped, critically smooth motion. The camera reads its
// object's transform, so nothing else needs to know about following.
//
// A target added with a blend time fades its weight in from 0 over that time; one removed with
// a blend time fades out, then goes. While the weights of all targets add up to less than 1
// (the first target still blending in, or the last ones blending out) the focus leans towards
// where the camera already is, so following starts and ends smoothly. Switching the component
// off (setEnabled(false)) stops following and leaves the camera where it is, for anything else
// to move; switched on again it follows from there.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class CameraFollow : public Component {
 public:
  CameraFollow() = default;
  ~CameraFollow() override;

  // Seconds the camera takes to catch up with the focus, per axis (0: it jumps there).
  float horizontalSmoothTime = 0.15f;
  float verticalSmoothTime = 0.2f;
  bool followHorizontal = true;
  bool followVertical = true;
  Vec2 offset{};  // added to the focus for every target
  // Room ahead: the focus leads by its own velocity times this many seconds, at most maxLookAhead.
  float lookAheadTime = 0;
  float maxLookAhead = 3;
  bool useUnscaledTime = false;

  void AddTarget(Transform& target, float horizontalInfluence = 1, float verticalInfluence = 1,
                 float blendTime = 0, Vec2 targetOffset = {});
  void RemoveTarget(Transform& target, float blendTime = 0);
  void RemoveAllTargets(float blendTime = 0);
  bool HasTarget(const Transform& target) const;
  int targetCount() const;  // targets not yet removed (blending out ones excluded)

  // Where the camera is heading (its focus plus offsets), as of the last step.
  Vec2 focus() const { return goal_; }
  // Puts the camera on the focus at once (no smoothing), e.g. when a scene starts.
  void CenterOnTargets();

  // One step of `dt` seconds (what the CameraFollowSystem does every frame).
  void Step(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Target {
    Ref<GameObject> object;
    float horizontal = 1, vertical = 1;
    Vec2 offset{};
    float weight = 0;       // 0..1, blended
    float blendRate = 0;    // weight per second, towards 1 (adding) or 0 (removing)
    bool removing = false;
  };
  Target* Find(const Transform& t);
  const Target* Find(const Transform& t) const;
  static void StartBlend(Target& t, float to, float blendTime);
  // The weighted focus; `from` fills in for missing weight (an axis nobody influences, or a
  // total weight under 1 unless `fullWeight`).
  Vec2 Focus(Vec2 from, bool fullWeight) const;

  std::vector<Target> targets_;
  Vec2 velocity_{};
  Vec2 goal_{};
  Vec2 lastFocus_{};
  Vec2 focusVelocity_{};
  bool hasLastFocus_ = false;
  bool registered_ = false;
};

}  // namespace engine
