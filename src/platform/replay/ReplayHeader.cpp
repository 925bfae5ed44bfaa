#include "platform/replay/ReplayHeader.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {
using nlohmann::json;

// 64-bit values go as hexadecimal text: JSON readers elsewhere keep only 53 bits of a number.
std::string Hex(uint64_t v) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}
uint64_t FromHex(const json& j) { return std::stoull(j.get<std::string>(), nullptr, 16); }
}  // namespace

std::string ReplayHeader::ToJson() const {
  json j;
  j["build"] = build;
  j["scene"] = scene;
  j["realClock"] = realClock;
  j["random"] = {Hex(random.s[0]), Hex(random.s[1]), Hex(random.s[2]), Hex(random.s[3])};
  j["time"] = {{"time", time.time},
               {"unscaledTime", time.unscaledTime},
               {"fixedTime", time.fixedTime},
               {"deltaTime", time.deltaTime},
               {"unscaledDeltaTime", time.unscaledDeltaTime},
               {"timeScale", time.timeScale},
               {"fixedDeltaTime", time.fixedDeltaTime},
               {"maximumDeltaTime", time.maximumDeltaTime},
               {"maxStepsPerFrame", time.maxStepsPerFrame},
               {"fixedAccumulator", time.fixedAccumulator},
               {"frameCount", time.frameCount},
               {"fixedStepCount", time.fixedStepCount}};
  j["pointer"] = {pointer.x, pointer.y, pointerHeld};
  j["screen"] = {screenWidth, screenHeight};
  json s = json::array();
  for (const ReplaySetting& v : settings)
    s.push_back(v.isInt ? json{v.key, v.integer} : json{v.key, v.text});
  j["settings"] = s;
  j["info"] = info;
  j["frames"] = frames;
  j["gameStartFrame"] = gameStartFrame;
  j["gameSeconds"] = gameSeconds;
  j["result"] = result;
  json c = json::array();
  for (const ReplayCheckpoint& p : checkpoints) c.push_back({p.frame, p.second, Hex(p.hash)});
  j["checkpoints"] = c;
  return j.dump();
}

bool ReplayHeader::FromJson(const std::string& text, ReplayHeader& out, std::string& why) {
  try {
    json j = json::parse(text);
    ReplayHeader h;
    h.build = j.at("build").get<std::string>();
    h.scene = j.at("scene").get<std::string>();
    h.realClock = j.at("realClock").get<bool>();
    for (int i = 0; i < 4; ++i) h.random.s[i] = FromHex(j.at("random").at(i));
    const json& t = j.at("time");
    h.time.time = t.at("time").get<double>();
    h.time.unscaledTime = t.at("unscaledTime").get<double>();
    h.time.fixedTime = t.at("fixedTime").get<double>();
    h.time.deltaTime = t.at("deltaTime").get<float>();
    h.time.unscaledDeltaTime = t.at("unscaledDeltaTime").get<float>();
    h.time.timeScale = t.at("timeScale").get<float>();
    h.time.fixedDeltaTime = t.at("fixedDeltaTime").get<float>();
    h.time.maximumDeltaTime = t.at("maximumDeltaTime").get<float>();
    h.time.maxStepsPerFrame = t.at("maxStepsPerFrame").get<int>();
    h.time.fixedAccumulator = t.at("fixedAccumulator").get<double>();
    h.time.frameCount = t.at("frameCount").get<int64_t>();
    h.time.fixedStepCount = t.at("fixedStepCount").get<uint64_t>();
    h.pointer = {j.at("pointer").at(0).get<float>(), j.at("pointer").at(1).get<float>()};
    h.pointerHeld = j.at("pointer").at(2).get<bool>();
    h.screenWidth = j.at("screen").at(0).get<int>();
    h.screenHeight = j.at("screen").at(1).get<int>();
    for (const json& v : j.at("settings")) {
      ReplaySetting s;
      s.key = v.at(0).get<std::string>();
      s.isInt = v.at(1).is_number_integer();
      if (s.isInt)
        s.integer = v.at(1).get<long long>();
      else
        s.text = v.at(1).get<std::string>();
      h.settings.push_back(std::move(s));
    }
    h.info = j.at("info").get<std::map<std::string, std::string>>();
    h.frames = j.at("frames").get<int64_t>();
    h.gameStartFrame = j.at("gameStartFrame").get<int64_t>();
    h.gameSeconds = j.at("gameSeconds").get<double>();
    h.result = j.at("result").get<int64_t>();
    for (const json& p : j.at("checkpoints"))
      h.checkpoints.push_back({p.at(0).get<int64_t>(), p.at(1).get<int>(), FromHex(p.at(2))});
    if (h.frames < 0 || h.gameStartFrame < 0 || h.gameStartFrame > h.frames) {
      why = "its frame counts do not add up";
      return false;
    }
    out = std::move(h);
    return true;
  } catch (const std::exception& e) {
    why = std::string("its header is damaged (") + e.what() + ")";
    return false;
  }
}

}  // namespace engine
