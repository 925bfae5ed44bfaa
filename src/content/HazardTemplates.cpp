/*
 * Builds the crates, meteors and arrows and places them in a map. The shared numbers come from
 * Tuning(), while a HazardLayout says what one map holds and may override the shower's numbers.
 * Register ties template names to the builders and must come before Place, which creates crates by
 * name; the meteor dropper and the arrow launcher are also given only a template name. Crates and
 * rocks carry a blast made by BuildBlast, ready but switched off.
 */
#include "content/HazardTemplates.h"

#include <cmath>

#include "content/HazardArt.h"
#include "hazards/ArrowManager.h"
#include "hazards/ArrowScript.h"
#include "hazards/EffectTNT.h"
#include "hazards/MeteoChil.h"
#include "hazards/MeteorScript.h"
#include "hazards/TNTScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/data/DataNode.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec2;
using engine::Vec3;

// The sound folder is loaded only if the library is still empty, so clips loaded elsewhere are
// kept and later calls skip the disk.
engine::AudioClipPtr BlastClip() {
  engine::AudioClipLibrary& clips = engine::AudioSystem::Get().clips();
  if (clips.size() == 0) clips.LoadDirectory(engine::AudioClipLibrary::DefaultFolder());
  return clips.Get("blast");
}

// The settings that fire and smoke share: one burst when played and nothing before, since the
// system neither starts by itself nor emits over time. With a spread of 360 the particles leave in
// all directions. In world space they stay where they were thrown even if the object moves.
ParticleSystem* BurstOn(GameObject& go, int count) {
  auto* ps = go.AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 0.3f;
  ps->rateOverTime = 0;
  ps->bursts = {{.time = 0, .count = count}};
  ps->direction = 90;
  ps->spreadAngle = 360;
  ps->simulationSpace = engine::SimulationSpace::World;
  ps->setSortingOrder(HazardTemplates::kBlastOrder);
  return ps;
}

// World space is what makes this a trail: the puffs stay behind in the air while the rock falls
// on. They are sorted one below the hazards, so the rock covers them.
void FireTrail(GameObject& rock) {
  GameObject* trail = GameObject::Create("trail", &rock);
  auto* ps = trail->AddComponent<ParticleSystem>();
  ps->looping = true;
  ps->rateOverTime = 40;
  ps->startLifetime = {0.25f, 0.5f};
  ps->startSpeed = {0.2f, 0.8f};
  ps->startSize = {0.35f, 0.6f};
  ps->spreadAngle = 360;
  ps->shapeRadius = 0.3f;
  ps->simulationSpace = engine::SimulationSpace::World;
  ps->startColorChoices = {Color::Hex(0xFF7A1A), Color::Hex(0xFFB52A), Color::Hex(0xE0312B)};
  ps->sizeOverLifetime = engine::FloatCurve::Between(1.0f, 0.2f);
  ps->colorOverLifetime = engine::ColorGradient::Between(Color::White().WithAlpha(0.9f), Color::White().WithAlpha(0));
  ps->sprite = hazardart::Flame();
  ps->setSortingOrder(HazardTemplates::kHazardOrder - 1);
}
}  // namespace

// Each group of numbers has its own section in the file. The largest radius of both blasts and the
// arrow's speed must be above 0, which is checked once everything is read.
HazardTuning HazardTuning::Load(const engine::DataNode& node) {
  HazardTuning t;
  const engine::DataNode tnt = node.Child("tnt");
  t.crateSize = tnt.GetVec2("size");
  t.crateMass = tnt.Float("mass");
  t.breakForce = tnt.Float("breakForce");
  t.crateStartRadius = tnt.Float("startRadius");
  t.crateMaxRadius = tnt.Float("maxRadius");
  const engine::DataNode rock = node.Child("meteor");
  t.rockDiameter = rock.Float("diameter");
  t.rockMass = rock.Float("mass");
  t.rockStartVelocity = rock.GetVec2("startVelocity");
  t.rockStartRadius = rock.Float("startRadius");
  t.rockMaxRadius = rock.Float("maxRadius");
  const engine::DataNode arrow = node.Child("arrow");
  t.arrowLength = arrow.Float("length");
  t.arrowThickness = arrow.Float("thickness");
  t.arrowMass = arrow.Float("mass");
  t.moveSpeed = arrow.Float("moveSpeed");
  const engine::DataNode shower = node.Child("shower");
  t.showerNumber = shower.Int("number");
  t.secondsDrop = shower.Float("secondsDrop");
  if (t.crateMaxRadius <= 0 || t.rockMaxRadius <= 0) tnt.Fail("maxRadius", "a radius above 0");
  if (t.moveSpeed <= 0) arrow.Fail("moveSpeed", "a speed above 0");
  return t;
}

