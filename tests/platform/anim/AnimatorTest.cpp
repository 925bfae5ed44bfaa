/*
 * Steps an engine frame by frame and checks which state an animator is in and what pose, events
 * and log lines result. The fixture builds a small panel whose object names match the track paths
 * of its controller, with the animator on the root; the clip's event reaches a helper there, which
 * counts the call and switches the animator off. The remaining tests build their own engine and
 * controllers for unscaled time, clip-end and bool transitions, and JSON loading. Parameters act
 * only when a frame runs, so tests set them, run frames at 60 a second and then look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Colorable.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

// Stands in for a sprite renderer or a widget.
class Tint : public Component, public Colorable {
 public:
  Color color = Color::White();
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

// A panel that slides in from the left with overshoot when "show" fires, holds, and calls
// "disableAnim" at the end of its clip; "hide" fades its title out and switches the badge off.
std::shared_ptr<AnimatorController> PanelController() {
  auto show = std::make_shared<AnimationClip>("show");
  // The ease on a key shapes the way towards that key. The values are Vec2, so the track drives x
  // and y and leaves z as it was.
  show->AddTrack("Frame", AnimProperty::LocalPosition).Key(0, Vec2{-10, 0}).Key(0.5f, Vec2{0, 0}, Ease::OutBack);
  // The event sits on the clip's last instant, and its receiver disables the animator, so the end
  // pose has to be applied in that same update or the frame would stop short of 0.
  show->AddEvent(0.5f, "disableAnim");
  auto hide = std::make_shared<AnimationClip>("hide");
  // Track paths run from the animator's own object down through its children, so renaming an
  // object in the rig breaks its track.
  hide->AddTrack("Frame/Title", AnimProperty::Alpha).Key(0, 1.0f).Key(0.25f, 0.0f);
  hide->AddTrack("Badge", AnimProperty::Active).Key(0, true).Key(0.1f, false);

  auto c = std::make_shared<AnimatorController>();
  // Idle is where the animator begins. It has no clip, so nothing moves while it is current.
  c->AddState("Idle");
  c->AddState("Show", show);
  c->AddState("Hide", hide);
  c->AddTransition("Idle", "Show").WhenTrigger("show");
  // Leaving from any state lets "hide" cut in directly from Show. Naming a trigger in a condition
  // is enough for SetTrigger to know it; neither trigger is added as a parameter.
  c->AddTransition(AnimatorController::kAnyState, "Hide").WhenTrigger("hide");
  // No transition reads this one; it gives the Rebind test a value to see reset.
  c->AddParameter("On", AnimParamType::Bool);
  return c;
}

struct PanelRig {
  GameObject* root;
  GameObject* frame;
  GameObject* badge;
  Tint* title;
  Animator* anim;
  int disableAnimCalls = 0;
};

// A receiver of the clip's event, like the game's panel helpers.
class PanelHelper : public Component {
 public:
  PanelRig* rig = nullptr;
  void Awake() override {
    // The lambda reads rig when the event fires, not when it is registered, so rig may be assigned
    // after AddComponent.
    RegisterOperation("disableAnim", [this] {
      ++rig->disableAnimCalls;
      rig->anim->setEnabled(false);
    });
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e.AddSystem<AnimationSystem>();
    rig.root = GameObject::Create("Panel");
    rig.frame = GameObject::Create("Frame", rig.root);
    // x matches the first key of "show", so the slide starts without a jump, and the nonzero z
    // would reveal a track that overwrites depth.
    rig.frame->transform().setLocalPosition({-10, 0, 3});
    rig.title = GameObject::Create("Title", rig.frame)->AddComponent<Tint>();
    rig.badge = GameObject::Create("Badge", rig.root);
    rig.root->AddComponent<PanelHelper>()->rig = &rig;
    rig.anim = rig.root->AddComponent<Animator>(PanelController());
  }
  Vec3 framePos() const { return rig.frame->transform().localPosition(); }

  Engine e;
  PanelRig rig;
};

TEST_F(AnimatorTest, TriggerRunsItsTransitionAndTheClipSlidesInWithOvershoot) {
  e.RunFrames(10);
  EXPECT_EQ(rig.anim->currentStateName(), "Idle");
  EXPECT_EQ(framePos(), Vec3(-10, 0, 3));

  rig.anim->SetTrigger("show");
  e.RunFrame();
  EXPECT_EQ(rig.anim->currentStateName(), "Show");
  EXPECT_FALSE(rig.anim->GetBool("show")) << "the transition uses the trigger up";

  float furthest = framePos().x;
  // The loop ends when the clip's event disables the animator, about 30 frames in; 60 is only a
  // cap. The maximum is taken each frame because the overshoot is gone by the end.
  for (int i = 0; i < 60 && rig.anim->enabled(); ++i) {
    e.RunFrame();
    furthest = std::max(furthest, framePos().x);
  }
  EXPECT_GT(furthest, 0.3f) << "OutBack overshoots before settling";
  EXPECT_FLOAT_EQ(framePos().x, 0);
  EXPECT_EQ(framePos().z, 3) << "depth is left alone";
}

TEST_F(AnimatorTest, ClipEventCallsItsOperationOnceAndSwitchingOffFreezesThePose) {
  rig.anim->SetTrigger("show");
  e.RunFrames(120);
  EXPECT_EQ(rig.disableAnimCalls, 1);
  EXPECT_FALSE(rig.anim->enabled());
  EXPECT_FLOAT_EQ(framePos().x, 0);

  // Switched on again, the finished clip holds its end and does not call the event again.
  rig.anim->setEnabled(true);
  e.RunFrames(30);
  EXPECT_EQ(rig.disableAnimCalls, 1);
  EXPECT_EQ(rig.anim->currentStateName(), "Show");
}

TEST_F(AnimatorTest, RebindRestoresTheDefaultStatePoseAndParameters) {
  rig.anim->SetBool("On", true);
  rig.anim->SetTrigger("show");
  e.RunFrames(60);
  // After 60 frames the event at 0.5 s has switched the animator off, and "hide" would wait unused
  // without this.
  rig.anim->setEnabled(true);
  rig.anim->SetTrigger("hide");
  e.RunFrames(30);
  // These checks prove the pose really changed, so the ones after Rebind cannot pass on untouched
  // objects.
  ASSERT_EQ(rig.anim->currentStateName(), "Hide");
  ASSERT_FALSE(rig.badge->activeSelf());
  ASSERT_FLOAT_EQ(rig.title->color.a, 0);

  // Rebind acts at once, with no frame needed. Idle animates nothing, so the badge and the title's
  // alpha must come back from the pose held before any clip ran.
  rig.anim->Rebind();
  EXPECT_EQ(rig.anim->currentStateName(), "Idle");
  EXPECT_EQ(framePos(), Vec3(-10, 0, 3));
  EXPECT_TRUE(rig.badge->activeSelf());
  EXPECT_FLOAT_EQ(rig.title->color.a, 1);
  EXPECT_FALSE(rig.anim->GetBool("On"));
  e.RunFrames(10);
  EXPECT_EQ(rig.anim->currentStateName(), "Idle");
  EXPECT_EQ(framePos(), Vec3(-10, 0, 3));
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsItsTriggerUntilSwitchedOn) {
  rig.anim->setEnabled(false);
  // Only a transition uses a trigger up, and a disabled animator takes none, so the trigger is
  // still set when it is enabled.
  rig.anim->SetTrigger("show");
  e.RunFrames(10);
  EXPECT_EQ(rig.anim->currentStateName(), "Idle");
  rig.anim->setEnabled(true);
  e.RunFrame();
  EXPECT_EQ(rig.anim->currentStateName(), "Show");
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedNotFatal) {
  std::vector<std::string> lines;
  Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  rig.anim->SetTrigger("shwo");
  Debug::SetSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no parameter \"shwo\""), std::string::npos) << lines[0];
}

TEST(AnimatorTime, UnscaledControllersPlayWhileTimeIsFrozen) {
  for (bool unscaled : {false, true}) {
    Engine e;
    e.AddSystem<AnimationSystem>();
    auto clip = std::make_shared<AnimationClip>("spin");
    // An empty path means the animator's own object. At 90 degrees a second, 0.5 s of unscaled
    // time gives 45, while scaled time stays at 0.
    clip->AddTrack("", AnimProperty::Rotation).Key(0, 0.0f).Key(1, 90.0f);
    auto c = std::make_shared<AnimatorController>();
    c->unscaledTime = unscaled;
    c->AddState("Spin", clip);
    GameObject* g = GameObject::Create("Fade");
    g->AddComponent<Animator>(c);
    Time::setTimeScale(0);
    e.RunFrames(31);  // the first frame shows the clip's start, the next 30 move it on 0.5 s
    EXPECT_NEAR(g->transform().localRotation(), unscaled ? 45.0f : 0.0f, 0.01f) << "unscaled " << unscaled;
  }
}

TEST(AnimatorTransitions, ClipEndAndBoolConditions) {
  Engine e;
  e.AddSystem<AnimationSystem>();
  auto pop = std::make_shared<AnimationClip>("pop");
  pop->AddTrack("", AnimProperty::LocalScale).Key(0, Vec2{0, 0}).Key(0.2f, Vec2{1, 1}, Ease::OutBack);
  auto pulse = std::make_shared<AnimationClip>("pulse");
  pulse->loop = true;
  pulse->AddTrack("", AnimProperty::LocalScale).Key(0, Vec2{1, 1}).Key(0.5f, Vec2{1.1f, 1.1f}).Key(1, Vec2{1, 1});
  pulse->AddEvent(0.5f, "beat");
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Pop", pop);
  c->AddState("Pulse", pulse);
  c->AddState("Off");
  c->AddTransition("Pop", "Pulse").OnClipEnd();
  c->AddTransition("Pulse", "Off").WhenBool("activate", false);
  // It starts true because a false value would send Pulse to Off as soon as Pulse began.
  c->AddParameter("activate", AnimParamType::Bool, true);

  GameObject* g = GameObject::Create("Gift");
  int beats = 0;
  struct Beat : Component {};
  g->AddComponent<Beat>()->RegisterOperation("beat", [&] { ++beats; });
  auto* a = g->AddComponent<Animator>(c);
  e.RunFrames(6);  // 0.1 s
  EXPECT_EQ(a->currentStateName(), "Pop");
  e.RunFrames(12);
  EXPECT_EQ(a->currentStateName(), "Pulse");
  // Pulse is about 0.1 s in when this starts and about 3.1 s in when it ends, so the beats at 0.5,
  // 1.5 and 2.5 s have passed and the one at 3.5 s has not.
  e.RunFrames(60 * 3);  // three cycles of the loop
  EXPECT_EQ(beats, 3);
  a->SetBool("activate", false);
  e.RunFrame();
  EXPECT_EQ(a->currentStateName(), "Off");
}

TEST(AnimatorJson, LoadsAControllerAndNamesTheFaultyField) {
  // "In" is listed first but "defaultState" names Idle, so the clip runs only once the trigger is
  // set.
  const char* good = R"({
    "name": "badge", "defaultState": "Idle",
    "clips": [{"name": "in", "tracks": [{"property": "localScale",
               "keys": [{"t": 0, "value": [0, 0]}, {"t": 0.25, "value": [2, 2], "ease": "outQuad"}]}],
               "events": [{"t": 0.25, "operation": "done"}]}],
    "states": [{"name": "In", "clip": "in"}, {"name": "Idle"}],
    "transitions": [{"from": "Idle", "to": "In", "conditions": [{"trigger": "show"}]}]
  })";
  Engine e;
  e.AddSystem<AnimationSystem>();
  auto c = AnimatorController::FromJson(good, "badge.json");
  ASSERT_TRUE(c);
  GameObject* g = GameObject::Create("Badge");
  int done = 0;
  struct Done : Component {};
  g->AddComponent<Done>()->RegisterOperation("done", [&] { ++done; });
  auto* a = g->AddComponent<Animator>(c);
  a->SetTrigger("show");
  // Half a second is twice the clip's length, so the count below also shows that a held end does
  // not repeat its event.
  e.RunFrames(30);
  EXPECT_EQ(a->currentStateName(), "In");
  EXPECT_FLOAT_EQ(g->transform().localScale().x, 2);
  EXPECT_EQ(done, 1);

  struct Case { const char* json; const char* fault; };
  const Case cases[] = {
      {R"({"states": []})", "badge.json: controller.states: expected at least one state"},
      {R"({"states": [{"name": "A", "clip": "nope"}]})", "badge.json: states[0].clip: expected the name of a clip"},
      {R"({"clips": [{"name": "c", "tracks": [{"property": "size", "keys": [{"t": 0, "value": 1}]}]}],
          "states": [{"name": "A"}]})", "badge.json: clips[0].tracks[0].property: expected"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "onClipEnd": true}]})",
       "badge.json: transitions[0].to: expected a state name"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
       "badge.json: transitions[0]: expected conditions"},
      {"{", "badge.json: (document): expected valid JSON"},
  };
  for (const auto& k : cases) {
    std::vector<std::string> lines;
    Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    auto bad = AnimatorController::FromJson(k.json, "badge.json");
    // The sink refers to the local lines, so it is removed before the ASSERT below, which may
    // leave the function.
    Debug::SetSink(nullptr);
    EXPECT_FALSE(bad) << k.json;
    ASSERT_EQ(lines.size(), 1u) << k.json;
    // Only the start of the message is compared: file, path of the faulty field, then what was
    // expected. The rest of the wording is free.
    EXPECT_EQ(lines[0].rfind(k.fault, 0), 0u) << lines[0];
  }
}

}  // namespace
