// Timed sequences: scaled and real waits, the frame phases they resume in, nesting, and
// stopping with their object.
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Debug.h"

using coretest::Journal;
using Lines = std::vector<std::string>;

namespace {

class Waiter : public engine::Component {
 public:
  // Waits once, on the scaled or the real clock, then notes the frame in which it resumed. The
  // wait begins as soon as StartCoroutine is called, before any frame has run.
  engine::Coroutine Wait(bool realtime, double seconds) {
    if (realtime) {
      co_await engine::WaitForSecondsRealtime(seconds);
    } else {
      co_await engine::WaitForSeconds(seconds);
    }
    doneFrame = engine::Time::frameCount();
  }
  // Stays at -1 if the wait never finishes, which is what the case with time scale 0 expects.
  int64_t doneFrame = -1;
};

struct WaitCase {
  bool realtime;
  float timeScale;
  int64_t expectedFrame;  // -1: never
};

// GoogleTest finds this overload by the type of its argument and uses it to describe the parameter
// in its output.
void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << (c.realtime ? "real" : "scaled") << " at scale " << c.timeScale;
}

class Waits : public testing::TestWithParam<WaitCase> {};

TEST_P(Waits, ScaledWaitsStretchWithTheTimeScaleRealTimeWaitsDoNot) {
  const WaitCase c = GetParam();
  engine::Engine e;  // 60 frames per second
  engine::Time::setTimeScale(c.timeScale);
  auto* w = engine::GameObject::Create("W")->AddComponent<Waiter>();
  w->StartCoroutine(w->Wait(c.realtime, 1.0));
  // Five seconds of frames, well beyond the slowest wait that finishes (120 frames), so -1 really
  // means that the wait made no progress.
  e.RunFrames(300);
  EXPECT_EQ(w->doneFrame, c.expectedFrame);
}

// One scaled second takes 60 / timeScale frames: 120 at 0.5 and 30 at 2. At 0 scaled time stands
// still, while the real-time waits take 60 frames at every scale.
INSTANTIATE_TEST_SUITE_P(OneSecond, Waits,
                         testing::Values(WaitCase{false, 1.0f, 60}, WaitCase{false, 0.5f, 120},
                                         WaitCase{false, 2.0f, 30}, WaitCase{false, 0.0f, -1},
                                         WaitCase{true, 1.0f, 60}, WaitCase{true, 0.5f, 60},
                                         WaitCase{true, 0.0f, 60}));

class Ticker : public engine::Component {
 public:
  // Counts before it waits, so starting it adds a tick at once and each later frame adds one more.
  // It has no end of its own and must be stopped from outside.
  engine::Coroutine Tick() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame();
    }
  }
  int ticks = 0;
};

TEST(Sequences, StopWhenTheirObjectIsDeactivatedOrTheirComponentDestroyed) {
  engine::Engine e;
  auto* parent = engine::GameObject::Create("Parent");
  auto* t = engine::GameObject::Create("T", parent)->AddComponent<Ticker>();
  t->StartCoroutine(t->Tick());
  EXPECT_EQ(t->ticks, 1) << "runs to its first wait at once";
  e.RunFrames(3);
  EXPECT_EQ(t->ticks, 4);
  // Only the parent is deactivated, which shows that a sequence also stops when an object above
  // its own goes inactive.
  parent->SetActive(false);
  e.RunFrames(3);
  parent->SetActive(true);
  e.RunFrames(3);
  EXPECT_EQ(t->ticks, 4) << "stopped for good, not paused";

  // A new sequence, not the old one resumed: it ticks to 5 on starting and to 6 in the next frame,
  // and the two frames after StopCoroutine add nothing.
  engine::CoroutineId id = t->StartCoroutine(t->Tick());
  e.RunFrame();
  t->StopCoroutine(id);
  e.RunFrames(2);
  EXPECT_EQ(t->ticks, 6) << "StopCoroutine ends just that sequence";

  t->StartCoroutine(t->Tick());
  e.RunFrame();
  EXPECT_EQ(t->ticks, 8);
  // Destroys just the component. Its object can still be found, now with no components, and `t`
  // must not be used after this.
  engine::Object::Destroy(t);
  e.RunFrames(3);
  EXPECT_EQ(engine::GameObject::Find("Parent/T")->components().size(), 0u);

  std::vector<std::string> logged;
  engine::Debug::SetSink([&](std::string_view l) { logged.emplace_back(l); });
  auto* sleeper = engine::GameObject::Create("Sleeper");
  sleeper->SetActive(false);
  auto* s = sleeper->AddComponent<Ticker>();
  // An id of 0 means that nothing was started. The body does not run even to its first wait, so
  // ticks stays at 0.
  EXPECT_EQ(s->StartCoroutine(s->Tick()), 0u);
  engine::Debug::SetSink(nullptr);
  EXPECT_EQ(s->ticks, 0);
  EXPECT_EQ(logged, (Lines{"StartCoroutine: \"Sleeper\" is inactive; not started"}));
}