HazardLayout HazardLayout::Load(const engine::DataNode& mapNode, const HazardTuning& tuning) {
  HazardLayout layout;
  // A map without hazards gets an empty layout with both flags false, for which Place adds
  // nothing.
  if (!mapNode.Has("hazards")) return layout;
  const engine::DataNode h = mapNode.Child("hazards");
  if (h.Has("crates"))
    for (const engine::DataNode& c : h.Array("crates")) {
      // A group without "rows" is a single crate. The limit of 5 rows keeps a group to at most 15
      // crates, as each row has one fewer than the row below.
      CrateGroupDef group{c.GetVec2("pos"), c.Has("rows") ? c.Int("rows") : 1};
      if (group.rows < 1 || group.rows > 5) c.Fail("rows", "1 to 5 rows");
      layout.crates.push_back(group);
    }
  if (h.Has("meteors")) {
    const engine::DataNode m = h.Child("meteors");
    layout.hasMeteors = true;
    const std::vector<float> xy = m.Floats("points");
    // The points are pairs in one flat list: [2, 9, 6, 9] means (2, 9) and (6, 9). The even length
    // keeps xy[i + 1] inside the list.
    if (xy.empty() || xy.size() % 2 != 0) m.Fail("points", "at least one [x, y] spawn point as a flat list");
    for (size_t i = 0; i < xy.size(); i += 2) layout.meteors.points.push_back({xy[i], xy[i + 1]});
    // The map's own numbers win; the shared tuning fills in those it leaves out.
    layout.meteors.number = m.Has("number") ? m.Int("number") : tuning.showerNumber;
    layout.meteors.secondsDrop = m.Has("secondsDrop") ? m.Float("secondsDrop") : tuning.secondsDrop;
  }
  if (h.Has("arrows")) {
    const engine::DataNode a = h.Child("arrows");
    layout.hasArrows = true;
    layout.arrows.x = a.Float("x");
    // Only x is required: the height defaults to 0 and the facing to right.
    layout.arrows.y = a.Has("y") ? a.Float("y") : 0;
    const std::string facing = a.Has("facing") ? a.String("facing") : "right";
    if (facing != "right" && facing != "left") a.Fail("facing", "\"right\" or \"left\"");
    layout.arrows.facingLeft = facing == "left";
  }
  return layout;
}

const HazardTuning& HazardTemplates::Tuning() {
  // Read once, on the first call, and shared by the builders and the maps' layouts.
  static const HazardTuning tuning =
      HazardTuning::Load(engine::DataFile::Load(engine::DataFile::ContentPath("hazards/hazards.json")));
  return tuning;
}

void HazardTemplates::Register(engine::Engine& engine) {
  engine.RegisterTemplate(kCrate, [](GameObject& root) { BuildCrate(root); });
  engine.RegisterTemplate(kRock, [](GameObject& root) { BuildRock(root); });
  // Arrows get a template for each direction, because the facing is built into the collider, the
  // picture and the target; the launcher picks one by name.
  engine.RegisterTemplate(kArrowRight, [](GameObject& root) { BuildArrow(root, false); });
  engine.RegisterTemplate(kArrowLeft, [](GameObject& root) { BuildArrow(root, true); });
}

