/*
 * Reads a ragdoll and its poses from data nodes and assembles the ragdoll as physics objects.
 * DummyDef::Load and PoseDef::LoadAll check the data while reading it. Place then works out where
 * each part lies in a pose, and Build creates the bodies, colliders, hinges and sprites from that
 * result. Both Place and Build walk the parts in list order and look up the parent by name, so
 * they depend on the rule enforced in Load that a parent comes before its children.
 */
#include "content/DummyBuilder.h"

#include <cmath>

#include "content/ContentArt.h"
#include "launch/CharracterManager.h"
#include "launch/CollisionControl.h"
#include "launch/FileSetup.h"
#include "launch/InfoStart.h"
#include "launch/PlayerMovement.h"
#include "platform/core/GameObject.h"
#include "platform/data/DataNode.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {
using engine::Vec2;

// Equal limits are accepted, and only a lower limit above the upper one is refused. Fail has to
// leave the function, because both numbers are read right after the size check.
std::array<float, 2> Pair(const engine::DataNode& node, const char* key) {
  std::vector<float> v = node.Floats(key);
  if (v.size() != 2) node.Fail(key, "two numbers [lower, upper]");
  if (v[0] > v[1]) node.Fail(key, "lower limit not above the upper one");
  return {v[0], v[1]};
}

DummyPartDef LoadPart(const engine::DataNode& n, bool isRoot) {
  DummyPartDef p;
  p.name = n.String("name");
  p.sprite = n.String("sprite");
  p.shape = n.String("shape");
  if (p.shape != "box" && p.shape != "capsule" && p.shape != "circle") n.Fail("shape", "box, capsule or circle");
  p.size = n.GetVec2("size");
  p.mass = n.Float("mass");
  if (p.mass <= 0) n.Fail("mass", "a positive mass");
  p.order = n.Int("order");
  // The root hangs on nothing, so its parent, joint, force and angle limits are not read and keep
  // their defaults.
  if (isRoot) return p;
  p.parent = n.String("parent");
  p.center = n.GetVec2("center");
  p.joint = n.GetVec2("joint");
  p.maxForce = n.Float("maxForce");
  p.normal = Pair(n, "normal");
  p.jump = Pair(n, "jump");
  // A missing key means visible; the value is read only when the key is present.
  p.hidden = n.Has("hidden") && n.Bool("hidden");
  // The neck is optional, but once the node is there both its centre and its size are read.
  if (n.Has("neck")) {
    engine::DataNode neck = n.Child("neck");
    p.hasNeck = true;
    p.neckCenter = neck.GetVec2("center");
    p.neckSize = neck.GetVec2("size");
  }
  return p;
}

// A circle takes half of size.x as its radius and ignores size.y. A capsule runs along its longer
// side, and equal sides count as vertical. Anything else becomes a box, which is exact because
// LoadPart admits only the three shapes.
void AddCollider(engine::GameObject& go, const DummyPartDef& p, const DummyDef& d) {
  engine::Collider2D* c = nullptr;
  if (p.shape == "circle") {
    auto* circle = go.AddComponent<engine::CircleCollider2D>();
    circle->setRadius(p.size.x / 2);
    c = circle;
  } else if (p.shape == "capsule") {
    auto* capsule = go.AddComponent<engine::CapsuleCollider2D>();
    capsule->setSize(p.size);
    capsule->setDirection(p.size.y >= p.size.x ? engine::CapsuleDirection2D::Vertical
                                               : engine::CapsuleDirection2D::Horizontal);
    c = capsule;
  } else {
    auto* box = go.AddComponent<engine::BoxCollider2D>();
    box->setSize(p.size);
    c = box;
  }
  c->setFriction(d.friction);
  c->setBounciness(d.bounciness);
}

engine::Rigidbody2D* AddBody(engine::GameObject& go, const DummyPartDef& p, const DummyDef& d) {
  auto* body = go.AddComponent<engine::Rigidbody2D>();
  body->setMass(p.mass);
  body->setLinearDrag(d.linearDrag);
  body->setAngularDrag(d.angularDrag);
  // The heavy, fast pieces never tunnel through a thin platform or through each other.
  body->setContinuous(p.name == "hip" || p.name == "head" || p.name == "spine");
  return body;
}

engine::SpriteRenderer* AddSprite(engine::GameObject& go, engine::SpriteRef sprite, int order) {
  auto* r = go.AddComponent<engine::SpriteRenderer>(std::move(sprite), order);
  return r;
}
}  // namespace

