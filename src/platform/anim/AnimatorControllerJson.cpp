// Reading an AnimatorController from JSON. The shape:
// {
//   "name": "panel", "unscaledTime": true, "defaultState": "Idle",
//   "parameters": [{"name": "On", "type": "bool", "default": false}, {"name": "show", "type": "trigger"}],
//   "clips": [{"name": "show", "loop": false, "length": 0.5,
//              "tracks": [{"path": "Frame", "property": "localScale",
//                          "keys": [{"t": 0, "value": [0, 0]}, {"t": 0.3, "value": [1, 1], "ease": "outBack"}]}],
//              "events": [{"t": 0.5, "operation": "disableAnim"}]}],
//   "states": [{"name": "Idle"}, {"name": "Show", "clip": "show", "speed": 1}],
//   "transitions": [{"from": "Idle", "to": "Show", "conditions": [{"trigger": "show"}]},
//                   {"from": "*", "to": "Off", "conditions": [{"bool": "On", "is": false}]},
//                   {"from": "Show", "to": "Shown", "onClipEnd": true}]
// }
// Optional fields: name, unscaledTime, defaultState, parameters, loop, length, path, ease,
// events, clip, speed, conditions, onClipEnd. Everything else is required.
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Debug.h"

namespace engine {
namespace {
using nlohmann::json;

// Collects the first fault; every reader returns false once one is found.
class Reader {
 public:
  // Copies the source name, so the caller's view need not outlive the reader.
  explicit Reader(std::string_view source) : source_(source) {}

  // Returns false so that a caller can report and leave in one statement; callers that return a
  // pointer add ", nullptr" after the call. Only the first fault reaches the log.
  bool Fail(const std::string& field, const std::string& expected) {
    if (ok_) Debug::Log(source_ + ": " + field + ": expected " + expected);
    ok_ = false;
    return false;
  }
  bool ok() const { return ok_; }

  // The pointer refers into the parsed document and is valid only while that document lives. The
  // value's type is left for the caller to check.
  const json* Required(const json& obj, const std::string& key, const std::string& field) {
    auto it = obj.find(key);
    if (it == obj.end()) {
      Fail(field + "." + key, "a value (it is missing)");
      return nullptr;
    }
    return &*it;
  }
  bool String(const json& obj, const std::string& key, const std::string& field, std::string& out,
              bool required = true) {
    // An absent optional field leaves out untouched, so callers put the default there first. The
    // test must come before obj[key], because indexing a const json with a missing key is
    // undefined. A field that is present with another type, null included, is a fault even when
    // optional.
    if (!obj.contains(key)) return required ? Fail(field + "." + key, "a string (it is missing)") : true;
    if (!obj[key].is_string()) return Fail(field + "." + key, "a string");
    out = obj[key].get<std::string>();
    return true;
  }
  bool Bool(const json& obj, const std::string& key, const std::string& field, bool& out) {
    // Absence is not a fault here; a caller that needs the field has to test for it, as
    // ReadTransition does for "is".
    if (!obj.contains(key)) return true;
    if (!obj[key].is_boolean()) return Fail(field + "." + key, "true or false");
    out = obj[key].get<bool>();
    return true;
  }
  bool Number(const json& obj, const std::string& key, const std::string& field, float& out,
              bool required) {
    if (!obj.contains(key)) return required ? Fail(field + "." + key, "a number (it is missing)") : true;
    // Whole numbers pass as well as fractions, so a time may be written as 0 or 0.3.
    if (!obj[key].is_number()) return Fail(field + "." + key, "a number");
    out = obj[key].get<float>();
    return true;
  }
  bool Array(const json& obj, const std::string& key, const std::string& field, const json*& out,
             bool required) {
    // Cleared first, so an absent optional array comes back as null; callers test the pointer
    // before looping.
    out = nullptr;
    if (!obj.contains(key)) return required ? Fail(field + "." + key, "an array (it is missing)") : true;
    if (!obj[key].is_array()) return Fail(field + "." + key, "an array");
    out = &obj[key];
    return true;
  }