// Prepares an explosion on the object without starting it. The EffectTNT component receives the
// fire, the sound and the collider, so these must be assigned here for it to work with them.
void HazardTemplates::BuildBlast(GameObject& object, float startRadius, float maxRadius) {
  auto* effect = object.AddComponent<EffectTNT>();
  effect->maxRadius = maxRadius;
  // Fire first, smoke under it, both started together by the explosion.
  ParticleSystem* fire = BurstOn(object, 46);
  fire->startLifetime = {0.35f, 0.7f};
  fire->startSpeed = {3.0f, 9.0f};
  fire->startSize = {0.45f, 0.9f};
  // Drag slows the fast sparks soon after the start, so the fire bursts out and then hangs instead
  // of flying on.
  fire->drag = 3.5f;
  fire->startColorChoices = {Color::Hex(0xFFD23A), Color::Hex(0xFF8A1E), Color::Hex(0xE0312B), Color::Hex(0xFFF2C0)};
  fire->sizeOverLifetime = engine::FloatCurve::Between(1.0f, 1.8f);
  fire->colorOverLifetime = engine::ColorGradient::Between(Color::White(), Color::White().WithAlpha(0));
  fire->sprite = hazardart::Flame();
  effect->parS = fire;
  // The smoke has a child object of its own, as the fire's particle system already sits on the
  // blast object.
  GameObject* smokeObject = GameObject::Create("smoke", &object);
  ParticleSystem* smoke = BurstOn(*smokeObject, 22);
  // BurstOn gave both systems the same order; one lower puts the smoke behind the fire.
  smoke->setSortingOrder(kBlastOrder - 1);
  smoke->startLifetime = {0.9f, 1.6f};
  smoke->startSpeed = {1.0f, 3.5f};
  smoke->startSize = {0.8f, 1.4f};
  smoke->drag = 2.0f;
  // The upward pull makes the smoke rise as it spreads and fades. It also lives longer than the
  // fire, at least 0.9 seconds against at most 0.7.
  smoke->gravity = {0, 0.8f};
  smoke->startColorChoices = {Color::Hex(0x4A4240), Color::Hex(0x6A605A), Color::Hex(0x3A3230)};
  smoke->sizeOverLifetime = engine::FloatCurve::Between(0.8f, 2.2f);
  smoke->colorOverLifetime = engine::ColorGradient::Between(Color::White().WithAlpha(0.8f), Color::White().WithAlpha(0));
  smoke->sprite = hazardart::Smoke();
  auto* boom = object.AddComponent<engine::AudioSource>();
  boom->clip = BlastClip();
  effect->ads = boom;
  // Solid, so it pushes the dummy and the loose pieces out of its way; off until the blast.
  auto* circle = object.AddComponent<engine::CircleCollider2D>();
  // The collider begins at the start radius, while the effect was given the radius to reach.
  circle->setRadius(startRadius);
  circle->setEnabled(false);
  effect->circleCollider = circle;
}

void HazardTemplates::BuildCrate(GameObject& root) {
  const HazardTuning& t = Tuning();
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->setMass(t.crateMass);
  root.AddComponent<engine::BoxCollider2D>()->setSize(t.crateSize);
  root.AddComponent<engine::SpriteRenderer>(hazardart::Crate(t.crateSize), kHazardOrder);
  auto* crate = root.AddComponent<TNTScript>();
  crate->breakForce = t.breakForce;
  GameObject* blast = GameObject::Create("EffectTNT", &root);
  // The blast must be built before the next line, which looks up the EffectTNT that BuildBlast
  // adds.
  BuildBlast(*blast, t.crateStartRadius, t.crateMaxRadius);
  crate->effect = blast->GetComponent<EffectTNT>();
}

void HazardTemplates::BuildRock(GameObject& root) {
  const HazardTuning& t = Tuning();
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->setMass(t.rockMass);
  // A fast rock could otherwise pass through thin ground between two physics steps.
  body->setContinuous(true);
  body->setVelocity(t.rockStartVelocity);  // it takes this speed when it is let go
  body->setAngularVelocity(-180);
  // The collider takes a radius and the picture a diameter, so halving it makes the two match.
  root.AddComponent<engine::CircleCollider2D>()->setRadius(t.rockDiameter * 0.5f);
  root.AddComponent<engine::SpriteRenderer>(hazardart::Rock(t.rockDiameter), kHazardOrder);
  FireTrail(root);
  auto* rock = root.AddComponent<MeteoChil>();
  GameObject* blast = GameObject::Create("EffectTNT", &root);
  BuildBlast(*blast, t.rockStartRadius, t.rockMaxRadius);
  rock->tnt = blast->GetComponent<EffectTNT>();
}