class Nesting : public engine::Component {
 public:
  // Each co_await holds this sequence back until the inner one has finished, so the journal shows
  // the order and the frames of the hand-overs.
  engine::Coroutine Outer() {
    Note("outer begins");
    co_await Inner("first");
    Note("between");
    co_await Inner("second");
    Note("outer ends");
  }
  // The name is taken by value so that the sequence owns it and can still use it after its waits.
  engine::Coroutine Inner(std::string name) {
    Note(name + " begins");
    co_await engine::NextFrame();
    co_await Innermost();
    Note(name + " ends");
  }
  engine::Coroutine Innermost() { co_await engine::WaitForSeconds(0.05); }  // three frames
  void Note(const std::string& what) {
    journal.Add(std::to_string(engine::Time::frameCount()) + " " + what);
  }
  Journal journal;
};

TEST(Sequences, AwaitingAnotherSequenceRunsItToItsEndFirst) {
  engine::Engine e;
  auto* n = engine::GameObject::Create("N")->AddComponent<Nesting>();
  n->StartCoroutine(n->Outer());
  e.RunFrames(12);
  // The first inner sequence starts in frame 0, resumes in frame 1 and then waits three frames, to
  // frame 4. Returning to the outer sequence and starting the second one costs no extra frame, so
  // the same pattern ends in frame 8.
  EXPECT_EQ(n->journal.Take(), (Lines{"0 outer begins", "0 first begins", "4 first ends",
                                      "4 between", "4 second begins", "8 second ends",
                                      "8 outer ends"}));

  // Deactivating stops the whole chain, inner sequences included.
  n->StartCoroutine(n->Outer());
  // Leaves the chain in its innermost wait, at frame 14. Left alone it would write "first ends" in
  // frame 16, well within the 12 frames run later.
  e.RunFrames(2);
  n->gameObject().SetActive(false);
  // Switched back on with no frame in between, so the stop has to take effect inside
  // SetActive(false) and not at the next update.
  n->gameObject().SetActive(true);
  e.RunFrames(12);
  EXPECT_EQ(n->journal.Take(), (Lines{"12 outer begins", "12 first begins"}));
}

class Phases : public engine::Component {
 public:
  void FixedUpdate() override { journal.Add("fixed"); }
  void Update() override { journal.Add("update"); }
  void LateUpdate() override { journal.Add("late"); }
  // Passes through three kinds of wait in turn. Its entries land in the same journal as the
  // component's own callbacks, which shows where in the frame each wait resumes.
  engine::Coroutine Run() {
    co_await engine::WaitForEndOfFrame();
    journal.Add("seq: end of frame");
    co_await engine::WaitForFixedUpdate();
    journal.Add("seq: fixed step");
    // The condition reads `go` through the component, so the component has to outlive this wait.
    co_await engine::WaitUntil([this] { return go; });
    journal.Add("seq: until");
  }
  Journal journal;
  bool go = false;
};

TEST(Sequences, EachWaitResumesAtItsPlaceInTheFrame) {
  engine::Engine e(std::make_unique<engine::SimulatedClock>(50.0));  // one fixed step a frame
  auto* p = engine::GameObject::Create("P")->AddComponent<Phases>();
  p->StartCoroutine(p->Run());
  e.RunFrame();
  EXPECT_EQ(p->journal.Take(), (Lines{"fixed", "update", "late", "seq: end of frame"}));
  // The fixed-step wait resumes after FixedUpdate and before Update. In the second of these frames
  // `go` is still false, so the sequence adds nothing.
  e.RunFrames(2);
  EXPECT_EQ(p->journal.Take(),
            (Lines{"fixed", "seq: fixed step", "update", "late", "fixed", "update", "late"}));
  // Set between frames, yet the sequence goes on only after the next Update and before LateUpdate,
  // the point where the condition is tested.
  p->go = true;
  e.RunFrame();
  EXPECT_EQ(p->journal.Take(), (Lines{"fixed", "update", "seq: until", "late"}));
}

}  // namespace
