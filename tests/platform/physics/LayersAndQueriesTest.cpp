// The layer collision matrix and the casts.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Checks layer names, the layer collision matrix, casts and touch queries against small scenes of
// static and dynamic boxes. Layers are named while the fixture is being constructed, so a test
// body can put them on objects and build masks from them. The collision test steps the world
// between changes to the matrix, and the touch test reads state left by the last step, while the
// cast test runs no step at all and queries boxes it has just created.
class LayersAndQueries : public PhysicsTest {
 protected:
  static bool NameLayers() {
    LayerMask::SetLayerName(8, "Player");
    LayerMask::SetLayerName(9, "VEHICLES");
    LayerMask::SetLayerName(10, "GROUND");
    return true;
  }
  // Members initialise in declaration order, so this must stay above the two lookups below: they
  // would otherwise run before the names are registered, and an unknown name gives -1.
  bool named = NameLayers();
  int player = LayerMask::NameToLayer("Player");
  int vehicles = LayerMask::NameToLayer("VEHICLES");
};

TEST_F(LayersAndQueries, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(9), "VEHICLES");
  // A mask has one bit per layer index: layers 8 and 10 give 256 + 1024 = 1280.
  EXPECT_EQ(LayerMask::GetMask({"Player", "GROUND"}), (1 << 8) | (1 << 10));
  EXPECT_EQ(LayerMask::GetMask("VEHICLES"), 1 << 9);
  // Adding a name that is already registered returns its existing index.
  EXPECT_EQ(LayerMask::AddLayer("GROUND"), 10);
}

TEST_F(LayersAndQueries, IgnoringTwoLayersLetsThemPassAndRestoringSeparatesThem) {
  Ground();
  GameObject* car = Box({0, 0.5f}, {1, 1}, 1, "Car");
  car->setLayer(vehicles);
  GameObject* rider = Box({0, 1.5f}, {1, 1}, 1, "Rider");
  rider->setLayer(player);
  auto* log = rider->AddComponent<Recorder>();
  Steps(30);  // the rider rests on the car
  ASSERT_NEAR(rider->transform().position().y, 1.5f, 0.05f);

  Physics2D::IgnoreLayerCollision(player, vehicles, true);
  // Asked with the layers in the opposite order, since the setting belongs to the unordered pair.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(vehicles, player));
  // The rider has 1 m to fall, about 0.45 s, and 40 steps give it 0.8 s.
  Steps(40);  // the touching pair ends at once: the rider sinks into the car to the ground
  ASSERT_EQ(log->Count('X'), 1);
  EXPECT_EQ(log->First('X')->other, "Car");
  EXPECT_NEAR(rider->transform().position().y, 0.5f, 0.05f);
  EXPECT_LT(Vec2::Distance(rider->transform().position().xy(), car->transform().position().xy()), 0.1f);

  Physics2D::IgnoreLayerCollision(player, vehicles, false);
  Steps(60);  // they overlap, and are pushed apart
  // The centres start almost on top of each other, so only the distance is checked, not the
  // direction; unit boxes side by side or stacked are about 1 apart.
  EXPECT_GT(Vec2::Distance(rider->transform().position().xy(), car->transform().position().xy()), 0.9f);
}

