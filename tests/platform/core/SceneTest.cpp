// Destroy, Ref, scene loads, DontDestroyOnLoad and the object queries.
#include <gtest/gtest.h>

#include "Probe.h"

using coretest::Journal;
using coretest::Probe;
using Lines = std::vector<std::string>;

namespace {

// Destroys its target in Update and reports, in LateUpdate, whether the Ref still holds.
class Demolisher : public engine::Component {
 public:
  void Update() override {
    // Destroy only files a request here; the target lives on until the frame ends. Clearing
    // `armed` below keeps it to one request.
    if (armed) engine::Object::Destroy(target.get());
    armed = false;
  }
  // LateUpdate follows Update in the same frame, so this records whether the Ref still held after
  // the request was made.
  void LateUpdate() override { heldInLateUpdate = static_cast<bool>(target); }
  engine::Ref<engine::GameObject> target;
  bool armed = false;
  bool heldInLateUpdate = false;
};

TEST(Destroy, RefTurnsAbsentAtTheEndOfTheFrame) {
  Journal j;  // outlives the engine, whose teardown still writes OnDestroy lines
  engine::Engine e;
  auto* victim = engine::GameObject::Create("Victim");
  engine::Ref<Probe> body = victim->AddComponent<Probe>(j, "v");
  // A component on a child object, to show that a Ref into the tree also lets go when only the
  // root is destroyed.
  engine::Ref<Probe> arm = engine::GameObject::Create("Arm", victim)->AddComponent<Probe>(j, "arm");
  auto* demolisher = engine::GameObject::Create("D")->AddComponent<Demolisher>();
  demolisher->target = victim;
  // A frame with the demolisher unarmed gets Awake, OnEnable and Start out of the way, so the next
  // journal holds only one update and the teardown.
  e.RunFrame();
  j.Take();

  demolisher->armed = true;
  e.RunFrame();
  EXPECT_TRUE(demolisher->heldInLateUpdate) << "absent only once the frame has ended";
  EXPECT_FALSE(demolisher->target);
  EXPECT_FALSE(body);
  EXPECT_FALSE(arm) << "children go with their parent";
  // Both probes were created before the demolisher and still update in the frame that destroys
  // them. The whole tree is then disabled before the first OnDestroy runs.
  EXPECT_EQ(j.Take(), (Lines{"v.Update", "arm.Update", "v.OnDisable", "arm.OnDisable",
                             "v.OnDestroy", "arm.OnDestroy"}));
  // Only the demolisher's own object is left as a root.
  EXPECT_EQ(e.activeScene().roots().size(), 1u);
}

TEST(Destroy, AComponentAloneOrAfterADelay) {
  Journal j;
  engine::Engine e;
  auto* g = engine::GameObject::Create("G");
  engine::Ref<Probe> p = g->AddComponent<Probe>(j, "p");
  // Passing a component removes just that component; the object G stays, with an empty component
  // list.
  engine::Object::Destroy(p.get());
  EXPECT_TRUE(p);
  e.RunFrame();
  EXPECT_FALSE(p);
  EXPECT_TRUE(g->components().empty());

  engine::Ref<engine::GameObject> later = engine::GameObject::Create("Later");
  engine::Object::Destroy(later.get(), 0.5f);  // scaled seconds: 30 frames at 60 fps
  // At 60 frames a second, 29 frames make about 0.483 s, just short of the delay, so the object
  // must still be there. The thirtieth frame reaches 0.5 s.
  e.RunFrames(29);
  EXPECT_TRUE(later);
  e.RunFrame();
  EXPECT_FALSE(later);
}

TEST(Scenes, LoadAtTheEndOfTheFrameDropsOldRefsAndKeepsDontDestroyOnLoad) {
  Journal j;
  engine::Engine e;
  // Declared outside the scene callback, which assigns them, so they can be checked after the
  // scene's objects are gone.
  engine::Ref<Probe> scenery, keeper, keeperChild;
  e.RegisterScene("Home", [&](engine::Scene&) {
    scenery = engine::GameObject::Create("Scenery")->AddComponent<Probe>(j, "scenery");
    auto* music = engine::GameObject::Create("Music");
    keeper = music->AddComponent<Probe>(j, "music");
    keeperChild = engine::GameObject::Create("Track", music)->AddComponent<Probe>(j, "track");
    // Called with the child on purpose: Track cannot leave without its parent, so Music moves to
    // the persistent scene too.
    engine::DontDestroyOnLoad(&keeperChild->gameObject());  // moves the whole tree
  });
  e.RegisterScene("Main", [&](engine::Scene&) {
    engine::GameObject::Create("Course")->AddComponent<Probe>(j, "course");
  });
  e.LoadSceneNow("Home");
  e.RunFrame();
  j.Take();

  // Only a request: the current frame still runs in full on the old scene, as the Update lines in
  // the journal below show.
  engine::SceneManager::LoadScene("Main");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home") << "the load waits for the frame's end";
  e.RunFrame();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
  EXPECT_FALSE(scenery);
  // Asserted rather than expected, because keeper is dereferenced next.
  ASSERT_TRUE(keeper);
  ASSERT_TRUE(keeperChild);
  EXPECT_EQ(keeper->gameObject().scene(), &e.persistentScene());
  // The old scene is torn down completely before the new one is built. music and track get no
  // OnDisable or second Awake, since the load leaves them alone.
  EXPECT_EQ(j.Take(), (Lines{"scenery.Update", "music.Update", "track.Update", "scenery.OnDisable",
                             "scenery.OnDestroy", "course.Awake", "course.OnEnable"}));
  e.RunFrame();
  // music and track are older than course and update first. FindObjectsOfType orders them
  // differently, listing the active scene ahead of the kept objects.
  EXPECT_EQ(j.Take(), (Lines{"course.Start", "music.Update", "track.Update", "course.Update"}));
}

// During a scene's unload it spawns a fresh object and destroys a neighbour.
class Messy : public engine::Component {
 public:
  void OnDestroy() override {
    // The scene is already going down when this object appears, so the unload has to pick it up as
    // well or it would be left behind.
    engine::GameObject::Create("Debris")->AddComponent<Probe>(*journal, "debris");
    // The neighbour belongs to the same scene, so this request concerns an object that the unload
    // itself removes.
    engine::Object::Destroy(neighbour.get());
  }
  Journal* journal = nullptr;
  engine::Ref<engine::GameObject> neighbour;
};

TEST(Scenes, OnDestroyThatSpawnsOrDestroysDuringUnloadIsCleanedUp) {
  Journal j;
  engine::Engine e;
  engine::Ref<Messy> messy;
  e.RegisterScene("A", [&](engine::Scene&) {
    messy = engine::GameObject::Create("Messy")->AddComponent<Messy>();
    // AddComponent<Messy>() passes no arguments, so the journal is set by hand. It must be in
    // place before the unload, where OnDestroy dereferences it.
    messy->journal = &j;
    messy->neighbour = engine::GameObject::Create("Neighbour");
  });
  e.RegisterScene("B", [](engine::Scene&) {});
  e.LoadSceneNow("A");
  e.RunFrame();
  e.LoadScene("B");
  e.RunFrame();
  e.RunFrames(2);  // the neighbour's destroy request must not touch freed memory
  EXPECT_FALSE(messy);
  // Scene B builds nothing, so a root found here could only be a leftover such as Debris.
  EXPECT_TRUE(e.activeScene().roots().empty());
  // Debris wakes immediately even during the unload, then is disabled and destroyed without a
  // Start or an Update.
  EXPECT_EQ(j.Take(), (Lines{"debris.Awake", "debris.OnEnable", "debris.OnDisable", "debris.OnDestroy"}));
}

TEST(Scenes, ASecondLoadBeforeTheFirstSceneStartedLeavesNoDeadStartBehind) {
  Journal j;
  engine::Engine e;
  e.RegisterScene("A", [&](engine::Scene&) { engine::GameObject::Create("Old")->AddComponent<Probe>(j, "old"); });
  e.RegisterScene("B", [&](engine::Scene&) { engine::GameObject::Create("New")->AddComponent<Probe>(j, "new"); });
  e.LoadSceneNow("A");
  e.LoadSceneNow("B");  // the old scene's components go down before their Start ran
  // Drops the lines of both loads, so the checks below see only what the next frame writes. A
  // Start still queued for the destroyed "old" would show up there.
  j.Take();
  e.RunFrame();
  const Lines lines = j.Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "new.Start"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "old.Start"), lines.end());
}