DummyDef DummyDef::Load(const engine::DataNode& node) {
  DummyDef d;
  d.layer = node.String("layer");
  engine::DataNode colors = node.Child("colors");
  d.normalColor = colors.GetColor("normal");
  d.hiddenColor = colors.GetColor("hidden");
  d.overlayColor = colors.GetColor("overlay");
  d.root = LoadPart(node.Child("root"), true);
  for (const engine::DataNode& n : node.Array("parts")) {
    DummyPartDef p = LoadPart(n, false);
    // Find sees only the parts stored so far, so a part that names itself or a later one as parent
    // is refused, which also rules out cycles.
    if (p.parent != d.root.name && !d.Find(p.parent)) n.Fail("parent", "a part listed before this one");
    // Names must be unique because Place and Build use them as map keys.
    if (d.Find(p.name) || p.name == d.root.name) n.Fail("name", "a name no other part has");
    d.parts.push_back(p);
  }
  engine::DataNode body = node.Child("body");
  d.friction = body.Float("friction");
  d.bounciness = body.Float("bounciness");
  d.linearDrag = body.Float("linearDrag");
  d.angularDrag = body.Float("angularDrag");
  d.decorations = node.Strings("decorations");
  return d;
}

float DummyDef::totalMass() const {
  float m = root.mass;
  for (const auto& p : parts) m += p.mass;
  return m;
}

