// Content files as a modder or a damaged download may leave them: any document is either
// refused with one content error or loaded, and a map that loads is built into a world that
// steps. Documents are told apart by their top-level fields, so the game's own files are seeds.
#include <cstdint>
#include <string>
#include <string_view>

#include "content/DummyBuilder.h"
#include "content/HazardTemplates.h"
#include "content/MapBuilder.h"
#include "content/VehicleBuilder.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/DataNode.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

struct Refused {};

[[noreturn]] void Refuse(const std::string&) { throw Refused{}; }

// Every piece is drawn into a texture as the map is built, which under the sanitizers takes a
// second or more for a map of the game's own size: only small maps are built, so the fuzzer
// spends its time on many documents rather than on a few big pictures.
bool SmallEnough(const game::MapDef& map) {
  float area = 0;
  for (const game::MapBlock& b : map.blocks) area += b.size.x * b.size.y;
  return area <= 400 && map.slabs.size() + map.pads.size() + map.areas.size() <= 16;
}

void BuildAndStep(const game::MapDef& map, const game::HazardLayout& hazards) {
  if (!SmallEnough(map)) return;
  engine::Engine e;
  e.AddSystem<engine::PhysicsWorld>();
  game::HazardTemplates::Register(e);
  engine::GameObject* root = engine::GameObject::Create("Map");
  game::MapBuilder::Build(*root, map);
  game::HazardTemplates::Place(*root, hazards);
  e.RunFrames(3);
}

void Load(const engine::DataNode& doc) {
  if (doc.Has("blocks") || doc.Has("launch")) {
    const game::MapDef map = game::MapDef::Load(doc);
    const game::HazardLayout hazards = game::HazardLayout::Load(doc, game::HazardTemplates::Tuning());
    BuildAndStep(map, hazards);
  } else if (doc.Has("vehicles")) {
    for (const engine::DataNode& v : doc.Array("vehicles")) (void)game::VehicleDef::Load(v);
  } else if (doc.Has("parts")) {
    (void)game::DummyDef::Load(doc);
  } else if (doc.Has("poses")) {
    (void)game::PoseDef::LoadAll(doc);
  } else if (doc.Has("meteor")) {
    (void)game::HazardTuning::Load(doc);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = [] {
    engine::Debug::SetQuiet(true);
    engine::DataFile::SetFailureHandler(Refuse);
    return true;
  }();
  (void)once;
  try {
    Load(engine::DataFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json"));
  } catch (const Refused&) {
    // a content error, as the game would report it
  }
  return 0;
}