 private:
  std::string source_;
  bool ok_ = true;
};

// Names must match exactly, including case. An unknown one gives nullopt, which ReadClip reports
// with the list of accepted names.
std::optional<AnimProperty> PropertyFromName(std::string_view n) {
  if (n == "localPosition") return AnimProperty::LocalPosition;
  if (n == "localScale") return AnimProperty::LocalScale;
  if (n == "rotation") return AnimProperty::Rotation;
  if (n == "color") return AnimProperty::Color;
  if (n == "alpha") return AnimProperty::Alpha;
  if (n == "active") return AnimProperty::Active;
  return std::nullopt;
}

bool ReadValue(Reader& r, const json& v, AnimProperty prop, const std::string& field, AnimValue& out) {
  int n = ChannelCount(prop);
  if (prop == AnimProperty::Active) {
    // Takes only true or false, although the value is stored as 1 or 0; a plain number is refused.
    if (!v.is_boolean()) return r.Fail(field, "true or false");
    out = AnimValue(v.get<bool>());
    return true;
  }
  if (n == 1) {
    if (!v.is_number()) return r.Fail(field, "a number");
    out = AnimValue(v.get<float>());
    return true;
  }
  bool isColor = prop == AnimProperty::Color;
  // A vector needs exactly two numbers, while a colour may leave out its alpha and have three.
  if (!v.is_array() || !(static_cast<int>(v.size()) == n || (isColor && v.size() == 3)))
    return r.Fail(field, isColor ? "an array [r, g, b] or [r, g, b, a] of numbers 0..1"
                                 : "an array [x, y] of numbers");
  // Filling with ones first makes a colour without alpha opaque: [1, 0.5, 0] becomes 1, 0.5, 0, 1.
  // The spare channels of a vector also hold 1, but vec2 and the Animator's writes use only the
  // first two.
  out = AnimValue(Color(1, 1, 1, 1));
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return r.Fail(field, "numbers only");
    out.v[i] = v[i].get<float>();
  }
  return true;
}

// Reads one clip and returns nullptr at the first fault. The field text grows on the way down, so
// a message can name a place such as clips[0].tracks[1].keys[2].t.
std::shared_ptr<AnimationClip> ReadClip(Reader& r, const json& c, const std::string& field) {
  if (!c.is_object()) return r.Fail(field, "an object"), nullptr;
  auto clip = std::make_shared<AnimationClip>();
  if (!r.String(c, "name", field, clip->name)) return nullptr;
  if (!r.Bool(c, "loop", field, clip->loop)) return nullptr;
  float length = -1;
  if (!r.Number(c, "length", field, length, false)) return nullptr;
  // SetLength is called only for a length that is in the file; otherwise the clip goes on working
  // out its end from its keys and events. A negative number is refused because the clip uses it to
  // mean that no length was set.
  if (c.contains("length")) {
    if (length < 0) return r.Fail(field + ".length", "a number of seconds, 0 or more"), nullptr;
    clip->SetLength(length);
  }
  const json* tracks = nullptr;
  // The array must be there but may be empty, which allows a clip that only calls events.
  if (!r.Array(c, "tracks", field, tracks, true)) return nullptr;
  for (size_t i = 0; i < tracks->size(); ++i) {
    const json& t = (*tracks)[i];
    std::string tf = field + ".tracks[" + std::to_string(i) + "]";
    if (!t.is_object()) return r.Fail(tf, "an object"), nullptr;
    std::string path, propName;
    // A track without a path keeps the empty string, which stands for the animated object itself.
    if (!r.String(t, "path", tf, path, false) || !r.String(t, "property", tf, propName)) return nullptr;
    auto prop = PropertyFromName(propName);
    if (!prop)
      return r.Fail(tf + ".property", "localPosition, localScale, rotation, color, alpha or active"),
             nullptr;
    AnimTrack& track = clip->AddTrack(path, *prop);
    const json* keys = nullptr;
    if (!r.Array(t, "keys", tf, keys, true)) return nullptr;
    // A track without keys would sample as all zeros, and the Animator would write those to the
    // target.
    if (keys->empty()) return r.Fail(tf + ".keys", "at least one key"), nullptr;
    for (size_t k = 0; k < keys->size(); ++k) {
      const json& key = (*keys)[k];
      std::string kf = tf + ".keys[" + std::to_string(k) + "]";
      if (!key.is_object()) return r.Fail(kf, "an object"), nullptr;
      float time = 0;
      if (!r.Number(key, "t", kf, time, true)) return nullptr;
      const json* value = r.Required(key, "value", kf);
      AnimValue v;
      if (!value || !ReadValue(r, *value, *prop, kf + ".value", v)) return nullptr;
      std::string easeName = "linear";
      if (!r.String(key, "ease", kf, easeName, false)) return nullptr;
      auto ease = Easing::FromName(easeName);
      if (!ease) return r.Fail(kf + ".ease", "an easing name such as linear, outQuad or outBack"), nullptr;
      // Key sorts as it inserts, so the file may list keys in any order; keys with equal times
      // keep their order in the file.
      track.Key(time, v, *ease);
    }
  }
  const json* events = nullptr;
  if (!r.Array(c, "events", field, events, false)) return nullptr;
  for (size_t i = 0; events && i < events->size(); ++i) {
    const json& e = (*events)[i];
    std::string ef = field + ".events[" + std::to_string(i) + "]";
    if (!e.is_object()) return r.Fail(ef, "an object"), nullptr;
    float time = 0;
    std::string op;
    if (!r.Number(e, "t", ef, time, true) || !r.String(e, "operation", ef, op)) return nullptr;
    // AddEvent sorts too, so events need not be listed by time.
    clip->AddEvent(time, op);
  }
  return clip;
}

bool ReadTransition(Reader& r, const json& t, const std::string& field, AnimatorController& c) {
  if (!t.is_object()) return r.Fail(field, "an object");
  std::string from, to;
  if (!r.String(t, "from", field, from) || !r.String(t, "to", field, to)) return false;
  // Looks both names up in the controller, so the states must have been added before any
  // transition is read.
  if (from != AnimatorController::kAnyState && !c.FindState(from))
    return r.Fail(field + ".from", "a state name or \"*\" (no state \"" + from + "\")");
  if (!c.FindState(to)) return r.Fail(field + ".to", "a state name (no state \"" + to + "\")");
  // The transition is added before its conditions are read. If one of them is faulty, FromJson
  // returns nullptr and drops the whole controller, so a half-read transition is never played.
  AnimTransition& tr = c.AddTransition(from, to);
  if (!r.Bool(t, "onClipEnd", field, tr.onClipEnd)) return false;
  const json* conds = nullptr;
  if (!r.Array(t, "conditions", field, conds, false)) return false;
  for (size_t i = 0; conds && i < conds->size(); ++i) {
    const json& k = (*conds)[i];
    std::string kf = field + ".conditions[" + std::to_string(i) + "]";
    if (!k.is_object()) return r.Fail(kf, "an object");
    std::string name;
    // An entry that has both "trigger" and "bool" is read as a trigger.
    if (k.contains("trigger")) {
      if (!r.String(k, "trigger", kf, name)) return false;
      tr.WhenTrigger(name);
    } else if (k.contains("bool")) {
      bool is = true;
      if (!r.String(k, "bool", kf, name)) return false;
      // Bool accepts a missing field, so the required "is" is tested here; without this the
      // condition would silently mean true.
      if (!k.contains("is")) return r.Fail(kf + ".is", "true or false (it is missing)");
      if (!r.Bool(k, "is", kf, is)) return false;
      tr.WhenBool(name, is);
    } else {
      return r.Fail(kf, "{\"trigger\": name} or {\"bool\": name, \"is\": true|false}");
    }
  }
  // A transition with neither would hold on the first check, and its source state would be left in
  // the same advance that entered or resumed it.
  if (!tr.onClipEnd && tr.conditions.empty())
    return r.Fail(field, "conditions or \"onClipEnd\": true (a transition must wait for something)");
  return true;
}

}  // namespace

