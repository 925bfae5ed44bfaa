/*
 * Turns a map's data node into a MapDef, then turns that MapDef into game objects under a root.
 * The checks on sizes, tags and masses sit in MapDef::Load, which reports through Fail; Build uses
 * the values without testing them again. Stairs become ordinary blocks while loading, so nothing
 * after that knows about them. Build creates blocks, slabs, areas, pads and loose bodies, while
 * sky, backdrop, bounds and launch markers just stay in the MapDef for other code to read.
 */
#include "content/MapBuilder.h"

#include <algorithm>
#include <memory>

#include "content/ContentArt.h"
#include "content/MapArt.h"
#include "content/SlabRuns.h"
#include "hazards/AnimationPadding.h"
#include "hazards/AnimationPadding1.h"
#include "hazards/AnimationPadding2.h"
#include "hazards/AnimationPadding3.h"
#include "hazards/LooseBody.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/data/DataNode.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {
using engine::DataNode;
using engine::GameObject;
using engine::Vec2;

// The other pieces are offset from this order: slabs at -11, blocks at -10, loose bodies at -9,
// pad bases at -8 and pad faces at -7. Slabs thus sort below the blocks they meet, and pads above
// all of these.
constexpr int kBlockOrder = -10;

float OptFloat(const DataNode& n, const char* key, float fallback) { return n.Has(key) ? n.Float(key) : fallback; }
std::string OptString(const DataNode& n, const char* key, const char* fallback) {
  return n.Has(key) ? n.String(key) : std::string(fallback);
}

// Snow, ice and a worn road are slippery, so a dummy slides down a slope instead of lying on it.
float Friction(const std::string& material) {
  if (material == "ice") return 0.04f;
  if (material == "snow") return 0.1f;
  if (material == "asphalt") return 0.2f;
  return 0.7f;
}

int Layer(const char* name) {
  int l = engine::LayerMask::NameToLayer(name);
  return l < 0 ? 0 : l;
}

// The position is a world one even when the parent is a pad, so a caller with a local point has to
// convert it first.
void Trigger(GameObject& parent, const std::string& name, const std::string& tag, Vec2 pos, Vec2 size, float rot) {
  GameObject* area = GameObject::Create(name, &parent);
  area->setTag(tag);
  area->transform().setPosition(engine::Vec3(pos));
  area->transform().setRotation(rot);
  auto* box = area->AddComponent<engine::BoxCollider2D>();
  box->setSize(size);
  box->setTrigger(true);
}

// The pad's animation: the spring face shoots up when the dummy lands and settles back.
std::shared_ptr<engine::AnimatorController> PadController() {
  // Built on the first call and shared by the pads after that, so changing it through one pad
  // would change it for the others.
  static std::shared_ptr<engine::AnimatorController> controller = [] {
    using engine::AnimProperty;
    auto up = std::make_shared<engine::AnimationClip>("PaddingOn");
    // The path starts at the object with the Animator, which is the pad itself, so it has to match
    // the child names "top" and "face" given in BuildPad.
    up->AddTrack("top/face", AnimProperty::LocalPosition).Key(0, Vec2{0, 0}).Key(0.08f, Vec2{0, 0.3f}, engine::Ease::OutBack);
    up->AddTrack("top/face", AnimProperty::LocalScale).Key(0, Vec2{1, 1}).Key(0.08f, Vec2{0.9f, 1.5f});
    auto down = std::make_shared<engine::AnimationClip>("PaddingOff");
    // Starts from the pose the clip above ends in, 0.3 up and scaled 0.9 by 1.5, so the face does
    // not jump when Off follows On.
    down->AddTrack("top/face", AnimProperty::LocalPosition).Key(0, Vec2{0, 0.3f}).Key(0.25f, Vec2{0, 0}, engine::Ease::OutBounce);
    down->AddTrack("top/face", AnimProperty::LocalScale).Key(0, Vec2{0.9f, 1.5f}).Key(0.25f, Vec2{1, 1});
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "pad";
    c->AddState("Idle");
    c->AddState("On", up);
    c->AddState("Off", down);
    c->AddParameter("PaddingOn", engine::AnimParamType::Trigger);
    c->AddParameter("PaddingOff", engine::AnimParamType::Trigger);
    c->AddTransition(engine::AnimatorController::kAnyState, "On").WhenTrigger("PaddingOn");
    c->AddTransition(engine::AnimatorController::kAnyState, "Off").WhenTrigger("PaddingOff");
    return c;
  }();
  return controller;
}

