/*
 * Gives a test a running engine with the things a vehicle touches, and builds the vehicle itself
 * in code instead of from game content. The scene registers the build functions as templates,
 * Spawn creates the cart from one of them and prepares it, and the cart's own spawner then seats a
 * rider made from the other. Both builders read the scene's single CartSettings each time they
 * run, so a setting also applies to riders seated by later pose changes.
 */
#pragma once
// A small world for the vehicle tests: a "GROUND"/"PLATFORM" floor, the HUD's eject button, a
// dust and a gear pool, and a fixture cart: a box body on two sprung, motorised, breakable wheels
// with a smoking probe under each, a basket on a fixed joint (the ShopcartContact), a seat line,
// two eject points and a rider spawner with one seat per pose. The rider is the launch tests'
// two-part dummy on "Player" whose arm holds the vehicle with a hand joint.
#include <memory>
#include <string>
#include <vector>

#include "hazards/CreateObjectPooling.h"
#include "hazards/DustManager.h"
#include "hazards/GearEffectMan.h"
#include "launch/LaunchScene.h"
#include "launch/PlayerControlManager.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/physics/Physics.h"
#include "scoring/GUIManager.h"
#include "vehicles/RigidbodyContact.h"
#include "vehicles/SmokeSteamManager.h"
#include "vehicles/VehicleLayers.h"
#include "vehicles/VehiclesCreatePlayer.h"
#include "vehicles/VehiclesManager.h"
#include "vehicles/VehiclesMovement.h"
#include "vehicles/WheelScript.h"

