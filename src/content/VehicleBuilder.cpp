/*
 * Turns the vehicle catalogue file into templates, spawn points and shop pictures.
 * VehicleCatalogueDef::Data reads and checks the file once and keeps it for the run, and the rest
 * works from that copy. Register ties template names to Build and BuildRider; the spawners hold
 * only those names, so Register must run before a vehicle is spawned. Build makes the body first,
 * then the parts and wheels jointed to it, then the seats. BuildRider poses a dummy and gives it
 * joints to hold on with. Positions in the file are relative to the vehicle's root.
 */
#include "content/VehicleBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/Economy.h"
#include "content/DummyBuilder.h"
#include "content/MapBuilder.h"
#include "launch/PlayerMovement.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/DataNode.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRecipe.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "vehicles/RigidbodyContact.h"
#include "vehicles/SmokeSteamManager.h"
#include "vehicles/VehicleLayers.h"
#include "vehicles/VehiclesCreatePlayer.h"
#include "vehicles/VehiclesManager.h"
#include "vehicles/VehiclesMovement.h"
#include "vehicles/WheelScript.h"

namespace game {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kSpawnClearance = 0.005f;  // the wheels start on the ground, clear of it by a hair

// Reads a flat list as corners: 8 numbers give 4. The count is checked first because the loop
// takes two numbers at a time, and an odd count would read past the end.
std::vector<Vec2> Points(const engine::DataNode& n, const char* key) {
  std::vector<float> f = n.Floats(key);
  if (f.size() < 6 || f.size() % 2 != 0 || f.size() > 16) n.Fail(key, "3 to 8 corners as [x, y, x, y, ...]");
  std::vector<Vec2> p;
  for (size_t i = 0; i < f.size(); i += 2) p.push_back({f[i], f[i + 1]});
  return p;
}

// The pair is start then end, and the order matters: the eject segment gives a direction.
std::pair<Vec2, Vec2> Segment(const engine::DataNode& n, const char* key) {
  std::vector<float> f = n.Floats(key);
  if (f.size() != 4) n.Fail(key, "two points [x1, y1, x2, y2]");
  return {{f[0], f[1]}, {f[2], f[3]}};
}

// Reads one shape. Optional keys that are absent leave the struct's defaults. A circle's diameter
// is stored as both width and height, so later code takes size.x for it, while a poly fills only
// its points.
VehicleShapeDef LoadShape(const engine::DataNode& n) {
  VehicleShapeDef s;
  s.kind = n.String("kind");
  s.center = n.Has("center") ? n.GetVec2("center") : Vec2{};
  if (s.kind == "box" || s.kind == "capsule") {
    s.size = n.GetVec2("size");
    if (s.size.x <= 0 || s.size.y <= 0) n.Fail("size", "a positive width and height");
  } else if (s.kind == "circle") {
    float d = n.Float("diameter");
    if (d <= 0) n.Fail("diameter", "a positive diameter");
    s.size = {d, d};
  } else if (s.kind == "poly") {
    s.points = Points(n, "points");
  } else {
    n.Fail("kind", "box, circle, capsule or poly");
  }
  if (n.Has("rotation")) s.rotation = n.Float("rotation");
  if (n.Has("corner")) s.corner = n.Float("corner");
  s.color = n.GetColor("color");
  if (n.Has("solid")) s.solid = n.Bool("solid");
  if (n.Has("order")) s.order = n.Int("order");
  return s;
}

// Only parts carry a name and a break force in the file; the body is what they are welded to, so
// it has no weld of its own to break.
VehiclePieceDef LoadPiece(const engine::DataNode& n, bool isPart) {
  VehiclePieceDef p;
  p.name = isPart ? n.String("name") : "body";
  p.mass = n.Float("mass");
  if (p.mass <= 0) n.Fail("mass", "a positive mass");
  if (isPart) {
    p.breakForce = n.Float("breakForce");
    if (p.breakForce <= 0) n.Fail("breakForce", "a positive force");
  }
  for (const engine::DataNode& s : n.Array("shapes")) p.shapes.push_back(LoadShape(s));
  if (p.shapes.empty()) n.Fail("shapes", "at least one shape");
  // Shapes that aren't solid are only pictures, so without this check a piece could end up with no
  // collider at all.
  bool solid = false;
  for (const auto& s : p.shapes) solid = solid || s.solid;
  if (!solid) n.Fail("shapes", "at least one solid shape");
  return p;
}

// The last branch can assume a polygon because LoadShape lets in just the four kinds. A fifth kind
// needs a branch here, in AddShapes and in Picture.
engine::SpriteRecipe ShapeRecipe(const VehicleShapeDef& s) {
  engine::SpriteRecipe r;
  if (s.kind == "box")
    r = engine::SpriteRecipe::Box(s.size, s.color, s.corner);
  else if (s.kind == "circle")
    r = engine::SpriteRecipe::Circle(s.size.x, s.color);
  else if (s.kind == "capsule")
    r = engine::SpriteRecipe::Capsule(s.size, s.color);
  else
    r = engine::SpriteRecipe::Polygon(s.points, s.color, 0.02f);
  return r.Resolution(100).Named("vehicle " + s.kind);
}

// One child per shape: its picture and, when solid, its collider on the piece's body.
void AddShapes(GameObject& piece, const std::vector<VehicleShapeDef>& shapes, Vec2 pieceAt, float friction) {
  // The counter keeps names apart when a piece has several shapes of one kind, such as "box 0" and
  // "box 1".
  int n = 0;
  for (const VehicleShapeDef& s : shapes) {
    GameObject* go = GameObject::Create(s.kind + " " + std::to_string(n++), &piece);
    // Both callers pass a zero pieceAt, because parts stay at the root's origin and their shapes
    // are already measured from there. A piece moved away from the origin must pass its position.
    go->transform().setLocalPosition(Vec3(s.center - pieceAt));
    go->transform().setLocalRotation(s.rotation);
    go->AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(ShapeRecipe(s)), s.order);
    if (!s.solid) continue;
    engine::Collider2D* c = nullptr;
    if (s.kind == "box") {
      auto* box = go->AddComponent<engine::BoxCollider2D>();
      box->setSize(s.size);
      c = box;
    } else if (s.kind == "circle") {
      auto* circle = go->AddComponent<engine::CircleCollider2D>();
      circle->setRadius(s.size.x * 0.5f);
      c = circle;
    } else if (s.kind == "capsule") {
      auto* capsule = go->AddComponent<engine::CapsuleCollider2D>();
      capsule->setSize(s.size);
      // The round ends go on the shorter sides: 1.2 x 0.3 lies flat, 0.3 x 1.2 stands, and equal
      // sides count as standing.
      capsule->setDirection(s.size.x > s.size.y ? engine::CapsuleDirection2D::Horizontal
                                                : engine::CapsuleDirection2D::Vertical);
      c = capsule;
    } else {
      auto* poly = go->AddComponent<engine::PolygonCollider2D>();
      poly->setPoints(s.points);
      c = poly;
    }
    c->setFriction(friction);
    c->setBounciness(0.05f);
  }
}