PaddingRelay* AddRelay(GameObject& pad, const std::string& tag) {
  if (tag == "Padding") return pad.AddComponent<AnimationPadding>();
  if (tag == "Padding1") return pad.AddComponent<AnimationPadding1>();
  if (tag == "Padding2") return pad.AddComponent<AnimationPadding2>();
  // Takes Padding3 and also any unknown tag; only Load checks tags, so a MapDef filled in by code
  // can get here with another one.
  return pad.AddComponent<AnimationPadding3>();
}

// The pad's position is the middle of its underside. Upwards from there the base fills 0 to 0.3,
// the top 0.3 to 0.66 and the trigger area 0.6 to 1.4, so the area dips 0.06 into the top and
// leaves no gap above it. Changing one height means moving the parts above.
void BuildPad(GameObject& root, const MapPad& p) {
  GameObject* pad = GameObject::Create("Pad " + p.tag, &root);
  pad->transform().setPosition(engine::Vec3(p.pos));
  pad->transform().setRotation(p.rotation);

  GameObject* base = GameObject::Create("base", pad);
  base->setTag("PLATFORM");
  base->setLayer(Layer("GROUND"));
  base->transform().setLocalPosition({0, 0.15f, 0});
  base->AddComponent<engine::BoxCollider2D>()->setSize({p.width, 0.3f});
  base->AddComponent<engine::SpriteRenderer>(art::PadBase({p.width, 0.3f}), kBlockOrder + 2);

  GameObject* top = GameObject::Create("top", pad);
  top->setLayer(Layer("GROUND"));
  top->transform().setLocalPosition({0, 0.48f, 0});
  auto* surface = top->AddComponent<engine::BoxCollider2D>();
  surface->setSize({p.width - 0.1f, 0.36f});
  surface->setBounciness(p.bounciness);
  surface->setFriction(0.2f);
  // The picture sits on a child of its own, so the animation lifts and stretches only what is
  // seen; the collider on "top" keeps its shape and place.
  GameObject* face = GameObject::Create("face", top);
  face->AddComponent<engine::SpriteRenderer>(art::PadTop({p.width - 0.1f, 0.36f}, p.color), kBlockOrder + 3);

  // The pad's position and rotation have to be set before this, because TransformPoint uses them
  // to make the area lean with a tilted pad.
  Trigger(*pad, "area", p.tag, engine::Vec2(pad->transform().TransformPoint({0, 1.0f})), {p.width, 0.8f}, p.rotation);

  auto* animator = pad->AddComponent<engine::Animator>(PadController());
  AddRelay(*pad, p.tag)->PaddingAnimator = animator;
}

// Loose pieces are "PLATFORM" like the ground (arrows stick in them, hits raise dust) and on the
// "GROUND" layer, so a vehicle drives over them.
void BuildLoose(GameObject& root, const MapLooseBody& b, int ground) {
  GameObject* piece = GameObject::Create(b.barrel ? "barrel" : "box", &root);
  piece->setTag("PLATFORM");
  piece->setLayer(ground);
  piece->transform().setPosition(engine::Vec3(b.pos));
  piece->transform().setRotation(b.rotation);
  piece->AddComponent<engine::Rigidbody2D>()->setMass(b.mass);
  engine::Collider2D* shape = nullptr;
  if (b.barrel) {
    auto* circle = piece->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(b.size.x * 0.5f);
    shape = circle;
  } else {
    auto* box = piece->AddComponent<engine::BoxCollider2D>();
    box->setSize(b.size);
    shape = box;
  }
  shape->setFriction(0.6f);
  piece->AddComponent<LooseBody>();
  piece->AddComponent<engine::SpriteRenderer>(b.barrel ? mapart::Barrel(b.size.x, b.material)
                                                       : art::Block(b.size, b.material),
                                              kBlockOrder + 1);
}
}  // namespace

