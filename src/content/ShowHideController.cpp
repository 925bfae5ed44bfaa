/*
 * Builds a three-state animator controller around two clips that the caller hands over.
 */
#include "content/ShowHideController.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> ShowHideController(
    std::string name, std::shared_ptr<engine::AnimationClip> show,
    std::shared_ptr<engine::AnimationClip> hide) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = std::move(name);
  c->unscaledTime = true;
  c->AddState("Idle");
  c->AddState("Show", std::move(show));
  c->AddState("Hide", std::move(hide));
  // Neither Show nor Hide leads back to Idle, so the panel rests in whichever state was triggered
  // last.
  c->AddTransition(engine::AnimatorController::kAnyState, "Show").WhenTrigger("show");
  c->AddTransition(engine::AnimatorController::kAnyState, "Hide").WhenTrigger("hide");
  return c;
}

}  // namespace game