// Reaches only children that exist at the time of the call, so it has to run after the tree is
// complete.
void SetLayer(GameObject& g, int layer) {
  g.setLayer(layer);
  for (const auto& c : g.children()) SetLayer(*c, layer);
}

// An empty child used as a marker: it moves and turns with its parent, so its world position stays
// right as the vehicle drives and tips.
GameObject* Point(GameObject& parent, const char* name, Vec2 at) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().setLocalPosition(Vec3(at));
  return go;
}

// Proportions follow the diameter: a radius of 0.4 gives a hub 0.44 across and spokes 0.4 long,
// which therefore stay inside the hub.
engine::SpriteRef TireSprite(const VehicleWheelDef& w) {
  const float d = w.radius * 2;
  engine::SpriteRecipe r = engine::SpriteRecipe::Circle(d, w.tire);
  engine::ShapeLayer hub;
  hub.shape.kind = engine::ShapeKind::Ellipse;
  hub.shape.size = {d * 0.55f, d * 0.55f};
  hub.fill = w.hub;
  hub.outlinePixels = 2;
  r.Add(hub);
  // Two spokes, so a turning wheel is seen to turn.
  for (float angle : {0.0f, 90.0f}) {
    engine::ShapeLayer spoke;
    spoke.shape.kind = engine::ShapeKind::RoundedBox;
    spoke.shape.size = {d * 0.5f, d * 0.08f};
    spoke.shape.rotation = angle;
    spoke.shape.radius = 0;
    spoke.fill = engine::Darker(w.hub, 0.4f);
    r.Add(spoke);
  }
  return engine::Sprite::Create(r.Resolution(120).Named("wheel"));
}