MapDef MapDef::Load(const DataNode& node) {
  MapDef m;
  m.name = node.String("name");
  DataNode sky = node.Child("sky");
  m.skyTop = sky.GetColor("top");
  m.skyBottom = sky.GetColor("bottom");
  m.cameraSize = node.Float("cameraSize");
  m.platformAreaHeight = OptFloat(node, "platformAreaHeight", m.platformAreaHeight);
  DataNode bounds = node.Child("bounds");
  m.bounds.left = bounds.Float("left");
  m.bounds.right = bounds.Float("right");
  m.bounds.bottom = bounds.Float("bottom");
  // Written as a negation so that a NaN bound fails as well as equal or swapped ones.
  if (!(m.bounds.left < m.bounds.right)) bounds.Fail("right", "a right bound past the left one");
  for (const DataNode& n : node.Array("backdrop")) {
    BackdropLayer l;
    l.kind = n.String("kind");
    l.color = n.GetColor("color");
    l.parallax = n.Float("parallax");
    l.y = n.Float("y");
    l.scale = OptFloat(n, "scale", 1);
    l.variant = static_cast<unsigned>(n.Has("variant") ? n.Int("variant") : 0);
    // The order of the list carries meaning: MapPictureArt takes the last layer as the nearest
    // one.
    m.backdrop.push_back(l);
  }
  for (const DataNode& n : node.Array("blocks")) {
    MapBlock b;
    b.pos = n.GetVec2("pos");
    b.size = n.GetVec2("size");
    b.rotation = OptFloat(n, "rot", 0);
    b.material = OptString(n, "material", "concrete");
    // A turned block gets no area unless the map asks for one, because Build lays the area level
    // at half the block's height above its centre, which only fits an unturned block.
    b.platformArea = n.Has("platformArea") ? n.Bool("platformArea") : b.rotation == 0;
    b.runOutFrom = OptFloat(n, "runOut", b.runOutFrom);
    if (b.size.x <= 0 || b.size.y <= 0) n.Fail("size", "a positive width and height");
    m.blocks.push_back(b);
  }
  if (node.Has("stairs"))
    for (const DataNode& n : node.Array("stairs")) {
      // Steps going down from the top outer corner of the first one (to the right, or to the
      // left with "direction": "left"), each standing on the same floor.
      Vec2 top = n.GetVec2("top");
      Vec2 step = n.GetVec2("step");
      int count = n.Int("count");
      float floor = n.Float("floor");
      std::string material = OptString(n, "material", "concrete");
      const std::string direction = OptString(n, "direction", "right");
      if (direction != "right" && direction != "left") n.Fail("direction", "\"right\" or \"left\"");
      const float sign = direction == "left" ? -1.0f : 1.0f;
      // With top (10, 5), step (1, 0.5), count 3 and floor 0, the blocks are 5, 4.5 and 4 high
      // with centres at x 10.5, 11.5 and 12.5; going left the centres are at 9.5, 8.5 and 7.5. A
      // count of zero or less adds nothing. Each block keeps MapBlock's defaults, so it is level
      // and gets its own ground area.
      for (int i = 0; i < count; ++i) {
        float stepTop = top.y - step.y * static_cast<float>(i);
        // A step at or under the floor would have no height or a negative one, and the size check
        // on plain blocks does not see steps.
        if (stepTop <= floor) n.Fail("floor", "a floor below the last step");
        MapBlock b;
        b.size = {step.x, stepTop - floor};
        b.pos = {top.x + sign * step.x * (static_cast<float>(i) + 0.5f), floor + b.size.y / 2};
        b.material = material;
        m.blocks.push_back(b);
      }
    }
  if (node.Has("slabs"))
    for (const DataNode& n : node.Array("slabs")) {
      MapSlab s;
      s.material = OptString(n, "material", "wood");
      // A flat list of corners: [x0, y0, x1, y1, ...].
      std::vector<float> xy = n.Floats("points");
      // The loop below reads xy[i + 1], which would run past the end on an odd count.
      if (xy.size() % 2 != 0 || xy.size() < 6) n.Fail("points", "at least three [x, y] corners as a flat list");
      for (size_t i = 0; i < xy.size(); i += 2) s.points.push_back({xy[i], xy[i + 1]});
      m.slabs.push_back(std::move(s));
    }
  if (node.Has("areas"))
    for (const DataNode& n : node.Array("areas")) {
      MapArea a;
      a.tag = n.String("tag");
      if (a.tag != "PLATFORM" && a.tag != "CheckEnd") n.Fail("tag", "\"PLATFORM\" or \"CheckEnd\"");
      a.pos = n.GetVec2("pos");
      a.size = n.GetVec2("size");
      a.rotation = OptFloat(n, "rot", 0);
      if (a.size.x < 0.3f || a.size.y < 0.3f) n.Fail("size", "an area at least 0.3 thick");
      m.areas.push_back(a);
    }
  if (node.Has("pads"))
    for (const DataNode& n : node.Array("pads")) {
      MapPad p;
      p.tag = n.String("tag");
      if (p.tag != "Padding" && p.tag != "Padding1" && p.tag != "Padding2" && p.tag != "Padding3")
        n.Fail("tag", "one of \"Padding\", \"Padding1\", \"Padding2\", \"Padding3\"");
      for (const MapPad& other : m.pads)
        if (other.tag == p.tag) n.Fail("tag", "one pad of each kind per map");
      p.pos = n.GetVec2("pos");
      p.width = n.Float("width");
      p.rotation = OptFloat(n, "rot", 0);
      p.bounciness = n.Float("bounciness");
      p.color = n.GetColor("color");
      m.pads.push_back(p);
    }
  if (node.Has("loose"))
    for (const DataNode& n : node.Array("loose")) {
      MapLooseBody b;
      const std::string shape = n.String("shape");
      if (shape != "box" && shape != "barrel") n.Fail("shape", "\"box\" or \"barrel\"");
      b.barrel = shape == "barrel";
      b.pos = n.GetVec2("pos");
      if (b.barrel) {
        const float d = n.Float("diameter");
        b.size = {d, d};
      } else {
        b.size = n.GetVec2("size");
      }
      if (b.size.x < 0.2f || b.size.y < 0.2f) n.Fail(b.barrel ? "diameter" : "size", "at least 0.2 across");
      b.rotation = OptFloat(n, "rot", 0);
      b.mass = n.Float("mass");
      if (b.mass <= 0) n.Fail("mass", "a mass above 0");
      b.material = OptString(n, "material", b.barrel ? "metal" : "wood");
      m.loose.push_back(b);
    }
  if (node.Has("far")) {
    DataNode n = node.Child("far");
    BackdropFarBody f;
    f.kind = n.String("kind");
    f.color = n.GetColor("color");
    f.at = n.GetVec2("at");
    f.diameter = n.Float("diameter");
    f.smoother = OptFloat(n, "smoother", f.smoother);
    if (f.diameter <= 0) n.Fail("diameter", "a size above 0");
    m.farBody = f;
  }
  m.vehicleStart = node.GetVec2("vehicleStart");
  DataNode launch = node.Child("launch");
  for (const std::string& pose : launch.Keys()) {
    DataNode n = launch.Child(pose);
    LaunchMarkerDef d;
    d.start = n.GetVec2("start");
    d.push = n.GetVec2("push");
    d.aim = n.GetVec2("aim");
    d.power = n.Float("power");
    // Tests the length, so anything shorter than 0.001 fails along with (0, 0). The vector is
    // stored as read, not scaled to unit length.
    if (d.aim.magnitude() < 1e-3f) n.Fail("aim", "a direction that is not zero");
    m.launch[pose] = d;
  }
  return m;
}

