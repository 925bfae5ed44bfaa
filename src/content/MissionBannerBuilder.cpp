/*
 * Builds the mission banner at the top of the screen and the MissionControl that goes with it.
 * MissionManager receives the animator and three empty labels; MissionControl receives that
 * manager and the mission ranges from the economy. The triggers show, showend and hide move the
 * banner, and an event at the end of the hide clip finishes its visit.
 */
#include "content/MissionBannerBuilder.h"

#include <memory>

#include "content/Economy.h"
#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Image.h"
#include "scoring/MissionControl.h"
#include "scoring/MissionManager.h"

namespace game {

using engine::AnimProperty;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using namespace flowui;

namespace {
constexpr Vec2 kSize{1040, 150};
constexpr float kMargin = 18;
constexpr Vec2 kShown{0, 0};
// 200 is more than the banner's height of 150 plus its margin of 18, so no edge of it stays
// visible.
constexpr Vec2 kAbove{0, 200};  // out of sight above the screen

std::shared_ptr<const engine::AnimatorController> BannerController() {
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto slideIn = [](const char* name) {
      auto clip = std::make_shared<engine::AnimationClip>(name);
      // The empty path addresses the animator's own object. Each of the two states gets its own
      // clip with the same motion, so the showend trigger slides the banner in again.
      clip->AddTrack("", AnimProperty::LocalPosition).Key(0, kAbove).Key(0.35f, kShown, Ease::OutBack);
      return clip;
    };
    auto hide = std::make_shared<engine::AnimationClip>("mission hide");
    // Starts from kShown wherever the banner is, so a hide triggered during the slide in jumps
    // there first.
    hide->AddTrack("", AnimProperty::LocalPosition).Key(0, kShown).Key(0.3f, kAbove, Ease::InCubic);
    hide->AddEvent(0.3f, "eventAimHide");  // switching the banner off also stops its animator

    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "mission banner";
    c->unscaledTime = true;
    c->AddState("Hidden");
    c->AddState("Show", slideIn("mission show"));
    c->AddState("ShowEnd", slideIn("mission show end"));
    c->AddState("Hide", hide);
    c->AddTransition(engine::AnimatorController::kAnyState, "Show").WhenTrigger("show");
    c->AddTransition(engine::AnimatorController::kAnyState, "ShowEnd").WhenTrigger("showend");
    c->AddTransition(engine::AnimatorController::kAnyState, "Hide").WhenTrigger("hide");
    return c;
  }();
  return controller;
}
}  // namespace

MissionBannerParts MissionBannerBuilder::Build(GameObject* canvas) {
  GameObject* root = Widget("MissionBanner", canvas, {0.5f, 1}, {0, -kMargin}, kSize);
  root->AddComponent<engine::Image>(flowart::Ribbon(flowart::kInk))->raycastTarget = false;
  Label(root, "Title", "MISSION", 30, {0, 1}, {34, -10}, {300, 40}, engine::TextAlign::MiddleLeft)->color =
      engine::Color::Hex(0xFFD84A);
  engine::Text* info = Label(root, "Info", "", 36, {0, 0.5f}, {34, -14}, {560, 70}, engine::TextAlign::MiddleLeft);
  // Laid out from the right: the reward takes 24 + 210 = 234, so -244 leaves a gap of 10 between
  // the two.
  engine::Text* status = Label(root, "Status", "", 38, {1, 0.5f}, {-244, -14}, {150, 70}, engine::TextAlign::MiddleRight);
  GameObject* reward = Widget("Reward", root, {1, 0.5f}, {-24, 0}, {210, 96});
  reward->AddComponent<engine::Image>(flowart::ButtonFace(flowart::kOrange))->raycastTarget = false;
  Picture(reward, "Coin", flowart::IconCoin(), {0, 0.5f}, {12, 0}, {60, 60});
  engine::Text* coins = Label(reward, "Coins", "", 44, {1, 0.5f}, {-16, 0}, {120, 80}, engine::TextAlign::MiddleRight);

  auto* animator = root->AddComponent<engine::Animator>(BannerController());
  auto* banner = root->AddComponent<MissionManager>();
  banner->animator = animator;
  banner->txtCoinCompleted = coins;
  banner->txtInfoMission = info;
  banner->txtStatic = status;

  // An object of its own outside the banner, so it stays active when the banner is switched off.
  auto* control = GameObject::Create("MissionControl")->AddComponent<MissionControl>();
  control->missionMan = banner;
  control->ranges = Economy::Get().missions;
  return {banner, control};
}

}  // namespace game
