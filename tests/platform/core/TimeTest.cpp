// Frame time, fixed steps and Invoke on the simulated clock.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace {

// Counts fixed steps and keeps the deltaTime seen in the latest one, which inside FixedUpdate
// should be the step length, not the frame's.
class StepCounter : public engine::Component {
 public:
  void FixedUpdate() override {
    ++steps;
    stepDelta = engine::Time::deltaTime();
  }
  int steps = 0;
  float stepDelta = 0;
};

struct StepCase {
  float fixedDeltaTime;
  float timeScale;
  int expectedSteps;  // in one second of frames at 60 fps
};

// Names the case in GoogleTest's failure output by its step and scale.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << "step " << c.fixedDeltaTime << " at scale " << c.timeScale;
}

class FixedSteps : public testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, FollowFixedDeltaTimeAndTheTimeScale) {
  const StepCase c = GetParam();
  engine::Engine e;
  engine::Time::setFixedDeltaTime(c.fixedDeltaTime);
  engine::Time::setTimeScale(c.timeScale);
  auto* counter = engine::GameObject::Create("C")->AddComponent<StepCounter>();
  e.RunFrames(60);
  EXPECT_EQ(counter->steps, c.expectedSteps);
  // At scale 0 no step runs and stepDelta keeps its initial 0, so there is nothing to compare.
  if (c.expectedSteps > 0) {
    EXPECT_FLOAT_EQ(counter->stepDelta, c.fixedDeltaTime);
  }
  // Only the scaled clock follows timeScale; the unscaled one reaches 1 s in every case.
  EXPECT_NEAR(engine::Time::time(), c.timeScale * 1.0, 1e-5);
  EXPECT_NEAR(engine::Time::unscaledTime(), 1.0, 1e-5);
}

// The count is the scaled second divided by the step: 0.5 / 0.02 gives 25, and 2 / 0.02 gives 100.
INSTANTIATE_TEST_SUITE_P(OneSecond, FixedSteps,
                         testing::Values(StepCase{0.02f, 1.0f, 50}, StepCase{0.01f, 1.0f, 100},
                                         StepCase{0.02f, 0.5f, 25}, StepCase{0.02f, 2.0f, 100},
                                         StepCase{0.02f, 0.0f, 0}));

TEST(FixedSteps, AStallIsCappedAndItsBacklogDropped) {
  auto clock = std::make_unique<engine::SimulatedClock>(60.0);
  // Taken before the move, which empties `clock`; the engine owns the object from then on, so this
  // pointer is usable only while `e` lives.
  engine::SimulatedClock* sim = clock.get();
  engine::Engine e(std::move(clock));
  auto* counter = engine::GameObject::Create("C")->AddComponent<StepCounter>();
  e.RunFrames(6);  // 0.1 s: five steps
  EXPECT_EQ(counter->steps, 5);

  sim->setFrameRate(0.5);  // one frame of two seconds
  counter->steps = 0;
  e.RunFrame();
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 2.0f);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 3.0f) << "a stall feeds at most a third of a second";
  // A third of a second holds 16 whole steps of 0.02 s, or 0.32 s; the two full seconds would have
  // needed 100.
  EXPECT_EQ(counter->steps, 16);

  // The frame is still two seconds long and offers at least 16 steps, so the cap of 4 decides.
  e.time().maxStepsPerFrame = 4;
  counter->steps = 0;
  e.RunFrame();
  EXPECT_EQ(counter->steps, 4);
  sim->setFrameRate(60.0);
  counter->steps = 0;
  e.RunFrame();
  // A frame of 1/60 s is shorter than one 0.02 s step, so more than one step here would have to
  // come from the backlog.
  EXPECT_LE(counter->steps, 1) << "the steps the cap skipped are not made up later";
}

class Bomb : public engine::Component {
 public:
  Bomb() {
    // Registered in the constructor, so Invoke can find the name as soon as AddComponent returns.
    // The lambda holds `this` and must not run after the component is gone.
    RegisterOperation("Explode", [this] { explodedAt.push_back(engine::Time::frameCount()); });
  }
  std::vector<int64_t> explodedAt;
};

struct InvokeCase {
  float timeScale;
  float seconds;
  int64_t expectedFrame;
};

void PrintTo(const InvokeCase& c, std::ostream* os) {
  *os << c.seconds << " s at scale " << c.timeScale;
}

class Invokes : public testing::TestWithParam<InvokeCase> {};

TEST_P(Invokes, FireOnceAtTheRightFrame) {
  const InvokeCase c = GetParam();
  engine::Engine e;
  engine::Time::setTimeScale(c.timeScale);
  auto* bomb = engine::GameObject::Create("B")->AddComponent<Bomb>();
  bomb->Invoke("Explode", c.seconds);
  EXPECT_TRUE(bomb->IsInvoking("Explode"));
  e.RunFrames(200);
  // Comparing the whole list checks the frame and also that 200 frames brought no second call.
  EXPECT_EQ(bomb->explodedAt, (std::vector<int64_t>{c.expectedFrame}));
  EXPECT_FALSE(bomb->IsInvoking("Explode"));
}

// Delays count scaled time: 0.5 s at half speed takes a full second, or 60 frames. A zero delay
// and one of exactly a frame both fire in frame 1.
INSTANTIATE_TEST_SUITE_P(ScaledSeconds, Invokes,
                         testing::Values(InvokeCase{1.0f, 0.5f, 30}, InvokeCase{0.5f, 0.5f, 60},
                                         InvokeCase{1.0f, 0.0f, 1}, InvokeCase{1.0f, 1.0f / 60.0f, 1}));

TEST(Invoke, RepeatsCancelsDiesWithItsOwnerAndNamesAMissingOperation) {
  engine::Engine e;
  auto* bomb = engine::GameObject::Create("B")->AddComponent<Bomb>();
  // The first call comes after 0.5 s, at frame 30, then one follows every 0.25 s, or 15 frames: 45
  // and 60.
  bomb->InvokeRepeating("Explode", 0.5f, 0.25f);
  e.RunFrames(60);
  EXPECT_EQ(bomb->explodedAt, (std::vector<int64_t>{30, 45, 60}));
  bomb->CancelInvoke("Explode");
  e.RunFrames(60);
  EXPECT_EQ(bomb->explodedAt.size(), 3u);

  engine::Ref<Bomb> doomed = engine::GameObject::Create("D")->AddComponent<Bomb>();
  doomed->Invoke("Explode", 0.1f);
  // The call is due after about six frames, but its owner goes at the end of the first one.
  engine::Object::Destroy(&doomed->gameObject());
  e.RunFrames(20);  // nothing fires on the freed component
  EXPECT_FALSE(doomed);

  std::vector<std::string> logged;
  engine::Debug::SetSink([&](std::string_view l) { logged.emplace_back(l); });
  // An unregistered name is not fatal: it yields one message naming the object and the operation.
  bomb->Invoke("Fizzle", 0.0f);
  e.RunFrame();
  engine::Debug::SetSink(nullptr);
  EXPECT_EQ(logged, (std::vector<std::string>{"Invoke: \"B\" has no operation \"Fizzle\""}));
}

}  // namespace
