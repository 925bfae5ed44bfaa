/*
 * Builds the results panel's two-state animator, whose "Show" clip moves and scales the panel,
 * pops its ribbon and ends with an event.
 */
#include "content/demo/DemoPanelAnimation.h"

using engine::AnimationClip;
using engine::AnimProperty;
using engine::Ease;
using engine::Vec2;

namespace game::demo {

std::shared_ptr<const engine::AnimatorController> SlideInPanel() {
  // Built on the first call and shared by all later ones, hence const.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    const Vec2 offscreen{1400, 0};
    auto hidden = std::make_shared<AnimationClip>("Hidden");
    hidden->AddTrack("", AnimProperty::LocalPosition).Key(0, offscreen);

    auto show = std::make_shared<AnimationClip>("Show");
    show->AddTrack("", AnimProperty::LocalPosition).Key(0, offscreen).Key(0.55f, Vec2{0, 0}, Ease::OutBack);
    show->AddTrack("", AnimProperty::LocalScale).Key(0, Vec2{0.85f, 0.85f}).Key(0.55f, Vec2{1, 1}, Ease::OutBack);
    // The repeated key holds the ribbon at 0.6 until 0.3 s; it reaches full size at 0.75 s, 0.2 s
    // after the panel lands.
    show->AddTrack("Ribbon", AnimProperty::LocalScale)
        .Key(0, Vec2{0.6f, 0.6f})
        .Key(0.3f, Vec2{0.6f, 0.6f})
        .Key(0.75f, Vec2{1, 1}, Ease::OutBack);
    // Fires after the last key at 0.75 s; DemoHud registers the operation of this name.
    show->AddEvent(0.8f, "CreditCoins");

    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "results panel";
    c->AddState("Hidden", hidden);
    c->AddState("Show", show);
    c->AddTransition("Hidden", "Show").WhenTrigger("show");
    c->AddTransition(engine::AnimatorController::kAnyState, "Hidden").WhenTrigger("hide");
    return c;
  }();
  return controller;
}

}  // namespace game::demo
