/*
 * Turns the JSON settings into a ServiceSettings, or into nothing when a single field is wrong.
 * Parse walks the document with one Reader per object; they all write to the same error string, so
 * the first fault silences the later reads and is the one logged. Each fixed section ends in Done,
 * which rejects keys nobody asked for, and that is why new fields must be read before it. The
 * lookups at the end translate names used by the game into configured values.
 */
#include "platform/services/ServiceSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/Debug.h"
#include "platform/data/ContentRoot.h"

namespace engine {
namespace {

using nlohmann::json;

// Walks one object, checking each field as it is read; the first fault is kept.
class Reader {
 public:
  // The object is held by reference and the error by pointer, so both must outlive the Reader.
  // Nested Readers get the same error pointer.
  Reader(const json& object, std::string path, std::string* error)
      : object_(object), path_(std::move(path)), error_(error) {
    if (!object_.is_object()) Fault(path_.empty() ? "(top)" : path_, "an object");
  }

  // An explicit null counts as an empty object: for links that means no links, while in http the
  // first field read is then reported missing. kEmpty is static, so the new Reader's reference
  // stays valid.
  Reader Section(const char* key) {
    const json& v = Field(key);
    return Reader(v.is_null() ? kEmpty : v, Name(key), error_);
  }
  // The field must be present, but a null leaves out with the value it already had; the other
  // readers of single values do the same.
  void Text(const char* key, std::string& out) {
    const json& v = Field(key);
    if (v.is_null()) return;
    if (!v.is_string()) return Fault(Name(key), "a string");
    out = Resolve(Name(key), v.get<std::string>());
  }
  void Seconds(const char* key, double& out, double most = 3600.0) {
    const json& v = Field(key);
    if (v.is_null()) return;
    // The type test comes first because get<double> throws on a string. Both ends of the range are
    // allowed.
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > most)
      return Fault(Name(key), "a number of seconds from 0 to " + std::to_string(int(most)));
    out = v.get<double>();
  }
  void Flag(const char* key, bool& out) {
    const json& v = Field(key);
    if (v.is_null()) return;
    if (!v.is_boolean()) return Fault(Name(key), "true or false");
    out = v.get<bool>();
  }
  // The keys are free here, so the map takes whatever the object holds and only the values are
  // checked.
  void TextMap(const char* key, std::map<std::string, std::string, std::less<>>& out) {
    Reader r = Section(key);
    if (failed()) return;
    for (auto& [k, v] : r.object_.items()) {
      r.seen_.insert(k);
      if (!v.is_string()) return Fault(r.Name(k.c_str()), "a string");
      out[k] = Resolve(r.Name(k.c_str()), v.get<std::string>());
    }
  }
  void Entries(const char* key, std::vector<GameServiceEntry>& out) {
    const json& v = Field(key);
    if (v.is_null()) return;
    if (!v.is_array()) return Fault(Name(key), "a list of {name, id, title}");
    std::set<std::string> names;
    for (size_t i = 0; i < v.size() && !failed(); ++i) {
      // The index goes into the path, so a fault in the second leaderboard reads
      // gameService.leaderboards[1].id.
      Reader e(v[i], Name(key) + "[" + std::to_string(i) + "]", error_);
      GameServiceEntry entry;
      e.Text("name", entry.name);
      e.Text("id", entry.id);
      e.Text("title", entry.title);
      e.Done();
      if (!failed() && (entry.name.empty() || entry.id.empty()))
        return Fault(e.path_, "a non-empty name and id");
      // Names must be unique because Lookup goes by name. They are compared after env: values are
      // resolved, and identifiers may repeat.
      if (!failed() && !names.insert(entry.name).second)
        return Fault(e.path_ + ".name", "a name not used before in the list");
      out.push_back(std::move(entry));
    }
  }
  // Every field of the object must have been read: an unknown one is most likely a typo.
  void Done() {
    // After a fault Field no longer records keys, so seen_ would be incomplete and the comparison
    // meaningless.
    if (failed()) return;
    for (auto& [k, v] : object_.items())
      if (!seen_.count(k)) return Fault(Name(k.c_str()), "no such field (misspelt?)");
  }
  bool failed() const { return !error_->empty(); }

