#pragma once
// The crash-test dummy, read from content/dummy.json (its parts, masses, force ceilings and hinge
// limits) and content/poses.json (the launch stances), and built into a template root: the hip
// is the root body carrying PlayerMovement, every other part a child with its own body, a hinge
// to its parent part, a CollisionControl, a damage overlay and a broken-bone sprite.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class DataNode;
class GameObject;
}  // namespace engine

namespace game {

struct DummyPartDef {
  std::string name;
  std::string parent;  // the part its hinge joins ("hip" is the root)
  std::string sprite;  // picture kind (see art::DummyPart)
  std::string shape;   // collider: "box", "capsule", "circle"
  engine::Vec2 center{};  // standing, from the hip
  engine::Vec2 joint{};   // where the hinge sits, standing, from the hip
  engine::Vec2 size{};
  float mass = 1;
  float maxForce = 1000;
  std::array<float, 2> normal{0, 0};  // hinge limits on the ground
  std::array<float, 2> jump{0, 0};    // hinge limits in flight
  int order = 0;                      // drawing order among the parts
  bool hidden = false;                // the far side: drawn in the darker base colour
  bool hasNeck = false;               // the head's "spine" sprite
  engine::Vec2 neckCenter{}, neckSize{};
};

struct DummyDef {
  std::string layer = "Player";
  engine::Color normalColor, hiddenColor, overlayColor;
  DummyPartDef root;
  std::vector<DummyPartDef> parts;  // parents before children
  float friction = 0.6f, bounciness = 0.05f, linearDrag = 0, angularDrag = 0.05f;
  std::vector<std::string> decorations;

  static DummyDef Load(const engine::DataNode& node);
  float totalMass() const;
  const DummyPartDef* Find(const std::string& name) const;
};

struct PoseDef {
  std::string name;
  std::string label;  // shown under the pose arrows
  float rootAngle = 0;
  float standHeight = 1;  // the hip above the ground it stands on
  std::map<std::string, float> angles;  // joint bends away from standing, degrees

  float AngleOf(const std::string& part) const;
  static std::vector<PoseDef> LoadAll(const engine::DataNode& node);
};

// Where a part stands in a pose, in the hip's frame (the hip itself at the origin).
struct PartPlacement {
  const DummyPartDef* part;
  engine::Vec2 center{};
  float rotation = 0;  // degrees, relative to the hip
};

class DummyBuilder {
 public:
  // Every part's placement in the pose, the hip first, then the parts in their file order:
  // each hinge point moves with its parent part and the part turns about it by its pose bend.
  static std::vector<PartPlacement> Place(const DummyDef& dummy, const PoseDef& pose);
  // Template name of a pose's dummy: "Dummy standing".
  static std::string TemplateName(const PoseDef& pose);
  // Fills a template root with the dummy in the pose, its hip at the root's origin.
  static void Build(engine::GameObject& root, const DummyDef& dummy, const PoseDef& pose);
};

}  // namespace game