void HazardTemplates::BuildArrow(GameObject& root, bool facingLeft) {
  const HazardTuning& t = Tuning();
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->setMass(t.arrowMass);
  body->setGravityScale(0);  // it flies straight; its speed is set every step
  // Without this a glancing hit would turn the arrow while it flies.
  body->setFreezeRotation(true);
  body->setContinuous(true);
  // The head pokes out ahead of the collider, so a stuck arrow shows it sunk into the platform.
  auto* box = root.AddComponent<engine::BoxCollider2D>();
  box->setSize({t.arrowLength * 0.75f, t.arrowThickness});
  // Shifting the box back by an eighth of the length lines it up with the tail. A right-facing
  // arrow of length 2 has a box 1.5 long centred at -0.25, from -1 to 0.5, so the last 0.5 is the
  // bare head. Facing left, the shift is mirrored.
  box->setOffset({(facingLeft ? 1.0f : -1.0f) * t.arrowLength * 0.125f, 0});
  auto* picture = root.AddComponent<engine::SpriteRenderer>(hazardart::Arrow(t.arrowLength, t.arrowThickness),
                                                            kArrowOrder);
  // The flip changes the picture alone, which is why the box offset and the target each handle the
  // facing themselves.
  picture->setFlipX(facingLeft);
  auto* arrow = root.AddComponent<ArrowScript>();
  arrow->moveSpeed = t.moveSpeed;
  arrow->rg2d = body;
  GameObject* ahead = GameObject::Create("target", &root);
  // One unit ahead in the arrow's own space, so the point moves along with the arrow and keeps
  // showing its direction.
  ahead->transform().setLocalPosition({facingLeft ? -1.0f : 1.0f, 0, 0});
  arrow->target = ahead;
}

// Stacks a pyramid on the group's position, which is the middle of its base: 3 rows hold 3, 2 and
// 1 crates.
void HazardTemplates::PlaceCrates(GameObject& parent, const CrateGroupDef& group) {
  const Vec2 size = Tuning().crateSize;
  for (int row = 0; row < group.rows; ++row) {
    const int inRow = group.rows - row;
    for (int i = 0; i < inRow; ++i) {
      // Centres the row on pos.x. Three crates of width 1 stand at -1.02, 0 and 1.02; the extra 2%
      // leaves a gap, so neighbours don't start in contact.
      const float x = group.pos.x + (static_cast<float>(i) - static_cast<float>(inRow - 1) * 0.5f) * size.x * 1.02f;
      // Half a crate is added because a position is a crate's centre. With height 1 the rows sit
      // at 0.51, 1.51 and 2.51 above pos.y, the 0.01 keeping the lowest just clear of the ground.
      const float y = group.pos.y + size.y * (static_cast<float>(row) + 0.5f) + 0.01f;
      engine::Instantiate(engine::Template(kCrate), Vec3(x, y, 0), 0, &parent);
    }
  }
}

// The dropper has no picture; it holds the rock's template name, the shower's numbers and a marker
// object for each spawn point, in the file's order.
MeteorScript* HazardTemplates::PlaceMeteorShower(GameObject& parent, const MeteorShowerDef& shower) {
  GameObject* go = GameObject::Create("MeteorScript", &parent);
  auto* dropper = go->AddComponent<MeteorScript>();
  dropper->meteo = kRock;
  dropper->number = shower.number;
  dropper->secondsDrop = shower.secondsDrop;
  for (size_t i = 0; i < shower.points.size(); ++i) {
    GameObject* point = GameObject::Create("pointSpawn " + std::to_string(i), go);
    // Set as a world position, so the file's coordinates hold wherever the parent stands.
    point->transform().setPosition(Vec3(shower.points[i]));
    dropper->pointSpawn.push_back(point);
  }
  return dropper;
}

ArrowManager* HazardTemplates::PlaceArrowLauncher(GameObject& parent, const ArrowLauncherDef& def) {
  GameObject* go = GameObject::Create("ArrowManager", &parent);
  go->transform().setPosition({def.x, def.y, 0});
  auto* launcher = go->AddComponent<ArrowManager>();
  // The arrow's direction and the picture's flip below come from the same flag and must agree, or
  // arrows would leave from the launcher's back.
  launcher->go_Arrow = def.facingLeft ? kArrowLeft : kArrowRight;
  auto* picture = go->AddComponent<engine::SpriteRenderer>(hazardart::Launcher(), kHazardOrder);
  picture->setFlipX(def.facingLeft);
  return launcher;
}

// Crates need no flag, since an empty list places none. Meteors and arrows are single entries, so
// a map has at most one shower and one launcher.
void HazardTemplates::Place(GameObject& parent, const HazardLayout& layout) {
  for (const CrateGroupDef& group : layout.crates) PlaceCrates(parent, group);
  if (layout.hasMeteors) PlaceMeteorShower(parent, layout.meteors);
  if (layout.hasArrows) PlaceArrowLauncher(parent, layout.arrows);
}

}  // namespace game
