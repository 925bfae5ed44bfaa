// The bounce-pad relays fire their pad's two triggers, and each kind is found by its own class.
#include <gtest/gtest.h>

#include "hazards/AnimationPadding.h"
#include "hazards/AnimationPadding1.h"
#include "hazards/AnimationPadding2.h"
#include "hazards/AnimationPadding3.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {
// Builds bounce-pad relays around a two-state animator, where PaddingOn leads from Idle to Squash
// and PaddingOff leads back. A helper puts the relay and the Animator it drives on one object. The
// tests then call the relay, run a frame so the animator takes the trigger, and read the state it
// ended in.
std::shared_ptr<AnimatorController> PadController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle");
  c->AddState("Squash");
  c->AddTransition("Idle", "Squash").WhenTrigger("PaddingOn");
  c->AddTransition("Squash", "Idle").WhenTrigger("PaddingOff");
  return c;
}

template <class Relay>
Relay* AddPad(const char* name) {
  GameObject* pad = GameObject::Create(name);
  auto* relay = pad->AddComponent<Relay>();
  relay->PaddingAnimator = pad->AddComponent<Animator>(PadController());
  return relay;
}
}  // namespace

TEST(PaddingRelay, OnThenOffDrivesThePadAnimation) {
  Engine e;
  e.AddSystem<AnimationSystem>();
  auto* relay = AddPad<game::AnimationPadding2>("Padding2");
  e.RunFrame();
  relay->PaddingOnAnimation();
  e.RunFrame();
  // PaddingOn has a transition out of Idle alone, so reaching Squash also shows that the pad began
  // in Idle.
  EXPECT_EQ(relay->PaddingAnimator->currentStateName(), "Squash");
  // The second trigger goes by operation name, so this string must follow any renaming of the
  // method.
  relay->CallOperation("PaddingOnAnimation1");
  e.RunFrame();
  EXPECT_EQ(relay->PaddingAnimator->currentStateName(), "Idle");
}

TEST(PaddingRelay, EachPadKindIsItsOwnClass) {
  Engine e;
  e.AddSystem<AnimationSystem>();
  auto* p0 = AddPad<game::AnimationPadding>("Padding");
  auto* p1 = AddPad<game::AnimationPadding1>("Padding1");
  auto* p2 = AddPad<game::AnimationPadding2>("Padding2");
  auto* p3 = AddPad<game::AnimationPadding3>("Padding3");
  // With the four kinds alive at once, a lookup that mixed them up would return another pad's
  // pointer.
  EXPECT_EQ(FindObjectOfType<game::AnimationPadding>(), p0);
  EXPECT_EQ(FindObjectOfType<game::AnimationPadding1>(), p1);
  EXPECT_EQ(FindObjectOfType<game::AnimationPadding2>(), p2);
  EXPECT_EQ(FindObjectOfType<game::AnimationPadding3>(), p3);
}
