/*
 * Assembles the scene behind the start menu, in which a vehicle faces an explosive crate across a
 * short street. Build makes the camera first, because the sky hangs on it, then the street, the
 * vehicle and the crate, and last the components on the Intro object that run the crash. The
 * tuning from MenuData is spread over them: the vehicle's name, the delay of the crate's cue and
 * the shake values. Heights along the street derive from kGroundTop.
 */
#include "content/MenuIntroBuilder.h"

#include "content/MenuData.h"
#include "content/VehicleBuilder.h"
#include "content/demo/DemoArt.h"
#include "launch/SlowMotionIntro.h"
#include "menu/CheckIntro.h"
#include "menu/Intro.h"
#include "menu/IntroSlowMotionCue.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "vehicles/VehiclesMovement.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kGroundTop = -4.2f;
constexpr float kVehicleStartX = -8.0f;
constexpr float kSpawnClearance = 0.03f;  // the wheels start just above the street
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

void BuildStreet(GameObject* world, GameObject* cameraObject) {
  // A child of the camera, so the sky stays behind the view wherever the camera moves.
  Sprite("Sky", demo::Sky(), {0, 0}, -100, cameraObject)->transform().setLocalScale({1.4f, 1.4f, 1});
  GameObject* city = GameObject::Create("City", world);
  // Each row is centre x, width and height. The base ends up 0.3 below the street's top, hidden
  // behind the ground: the first block is centred at -4.2 + 1.7 - 0.3 = -2.8, which puts its base
  // at -4.5.
  const float blocks[][3] = {{-11, 1.6f, 3.4f}, {-8.6f, 1.2f, 5.2f}, {-6.4f, 1.8f, 2.8f}, {-4.0f, 1.4f, 6.0f},
                             {-1.6f, 1.6f, 3.6f}, {0.8f, 1.2f, 4.6f}, {3.0f, 2.0f, 3.0f},  {5.4f, 1.4f, 5.6f},
                             {7.6f, 1.6f, 3.2f},  {9.8f, 1.3f, 4.8f}, {12.0f, 1.8f, 3.8f}};
  for (const auto& b : blocks)
    Sprite("Block", demo::CityBlock(b[1], b[2]), {b[0], kGroundTop + b[2] / 2 - 0.3f}, -90, city);
  Sprite("Hills", demo::Hills(1), {0, kGroundTop + 0.6f}, -85, world)->transform().setLocalScale({1.3f, 1, 1});

  // A box 3 high centred 1.5 below kGroundTop has its upper face at exactly -4.2, the height the
  // vehicle and the crate are placed from.
  GameObject* ground = Sprite("Ground", demo::Ground(40), {0, kGroundTop - 1.5f}, 0, world);
  ground->setTag("PLATFORM");
  auto* box = ground->AddComponent<engine::BoxCollider2D>();
  box->setSize({40, 3});
  box->setFriction(0.9f);
}

// An ordinary catalogue vehicle with its rider, parked at the far end of the street and flagged
// as the intro's, so it turns its rider and keeps away from the game HUD and camera.
VehiclesMovement* BuildVehicle(const MenuIntroDef& tuning) {
  // The template is looked up by name, so the catalogue's templates have to exist before Build
  // runs. A missing template and one without VehiclesMovement both end in null.
  GameObject* vehicle = engine::Instantiate(VehicleBuilder::TemplateName(tuning.vehicle),
                                            Vec3(kVehicleStartX, kGroundTop + kSpawnClearance), 0);
  auto* movement = vehicle ? vehicle->GetComponent<VehiclesMovement>() : nullptr;
  if (!movement) {
    engine::Debug::Log("Menu intro: no vehicle \"" + tuning.vehicle + "\" in the catalogue");
    return nullptr;
  }
  movement->intro = true;
  return movement;
}

CheckIntro* BuildCrate(GameObject* world, const MenuIntroDef& tuning) {
  GameObject* crate = Sprite("Explosive Crate", demo::ExplosiveCrate(), {kCrateX, kGroundTop + kCrateSize / 2}, 2, world);
  crate->transform().setLocalScale({kCrateSize, kCrateSize, 1});
  // The size is in the crate's own units: under the scale of 1.6 set above, 1 x 1 becomes a box of
  // 1.6 x 1.6.
  crate->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
  auto* check = crate->AddComponent<CheckIntro>();
  crate->AddComponent<IntroSlowMotionCue>()->delay = tuning.slowMotionDelay;

  // A sibling of the crate rather than a child, so it does not take on the crate's scale and would
  // keep playing if the crate were switched off.
  GameObject* blast = GameObject::Create("Blast", world);
  blast->transform().setPosition({kCrateX, kGroundTop + kCrateSize / 2, 0});
  auto* fire = blast->AddComponent<engine::ParticleSystem>();
  fire->sprite = demo::DustPuff();
  // The system waits until something plays it, then releases all 60 particles at once: no rate, no
  // loop, a single burst at time 0. Lifetimes reach 1.1, so some particles can outlast the
  // duration of 1.
  fire->playOnAwake = false;
  fire->looping = false;
  fire->duration = 1;
  fire->rateOverTime = 0;
  fire->bursts = {{.time = 0, .count = 60}};
  fire->setSortingOrder(30);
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
  parts.vehicle = BuildVehicle(tuning);
  parts.crate = BuildCrate(world, tuning);

  parts.slowMotion = world->AddComponent<SlowMotionIntro>();
  parts.slowMotion->duration = tuning.shakeSeconds;
  parts.slowMotion->magnitude = tuning.shakeMagnitude;
  parts.intro = world->AddComponent<Intro>();
  // Null when the catalogue lacks the vehicle; the rest of the scene is built all the same.
  parts.intro->vehiclesMovement = parts.vehicle;
  return parts;
}

}  // namespace game
