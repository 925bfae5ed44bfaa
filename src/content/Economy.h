#pragma once
// What things cost and what missions pay, read from content/economy.json: the price of every map
// (by its place in content/maps.json), of every vehicle of the catalogue (by name), and the
// ranges missions draw their targets and rewards from. Loaded once and checked.
#include <map>
#include <string>
#include <vector>

#include "platform/data/DataNode.h"
#include "scoring/MissionRanges.h"

namespace game {

struct Economy {
  std::vector<int> mapPrices;             // entry i: map i; map 0 is free
  std::map<std::string, int> vehiclePrices;  // by catalogue name
  MissionRanges missions;
  engine::DataNode file;  // the file, for naming it in a fault found later

  static const Economy& Get();  // content/economy.json, on first use

  // The price of map i; a map without a price is a content fault (stops with the file's name).
  int MapPrice(int index) const;
  // The price of a catalogue vehicle; a vehicle without a price is a content fault.
  int VehiclePrice(const std::string& name) const;
};

}  // namespace game