// Reads the parts in the order they depend on each other: clips before the states that name them,
// and states before the default state and the transitions. Any fault gives nullptr, so a caller
// gets a complete controller or none.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 std::string_view source) {
  Reader r(source);
  // The last argument turns exceptions off; malformed text comes back as a discarded value, which
  // the next line reports.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return r.Fail("(document)", "valid JSON"), nullptr;
  if (!doc.is_object()) return r.Fail("(document)", "an object"), nullptr;
  auto c = std::make_shared<AnimatorController>();
  if (!r.String(doc, "name", "controller", c->name, false)) return nullptr;
  if (!r.Bool(doc, "unscaledTime", "controller", c->unscaledTime)) return nullptr;

  const json* params = nullptr;
  if (!r.Array(doc, "parameters", "controller", params, false)) return nullptr;
  for (size_t i = 0; params && i < params->size(); ++i) {
    const json& p = (*params)[i];
    std::string pf = "parameters[" + std::to_string(i) + "]";
    if (!p.is_object()) return r.Fail(pf, "an object"), nullptr;
    std::string name, type;
    bool def = false;
    if (!r.String(p, "name", pf, name) || !r.String(p, "type", pf, type) || !r.Bool(p, "default", pf, def))
      return nullptr;
    if (type != "trigger" && type != "bool") return r.Fail(pf + ".type", "\"trigger\" or \"bool\""), nullptr;
    // Declaring a parameter here matters when its default is true or no transition names it; the
    // others are derived from the conditions.
    c->AddParameter(name, type == "trigger" ? AnimParamType::Trigger : AnimParamType::Bool, def);
  }

  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  const json* clipList = nullptr;
  if (!r.Array(doc, "clips", "controller", clipList, false)) return nullptr;
  for (size_t i = 0; clipList && i < clipList->size(); ++i) {
    auto clip = ReadClip(r, (*clipList)[i], "clips[" + std::to_string(i) + "]");
    if (!clip) return nullptr;
    // A later clip with the same name takes the place of the earlier one, and states that name it
    // get the later clip.
    clips[clip->name] = clip;
  }

  const json* states = nullptr;
  if (!r.Array(doc, "states", "controller", states, true)) return nullptr;
  // Without a state there would be no default to start from, and an Animator would have nothing to
  // play.
  if (states->empty()) return r.Fail("controller.states", "at least one state"), nullptr;
  for (size_t i = 0; i < states->size(); ++i) {
    const json& s = (*states)[i];
    std::string sf = "states[" + std::to_string(i) + "]";
    if (!s.is_object()) return r.Fail(sf, "an object"), nullptr;
    std::string name, clipName;
    float speed = 1;
    if (!r.String(s, "name", sf, name) || !r.String(s, "clip", sf, clipName, false) ||
        !r.Number(s, "speed", sf, speed, false))
      return nullptr;
    // FindState returns the first match, so a second state with the same name could not be reached
    // by a transition.
    if (c->FindState(name)) return r.Fail(sf + ".name", "a name no other state has"), nullptr;
    std::shared_ptr<const AnimationClip> clip;
    // A missing or empty clip name leaves the pointer null, which makes a state that holds the
    // pose it finds.
    if (!clipName.empty()) {
      auto it = clips.find(clipName);
      if (it == clips.end()) return r.Fail(sf + ".clip", "the name of a clip (no clip \"" + clipName + "\")"), nullptr;
      clip = it->second;
    }
    c->AddState(name, clip).speed = speed;
  }
  std::string def;
  if (!r.String(doc, "defaultState", "controller", def, false)) return nullptr;
  // Without a name the controller falls back to its first state, so the order of the states in the
  // file matters then.
  if (!def.empty()) {
    if (!c->FindState(def)) return r.Fail("controller.defaultState", "a state name (no state \"" + def + "\")"), nullptr;
    c->SetDefaultState(def);
  }

  const json* transitions = nullptr;
  if (!r.Array(doc, "transitions", "controller", transitions, false)) return nullptr;
  // Transitions keep their order in the file, and the Animator takes the first one that holds, so
  // those that should win belong first.
  for (size_t i = 0; transitions && i < transitions->size(); ++i)
    if (!ReadTransition(r, (*transitions)[i], "transitions[" + std::to_string(i) + "]", *c)) return nullptr;
  return c;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path) {
  // Binary mode hands the bytes to the parser unchanged, without line-end conversion.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::Log(path + ": cannot be read");
    return nullptr;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  // The path becomes the source name at the start of each message. An empty file opens normally
  // and is then reported as not being valid JSON.
  return FromJson(buffer.str(), path);
}

}  // namespace engine
