// The order in which the engine calls component hooks: scene loads, execution order,
// activation changes and instantiated templates.
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Debug.h"

using coretest::ControllerProbe;
using coretest::HudProbe;
using coretest::Journal;
using coretest::Probe;
using Lines = std::vector<std::string>;

namespace {

// Reads another probe in Awake: it must exist (and be awake) when this runs.
class Reader : public Probe {
 public:
  using Probe::Probe;
  // Overrides Probe's Start, so it has to write its own "Start" line for the journal to stay
  // complete.
  void Start() override {
    Note("Start");
    // IndexOf gives -1 for a line that is absent, so both tests hold only if b and c, built after
    // this object, were already awake when a started.
    sawOthersAwake = journal_.IndexOf("b.Awake") >= 0 && journal_.IndexOf("c.Awake") >= 0;
  }
  bool sawOthersAwake = false;
};

TEST(Lifecycle, SceneLoadAwakesEveryComponentBeforeAnyStart) {
  Journal j;  // outlives the engine, whose teardown still writes OnDestroy lines
  engine::Engine e;
  Reader* a = nullptr;
  // The callback runs inside LoadSceneNow and fills in `a` by reference, so `a` is null until that
  // call returns.
  e.RegisterScene("Level", [&](engine::Scene&) {
    a = engine::GameObject::Create("A")->AddComponent<Reader>(j, "a");
    auto* b = engine::GameObject::Create("B");
    b->AddComponent<Probe>(j, "b");
    engine::GameObject::Create("C", b)->AddComponent<Probe>(j, "c");
  });
  e.LoadSceneNow("Level");
  // Compares j.lines in place instead of calling Take(): Reader::Start searches the journal for
  // the Awake lines in the next frame, and an emptied journal would leave sawOthersAwake false.
  EXPECT_EQ(j.lines, (Lines{"a.Awake", "b.Awake", "c.Awake", "a.OnEnable", "b.OnEnable", "c.OnEnable"}))
      << "nothing starts until the first frame";
  e.RunFrame();
  EXPECT_EQ(j.Take(), (Lines{"a.Awake", "b.Awake", "c.Awake", "a.OnEnable", "b.OnEnable",
                             "c.OnEnable", "a.Start", "b.Start", "c.Start", "a.Update", "b.Update",
                             "c.Update"}));
  EXPECT_TRUE(a->sawOthersAwake);
  e.RunFrame();
  EXPECT_EQ(j.Take(), (Lines{"a.Update", "b.Update", "c.Update"})) << "Start runs once";
}

TEST(Lifecycle, ExecutionOrderDecidesStartAndUpdate) {
  Journal j;
  engine::Engine e;
  // Lower numbers go first. ControllerProbe and Probe get no order here, so those two keep their
  // creation order: ctl, then plain.
  e.SetExecutionOrder<HudProbe>(-100);
  e.RegisterScene("Main", [&](engine::Scene&) {
    // The controller is built first; the HUD must still start (and update) before it.
    engine::GameObject::Create("Controller")->AddComponent<ControllerProbe>(j, "ctl");
    engine::GameObject::Create("Plain")->AddComponent<Probe>(j, "plain");
    engine::GameObject::Create("Hud")->AddComponent<HudProbe>(j, "hud");
  });
  e.LoadSceneNow("Main");
  // Drops the Awake and OnEnable lines of the load, leaving only what the frame writes for the
  // comparison below.
  j.Take();
  e.RunFrame();
  EXPECT_EQ(j.Take(), (Lines{"hud.Start", "ctl.Start", "plain.Start", "hud.Update", "ctl.Update",
                             "plain.Update"}));
  // A later-created object of an early class still updates first.
  engine::GameObject::Create("Hud2")->AddComponent<HudProbe>(j, "hud2");
  // Discards hud2's Awake and OnEnable, which have already run by now although no frame has
  // passed.
  j.Take();
  e.RunFrame();
  // hud2.Start comes before even hud.Update: pending Starts run ahead of the frame's Updates.
  // Between the two HUD probes, which share the order -100, the older one updates first.
  EXPECT_EQ(j.Take(), (Lines{"hud2.Start", "hud.Update", "hud2.Update", "ctl.Update", "plain.Update"}));
}

TEST(Lifecycle, ActivationChangesCallOnEnableAndOnDisable) {
  Journal j;
  engine::Engine e;
  auto* parent = engine::GameObject::Create("P");
  parent->AddComponent<Probe>(j, "p");
  auto* first = engine::GameObject::Create("A", parent);
  first->AddComponent<Probe>(j, "a");
  auto* second = engine::GameObject::Create("B", parent);
  Probe* b = second->AddComponent<Probe>(j, "b");
  e.RunFrame();
  j.Take();

  // One call on the parent reaches the whole tree, and the hooks run inside SetActive, so the
  // journal can be read without running a frame.
  parent->SetActive(false);  // parent first, children in order
  EXPECT_EQ(j.Take(), (Lines{"p.OnDisable", "a.OnDisable", "b.OnDisable"}));
  EXPECT_FALSE(second->activeInHierarchy());
  // activeSelf is the object's own flag, which the parent's change leaves alone; activeInHierarchy
  // also depends on the ancestors.
  EXPECT_TRUE(second->activeSelf());
  e.RunFrame();
  EXPECT_TRUE(j.Take().empty()) << "inactive objects do not update";

  second->SetActive(false);  // already inactive in the hierarchy: nothing to say
  parent->SetActive(true);
  // b is missing because its own flag was cleared while the parent was off. It comes back only
  // when that flag is set again, below.
  EXPECT_EQ(j.Take(), (Lines{"p.OnEnable", "a.OnEnable"}));
  second->SetActive(true);
  EXPECT_EQ(j.Take(), (Lines{"b.OnEnable"}));

  // Switches off the component only: its object stays active, and the probes on the parent and the
  // sibling go on updating.
  b->setEnabled(false);
  EXPECT_EQ(j.Take(), (Lines{"b.OnDisable"}));
  e.RunFrame();
  EXPECT_EQ(j.Take(), (Lines{"p.Update", "a.Update"})) << "a disabled component does not update";
  b->setEnabled(true);
  e.RunFrame();
  EXPECT_EQ(j.Take(), (Lines{"b.OnEnable", "p.Update", "a.Update", "b.Update"}));
}

TEST(Lifecycle, ObjectsBuiltInactiveWakeOnFirstActivation) {
  Journal j;
  engine::Engine e;
  e.RegisterScene("Level", [&](engine::Scene&) {
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<Probe>(j, "h");
    // Deactivated while the scene is still being built, before the hooks are called, so h gets no
    // Awake until its first activation.
    hidden->SetActive(false);
    auto* off = engine::GameObject::Create("Off")->AddComponent<Probe>(j, "off");
    off->setEnabled(false);  // Awake still runs, OnEnable and Start do not
  });
  e.LoadSceneNow("Level");
  e.RunFrame();
  EXPECT_EQ(j.Take(), (Lines{"off.Awake"}));
  // Reached by index because GameObject::Find sees active objects only. Hidden was created first,
  // so it is root 0.
  e.activeScene().roots()[0]->SetActive(true);
  // Awake and OnEnable run inside SetActive, while Start waits for the next frame, as it does for
  // a newly built object.
  EXPECT_EQ(j.Take(), (Lines{"h.Awake", "h.OnEnable"}));
  e.RunFrame();
  EXPECT_EQ(j.Take(), (Lines{"h.Start", "h.Update"}));
}

TEST(Lifecycle, SetActiveOnAnAwakeObjectDuringABuildStillNotifies) {
  Journal j;
  engine::Engine e;
  auto* existing = engine::GameObject::Create("Existing");
  existing->AddComponent<Probe>(j, "x");
  e.RegisterTemplate("Switch", [&](engine::GameObject& root) {
    root.AddComponent<Probe>(j, "s");
    // x is already awake, so its OnDisable is called immediately, in the middle of the build. The
    // new object's own hooks wait until this callback has returned, which puts x.OnDisable ahead
    // of s.Awake.
    existing->SetActive(false);
  });
  e.RunFrame();
  j.Take();
  engine::Instantiate("Switch");
  EXPECT_EQ(j.Take(), (Lines{"x.OnDisable", "s.Awake", "s.OnEnable"}));
  existing->SetActive(true);
  EXPECT_EQ(j.Take(), (Lines{"x.OnEnable"}));
}

// Spawns a template from its Update, as a launcher spawning a projectile would.
class Spawner : public Probe {
 public:
  using Probe::Probe;
  void Update() override {
    // Spawns once. Later frames return before writing anything, which is why the second frame's
    // journal below has no "sp" line.
    if (spawned) return;
    Note("Update");
    // The "Update" and "Spawned" notes bracket this call, so hook lines between them prove that
    // the new tree is awake before Instantiate returns.
    spawned = engine::Instantiate("Crate", engine::Vec3{3, 4, 0}, 90.0f);
    Note("Spawned");
  }
  engine::GameObject* spawned = nullptr;
};

TEST(Lifecycle, InstantiateWakesAtOnceAndStartsBeforeTheFirstUpdate) {
  Journal j;
  engine::Engine e;
  e.RegisterTemplate("Crate", [&](engine::GameObject& root) {
    root.AddComponent<Probe>(j, "crate");
    engine::GameObject::Create("Lid", &root)->AddComponent<Probe>(j, "lid");
  });
  Spawner* spawner = engine::GameObject::Create("Spawner")->AddComponent<Spawner>(j, "sp");
  e.RunFrame();
  // The crate is made during the Update phase, after this frame's Starts, so it neither starts nor
  // updates until the next frame. Both Awakes precede both OnEnables, as in a scene load.
  EXPECT_EQ(j.Take(), (Lines{"sp.Awake", "sp.OnEnable", "sp.Start", "sp.Update", "crate.Awake",
                             "lid.Awake", "crate.OnEnable", "lid.OnEnable", "sp.Spawned"}));
  // Stops the test here on failure, since the lines below dereference the pointer.
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(spawner->spawned->name(), "Crate");
  EXPECT_EQ(spawner->spawned->transform().position(), (engine::Vec3{3, 4, 0}));
  EXPECT_FLOAT_EQ(spawner->spawned->transform().rotation(), 90.0f);
  e.RunFrame();
  EXPECT_EQ(j.Take(), (Lines{"crate.Start", "lid.Start", "crate.Update", "lid.Update"}));

  engine::Debug::SetQuiet(true);
  std::vector<std::string> logged;
  // The sink holds `logged` by reference and outlasts this scope unless replaced, so it is reset
  // before the vector goes away. It receives the message even with quiet mode on.
  engine::Debug::SetSink([&](std::string_view l) { logged.emplace_back(l); });
  EXPECT_EQ(engine::Instantiate("Nope"), nullptr);
  engine::Debug::SetSink(nullptr);
  engine::Debug::SetQuiet(false);
  EXPECT_EQ(logged, (Lines{"Instantiate: no template is registered as \"Nope\""}));
}

}  // namespace
