#pragma once
// The eleven vehicles, read from content/vehicles/vehicles.json and built into templates: a main
// body carrying VehiclesMovement, wheels on sprung, motorised wheel joints, further parts on fixed
// joints, every one breakable; the seat line, the two eject points, smoke under the driven
// wheels, and a rider spawner whose templates are the dummy seated in each pose, holding on with
// fixed joints at its hands (or feet). Vehicle pieces are on "VEHICLES"; the rider on "Player".
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {
class DataNode;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

struct DummyDef;
struct MapDef;
class VehiclesManager;

struct VehicleShapeDef {
  std::string kind;  // "box", "circle", "capsule", "poly"
  engine::Vec2 center{}, size{};
  std::vector<engine::Vec2> points;  // poly: corners around center
  float rotation = 0;
  float corner = -1;
  engine::Color color;
  bool solid = true;  // also a collider of its piece
  int order = 100;    // drawing order (the dummy's far limbs are below 100, its near ones above 300)
};

struct VehiclePieceDef {
  std::string name;
  float mass = 1;
  float breakForce = engine::Mathf::Infinity;  // parts only: the fixed joint's limit
  std::vector<VehicleShapeDef> shapes;         // in the vehicle's frame
};

struct VehicleWheelDef {
  engine::Vec2 at{};
  float radius = 0.3f;
  float mass = 1;
  float breakForce = 4000;
  bool driven = true;
  float frequency = 5, damping = 0.7f;
  engine::Color tire, hub;
  int order = 410;
};

struct RiderPoseDef {
  engine::Vec2 hip{};  // in the vehicle's frame
  float rootAngle = 0;
  std::map<std::string, float> angles;  // bends away from standing, as in poses.json
  std::vector<std::string> holds;       // dummy parts fixed to the vehicle
};

struct VehicleDef {
  std::string name;
  int price = 0;
  float speedMotor = 600;
  bool isChair = false;
  float breakForceARM = 3000;
  // The most the holds pull the rider back or down towards the vehicle before they give way:
  // the hip's on its seat, the hands' and feet's grip. 0: the catalogue's.
  float seatPull = 0, gripPull = 0;
  float crashThrow = 0;  // times the eject push a crash throws the rider with; 0: the catalogue's
  float grip = 1.1f;     // tire friction: less grip, gentler starts (no wheelies)
  float inertia = 0;     // the main body's rotational inertia; 0: from its shapes
  VehiclePieceDef body;
  std::vector<VehiclePieceDef> parts;
  std::vector<VehicleWheelDef> wheels;
  engine::Vec2 seatFrom{}, seatTo{}, ejectFrom{}, ejectTo{};
  std::string shopcartContact = "body";  // "body" or a part's name
  std::vector<RiderPoseDef> poses;

  static VehicleDef Load(const engine::DataNode& node);
};

struct VehicleCatalogueDef {
  std::vector<VehicleDef> vehicles;  // in catalogue order
  // Vehicles start on the top the first pose's dummy stands on, this far in from its back edge,
  // so they have the whole top for their run.
  float spawnFromBackEdge = 1.7f;
  float seatPull = 0, gripPull = 0;  // the holds' pull limits of vehicles that set none
  float crashThrow = 1;  // the same for vehicles that set none

  // Loaded from content/vehicles/vehicles.json on first use and checked against the catalogue.
  static const VehicleCatalogueDef& Data();
};

class VehicleBuilder {
 public:
  // A scene with every vehicle parked, for looking at them.
  static constexpr const char* kGalleryScene = "Vehicles";

  static std::string TemplateName(const std::string& vehicle) { return "Vehicle " + vehicle; }
  static std::string RiderTemplateName(const std::string& vehicle, int pose);

  // The vehicle and rider templates of the whole catalogue.
  static void Register(engine::Engine& engine, const DummyDef& dummy);
  static void Build(engine::GameObject& root, const VehicleDef& v);
  static void BuildGallery();
  static void BuildRider(engine::GameObject& root, const DummyDef& dummy, const VehicleDef& v, int pose);
  // The scene's catalogue: one spawner entry and one spawn point per vehicle on this map.
  static VehiclesManager* BuildCatalogue(engine::GameObject& parent, const MapDef& map, engine::Vec2 launchStart);
  // Where the wheels touch the ground at the start: the map's vehicle start, or (a map built in
  // code without one) the block under the launch start.
  static engine::Vec2 StartOn(const MapDef& map, engine::Vec2 launchStart);
  // The shop's picture of a vehicle, painted from its own shapes and wheels.
  static engine::SpriteRef Picture(const VehicleDef& v);
};

}  // namespace game