const LaunchMarkerDef& MapDef::MarkerFor(const std::string& pose) const {
  // An unknown pose gets this shared marker with zero power and zero aim. It is static because the
  // method returns a reference; a reference to a found marker lasts only as long as the MapDef.
  static const LaunchMarkerDef none{};
  auto it = launch.find(pose);
  return it == launch.end() ? none : it->second;
}

void MapBuilder::Build(GameObject& root, const MapDef& map) {
  const int ground = Layer("GROUND");
  int index = 0;
  for (const MapBlock& b : map.blocks) {
    GameObject* block = GameObject::Create("block " + std::to_string(index++), &root);
    block->setTag("PLATFORM");
    block->setLayer(ground);
    block->transform().setPosition(engine::Vec3(b.pos));
    block->transform().setRotation(b.rotation);
    auto* box = block->AddComponent<engine::BoxCollider2D>();
    box->setSize(b.size);
    box->setFriction(Friction(b.material));
    block->AddComponent<engine::SpriteRenderer>(art::Block(b.size, b.material), kBlockOrder);
    if (b.platformArea) {
      const float h = map.platformAreaHeight;
      // For a block centred at y 2 and 1 high, with h 1.3, the top is at 2.5 and the area is
      // centred at 3.15, so it spans 2.5 to 3.8. It hangs under the root, not under the block.
      Trigger(root, "PLATFORM area", "PLATFORM", {b.pos.x, b.pos.y + b.size.y / 2 + h / 2}, {b.size.x, h}, 0);
    }
  }
  for (const SlabRun& run : SlabRuns::Join(map.slabs)) {
    // Joined slabs are painted as one run but stay separate objects with their own colliders. The
    // boxes, the pictures and run.pieces are matched by index, so they have to keep the same
    // order.
    std::vector<std::pair<Vec2, Vec2>> boxes;
    for (size_t piece : run.pieces) {
      const std::vector<Vec2>& points = map.slabs[piece].points;
      Vec2 lo = points[0], hi = points[0];
      for (Vec2 p : points) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      boxes.emplace_back(lo, hi);
    }
    const std::vector<engine::SpriteRef> pictures = art::SlabRunPieces(run.outline, boxes, run.material);
    for (size_t k = 0; k < run.pieces.size(); ++k) {
      const MapSlab& s = map.slabs[run.pieces[k]];
      // The middle of the bounding box, which is also the box handed to the picture code, so
      // collider and picture share one origin. Corners (0, 0), (4, 0) and (4, 1) give the centre
      // (2, 0.5) and local corners (-2, -0.5), (2, -0.5) and (2, 0.5).
      const Vec2 center = (boxes[k].first + boxes[k].second) * 0.5f;
      std::vector<Vec2> local;
      for (Vec2 p : s.points) local.push_back(p - center);
      GameObject* slab = GameObject::Create("slab " + std::to_string(index++), &root);
      slab->setTag("PLATFORM");
      slab->setLayer(ground);
      slab->transform().setPosition(engine::Vec3(center));
      auto* poly = slab->AddComponent<engine::PolygonCollider2D>();
      poly->setPoints(local);
      poly->setFriction(Friction(s.material));
      slab->AddComponent<engine::SpriteRenderer>(pictures[k], kBlockOrder - 1);
    }
  }
  for (const MapArea& a : map.areas) Trigger(root, a.tag + " area", a.tag, a.pos, a.size, a.rotation);
  for (const MapPad& p : map.pads) BuildPad(root, p);
  for (const MapLooseBody& b : map.loose) BuildLoose(root, b, ground);
}

}  // namespace game