 private:
  const json& Field(const char* key) {
    // Returned by reference for a missing field or after a fault, so it has to be static. Callers
    // treat it like a JSON null and leave their output alone.
    static const json kNull;
    if (failed()) return kNull;
    seen_.insert(key);
    auto it = object_.find(key);
    if (it == object_.end()) {
      Fault(Name(key), "a value (the field is missing)");
      return kNull;
    }
    return *it;
  }
  std::string Resolve(const std::string& name, const std::string& value) {
    // A value such as env:UNIT_ID is replaced by that environment variable, the prefix being four
    // characters long. A variable set to nothing is accepted; only an unset one is a fault.
    if (value.rfind("env:", 0) != 0) return value;
    const char* env = std::getenv(value.c_str() + 4);
    if (!env) Fault(name, "the environment variable " + value.substr(4) + " to be set");
    return env ? env : "";
  }
  // Builds the dotted path for messages: loadSeconds under ads gives ads.loadSeconds, and a key at
  // the top stands alone.
  std::string Name(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
  void Fault(const std::string& field, const std::string& expected) {
    if (!failed()) *error_ = field + ": expected " + expected;
  }

  static inline const json kEmpty = json::object();
  const json& object_;
  std::string path_;
  std::string* error_;
  std::set<std::string> seen_;
};

// An unknown name is logged and gives an empty identifier, so callers have to expect one.
std::string Lookup(const std::vector<GameServiceEntry>& entries, std::string_view name,
                   const char* kind) {
  for (const auto& e : entries)
    if (e.name == name) return e.id;
  Debug::Log("ServiceSettings: no " + std::string(kind) + " named " + std::string(name));
  return {};
}

}  // namespace

std::optional<ServiceSettings> ServiceSettings::Parse(std::string_view text,
                                                      const std::string& origin) {
  // The false turns exceptions off, so broken JSON comes back as a discarded value instead of
  // being thrown.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Debug::Log(origin + ": not valid JSON");
    return std::nullopt;
  }
  ServiceSettings s;
  std::string error;
  // Sections are read in the order below, so with several faults the one logged is the first in
  // this order, not in the file's.
  Reader top(doc, "", &error);
  top.TextMap("links", s.links);

  Reader http = top.Section("http");
  http.Text("extraCaFile", s.http.extraCaFile);
  http.Seconds("timeoutSeconds", s.http.timeoutSeconds);
  http.Done();

  Reader ads = top.Section("ads");
  ads.Text("applicationId", s.ads.applicationId);
  ads.Text("interstitialUnitId", s.ads.interstitialUnitId);
  ads.Text("rewardedUnitId", s.ads.rewardedUnitId);
  ads.Seconds("initializeSeconds", s.ads.initializeSeconds, 60);
  ads.Seconds("loadSeconds", s.ads.loadSeconds, 60);
  ads.Flag("initializeFails", s.ads.initializeFails);
  ads.Flag("interstitialFillFails", s.ads.interstitialFillFails);
  ads.Flag("rewardedFillFails", s.ads.rewardedFillFails);
  ads.Flag("rewardedShowFails", s.ads.rewardedShowFails);
  ads.Seconds("interstitialSeconds", s.ads.interstitialSeconds, 120);
  ads.Seconds("rewardedSeconds", s.ads.rewardedSeconds, 120);
  ads.Done();

  Reader game = top.Section("gameService");
  game.Seconds("signInSeconds", s.gameService.signInSeconds, 60);
  game.Flag("signInFails", s.gameService.signInFails);
  game.Text("signInFailureMessage", s.gameService.signInFailureMessage);
  game.Entries("leaderboards", s.gameService.leaderboards);
  game.Entries("achievements", s.gameService.achievements);
  game.Done();

  Reader notes = top.Section("notifications");
  notes.Seconds("toastSeconds", s.notifications.toastSeconds, 60);
  notes.Done();
  // Comes after the last Section call, since each of those marks its key as seen; any earlier and
  // valid sections would be reported as misspelt.
  top.Done();

  // Some fields of s may already be filled at this point; they are dropped with it, so no caller
  // sees half-read settings.
  if (!error.empty()) {
    Debug::Log(origin + ": " + error);
    return std::nullopt;
  }
  return s;
}

std::optional<ServiceSettings> ServiceSettings::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::Log(path + ": cannot read the settings file");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

std::string ServiceSettings::DefaultPath() { return ContentRoot::Path("settings.json"); }

std::string ServiceSettings::Link(std::string_view name) const {
  // The map's std::less<> comparator lets find take the string_view without building a string
  // first.
  auto it = links.find(name);
  if (it != links.end()) return it->second;
  Debug::Log("ServiceSettings: no link named " + std::string(name));
  return {};
}

std::string ServiceSettings::LeaderboardId(std::string_view name) const {
  return Lookup(gameService.leaderboards, name, "leaderboard");
}

std::string ServiceSettings::AchievementId(std::string_view name) const {
  return Lookup(gameService.achievements, name, "achievement");
}

}  // namespace engine
