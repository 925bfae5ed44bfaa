#include "content/MenuData.h"

#include <set>

#include "content/Economy.h"
#include "platform/data/DataNode.h"

namespace game {
namespace {
MenuData Load() {
  engine::DataNode root = engine::DataFile::Load(engine::DataFile::ContentPath("menu.json"));
  MenuData d;
  std::set<std::string> names;
  for (const engine::DataNode& n : root.Array("maps")) {
    MenuMapDef m;
    m.name = n.String("name");
    if (m.name.empty() || !names.insert(m.name).second) n.Fail("name", "a name no other map has");
    m.price = Economy::Get().MapPrice(static_cast<int>(d.maps.size()));
    m.picture = n.String("picture");
    engine::DataNode sky = n.Child("sky");
    m.skyTop = sky.GetColor("top");
    m.skyBottom = sky.GetColor("bottom");
    d.maps.push_back(std::move(m));
  }
  if (d.maps.empty()) root.Fail("maps", "at least one map");
  engine::DataNode intro = root.Child("intro");
  d.intro.vehicle = intro.String("vehicle");
  if (d.intro.vehicle.empty()) intro.Fail("vehicle", "the name of a vehicle of the catalogue");
  d.intro.slowMotionDelay = intro.Float("slowMotionDelay");
  d.intro.shakeSeconds = intro.Float("shakeSeconds");
  d.intro.shakeMagnitude = intro.Float("shakeMagnitude");
  return d;
}
}  // namespace

const MenuData& MenuData::Get() {
  static const MenuData data = Load();
  return data;
}

}  // namespace game
