/*
 * Turns a replay's header into JSON text and back. ToJson and FromJson must agree on every key and
 * on the positions inside the arrays, which carry no names. The reading helpers throw on a bad
 * value, as the JSON library does on a missing key or a wrong type, and FromJson turns either into
 * a reason in one catch. It fills a local header and moves it out last, so a refused text leaves
 * `out` unchanged.
 */
#include "platform/replay/ReplayHeader.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {
using nlohmann::json;

// 64-bit values go as hexadecimal text: JSON readers elsewhere keep only 53 bits of a number.
std::string Hex(uint64_t v) {
  // Sixteen digits and the terminator fit; 255 comes out as 00000000000000ff.
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}
// Throws when the value is not text, does not start with a hexadecimal number or needs more than
// 64 bits.
uint64_t FromHex(const json& j) { return std::stoull(j.get<std::string>(), nullptr, 16); }

// Numbers from a file are checked before they are converted: a float too big for an int, or a
// whole number too big for its field, would otherwise be undefined behaviour, not an error.
[[noreturn]] void OutOfRange(const char* field) { throw std::out_of_range(std::string(field) + " is out of range"); }
// The unsigned case is asked first because is_number_integer is true for unsigned numbers too, and
// one above the int64_t maximum would not survive the signed path. in_range comes before the cast
// and the limits after it: 5000000000 read as a 32-bit int fails in_range and throws. Text and
// numbers with a fraction part, even 2.0, match neither case and throw as well.
template <class T>
T Whole(const json& j, const char* field, T lo = std::numeric_limits<T>::min(), T hi = std::numeric_limits<T>::max()) {
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (std::in_range<T>(u) && static_cast<T>(u) >= lo && static_cast<T>(u) <= hi) return static_cast<T>(u);
  } else if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    if (std::in_range<T>(v) && static_cast<T>(v) >= lo && static_cast<T>(v) <= hi) return static_cast<T>(v);
  }
  OutOfRange(field);
}
// Anything that is not a number becomes NaN, which fails both comparisons, so the negated test
// catches it together with values outside the limits.
double Real(const json& j, const char* field, double lo = -DBL_MAX, double hi = DBL_MAX) {
  const double v = j.is_number() ? j.get<double>() : NAN;
  if (!(v >= lo && v <= hi)) OutOfRange(field);  // NaN too
  return v;
}
// The limits are floats, so a double that passes lies within float's range and narrowing can only
// round it; 1e39 is above FLT_MAX and throws.
float Float(const json& j, const char* field, float lo = -FLT_MAX, float hi = FLT_MAX) {
  return static_cast<float>(Real(j, field, lo, hi));
}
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
  // Made an array from the start, so that no settings are written as [] and not as null.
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
  // Frame, second and hash by position, as FromJson reads them.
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
    // A list with fewer than four words throws at the missing one.
    for (int i = 0; i < 4; ++i) h.random.s[i] = FromHex(j.at("random").at(i));
    const json& t = j.at("time");
    h.time.time = Real(t.at("time"), "time");
    h.time.unscaledTime = Real(t.at("unscaledTime"), "unscaledTime");
    h.time.fixedTime = Real(t.at("fixedTime"), "fixedTime");
    h.time.deltaTime = Float(t.at("deltaTime"), "deltaTime");
    h.time.unscaledDeltaTime = Float(t.at("unscaledDeltaTime"), "unscaledDeltaTime");
    // Zero is let through, a negative scale is not.
    h.time.timeScale = Float(t.at("timeScale"), "timeScale", 0);
    // The clock steps physics by these (the step shrinks with slow motion, never below what
    // Time::setFixedDeltaTime allows): what no recording has would only stall a rerun.
    h.time.fixedDeltaTime = Float(t.at("fixedDeltaTime"), "fixedDeltaTime", 1e-5f, 1);
    h.time.maximumDeltaTime = Float(t.at("maximumDeltaTime"), "maximumDeltaTime", 0, 3600);
    h.time.maxStepsPerFrame = Whole<int>(t.at("maxStepsPerFrame"), "maxStepsPerFrame", 1, 1000);
    h.time.fixedAccumulator = Real(t.at("fixedAccumulator"), "fixedAccumulator");
    h.time.frameCount = Whole<int64_t>(t.at("frameCount"), "frameCount");
    h.time.fixedStepCount = Whole<uint64_t>(t.at("fixedStepCount"), "fixedStepCount");
    h.pointer = {Float(j.at("pointer").at(0), "pointer"), Float(j.at("pointer").at(1), "pointer")};
    h.pointerHeld = j.at("pointer").at(2).get<bool>();
    // Up to 16384 a side, zero included.
    h.screenWidth = Whole<int>(j.at("screen").at(0), "screen", 0, 1 << 14);
    h.screenHeight = Whole<int>(j.at("screen").at(1), "screen", 0, 1 << 14);
    for (const json& v : j.at("settings")) {
      ReplaySetting s;
      s.key = v.at(0).get<std::string>();
      // The value's JSON type alone tells the two kinds apart. A number with a fraction goes the
      // integer way too, and Whole then refuses it.
      s.isInt = v.at(1).is_number();
      if (s.isInt)
        s.integer = Whole<long long>(v.at(1), "a setting");  // as the store holds it
      else
        s.text = v.at(1).get<std::string>();
      h.settings.push_back(std::move(s));
    }
    h.info = j.at("info").get<std::map<std::string, std::string>>();
    h.frames = Whole<int64_t>(j.at("frames"), "frames");
    h.gameStartFrame = Whole<int64_t>(j.at("gameStartFrame"), "gameStartFrame");
    h.gameSeconds = Real(j.at("gameSeconds"), "gameSeconds");
    h.result = Whole<int64_t>(j.at("result"), "result");
    for (const json& p : j.at("checkpoints"))
      h.checkpoints.push_back({Whole<int64_t>(p.at(0), "a checkpoint's frame"), Whole<int>(p.at(1), "a checkpoint's second"),
                               FromHex(p.at(2))});
    // Whole's default range lets negative counts through, so they are caught here. A start equal
    // to the count passes: with 100 frames, 100 is accepted and 101 refused.
    if (h.frames < 0 || h.gameStartFrame < 0 || h.gameStartFrame > h.frames) {
      why = "its frame counts do not add up";
      return false;
    }
    out = std::move(h);
    return true;
  } catch (const std::exception& e) {
    // The exception's text names the field where a helper threw, as in "its header is damaged
    // (frames is out of range)".
    why = std::string("its header is damaged (") + e.what() + ")";
    return false;
  }
}

}  // namespace engine