// Starts silent and loops once played, with SmokeSteamManager holding it as parS. World space
// leaves the puffs where they were made as the vehicle drives off. At 28 a second and lives of up
// to 0.9 s, about 25 puffs are alive at once.
engine::ParticleSystem* AddSmoke(GameObject& at) {
  auto* ps = at.AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = true;
  ps->duration = 1;
  ps->rateOverTime = 28;
  ps->startLifetime = {0.5f, 0.9f};
  ps->startSpeed = {0.4f, 1.4f};
  ps->startSize = {0.16f, 0.32f};
  ps->direction = 160;
  ps->spreadAngle = 50;
  ps->shapeRadius = 0.05f;
  ps->drag = 1.8f;
  ps->gravity = {0, 0.6f};
  ps->simulationSpace = engine::SimulationSpace::World;
  ps->startColorChoices = {Color::Hex(0xC9C4BC), Color::Hex(0xA8A39C), Color::Hex(0xDDD8D0)};
  ps->sizeOverLifetime = engine::FloatCurve::Between(0.7f, 2.2f);
  ps->colorOverLifetime = engine::ColorGradient::Between(Color::White().WithAlpha(0.8f), Color::White().WithAlpha(0));
  ps->setSortingOrder(95);
  return ps;
}

}  // namespace

// Reads one vehicle and checks it as it goes, so that Build can use the values without testing
// them again.
VehicleDef VehicleDef::Load(const engine::DataNode& n) {
  VehicleDef v;
  v.name = n.String("name");
  v.price = Economy::Get().VehiclePrice(v.name);  // prices are kept with the rest of the economy
  v.speedMotor = n.Float("speedMotor");
  if (v.speedMotor <= 0) n.Fail("speedMotor", "a positive speed in degrees per second");
  if (n.Has("isChair")) v.isChair = n.Bool("isChair");
  v.breakForceARM = n.Float("breakForceARM");
  // Here 0 stands for "not given" and passes the check below; VehicleCatalogueDef::Data later puts
  // the catalogue's common value in its place. The same goes for gripPull and crashThrow.
  if (n.Has("seatPull")) v.seatPull = n.Float("seatPull");
  if (n.Has("gripPull")) v.gripPull = n.Float("gripPull");
  if (v.seatPull < 0 || v.gripPull < 0) n.Fail("seatPull", "pull limits above 0");
  if (n.Has("crashThrow")) v.crashThrow = n.Float("crashThrow");
  if (v.crashThrow < 0) n.Fail("crashThrow", "a positive number of times the eject push");
  if (n.Has("grip")) v.grip = n.Float("grip");
  if (n.Has("inertia")) v.inertia = n.Float("inertia");
  if (v.grip <= 0) n.Fail("grip", "a positive friction");
  if (v.inertia < 0) n.Fail("inertia", "0 (from the shapes) or a positive inertia");
  v.body = LoadPiece(n.Child("body"), false);
  if (n.Has("parts"))
    for (const engine::DataNode& p : n.Array("parts")) v.parts.push_back(LoadPiece(p, true));
  for (const engine::DataNode& w : n.Array("wheels")) {
    VehicleWheelDef d;
    d.at = w.GetVec2("at");
    d.radius = w.Float("radius");
    if (d.radius <= 0) w.Fail("radius", "a positive radius");
    d.mass = w.Float("mass");
    if (d.mass <= 0) w.Fail("mass", "a positive mass");
    d.breakForce = w.Float("breakForce");
    d.driven = w.Bool("driven");
    if (w.Has("frequency")) d.frequency = w.Float("frequency");
    if (w.Has("damping")) d.damping = w.Float("damping");
    d.tire = w.GetColor("tire");
    d.hub = w.GetColor("hub");
    if (w.Has("order")) d.order = w.Int("order");
    v.wheels.push_back(d);
  }
  // Only driven wheels are handed to VehiclesMovement as motor joints, so a vehicle without one
  // would have nothing to drive it.
  bool driven = false;
  for (const auto& w : v.wheels) driven = driven || w.driven;
  if (!driven) n.Fail("wheels", "at least one driven wheel");
  std::tie(v.seatFrom, v.seatTo) = Segment(n, "seat");
  std::tie(v.ejectFrom, v.ejectTo) = Segment(n, "eject");
  if (n.Has("shopcartContact")) v.shopcartContact = n.String("shopcartContact");
  // Build starts with the body as the contact and switches when a part's name matches. A misspelt
  // name would quietly leave the body in place, so it is caught here.
  bool known = v.shopcartContact == "body";
  for (const auto& p : v.parts) known = known || p.name == v.shopcartContact;
  if (!known) n.Fail("shopcartContact", "\"body\" or the name of one of the parts");
  for (const engine::DataNode& p : n.Array("poses")) {
    RiderPoseDef r;
    r.hip = p.GetVec2("hip");
    r.rootAngle = p.Float("rootAngle");
    engine::DataNode angles = p.Child("angles");
    for (const std::string& key : angles.Keys()) r.angles[key] = angles.Float(key);
    r.holds = p.Strings("holds");
    v.poses.push_back(std::move(r));
  }
  if (v.poses.size() < 2) n.Fail("poses", "at least two seated poses");
  return v;
}

