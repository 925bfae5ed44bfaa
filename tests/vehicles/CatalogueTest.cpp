// The vehicle catalogue: names to indices, the switch to riding, and spawning at each vehicle's
// own start place with the template's own rotation.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "VehicleScene.h"

using namespace engine;
using game::VehiclesManager;

TEST(VehicleCatalogue, EveryNameGivesItsIndexAndAnythingElseGivesTheCart) {
  struct Case {
    std::optional<std::string_view> name;
    int index;
  };
  const Case cases[] = {
      {"SUPER CART", 0}, {"POWER SEAT", 1}, {"KID SCOOTER", 2}, {"HOSPITAL BED", 3},
      {"HOVERBOARD", 4}, {"MOTOR BIKE", 5}, {"JEEP SUVS", 6},   {"SPORT BIKE", 7},
      {"JEEP BOMBS", 8}, {"ROADSTER", 9},   {"BULLDOZERS", 10},
      {"roadster", 0},   {"Jeep Bombs", 0}, {"", 0},            {std::nullopt, 0},
      {"SUPER CART ", 0}, {"TANK", 0}};
  for (int pass = 0; pass < 2; ++pass)  // the table is built once and answers the same again
    for (const Case& c : cases)
      EXPECT_EQ(VehiclesManager::_GetIndex(c.name), c.index) << (c.name ? *c.name : "(absent)");
  for (int i = 0; i < VehiclesManager::kVehicleCount; ++i)
    EXPECT_EQ(VehiclesManager::_GetIndex(VehiclesManager::kNames[i]), i);
}

TEST(VehicleSpawning, AtItsSpawnPointWithTheTemplatesOwnRotation) {
  vehicletest::CartSettings s;
  s.rotation = 15;
  vehicletest::VehicleScene scene(s);
  GameObject* start = scene.spawner->posSpawn[0].get();
  start->transform().setPosition({3, 2});
  start->transform().setRotation(70);
  GameObject* cart = scene.spawner->_Player(0);
  ASSERT_NE(cart, nullptr);
  EXPECT_FLOAT_EQ(cart->transform().rotation(), 15);
  EXPECT_FLOAT_EQ(cart->transform().position().x, 3);
  EXPECT_FLOAT_EQ(cart->transform().position().y, 2);
  EXPECT_EQ(scene.spawner->_Player(1), nullptr);  // no such entry: nothing spawned
}

// The scene's catalogue with eleven entries, each with its own start place x = 10 * index.
struct CatalogueScene : vehicletest::VehicleScene {
  game::PlayerControlManager* control = nullptr;
  VehiclesManager* manager = nullptr;
  CatalogueScene() {
    spawner->_PlayerPref.assign(VehiclesManager::kVehicleCount, "Cart");
    spawner->posSpawn.clear();
    for (int i = 0; i < VehiclesManager::kVehicleCount; ++i) {
      GameObject* p = GameObject::Create("start " + std::to_string(i), &spawner->gameObject());
      p->transform().setPosition({10.0f * static_cast<float>(i), 0.72f});
      spawner->posSpawn.push_back(p);
    }
    manager = spawner->gameObject().AddComponent<VehiclesManager>();
    manager->vehicles_ = spawner;
    control = GameObject::Create("Launch")->AddComponent<game::PlayerControlManager>();
    control->vehiclesManager = manager;
    e.RunFrame();
  }
};

TEST(VehicleCatalogue, ChangeVehicleRidesTheNamedVehicleAndAnUnknownNameTheCart) {
  CatalogueScene s;
  EXPECT_EQ(VehiclesManager::Instance.get(), s.manager);
  EXPECT_EQ(s.manager->indexVehicles, 0);
  EXPECT_FALSE(s.control->vehiclesMovement);  // on foot until a vehicle is picked

  s.manager->ChangeVehicle("ROADSTER");
  EXPECT_TRUE(s.control->isVehicles);
  EXPECT_EQ(s.manager->indexVehicles, 9);
  Ref<game::VehiclesMovement> roadster = s.control->vehiclesMovement;
  ASSERT_TRUE(roadster);
  EXPECT_FLOAT_EQ(roadster->transform().position().x, 90);
  EXPECT_TRUE(roadster->playerMovenent);  // seated rider

  s.manager->ChangeVehicle("no such vehicle");
  s.e.RunFrame();
  EXPECT_TRUE(s.control->isVehicles);
  EXPECT_EQ(s.manager->indexVehicles, 0);
  EXPECT_FALSE(roadster);  // the reset removed the previous vehicle
  ASSERT_TRUE(s.control->vehiclesMovement);
  EXPECT_FLOAT_EQ(s.control->vehiclesMovement->transform().position().x, 0);
}
