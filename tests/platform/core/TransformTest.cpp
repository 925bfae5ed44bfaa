// World and local pose composed through the parent chain.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"

namespace {

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public testing::Test {
 protected:
  engine::Engine e;
  // A cart at (10, 0) turned a quarter left and doubled in size; a seat on it one unit ahead.
  engine::GameObject* cart = engine::GameObject::Create("Cart");
  engine::GameObject* seat = engine::GameObject::Create("Seat", cart);
  void SetUp() override {
    cart->transform().setPosition({10, 0, 1});
    cart->transform().setRotation(90);
    cart->transform().setLocalScale({2, 2, 1});
    seat->transform().setLocalPosition({1, 0, 0.5f});
    seat->transform().setLocalRotation(30);
  }
};

TEST_F(TransformTest, ChildrenComposeThroughTheirParent) {
  engine::Transform& t = seat->transform();
  ExpectNear(t.position(), {10, 2, 1.5f});
  EXPECT_FLOAT_EQ(t.rotation(), 120);
  ExpectNear(t.lossyScale(), {2, 2, 1});
  EXPECT_NEAR(t.TransformPoint({1, 0}).x, 10 + 2 * std::cos(120 * engine::Mathf::Deg2Rad), 1e-4f);
  EXPECT_NEAR(t.right().y, std::sin(120 * engine::Mathf::Deg2Rad), 1e-5f);

  // Moving the parent carries the child; a world write on the child solves for its local pose.
  cart->transform().Translate({0, 5});
  ExpectNear(t.position(), {10, 7, 1.5f});
  t.setPosition({12, 5, 0});
  ExpectNear(t.localPosition(), {0, -1, -1});
  t.setRotation(0);
  EXPECT_FLOAT_EQ(t.localRotation(), -90);
  engine::Vec2 back = t.InverseTransformPoint(t.TransformPoint({0.25f, -3}));
  EXPECT_NEAR(back.x, 0.25f, 1e-4f);
  EXPECT_NEAR(back.y, -3, 1e-4f);
  t.SetWorldPose({10, 0}, 45);
  ExpectNear(t.localPosition(), {-2.5f, 0, -1});
  EXPECT_FLOAT_EQ(t.rotation(), 45);
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  engine::GameObject* other = engine::GameObject::Create("Other");
  other->transform().setPosition({-4, 3, 0});
  other->transform().setLocalScale({0.5f, 0.5f, 1});

  const engine::Vec3 world = seat->transform().position();
  seat->SetParent(other, true);
  EXPECT_EQ(seat->parent(), other);
  ExpectNear(seat->transform().position(), world);
  EXPECT_FLOAT_EQ(seat->transform().rotation(), 120);
  ExpectNear(seat->transform().lossyScale(), {2, 2, 1});

  const engine::Vec3 local = seat->transform().localPosition();
  seat->transform().SetParent(nullptr, false);
  EXPECT_EQ(seat->parent(), nullptr);
  ExpectNear(seat->transform().position(), local);
  EXPECT_EQ(e.activeScene().roots().back().get(), seat);

  seat->SetParent(cart);
  cart->SetParent(seat);  // would make a cycle: refused
  EXPECT_EQ(cart->parent(), nullptr);
}

TEST_F(TransformTest, WorldVersionMovesWithTheObjectAndItsAncestors) {
  engine::Transform& t = seat->transform();
  uint64_t v = t.worldVersion();
  cart->transform().Rotate(5);
  EXPECT_GT(t.worldVersion(), v);
  v = t.worldVersion();
  EXPECT_EQ(t.worldVersion(), v) << "reading changes nothing";

  // A fresh parent with an older version still moves the child in the world.
  engine::GameObject* still = engine::GameObject::Create("Still");
  still->transform().setPosition({100, 0, 0});
  t.setLocalPosition({1, 0, 0});
  v = t.worldVersion();
  seat->SetParent(still, false);
  EXPECT_GT(t.worldVersion(), v);

  // Every descendant at once, and one made later under a moved parent starts where it stands.
  engine::GameObject* buckle = engine::GameObject::Create("Buckle", seat);
  EXPECT_EQ(buckle->transform().worldVersion(), t.worldVersion());
  v = buckle->transform().worldVersion();
  still->transform().Translate({1, 0});
  EXPECT_GT(buckle->transform().worldVersion(), v);
  EXPECT_EQ(buckle->transform().worldVersion(), still->transform().worldVersion());
}

TEST_F(TransformTest, SubtreeVersionRisesWithAnyChangeBelow) {
  engine::GameObject* buckle = engine::GameObject::Create("Buckle", seat);
  const engine::Transform& top = cart->transform();
  uint64_t v = top.subtreeVersion();
  buckle->transform().Rotate(10);
  EXPECT_GT(top.subtreeVersion(), v);
  v = top.subtreeVersion();
  buckle->SetActive(false);
  EXPECT_GT(top.subtreeVersion(), v);
  v = top.subtreeVersion();
  engine::GameObject::Create("Strap", buckle);
  EXPECT_GT(top.subtreeVersion(), v);
  v = top.subtreeVersion();
  cart->transform().Translate({0, 1});
  EXPECT_GT(top.subtreeVersion(), v);
}

TEST_F(TransformTest, PhysicsChangesCountOnlyWhatPhysicsReads) {
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  engine::GameObject* buckle = engine::GameObject::Create("Buckle", seat);
  seat->transform().setReadByPhysics();
  auto counted = [](auto change) {
    const uint64_t before = engine::Transform::physicsChanges();
    change();
    return engine::Transform::physicsChanges() != before;
  };
  EXPECT_FALSE(counted([&] { camera->transform().Translate({1, 0}); })) << "elsewhere";
  EXPECT_FALSE(counted([&] { buckle->transform().Rotate(10); })) << "below what physics reads";
  EXPECT_TRUE(counted([&] { seat->transform().Rotate(10); }));
  EXPECT_TRUE(counted([&] { cart->transform().Translate({1, 0}); })) << "an ancestor";
  EXPECT_TRUE(counted([&] { seat->SetParent(camera); }));
  EXPECT_TRUE(counted([&] { camera->transform().Translate({1, 0}); })) << "the new parent";
}

TEST_F(TransformTest, WritesSharingAPassStampEachTransformWithIt) {
  engine::GameObject* buckle = engine::GameObject::Create("Buckle", seat);
  const uint64_t pass = engine::Transform::NewPass();
  cart->transform().SetWorldPose({0, 5}, 0, pass);
  seat->transform().SetWorldPose({1, 5}, 45, pass);
  for (engine::GameObject* g : {cart, seat, buckle}) EXPECT_EQ(g->transform().worldVersion(), pass) << g->name();
  for (engine::GameObject* g : {cart, seat}) EXPECT_EQ(g->transform().subtreeVersion(), pass) << g->name();
  ExpectNear(seat->transform().position(), {1, 5, 1.5f});
  EXPECT_FLOAT_EQ(seat->transform().rotation(), 45);
  const uint64_t later = engine::Transform::NewPass();
  seat->transform().SetWorldPose({2, 5}, 45, later);
  EXPECT_EQ(cart->transform().worldVersion(), pass) << "the parent stays";
  EXPECT_EQ(cart->transform().subtreeVersion(), later);
  EXPECT_EQ(buckle->transform().worldVersion(), later);
}

// What a reader of the scene looks at after a frame: each transform whose own pose or parent
// changed, once, in the order of its first change; not the children a parent carried; a
// destroyed one left out; afresh after ClearTouched, which moves the epoch.
TEST_F(TransformTest, TheTouchedListHoldsEachChangedTransformOnceAndNoneDestroyed) {
  using engine::Transform;
  auto touched = [] {
    std::vector<Transform*> live;
    for (Transform* t : Transform::touched())
      if (t) live.push_back(t);
    return live;
  };
  engine::GameObject* other = engine::GameObject::Create("Other");
  engine::GameObject* doomed = engine::GameObject::Create("Doomed");
  Transform::ClearTouched();
  const uint64_t epoch = Transform::touchedEpoch();
  EXPECT_TRUE(touched().empty());

  seat->transform().setLocalRotation(10);
  cart->transform().Translate({1, 0});  // carries the seat: not the seat's own change
  seat->transform().setLocalScale({2, 2, 1});
  const uint64_t pass = Transform::NewPass();
  other->transform().SetWorldPose({3, 3}, 0, pass);
  doomed->transform().setLocalPosition({1, 1, 0});
  engine::Object::Destroy(doomed);
  e.RunFrame();  // destroyed at its end
  EXPECT_EQ(touched(), (std::vector<Transform*>{&seat->transform(), &cart->transform(), &other->transform()}));
  EXPECT_EQ(Transform::touchedEpoch(), epoch);

  Transform::ClearTouched();
  EXPECT_GT(Transform::touchedEpoch(), epoch);
  EXPECT_TRUE(touched().empty());
  engine::GameObject* loose = engine::GameObject::Create("Loose");
  loose->SetParent(cart, true);  // a new parent is a change of its own
  EXPECT_EQ(touched(), std::vector<Transform*>{&loose->transform()});
}

// With nobody clearing the list, the holes of destroyed transforms do not pile up.
TEST_F(TransformTest, TheTouchedListStaysAsLongAsTheLiveTransformsWithNobodyReadingIt) {
  engine::Transform::ClearTouched();
  for (int round = 0; round < 20; ++round) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < 50; ++i) {
      made.push_back(engine::GameObject::Create("Passing"));
      made.back()->transform().setLocalPosition({static_cast<float>(i), 0, 0});
    }
    for (engine::GameObject* g : made) engine::Object::Destroy(g);
    e.RunFrame();
  }
  EXPECT_LT(engine::Transform::touched().size(), 300u);
}

}  // namespace