TEST_F(LayersAndQueries, CastsSeeOnlyTheMaskedLayersAndReportTheClosestHit) {
  GameObject* wall = Ground({2, 0}, {1, 2}, "Wall");
  wall->setLayer(LayerMask::NameToLayer("GROUND"));
  GameObject* dummy = Ground({4, 0}, {1, 2}, "Dummy");
  dummy->setLayer(player);
  GameObject* area = Ground({1, 0}, {0.4f, 2}, "Area");
  area->GetComponent<BoxCollider2D>()->setTrigger(true);

  struct Case {
    const char* what;
    RaycastHit2D hit;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  const int ground = LayerMask::GetMask({"GROUND"}), players = LayerMask::GetMask({"Player"});
  // Expected distances run to the near face: Area 1 - 0.2 = 0.8, Wall 2 - 0.5 = 1.5, Dummy 4 - 0.5
  // = 3.5. The direction {2, 0} still gives 3.5, so its length does not scale the distance. A
  // start inside a box counts as a hit at 0.
  Case cases[] = {
      {"everything: the trigger comes first", Physics2D::Linecast({0, 0}, {10, 0}), "Area", 0.8f},
      {"ground only", Physics2D::Linecast({0, 0}, {10, 0}, ground), "Wall", 1.5f},
      {"players only, past the wall", Physics2D::Linecast({0, 0}, {10, 0}, players), "Dummy", 3.5f},
      {"default only", Physics2D::Linecast({5, 0}, {10, 0}, LayerMask::GetMask({"Default"})), nullptr, 0},
      {"ray too short", Physics2D::Raycast({0, 0}, {1, 0}, 3, players), nullptr, 0},
      {"ray long enough", Physics2D::Raycast({0, 0}, {2, 0}, 4, players), "Dummy", 3.5f},
      {"ray downwards misses", Physics2D::Raycast({2, 3}, {0, -1}, 1.5f, ground), nullptr, 0},
      {"ray downwards hits", Physics2D::Raycast({2, 3}, {0, -1}, 2.5f, ground), "Wall", 2},
      {"starts inside", Physics2D::Linecast({4, 0.5f}, {9, 0.5f}, players), "Dummy", 0},
      {"zero length inside", Physics2D::Linecast({4, 0}, {4, 0}, players), "Dummy", 0},
      {"zero length outside", Physics2D::Linecast({6, 0}, {6, 0}), nullptr, 0},
      // Short casts (a wheel's probe) walk the tree another way and must find the same.
      {"short: the closer of two", Physics2D::Linecast({0.5f, 0}, {2, 0}), "Area", 0.3f},
      {"short: ground only", Physics2D::Linecast({0.5f, 0}, {2, 0}, ground), "Wall", 1},
      {"short: starts inside", Physics2D::Linecast({4, 0.5f}, {5, 0.5f}, players), "Dummy", 0},
      {"short: stops short", Physics2D::Raycast({2.6f, 0}, {1, 0}, 0.8f, players), nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A miss has no object to name, so it is settled before the hit's fields are read.
    if (!c.expected) {
      EXPECT_FALSE(c.hit);
      continue;
    }
    ASSERT_TRUE(c.hit);
    EXPECT_EQ(c.hit.gameObject->name(), c.expected);
    EXPECT_NEAR(c.hit.distance, c.distance, 1e-3f);
  }
  RaycastHit2D wallHit = Physics2D::Linecast({0, 0}, {10, 0}, ground);
  EXPECT_NEAR(wallHit.point.x, 1.5f, 1e-3f);
  EXPECT_NEAR(wallHit.normal.x, -1, 1e-3f);

  // Comes after the table, whose unmasked casts expect the trigger Area; with triggers skipped,
  // the same line reaches Wall.
  Physics2D::setQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}).gameObject->name(), "Wall");
}

TEST_F(LayersAndQueries, IsTouchingLayersAsOfTheLastStep) {
  GameObject* ground = Ground();
  ground->setLayer(LayerMask::NameToLayer("GROUND"));
  GameObject* box = Box({0, 3});
  auto* rb = box->GetComponent<Rigidbody2D>();
  const int groundMask = LayerMask::GetMask({"GROUND"});
  // The box's underside starts 2.5 m above the ground. Ten steps drop it only about 0.2 m; the
  // landing comes after roughly 0.7 s, well within the next 60.
  Steps(10);
  EXPECT_FALSE(rb->IsTouchingLayers(groundMask));
  Steps(60);
  EXPECT_TRUE(rb->IsTouchingLayers(groundMask));
  EXPECT_TRUE(box->GetComponent<BoxCollider2D>()->IsTouchingLayers(groundMask));
  EXPECT_FALSE(rb->IsTouchingLayers(LayerMask::GetMask({"Player"})));
}

}  // namespace
}  // namespace physics_test
