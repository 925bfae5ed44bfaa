/*
 * Fills MenuData from the intro section of menu.json; the static local in Get runs Load once, even
 * if several threads make the first call together.
 */
#include "content/MenuData.h"

#include "platform/data/DataNode.h"

namespace game {
namespace {
MenuData Load() {
  engine::DataNode root = engine::DataFile::Load(engine::DataFile::ContentPath("menu.json"));
  MenuData d;
  engine::DataNode intro = root.Child("intro");
  d.intro.vehicle = intro.String("vehicle");
  // A name that is present but blank is refused too, since it later picks the vehicle's template.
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