namespace vehicletest {

using namespace engine;

struct CartSettings {
  int poses = 4;
  bool isChair = false;
  // When false, the rider gets neither a hand joint nor a RigidbodyContact, and handBreakForce has
  // no effect.
  bool contactRg = true;
  Vec2 eject = {2, 0};                  // entry 1 of directionEject, relative to entry 0
  // Infinity keeps the joint from ever breaking. Tests that want the wheels off pass a tiny force
  // such as 0.001 and run a few frames.
  float wheelBreakForce = Mathf::Infinity;
  float basketBreakForce = Mathf::Infinity;
  float handBreakForce = 6000;
  float speedMotor = 720;
  float rotation = 0;  // the template's own rotation
};

// Walks the tree as it stands at the time of the call; children created afterwards keep their own
// layer, so call it once everything is built.
inline void SetLayer(GameObject& g, int layer) {
  g.setLayer(layer);
  for (const auto& c : g.children()) SetLayer(*c, layer);
}

inline void BuildRider(GameObject& root, const CartSettings& s) {
  launchtest::BuildDummy(root, /*withVehicles=*/true);
  SetLayer(root, game::VehicleLayers::Player());
  auto* move = root.GetComponent<game::PlayerMovement>();
  move->contactRg = s.contactRg;
  if (!s.contactRg) return;
  GameObject* arm = root.FindChild("arm");
  auto* hand = arm->AddComponent<FixedJoint2D>();
  // The joint is left without a connected body here. The vehicle chooses what the hand holds, its
  // main body or the basket, when it seats the rider.
  hand->setAnchor({0, -0.5f});
  auto* contact = root.AddComponent<game::RigidbodyContact>();
  contact->fixedJointARM = {hand};
  // The force is handed to the contact, not to the joint; the joint shows it once the vehicle has
  // taken hold of the rider.
  contact->breakForceARM = s.handBreakForce;
}

// Registers the wheel's joint with the vehicle but only returns the part; the caller must add that
// to wheelScripts.
inline game::WheelScript* AddWheel(GameObject& cart, Rigidbody2D* body, game::VehiclesMovement* v,
                                   const std::string& name, Vec2 at, const CartSettings& s) {
  GameObject* wheel = GameObject::Create(name, &cart);
  wheel->transform().setLocalPosition(Vec3(at));
  auto* wheelBody = wheel->AddComponent<Rigidbody2D>();
  wheelBody->setMass(0.5f);
  wheelBody->setAngularDrag(0);
  wheel->AddComponent<CircleCollider2D>()->setRadius(0.3f);
  // The joint sits on the cart and connects to the wheel, so its anchor is in the cart's
  // coordinates and equals the wheel's local position.
  auto* joint = cart.AddComponent<WheelJoint2D>();
  joint->setConnectedBody(wheelBody);
  joint->setAnchor(at);
  joint->setSuspension(8, 0.7f);
  joint->setBreakForce(s.wheelBreakForce);
  (void)body;
  v->wheelJonit2D.push_back(joint);
  auto* part = wheel->AddComponent<game::WheelScript>();
  part->isWheel = true;
  part->wheelJoint = joint;

  // Probe and smoke belong to the cart and not to the wheel, so they do not turn with it. With the
  // wheel at y -0.4 and radius 0.3, its bottom is at -0.7; the probe sits at -0.68, just inside,
  // and the smoke at the bottom.
  GameObject* probe = GameObject::Create(name + " probe", &cart);
  probe->transform().setLocalPosition({at.x, at.y - 0.28f});
  GameObject* smoke = GameObject::Create(name + " smoke", &cart);
  smoke->transform().setLocalPosition({at.x, at.y - 0.3f});
  auto* particles = smoke->AddComponent<ParticleSystem>();
  particles->playOnAwake = false;
  auto* steam = wheel->AddComponent<game::SmokeSteamManager>();
  steam->wheel2D = joint;
  steam->parS = particles;
  steam->transCheck = probe;
  return part;
}

inline void BuildCart(GameObject& cart, const CartSettings& s) {
  cart.transform().setRotation(s.rotation);
  auto* body = cart.AddComponent<Rigidbody2D>();
  body->setMass(4);
  cart.AddComponent<BoxCollider2D>()->setSize({2, 0.4f});
  auto* v = cart.AddComponent<game::VehiclesMovement>();
  v->rg2d = body;
  v->speedMotor = s.speedMotor;
  v->isChair = s.isChair;

  v->wheelScripts.push_back(AddWheel(cart, body, v, "wheel back", {-0.8f, -0.4f}, s));
  v->wheelScripts.push_back(AddWheel(cart, body, v, "wheel front", {0.8f, -0.4f}, s));

  GameObject* basket = GameObject::Create("basket", &cart);
  basket->transform().setLocalPosition({0.8f, 0.9f});
  auto* basketBody = basket->AddComponent<Rigidbody2D>();
  basketBody->setMass(0.5f);
  basket->AddComponent<BoxCollider2D>()->setSize({0.4f, 0.8f});
  // The other way round from the wheels: this joint sits on the basket and connects to the cart's
  // body. The basket's lower edge is at 0.5 and the body's top at 0.2, so nothing but this joint
  // holds it up.
  auto* weld = basket->AddComponent<FixedJoint2D>();
  weld->setConnectedBody(body);
  weld->setBreakForce(s.basketBreakForce);
  auto* basketPart = basket->AddComponent<game::WheelScript>();
  basketPart->fixedJoint = weld;
  v->wheelScripts.push_back(basketPart);
  v->ShopcartContact = basketBody;

  // The seat line runs upright at x -0.2 from y 0.3 to 1.6. The seats below are placed at y 1.2 on
  // the same x, so a seated rider crosses it.
  v->from_ = GameObject::Create("seat from", &cart);
  v->from_->transform().setLocalPosition({-0.2f, 0.3f});
  v->_to = GameObject::Create("seat to", &cart);
  v->_to->transform().setLocalPosition({-0.2f, 1.6f});
  v->directionEject[0] = GameObject::Create("eject from", &cart);
  v->directionEject[0]->transform().setLocalPosition({-0.2f, 1});
  v->directionEject[1] = GameObject::Create("eject to", &cart);
  // With the default eject of (2, 0) the points are (-0.2, 1) and (1.8, 1), which gives a level
  // push forward of length 2.
  v->directionEject[1]->transform().setLocalPosition(Vec3(Vec2{-0.2f, 1} + s.eject));

  GameObject* riders = GameObject::Create("riders", &cart);
  auto* spawner = riders->AddComponent<game::VehiclesCreatePlayer>();
  for (int i = 0; i < s.poses; ++i) {
    // Template and seat are matched by index, so both lists must grow together, one pair for each
    // pose.
    spawner->_PlayerPref.push_back("Rider");
    GameObject* seat = GameObject::Create("seat " + std::to_string(i), riders);
    seat->transform().setLocalPosition({-0.2f, 1.2f});
    spawner->posSpawn.push_back(seat);
  }
  v->_CreatePlayer = spawner;
  // Comes last so that it reaches every child made above. Riders are spawned later and put
  // themselves on the player layer.
  SetLayer(cart, game::VehicleLayers::Vehicles());
}

struct VehicleScene {
  Engine e;
  CartSettings settings;
  GameObject* floor = nullptr;
  GameObject* ejectButton = nullptr;
  game::GUIManager* hud = nullptr;
  game::CreateObjectPooling* dust = nullptr;
  game::CreateObjectPooling* gears = nullptr;
  game::VehiclesCreatePlayer* spawner = nullptr;  // the scene's: one entry, the cart

