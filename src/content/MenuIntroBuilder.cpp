#include "content/MenuIntroBuilder.h"

#include "content/MenuData.h"
#include "content/demo/DemoArt.h"
#include "launch/SlowMotionIntro.h"
#include "menu/CheckIntro.h"
#include "menu/Intro.h"
#include "menu/IntroCart.h"
#include "menu/IntroSlowMotionCue.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kGroundTop = -4.2f;
constexpr float kCartStartX = -8.5f;
constexpr float kCrateX = 5.0f;
constexpr float kCrateSize = 1.6f;

GameObject* Sprite(const char* name, engine::SpriteRef sprite, Vec2 position, int order, GameObject* parent,
                   float rotation = 0) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().setPosition(Vec3(position));
  g->transform().setRotation(rotation);
  g->AddComponent<engine::SpriteRenderer>(std::move(sprite), order);
  return g;
}

engine::Rigidbody2D* Body(GameObject* g, float mass) {
  auto* body = g->AddComponent<engine::Rigidbody2D>();
  body->setMass(mass);
  body->setSleepingAllowed(false);
  return body;
}

void Hinge(GameObject* part, engine::Rigidbody2D* to, Vec2 worldPivot, float lower, float upper) {
  auto* hinge = part->AddComponent<engine::HingeJoint2D>();
  hinge->setConnectedBody(to);
  const Vec2 centre{part->transform().position().x, part->transform().position().y};
  hinge->setAnchor(worldPivot - centre);  // the parts are built unrotated about their anchors
  hinge->setUseLimits(true);
  hinge->setLimits(lower, upper);
}

void BuildStreet(GameObject* world, GameObject* cameraObject) {
  Sprite("Sky", demo::Sky(), {0, 0}, -100, cameraObject)->transform().setLocalScale({1.4f, 1.4f, 1});
  GameObject* city = GameObject::Create("City", world);
  const float blocks[][3] = {{-11, 1.6f, 3.4f}, {-8.6f, 1.2f, 5.2f}, {-6.4f, 1.8f, 2.8f}, {-4.0f, 1.4f, 6.0f},
                             {-1.6f, 1.6f, 3.6f}, {0.8f, 1.2f, 4.6f}, {3.0f, 2.0f, 3.0f},  {5.4f, 1.4f, 5.6f},
                             {7.6f, 1.6f, 3.2f},  {9.8f, 1.3f, 4.8f}, {12.0f, 1.8f, 3.8f}};
  for (const auto& b : blocks)
    Sprite("Block", demo::CityBlock(b[1], b[2]), {b[0], kGroundTop + b[2] / 2 - 0.3f}, -90, city);
  Sprite("Hills", demo::Hills(1), {0, kGroundTop + 0.6f}, -85, world)->transform().setLocalScale({1.3f, 1, 1});

  GameObject* ground = Sprite("Ground", demo::Ground(40), {0, kGroundTop - 1.5f}, 0, world);
  ground->setTag("PLATFORM");
  auto* box = ground->AddComponent<engine::BoxCollider2D>();
  box->setSize({40, 3});
  box->setFriction(0.9f);
}