// Carries a number so that a test can tell which component a query returned, and in what order.
class Marker : public engine::Component {
 public:
  explicit Marker(int id) : id(id) {}
  int id;
};

// Keeps the order of the input, so comparing the result checks the order of the search as well as
// its contents.
std::vector<int> Ids(const std::vector<Marker*>& found) {
  std::vector<int> ids;
  for (Marker* m : found) ids.push_back(m->id);
  return ids;
}

TEST(Find, ObjectsOfTypeSeeActiveObjectsOnlyInAFixedOrder) {
  engine::Engine e;
  e.RegisterScene("S", [](engine::Scene&) {
    // The ids follow creation order, but 1 moves to the persistent scene and 5 sits on an inactive
    // object, so the expected list differs from simple counting.
    auto* kept = engine::GameObject::Create("Kept");
    kept->AddComponent<Marker>(1);
    engine::DontDestroyOnLoad(kept);
    auto* a = engine::GameObject::Create("A");
    a->AddComponent<Marker>(2);
    a->AddComponent<Marker>(3);
    engine::GameObject::Create("A1", a)->AddComponent<Marker>(4);
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<Marker>(5);
    hidden->SetActive(false);
    auto* b = engine::GameObject::Create("B");
    b->AddComponent<Marker>(6);
    engine::GameObject::Create("Doomed", b)->AddComponent<Marker>(7);
  });
  e.LoadSceneNow("S");
  // Active scene first, in hierarchy order, then the objects kept across loads.
  EXPECT_EQ(Ids(engine::FindObjectsOfType<Marker>()), (std::vector<int>{2, 3, 4, 6, 7, 1}));
  EXPECT_EQ(engine::FindObjectOfType<Marker>()->id, 2);

  // No frame runs before the next query, so the object still exists. It is left out because its
  // destruction has been requested.
  engine::Object::Destroy(engine::GameObject::Find("B/Doomed"));
  // Hides 2 and 3 on A itself and also 4 on its child, leaving 6 and the kept 1.
  engine::GameObject::Find("A")->SetActive(false);
  EXPECT_EQ(Ids(engine::FindObjectsOfType<Marker>()), (std::vector<int>{6, 1}));
  EXPECT_EQ(engine::FindObjectOfType<Marker>()->id, 6);
  EXPECT_EQ(engine::GameObject::Find("A"), nullptr) << "Find sees active objects only";
}

