/*
 * Loads the prices and mission ranges on the first Get and answers later lookups from that one
 * shared copy. Load copies the numbers out of the JSON node by node and reports the first value
 * that breaks a rule through Fail on the node that holds it, so the fault names its field. The
 * root node stays in the result because the two lookups can still find a price missing long after
 * loading.
 */
#include "content/Economy.h"

#include <cmath>

#include "platform/data/DataNode.h"
#include "vehicles/VehiclesManager.h"

namespace game {
namespace {
// Written as !(value >= 0) so that NaN is refused as well; the 1e9 cap keeps the cast inside int.
int Coins(const engine::DataNode& where, const std::string& field, float value) {
  if (!(value >= 0) || value > 1e9f || std::floor(value) != value) where.Fail(field, "a whole number of coins, 0 or more");
  return static_cast<int>(value);
}

// A [from, to) pair with from < to, the values whole and not negative.
void Range(const engine::DataNode& kind, const char* field, int& from, int& to) {
  const std::vector<float> v = kind.Floats(field);
  if (v.size() != 2) kind.Fail(field, "a pair [from, to)");
  from = Coins(kind, field, v[0]);
  to = Coins(kind, field, v[1]);
  // Equal ends are refused too: [5, 5) would leave no value to draw.
  if (from >= to) kind.Fail(field, "a pair [from, to) with from below to");
}

MissionRange LoadMission(const engine::DataNode& missions, const char* kind) {
  const engine::DataNode n = missions.Child(kind);
  MissionRange r;
  Range(n, "target", r.targetFrom, r.targetTo);
  Range(n, "reward", r.rewardFrom, r.rewardTo);
  // Only targets need to start at 1; a reward range may begin at 0.
  if (r.targetFrom < 1) n.Fail("target", "targets of 1 or more");
  return r;
}

Economy Load() {
  const engine::DataNode root = engine::DataFile::Load(engine::DataFile::ContentPath("economy.json"));
  Economy e;
  for (float price : root.Floats("maps")) e.mapPrices.push_back(Coins(root, "maps", price));
  if (e.mapPrices.empty() || e.mapPrices[0] != 0) root.Fail("maps", "a price list whose first map is free (0)");
  const engine::DataNode vehicles = root.Child("vehicles");
  for (std::string_view name : VehiclesManager::kNames) {
    const std::string key(name);
    if (!vehicles.Has(key)) vehicles.Fail(key, "the price of every catalogue vehicle");
    e.vehiclePrices[key] = vehicles.Int(key);
    if (e.vehiclePrices[key] < 0) vehicles.Fail(key, "a price of 0 coins or more");
  }
  // The loop has found every catalogue name by now, so a different count can only mean extra keys
  // in the file.
  if (vehicles.Keys().size() != e.vehiclePrices.size()) vehicles.Fail("", "prices for the catalogue's vehicles only");
  const engine::DataNode missions = root.Child("missions");
  e.missions.bones = LoadMission(missions, "bones");
  e.missions.flips = LoadMission(missions, "flips");
  e.missions.air = LoadMission(missions, "air");
  e.file = root;
  return e;
}
}  // namespace

const Economy& Economy::Get() {
  static const Economy economy = Load();
  return economy;
}

int Economy::MapPrice(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= mapPrices.size())
    file.Fail("maps", "a price for map " + std::to_string(index) + " of content/maps.json");
  return mapPrices[static_cast<size_t>(index)];
}

int Economy::VehiclePrice(const std::string& name) const {
  auto it = vehiclePrices.find(name);
  if (it == vehiclePrices.end())
    file.Fail("vehicles." + name, "a price");
  return it->second;
}

}  // namespace game