// Searches the parts but not the root, so callers compare the root's name themselves. The pointer
// leads into the parts vector and does not survive a change to that vector.
const DummyPartDef* DummyDef::Find(const std::string& name) const {
  for (const auto& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

// A part the pose does not mention has no bend and keeps its parent's rotation.
float PoseDef::AngleOf(const std::string& part) const {
  auto it = angles.find(part);
  return it == angles.end() ? 0.0f : it->second;
}

std::vector<PoseDef> PoseDef::LoadAll(const engine::DataNode& node) {
  std::vector<PoseDef> poses;
  for (const engine::DataNode& n : node.Array("poses")) {
    PoseDef p;
    p.name = n.String("name");
    p.label = n.String("label");
    p.rootAngle = n.Float("rootAngle");
    p.standHeight = n.Float("standHeight");
    engine::DataNode angles = n.Child("angles");
    for (const std::string& key : angles.Keys()) p.angles[key] = angles.Float(key);
    poses.push_back(std::move(p));
  }
  if (poses.empty()) node.Fail("poses", "at least one pose");
  return poses;
}

// Carries the pose outward from the root: the joint is moved along with the parent, then the part
// is turned around that joint. Say a parent lies unrotated at its data centre (0, 1), with the
// joint at (0, 1.5) and the part's centre at (0, 2). A bend of 180 keeps the joint in place and
// brings the part to (0, 1). The results point into the definition, which must outlive them.
std::vector<PartPlacement> DummyBuilder::Place(const DummyDef& d, const PoseDef& pose) {
  std::vector<PartPlacement> out;
  out.push_back({&d.root, {0, 0}, 0});
  std::map<std::string, size_t> index{{d.root.name, 0}};
  for (const DummyPartDef& p : d.parts) {
    const PartPlacement parent = out[index.at(p.parent)];
    const float bend = pose.AngleOf(p.name);
    const Vec2 jointNow = parent.center + (p.joint - parent.part->center).Rotated(parent.rotation);
    index[p.name] = out.size();
    // Bends add up along the chain: under a parent turned by 30, a bend of 20 gives a rotation of
    // 50.
    out.push_back({&p, jointNow + (p.center - p.joint).Rotated(parent.rotation + bend), parent.rotation + bend});
  }
  return out;
}

std::string DummyBuilder::TemplateName(const PoseDef& pose) { return "Dummy " + pose.name; }

// All parts become direct children of the root object and are held together by hinges, not by
// nesting. Positions are local to the root, so its rotation by the pose's root angle turns the
// whole figure.
void DummyBuilder::Build(engine::GameObject& root, const DummyDef& d, const PoseDef& pose) {
  const int layer = engine::LayerMask::NameToLayer(d.layer);
  // An unknown layer name gives a negative index, which falls back to layer 0.
  root.setLayer(layer < 0 ? 0 : layer);
  root.setTag("Player");
  root.transform().setRotation(pose.rootAngle);

  // The hip: the root body. Its own triggers reach PlayerMovement on the same object.
  engine::Rigidbody2D* hip = AddBody(root, d.root, d);
  AddCollider(root, d.root, d);
  // Multiplying by 3 reserves slots for each part. Order 4 becomes 12 for the sprite, 13 for the
  // damage overlay and 14 for the bone, while a neck takes 11, just behind its part.
  AddSprite(root, art::DummyPart(d.root.sprite, d.root.size), d.root.order * 3)->setColor(d.normalColor);
  // One setup component is shared by all hinged parts, so it has to exist before the loop that
  // links them to it.
  auto* setup = root.AddComponent<FileSetup>();
  setup->colorNormal = {d.normalColor, d.hiddenColor};
  auto* move = root.AddComponent<PlayerMovement>();
  move->rg2d = hip;
  engine::GameObject* start = engine::GameObject::Create("pointStart", &root);
  move->pointStart = start;

  auto* dress = root.AddComponent<CharracterManager>();
  for (const std::string& name : d.decorations) dress->sprS.push_back(art::HeadDecoration(name));
  dress->headpref = "HeadDecoration";
  auto* table = root.AddComponent<InfoStart>();
  table->infoStarts.push_back({pose.name, pose.rootAngle});

  std::map<std::string, engine::Rigidbody2D*> bodies{{d.root.name, hip}};
  const std::vector<PartPlacement> placed = Place(d, pose);
  // Entry 0 is the root, which is already built on the object passed in.
  for (size_t i = 1; i < placed.size(); ++i) {
    const DummyPartDef& p = *placed[i].part;
    const float bend = pose.AngleOf(p.name);
    engine::GameObject* go = engine::GameObject::Create(p.name, &root);
    go->setLayer(root.layer());
    go->setTag("Player");
    go->transform().setLocalPosition(engine::Vec3(placed[i].center));
    // The part must be in its pose before the hinge below is created, since the hinge takes that
    // stance as its zero angle.
    go->transform().setLocalRotation(placed[i].rotation);

    engine::Rigidbody2D* body = AddBody(*go, p, d);
    bodies[p.name] = body;
    AddCollider(*go, p, d);
    auto* hinge = go->AddComponent<engine::HingeJoint2D>();
    hinge->setConnectedBody(bodies[p.parent]);
    // The anchor is in the part's own frame, so the unbent data values serve every pose: centre
    // (0, 2) and joint (0, 1.5) give (0, -0.5).
    hinge->setAnchor(p.joint - p.center);
    hinge->setUseLimits(true);

    const int order = p.order * 3;
    AddSprite(*go, art::DummyPart(p.sprite, p.size), order);
    auto* part = go->AddComponent<CollisionControl>();
    part->SETUP = setup;
    part->HidenBody = p.hidden;
    part->maxForce = p.maxForce;
    // The hinge measures its angle from the stance it is built in, so a bent pose shifts the
    // limits by its own bend: the body keeps the same reach in every pose.
    part->angleNormal = {p.normal[0] - bend, p.normal[1] - bend};
    part->angleOnJump = {p.jump[0] - bend, p.jump[1] - bend};

    engine::GameObject* status = engine::GameObject::Create("status", go);
    status->setLayer(root.layer());
    auto* overlay = AddSprite(*status, art::DummyOverlay(p.sprite, p.size), order + 1);
    // Starts fully transparent, as an unhurt part shows no damage.
    overlay->setColor(d.overlayColor.WithAlpha(0));
    part->sprStatus = overlay;
    engine::GameObject* bone = engine::GameObject::Create("bone", go);
    bone->setLayer(root.layer());
    auto* boneSprite = AddSprite(*bone, art::DummyBone(p.sprite, p.size), order + 2);
    boneSprite->setEnabled(false);
    part->sprHit = boneSprite;

    if (p.hasNeck) {
      engine::GameObject* neck = engine::GameObject::Create("spine", go);
      neck->setLayer(root.layer());
      // The neck's centre is given in the same coordinates as the part's, so the difference is its
      // offset within the part.
      neck->transform().setLocalPosition(engine::Vec3(p.neckCenter - p.center));
      AddSprite(*neck, art::DummyPart("neck", p.neckSize), order - 1);
    }
    // Collects the hinged bodies only; the root's body is held separately in rg2d.
    move->rg2dchils.emplace_back(body);
  }
}

}  // namespace game