TEST(Find, ComponentsAndChildrenByNameAndType) {
  engine::Engine e;
  auto* root = engine::GameObject::Create("Dummy");
  root->AddComponent<Marker>(1);
  auto* torso = engine::GameObject::Create("Torso", root);
  auto* arm = engine::GameObject::Create("Arm", torso);
  arm->AddComponent<Marker>(2);
  auto* leg = engine::GameObject::Create("Leg", torso);
  leg->AddComponent<Marker>(3);
  // Makes 3 the marker that the plain query below leaves out and the query with `true` includes.
  leg->SetActive(false);

  EXPECT_EQ(root->FindChild("Torso/Arm"), arm);
  EXPECT_EQ(root->FindChild("Arm"), nullptr) << "a direct child or a path, not a deep search";
  EXPECT_EQ(root->FindInDescendants("Arm"), arm);
  // The search starts at the object itself: arm finds its own 2, while torso has no marker and
  // climbs to the root's 1.
  EXPECT_EQ(arm->GetComponentInParent<Marker>()->id, 2);
  EXPECT_EQ(torso->GetComponentInParent<Marker>()->id, 1);
  EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2}));
  EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3}));
  root->setTag("Player");
  EXPECT_TRUE(root->CompareTag("Player"));
  // Tags are not inherited: arm keeps the default although its root is now "Player".
  EXPECT_TRUE(arm->CompareTag("Untagged"));
}

}  // namespace
