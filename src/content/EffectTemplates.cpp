/*
 * Holds the recipes for the game scene's particle effects and the empty sprite slot for a head
 * decoration. Register hands the engine one builder function per template name, and a builder
 * fills the root object it is given. Dust, blood and gears start from the same single burst and
 * then set their own motion and look. Dust and blood are tied to a HitControl on the root, while
 * the gears rely on a timed animation event.
 */
#include "content/EffectTemplates.h"

#include <memory>

#include "content/ContentArt.h"
#include "hazards/AutoDisableObject.h"
#include "launch/HitControl.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {
using engine::Color;
using engine::ParticleSystem;

// With a rate of zero and no looping, the burst at time 0 is the only emission, so count is the
// total. World space leaves flying particles where they are when the object moves.
ParticleSystem* Burst(engine::GameObject& go, int count) {
  auto* ps = go.AddComponent<ParticleSystem>();
  ps->duration = 0.2f;
  ps->looping = false;
  ps->rateOverTime = 0;
  ps->bursts = {{.time = 0, .count = count}};
  ps->simulationSpace = engine::SimulationSpace::World;
  ps->setSortingOrder(EffectTemplates::kEffectOrder);
  return ps;
}

void BuildDust(engine::GameObject& root) {
  ParticleSystem* ps = Burst(root, 10);
  ps->playOnAwake = false;  // HitControl plays it each time the pool hands it out
  ps->startLifetime = {0.45f, 0.75f};
  ps->startSpeed = {0.6f, 2.2f};
  ps->startSize = {0.22f, 0.42f};
  ps->direction = 90;
  ps->spreadAngle = 170;
  ps->shapeRadius = 0.12f;
  ps->drag = 2.5f;
  // A slight upward pull lets the dust drift up while the drag slows it; the blood and gears fall
  // instead.
  ps->gravity = {0, 0.4f};
  const Color dust = Color::Hex(0xB8A48C);
  ps->startColorChoices = {dust, Color::Hex(0x9C8A74), Color::Hex(0xCBBBA5)};
  // Puffs swell as they thin out: one that starts at 0.42 ends near 0.42 * 1.9 = 0.8.
  ps->sizeOverLifetime = engine::FloatCurve::Between(0.6f, 1.9f);
  // A white tint keeps the colour picked from startColorChoices, so only the alpha changes over
  // the particle's life.
  ps->colorOverLifetime = engine::ColorGradient::Between(Color::White().WithAlpha(0.9f), Color::White().WithAlpha(0));
  ps->sprite = art::DustPuff();
  root.AddComponent<HitControl>()->pars = ps;
}

void BuildBlood(engine::GameObject& root) {
  ParticleSystem* ps = Burst(root, 14);
  ps->playOnAwake = false;
  ps->startLifetime = {0.5f, 0.9f};
  ps->startSpeed = {1.5f, 4.5f};
  ps->startSize = {0.06f, 0.13f};
  ps->direction = 90;
  ps->spreadAngle = 150;
  ps->gravity = {0, -9.81f};
  ps->startColorChoices = {Color::Hex(0x8E0E12), Color::Hex(0xB3161B), Color::Hex(0x6A0A0D)};
  ps->sizeOverLifetime = engine::FloatCurve::Between(1.0f, 0.5f);
  ps->colorOverLifetime = engine::ColorGradient::Between(Color::White(), Color::White().WithAlpha(0.2f));
  ps->sprite = art::BloodDrop();
  root.AddComponent<HitControl>()->pars = ps;
}

// The static is built on the first call, and all gear objects share the one controller and its
// clip.
std::shared_ptr<engine::AnimatorController> GearController() {
  static std::shared_ptr<engine::AnimatorController> controller = [] {
    auto clip = std::make_shared<engine::AnimationClip>("GearBurst");
    // The longest gear life is 1.1 s and all gears start at time 0, so an event at 1.2 s cuts none
    // of them short. Keep it above the upper end of startLifetime.
    clip->AddEvent(1.2f, "disableParentObject");
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "gear burst";
    c->AddState("Burst", clip);
    return c;
  }();
  return controller;
}

void BuildGears(engine::GameObject& root) {
  // The particles sit on a child because the clip's event is aimed at the parent object, which
  // here is the template root.
  engine::GameObject* gears = engine::GameObject::Create("gears", &root);
  ParticleSystem* ps = Burst(*gears, 7);
  ps->playOnAwake = true;
  ps->startLifetime = {0.8f, 1.1f};
  ps->startSpeed = {2.5f, 5.5f};
  ps->startSize = {0.18f, 0.34f};
  // The range runs through zero, so gears turn either way.
  ps->angularVelocity = {-540, 540};
  ps->startRotation = {0, 360};
  ps->direction = 90;
  ps->spreadAngle = 120;
  ps->gravity = {0, -9.81f};
  ps->colorOverLifetime = engine::ColorGradient::Between(Color::White(), Color::White().WithAlpha(0));
  ps->sprite = art::Gear();
  gears->AddComponent<engine::Animator>(GearController());
  gears->AddComponent<AutoDisableObject>();
}

// No sprite is set here, so the renderer has nothing to show until one is assigned. Its order of
// 273 stays below kEffectOrder, 420, so the bursts draw over it.
void BuildHeadDecoration(engine::GameObject& root) {
  // Drawn just above the head (the head part draws at its order 90 times three).
  root.AddComponent<engine::SpriteRenderer>(nullptr, 90 * 3 + 3);
}
}  // namespace

void EffectTemplates::Register(engine::Engine& engine) {
  engine.RegisterTemplate(kDust, BuildDust);
  engine.RegisterTemplate(kBlood, BuildBlood);
  engine.RegisterTemplate(kGears, BuildGears);
  engine.RegisterTemplate(kHeadDecoration, BuildHeadDecoration);
}

void EffectTemplates::BuildFireworkSparks(engine::GameObject& object) {
  auto* ps = object.AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->duration = 5;
  ps->looping = false;
  ps->rateOverTime = 0;
  // Six volleys of 40 start at 0, 0.7 and so on up to 3.5 s, 240 sparks in all. The last ones live
  // up to 1.5 s, which ends exactly at the 5 s duration; change these numbers together.
  ps->bursts = {{.time = 0, .count = 40, .cycles = 6, .interval = 0.7f}};
  ps->startLifetime = {0.9f, 1.5f};
  ps->startSpeed = {3, 7};
  ps->startSize = {0.25f, 0.5f};
  ps->direction = 90;
  ps->spreadAngle = 360;
  ps->shapeRadius = 9;
  ps->gravity = {0, -3};
  ps->drag = 1.2f;
  // Runs on scaled game time, so the sparks slow down or stop with it.
  ps->useUnscaledTime = false;
  ps->simulationSpace = engine::SimulationSpace::World;
  ps->startColorChoices = {Color::Hex(0xFFD21F), Color::Hex(0xFF5A3C), Color::Hex(0x46D17A), Color::Hex(0x4FA9EA),
                           Color::Hex(0xE84393), Color::White()};
  ps->colorOverLifetime = engine::ColorGradient::Between(Color::White(), Color::White().WithAlpha(0));
  ps->sprite = art::Spark();
}

}  // namespace game