// The cart on its wheels, the dummy strapped to the seat.
IntroCart* BuildCart(GameObject* world, const MenuIntroDef& tuning, GameObject*& torsoOut) {
  GameObject* root = GameObject::Create("Intro Cart", world);
  const float wheelY = kGroundTop + 0.4f, chassisY = wheelY + 0.5f;
  GameObject* chassis = GameObject::Create("Body", root);
  chassis->transform().setPosition({kCartStartX, chassisY, 0});
  // The body's picture has its lamp on the left: turned round, the cart faces where it drives.
  GameObject* look = Sprite("Art", demo::CarBody(), {kCartStartX, chassisY}, 10, chassis);
  look->transform().setLocalScale({-1, 1, 1});
  engine::Rigidbody2D* chassisBody = Body(chassis, 8);
  auto* chassisBox = chassis->AddComponent<engine::BoxCollider2D>();
  chassisBox->setSize({3.0f, 0.9f});
  auto* cart = root->AddComponent<IntroCart>();
  cart->motorSpeed = tuning.motorSpeed;
  cart->motorTorque = tuning.motorTorque;
  for (int i = 0; i < 2; ++i) {
    const float dx = i == 0 ? -1.0f : 1.05f;
    GameObject* wheel = Sprite(i == 0 ? "Wheel Back" : "Wheel Front", demo::Wheel(), {kCartStartX + dx, wheelY}, 12, root);
    engine::Rigidbody2D* wheelBody = Body(wheel, 1);
    auto* circle = wheel->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(0.4f);
    circle->setFriction(1.0f);
    auto* joint = chassis->AddComponent<engine::WheelJoint2D>();
    joint->setConnectedBody(wheelBody);
    joint->setAnchor({dx, wheelY - chassisY});
    joint->setSuspension(6, 0.7f);
    cart->wheels[size_t(i)] = joint;
  }

  // The dummy: torso on the seat, head above, a leg along the bonnet, an arm to the front.
  const float seatTop = chassisY + 0.45f;
  const float torsoX = kCartStartX - 0.45f, torsoY = seatTop + 0.5f;
  GameObject* dummy = GameObject::Create("Dummy", root);
  GameObject* torso = Sprite("spine", demo::DummyTorso(), {torsoX, torsoY}, 14, dummy);
  engine::Rigidbody2D* torsoBody = Body(torso, 3);
  torso->AddComponent<engine::BoxCollider2D>()->setSize({0.62f, 0.95f});
  GameObject* head = Sprite("head", demo::DummyHead(), {torsoX + 0.04f, torsoY + 0.82f}, 15, dummy);
  Body(head, 1);
  head->AddComponent<engine::CircleCollider2D>()->setRadius(0.31f);
  Hinge(head, torsoBody, {torsoX + 0.02f, torsoY + 0.5f}, -30, 30);
  GameObject* leg = Sprite("leg", demo::DummyLimb(0.95f), {torsoX + 0.47f, seatTop + 0.13f}, 16, dummy);
  Body(leg, 1.2f);
  auto* legShape = leg->AddComponent<engine::CapsuleCollider2D>();
  legShape->setSize({0.95f, 0.22f});
  legShape->setDirection(engine::CapsuleDirection2D::Horizontal);
  Hinge(leg, torsoBody, {torsoX, seatTop + 0.13f}, -60, 100);
  GameObject* arm = Sprite("arm", demo::DummyLimb(0.8f), {torsoX + 0.4f, torsoY + 0.3f}, 16, dummy);
  Body(arm, 0.8f);
  auto* armShape = arm->AddComponent<engine::CapsuleCollider2D>();
  armShape->setSize({0.8f, 0.22f});
  armShape->setDirection(engine::CapsuleDirection2D::Horizontal);
  Hinge(arm, torsoBody, {torsoX, torsoY + 0.3f}, -120, 120);
  for (Vec2 joint : {Vec2{torsoX + 0.02f, torsoY + 0.5f}, Vec2{torsoX, torsoY + 0.3f}, Vec2{torsoX, seatTop + 0.13f}})
    Sprite("Joint", demo::DummyJoint(), joint, 17, torso);

  auto* strap = torso->AddComponent<engine::FixedJoint2D>();
  strap->setConnectedBody(chassisBody);
  strap->setBreakForce(tuning.seatBreakForce);
  cart->seat = strap;
  for (GameObject* part : {torso, head, leg, arm}) cart->riderParts.emplace_back(part->GetComponent<engine::Rigidbody2D>());
  torsoOut = torso;
  return cart;
}

CheckIntro* BuildCrate(GameObject* world, const MenuIntroDef& tuning) {
  GameObject* crate = Sprite("Explosive Crate", demo::ExplosiveCrate(), {kCrateX, kGroundTop + kCrateSize / 2}, 2, world);
  crate->transform().setLocalScale({kCrateSize, kCrateSize, 1});
  crate->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
  auto* check = crate->AddComponent<CheckIntro>();
  crate->AddComponent<IntroSlowMotionCue>()->delay = tuning.slowMotionDelay;

  GameObject* blast = GameObject::Create("Blast", world);
  blast->transform().setPosition({kCrateX, kGroundTop + kCrateSize / 2, 0});
  auto* fire = blast->AddComponent<engine::ParticleSystem>();
  fire->sprite = demo::DustPuff();
  fire->playOnAwake = false;
  fire->looping = false;
  fire->duration = 1;
  fire->rateOverTime = 0;
  fire->bursts = {{.time = 0, .count = 60}};
  fire->sortingOrder = 30;
  fire->startLifetime = {0.5f, 1.1f};
  fire->startSpeed = {3.0f, 9.0f};
  fire->startSize = {0.4f, 1.0f};
  fire->spreadAngle = 360;
  fire->shapeRadius = 0.5f;
  fire->drag = 3;
  fire->gravity = {0, 1.5f};
  fire->simulationSpace = engine::SimulationSpace::World;
  fire->sizeOverLifetime = engine::FloatCurve::Between(1.0f, 2.4f);
  fire->startColorChoices = {Color::Hex(0xFFE14A), Color::Hex(0xFF9A1F), Color::Hex(0xF2562A)};
  fire->colorOverLifetime = engine::ColorGradient::Between(Color::White(), Color::Hex(0x4A4040).WithAlpha(0));
  check->pars = fire;
  return check;
}
}  // namespace

MenuIntroParts MenuIntroBuilder::Build() {
  const MenuIntroDef& tuning = MenuData::Get().intro;
  MenuIntroParts parts;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->setTag("MainCamera");
  cameraObject->transform().setPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 6;
  camera->backgroundColor = Color::Hex(0x9ED8F0);

  GameObject* world = GameObject::Create("Intro");
  BuildStreet(world, cameraObject);
  parts.cart = BuildCart(world, tuning, parts.dummyTorso);
  parts.crate = BuildCrate(world, tuning);

  parts.slowMotion = world->AddComponent<SlowMotionIntro>();
  parts.slowMotion->duration = tuning.shakeSeconds;
  parts.slowMotion->magnitude = tuning.shakeMagnitude;
  parts.intro = world->AddComponent<Intro>();
  parts.intro->vehiclesMovement = parts.cart;
  return parts;
}

}  // namespace game