  explicit VehicleScene(CartSettings s = {}, bool withHud = true) : settings(s) {
    Debug::SetQuiet(true);
    e.AddSystem<ParticleUpdateSystem>();
    // The templates capture this scene and run later, whenever something is spawned, so the scene
    // must stay at its address while the engine is in use.
    e.RegisterTemplate("Rider", [this](GameObject& root) { BuildRider(root, settings); });
    e.RegisterTemplate("Cart", [this](GameObject& root) { BuildCart(root, settings); });
    e.RegisterTemplate("Puff", [](GameObject&) {});
    e.SetExecutionOrder<game::GUIManager>(-100);

    floor = GameObject::Create("floor");
    floor->setTag("PLATFORM");
    floor->setLayer(game::VehicleLayers::Ground());
    floor->transform().setPosition({0, -0.5f});
    // Centred at y -0.5 and 1 high, the floor has its top at exactly 0. Its width leaves a driven
    // cart plenty of room.
    floor->AddComponent<BoxCollider2D>()->setSize({400, 1});

    // Without a HUD, both hud and ejectButton stay null, and the test must not touch them.
    if (withHud) {
      GameObject* canvas = GameObject::Create("HUD");
      hud = canvas->AddComponent<game::GUIManager>();
      ejectButton = GameObject::Create("eject", canvas);
      hud->goBtnEject = ejectButton;
    }
    GameObject* fx = GameObject::Create("FX");
    auto* dustMan = fx->AddComponent<game::DustManager>();
    dust = GameObject::Create("dust", fx)->AddComponent<game::CreateObjectPooling>();
    dust->pref = "Puff";
    dust->maxnumOb = 4;
    // Init follows the template name and the limit because it prepares the pool from them. The
    // "Puff" template must already be registered by then.
    dust->Init();
    dustMan->obs = dust;
    auto* gearMan = fx->AddComponent<game::GearEffectMan>();
    gears = GameObject::Create("gears", fx)->AddComponent<game::CreateObjectPooling>();
    gears->pref = "Puff";
    gears->maxnumOb = 4;
    gears->Init();
    gearMan->Ob = gears;

    GameObject* vehicles = GameObject::Create("Vehicles");
    spawner = vehicles->AddComponent<game::VehiclesCreatePlayer>();
    spawner->_PlayerPref = {"Cart"};
    GameObject* start = GameObject::Create("cart start", vehicles);
    // The wheels reach 0.7 below the cart's origin, so at 0.72 they start 0.02 above the floor
    // without being pressed into it.
    start->transform().setPosition({0, 0.72f});
    spawner->posSpawn = {start};
    e.RunFrame();
  }
  // The log sink is global, so it is cleared here; one set by a test could otherwise be called
  // after the test's locals are gone.
  ~VehicleScene() { Debug::SetSink(nullptr); }

  // A freshly spawned and prepared cart, as the launch controller makes it.
  game::VehiclesMovement* Spawn() {
    GameObject* cart = spawner->_Player(0);
    auto* v = cart->GetComponent<game::VehiclesMovement>();
    // Spawning alone does not prepare the cart. A test that must set a field first, such as intro,
    // calls the spawner itself and then _Start.
    v->_Start();
    return v;
  }
  // Counts the pool's objects that are switched on at the moment; slots whose object has been
  // destroyed are skipped.
  static int Busy(const game::CreateObjectPooling* pool) {
    int n = 0;
    for (const auto& o : pool->objectsPool) n += o && o->activeSelf();
    return n;
  }
};

}  // namespace vehicletest