const VehicleCatalogueDef& VehicleCatalogueDef::Data() {
  // Loaded on first use and kept until the program ends. Register's callbacks hold references into
  // this vector, so it must never be rebuilt or resized.
  static const VehicleCatalogueDef data = [] {
    using engine::DataFile;
    engine::DataNode root = DataFile::Load(DataFile::ContentPath("vehicles/vehicles.json"));
    VehicleCatalogueDef d;
    for (const engine::DataNode& v : root.Array("vehicles")) d.vehicles.push_back(VehicleDef::Load(v));
    // Checked before the names, because the loop below indexes kNames by the file's position and
    // would run past its end if the file had too many.
    if (d.vehicles.size() != VehiclesManager::kVehicleCount)
      root.Fail("vehicles", "the eleven vehicles of the catalogue");
    // Position in the file is the vehicle's index for VehiclesManager and for the spawn lists, so
    // the right names in another order are refused too.
    for (size_t i = 0; i < d.vehicles.size(); ++i)
      if (d.vehicles[i].name != VehiclesManager::kNames[i])
        root.Fail("vehicles", "vehicle " + std::to_string(i) + " named \"" + std::string(VehiclesManager::kNames[i]) +
                                  "\" (the catalogue order)");
    d.spawnFromBackEdge = root.Float("spawnFromBackEdge");
    if (d.spawnFromBackEdge < 0) root.Fail("spawnFromBackEdge", "a distance of 0 or more");
    d.seatPull = root.Float("seatPull");
    d.gripPull = root.Float("gripPull");
    // Unlike in a single vehicle, 0 is refused here, since there is no further value to fall back
    // on. Written as "not above 0", the test also turns away NaN.
    if (!(d.seatPull > 0 && d.gripPull > 0)) root.Fail("seatPull", "pull limits above 0 (seatPull, gripPull)");
    d.crashThrow = root.Float("crashThrow");
    if (!(d.crashThrow > 0)) root.Fail("crashThrow", "a positive number of times the eject push");
    // Fills the gaps left by the vehicles: one with seatPull 0 takes the common value, one with
    // its own keeps it.
    for (VehicleDef& v : d.vehicles) {
      if (v.seatPull == 0) v.seatPull = d.seatPull;
      if (v.gripPull == 0) v.gripPull = d.gripPull;
      if (v.crashThrow == 0) v.crashThrow = d.crashThrow;
    }
    return d;
  }();
  return data;
}

// Register and Build both get the name from here, so the spawner's names can't drift from the
// registered ones.
std::string VehicleBuilder::RiderTemplateName(const std::string& vehicle, int pose) {
  return "Rider " + vehicle + " " + std::to_string(pose);
}

// The rider callbacks keep a reference to the dummy and don't copy it, so the caller's DummyDef
// must live as long as the templates are used.
void VehicleBuilder::Register(engine::Engine& engine, const DummyDef& dummy) {
  const VehicleCatalogueDef& data = VehicleCatalogueDef::Data();
  for (const VehicleDef& v : data.vehicles) {
    engine.RegisterTemplate(TemplateName(v.name), [&v](GameObject& root) { Build(root, v); });
    // The pose number is captured by value, as the loop variable is gone by the time a callback
    // runs.
    for (int i = 0; i < static_cast<int>(v.poses.size()); ++i)
      engine.RegisterTemplate(RiderTemplateName(v.name, i),
                              [&dummy, &v, i](GameObject& root) { BuildRider(root, dummy, v, i); });
  }
  engine.RegisterScene(kGalleryScene, [](engine::Scene&) { BuildGallery(); });
}

void VehicleBuilder::BuildGallery() {
  // Every vehicle parked with its first rider, in catalogue order, on two long floors.
  const VehicleCatalogueDef& data = VehicleCatalogueDef::Data();
  engine::Physics2D::setGravity({0, -9.81f});
  const int ground = VehicleLayers::Ground();
  // Heights of the floors' top faces: each floor is 0.5 thick and its centre is set 0.25 lower.
  const float floors[3] = {3.4f, -0.1f, -3.6f};
  for (float y : floors) {
    GameObject* floor = GameObject::Create("floor");
    floor->setLayer(ground);
    floor->setTag("PLATFORM");
    floor->transform().setPosition({10, y - 0.25f});
    floor->AddComponent<engine::BoxCollider2D>()->setSize({40, 0.5f});
    floor->AddComponent<engine::SpriteRenderer>(
        engine::Sprite::Create(engine::SpriteRecipe::Box({40, 0.5f}, Color::Hex(0x8D939B), 0.05f).Named("gallery floor")));
  }
  GameObject* cam = GameObject::Create("Main Camera");
  cam->transform().setPosition({5.6f, 0.9f, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = 5.3f;
  camera->backgroundColor = Color::Hex(0xDDEBF2);
  for (int i = 0; i < static_cast<int>(data.vehicles.size()); ++i) {
    // Four to a row, so index 10 stands in row 2 at x = 2 * 3.9 + 0.2 = 8. Three floors hold
    // twelve vehicles; more would index past the array.
    const int row = i / 4;
    const float x = static_cast<float>(i % 4) * 3.9f + 0.2f;
    GameObject* v = engine::Instantiate(TemplateName(data.vehicles[static_cast<size_t>(i)].name),
                                        Vec3(x, floors[row] + kSpawnClearance), 0);
    if (auto* move = v ? v->GetComponent<VehiclesMovement>() : nullptr) move->_Start();
  }
}

// Assembles a vehicle on the given root. The body comes first because the welds connect to it, and
// the layer is set last so that it covers the finished tree.
void VehicleBuilder::Build(GameObject& root, const VehicleDef& v) {
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->setMass(v.body.mass);
  body->setContinuous(true);
  AddShapes(root, v.body.shapes, {}, 0.5f);
  // Set once the colliders are on; 0 leaves the inertia that follows from the shapes.
  if (v.inertia > 0) body->setInertia(v.inertia);
  auto* move = root.AddComponent<VehiclesMovement>();
  move->rg2d = body;
  move->speedMotor = v.speedMotor;
  move->isChair = v.isChair;
  move->crashThrow = v.crashThrow;
  move->ShopcartContact = body;

  for (const VehiclePieceDef& p : v.parts) {
    // The part's object stays at the root's origin and its shapes carry the offset. That is why
    // the weld's anchor is the first shape's centre: at the origin it could lie far from the part
    // itself.
    GameObject* go = GameObject::Create(p.name, &root);
    auto* partBody = go->AddComponent<engine::Rigidbody2D>();
    partBody->setMass(p.mass);
    AddShapes(*go, p.shapes, {}, 0.5f);
    auto* weld = go->AddComponent<engine::FixedJoint2D>();
    weld->setConnectedBody(body);
    weld->setAnchor(p.shapes.front().center);
    weld->setBreakForce(p.breakForce);
    auto* part = go->AddComponent<WheelScript>();
    part->fixedJoint = weld;
    // Parts and wheels share this list; isWheel and the joint that is set, fixedJoint or
    // wheelJoint, tell them apart.
    move->wheelScripts.emplace_back(part);
    if (p.name == v.shopcartContact) move->ShopcartContact = partBody;
  }

  int n = 0;
  for (const VehicleWheelDef& w : v.wheels) {
    const std::string name = "wheel " + std::to_string(n++);
    GameObject* go = GameObject::Create(name, &root);
    go->transform().setLocalPosition(Vec3(w.at));
    auto* wheelBody = go->AddComponent<engine::Rigidbody2D>();
    wheelBody->setMass(w.mass);
    wheelBody->setAngularDrag(0.2f);
    auto* tire = go->AddComponent<engine::CircleCollider2D>();
    tire->setRadius(w.radius);
    tire->setFriction(v.grip);
    tire->setBounciness(0.1f);
    go->AddComponent<engine::SpriteRenderer>(TireSprite(w), w.order);
    // Opposite to the welds, this joint sits on the root and connects to the wheel, so its anchor
    // is in the body's coordinates and equals the wheel's own position.
    auto* joint = root.AddComponent<engine::WheelJoint2D>();
    joint->setConnectedBody(wheelBody);
    joint->setAnchor(w.at);
    joint->setSuspension(w.frequency, w.damping);
    joint->setBreakForce(w.breakForce);
    auto* part = go->AddComponent<WheelScript>();
    part->isWheel = true;
    part->wheelJoint = joint;
    move->wheelScripts.emplace_back(part);
    // Wheels that aren't driven are done here: they roll freely, with no motor entry and no smoke.
    if (!w.driven) continue;
    move->wheelJonit2D.emplace_back(joint);
    auto* smoke = go->AddComponent<SmokeSteamManager>();
    smoke->wheel2D = joint;
    // A child of the root and not of the wheel, or it would circle round as the wheel turns. It
    // sits 0.08 above the tyre's lowest point: a wheel at height 0.3 with radius 0.3 puts it at
    // 0.08.
    smoke->transCheck = Point(root, (name + " probe").c_str(), {w.at.x, w.at.y - w.radius + 0.08f});
    GameObject* puff = Point(root, (name + " smoke").c_str(), {w.at.x - w.radius * 0.4f, w.at.y - w.radius * 0.75f});
    smoke->parS = AddSmoke(*puff);
  }

  move->from_ = Point(root, "seat from", v.seatFrom);
  move->_to = Point(root, "seat to", v.seatTo);
  move->directionEject = {Point(root, "eject from", v.ejectFrom), Point(root, "eject to", v.ejectTo)};

  GameObject* riders = GameObject::Create("Riders", &root);
  auto* spawner = riders->AddComponent<VehiclesCreatePlayer>();
  // The two lists are filled in step, so entry i of posSpawn is the seat for rider template i; add
  // to both or to neither.
  for (int i = 0; i < static_cast<int>(v.poses.size()); ++i) {
    spawner->_PlayerPref.emplace_back(RiderTemplateName(v.name, i));
    spawner->posSpawn.emplace_back(Point(*riders, "seat", v.poses[static_cast<size_t>(i)].hip));
  }
  move->_CreatePlayer = spawner;
  // Riders come later from templates of their own, so they don't get the vehicle layer from this
  // call.
  SetLayer(root, VehicleLayers::Vehicles());
}

// Builds the rider for one pose. Its hip position isn't used here, because Build has already made
// it the seat point at which the spawner places the rider.
void VehicleBuilder::BuildRider(GameObject& root, const DummyDef& dummy, const VehicleDef& v, int index) {
  const RiderPoseDef& r = v.poses[static_cast<size_t>(index)];
  PoseDef pose;
  pose.name = v.name + " seat " + std::to_string(index);
  pose.label = pose.name;
  pose.rootAngle = r.rootAngle;
  pose.standHeight = 0;
  pose.angles = r.angles;
  DummyBuilder::Build(root, dummy, pose);
  auto* move = root.GetComponent<PlayerMovement>();
  move->withVehicles = true;
  // Stays false for a pose with no holds, and the early return then leaves out the
  // RigidbodyContact, so flag and component go together.
  move->contactRg = !r.holds.empty();
  if (r.holds.empty()) return;
  auto* contact = root.AddComponent<RigidbodyContact>();
  contact->breakForceARM = v.breakForceARM;
  contact->seatPull = v.seatPull;
  contact->gripPull = v.gripPull;
  for (const std::string& hold : r.holds) {
    // The root part is the rider's object itself, not a child, so it is taken directly instead of
    // searched for.
    const bool isRoot = hold == dummy.root.name;
    GameObject* part = isRoot ? &root : root.FindChild(hold);
    const DummyPartDef* def = isRoot ? &dummy.root : dummy.Find(hold);
    // An unknown name costs only that one hold: it is logged and the others are still made.
    if (!part || !def) {
      engine::Debug::Log("Vehicle " + v.name + ": the rider has no part \"" + hold + "\" to hold on with");
      continue;
    }
    // For a capsule 0.1 wide and 0.4 long the anchor is at y = -0.2 + 0.05 = -0.15, the centre of
    // its lower round end. No connected body is set here.
    auto* joint = part->AddComponent<engine::FixedJoint2D>();
    // A limb holds with its far end (the hand), a foot with its sole.
    joint->setAnchor(def->shape == "capsule" ? Vec2{0, -def->size.y * 0.5f + def->size.x * 0.5f} : Vec2{});
    contact->fixedJointARM.emplace_back(joint);
  }
}

// Finds where vehicles stand. The map's own vehicleStart wins; otherwise it is a point on the
// block below the launch start, and failing that the launch start itself.
Vec2 VehicleBuilder::StartOn(const MapDef& map, Vec2 launchStart) {
  if (map.vehicleStart) return *map.vehicleStart;
  const MapBlock* under = nullptr;
  for (const MapBlock& b : map.blocks) {
    // The top is worked out as centre plus half the height, which holds only for blocks that
    // aren't rotated.
    if (b.rotation != 0) continue;
    const float top = b.pos.y + b.size.y * 0.5f;
    const bool spans = std::abs(launchStart.x - b.pos.x) <= b.size.x * 0.5f;
    // Keeps the highest top that isn't above the start, with 0.01 of tolerance. For a start at
    // height 2 and tops at 0, 1.5 and 3, the block at 1.5 is taken.
    if (spans && top <= launchStart.y + 0.01f && (!under || top > under->pos.y + under->size.y * 0.5f)) under = &b;
  }
  if (!under) {
    engine::Debug::Log("Vehicles: no level block under the launch start of \"" + map.name +
                       "\"; vehicles start there");
    return launchStart;
  }
  // The back is the block's left edge: centre 10 and width 20 put it at 0, and a spawnFromBackEdge
  // of 3 then gives x = 3.
  const float back = under->pos.x - under->size.x * 0.5f;
  return {back + VehicleCatalogueDef::Data().spawnFromBackEdge, under->pos.y + under->size.y * 0.5f};
}

// Makes one spawn point per vehicle at the same place, in catalogue order, so an index means the
// same vehicle in both lists. The point from StartOn becomes a local position, so the parent must
// sit unrotated at the map's origin.
VehiclesManager* VehicleBuilder::BuildCatalogue(GameObject& parent, const MapDef& map, Vec2 launchStart) {
  const VehicleCatalogueDef& data = VehicleCatalogueDef::Data();
  const Vec2 ground = StartOn(map, launchStart);
  GameObject* go = GameObject::Create("Vehicles", &parent);
  auto* spawner = go->AddComponent<VehiclesCreatePlayer>();
  for (const VehicleDef& v : data.vehicles) {
    spawner->_PlayerPref.emplace_back(TemplateName(v.name));
    spawner->posSpawn.emplace_back(Point(*go, ("Spawn " + v.name).c_str(), ground + Vec2{0, kSpawnClearance}));
  }
  auto* manager = go->AddComponent<VehiclesManager>();
  manager->vehicles_ = spawner;
  return manager;
}

// Draws the whole vehicle as one sprite without creating game objects. Layers and bounds are
// gathered first, since centring and scale depend on the final extent.
engine::SpriteRef VehicleBuilder::Picture(const VehicleDef& v) {
  struct Piece {
    engine::ShapeLayer layer;
    int order;
  };
  std::vector<Piece> pieces;
  // The bounds start inside out, so the first shape replaces them whatever its position.
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  auto grow = [&](Vec2 c, Vec2 half) {
    lo = {std::min(lo.x, c.x - half.x), std::min(lo.y, c.y - half.y)};
    hi = {std::max(hi.x, c.x + half.x), std::max(hi.y, c.y + half.y)};
  };
  auto addShape = [&](const VehicleShapeDef& s) {
    engine::ShapeLayer l;
    l.shape.center = s.center;
    l.shape.rotation = s.rotation;
    l.fill = s.color;
    l.outlinePixels = 2;
    l.highlight = 0.15f;
    if (s.kind == "poly") {
      l.shape.kind = engine::ShapeKind::Polygon;
      l.shape.points = s.points;
      for (Vec2 p : s.points) grow(s.center + p.Rotated(s.rotation), {});
    } else {
      l.shape.kind = s.kind == "box" ? engine::ShapeKind::RoundedBox
                     : s.kind == "circle" ? engine::ShapeKind::Ellipse
                                          : engine::ShapeKind::Capsule;
      l.shape.size = s.size;
      l.shape.radius = s.corner;
      // A rotated shape is given its half diagonal in both directions, which covers it at whatever
      // angle: 3 x 4 counts as 2.5 each way. That may leave some empty margin, but never cuts the
      // shape.
      const float r = 0.5f * std::sqrt(s.size.x * s.size.x + s.size.y * s.size.y);
      grow(s.center, s.rotation == 0 ? s.size * 0.5f : Vec2{r, r});
    }
    pieces.push_back({l, s.order});
  };
  for (const auto& s : v.body.shapes) addShape(s);
  for (const auto& p : v.parts)
    for (const auto& s : p.shapes) addShape(s);
  for (const auto& w : v.wheels) {
    // The values go by position, so they must follow VehicleShapeDef's field order.
    VehicleShapeDef tire{"circle", w.at, {w.radius * 2, w.radius * 2}, {}, 0, -1, w.tire, true, w.order};
    // The hub is 0.55 of the tyre's diameter, as in TireSprite, and one order higher so that it
    // isn't hidden by its own tyre.
    VehicleShapeDef hub{"circle", w.at, {w.radius * 1.1f, w.radius * 1.1f}, {}, 0, -1, w.hub, true, w.order + 1};
    addShape(tire);
    addShape(hub);
  }
  // Stable, so shapes of equal order keep the sequence they were added in: body, parts, then
  // wheels.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.order < b.order; });
  const Vec2 mid = (lo + hi) * 0.5f;
  engine::SpriteRecipe r;
  // The extra 0.1 leaves 0.05 on each side, so outlines at the edge aren't cut off.
  r.size = (hi - lo) + Vec2{0.1f, 0.1f};
  // Fits the longer side into 220 pixels without going above 120 per unit: a 4 x 2 vehicle gets 55
  // and comes out 220 x 110, while one 1 unit long stays at 120.
  r.pixelsPerUnit = std::min(120.0f, 220.0f / std::max(r.size.x, r.size.y));
  for (auto& p : pieces) {
    // Moves the middle of the bounds to the sprite's centre, since the vehicle's own origin may
    // lie elsewhere.
    p.layer.shape.center = p.layer.shape.center - mid;
    r.layers.push_back(p.layer);
  }
  return engine::Sprite::Create(r.Named("shop picture " + v.name));
}

}  // namespace game
