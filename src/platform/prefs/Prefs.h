#pragma once
// The game's preference calls, on the current store. The app opens the store at start-up
// (Prefs::Open with --prefs PATH, or the default path); until then, values live in memory
// only (said once), so tests never touch the player's real file. Integers and strings by key;
// a missing key reads as the default; Save() writes everything to disk at once.
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"

namespace engine {

class Prefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  // A count that cannot be negative (coins, a best score, a saved counter): a stored value below 0
  // or past the int range is read as 0 or the largest int, with a log line.
  static int GetCount(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void Save();

  // App side. Saves and closes the current store, then opens this file ("" = the default
  // path). The store is saved again when the process exits normally.
  static PreferenceStore& Open(const std::string& path = "",
                               PreferenceStore::WhenInUse inUse = PreferenceStore::WhenInUse::Say);
  static PreferenceStore& OpenInMemory();
  // Saves and closes (the app calls it when its frame loop ends).
  static void Close();
  static PreferenceStore& Store();
  static bool IsOpen();

  // SIGTERM and SIGINT ask the frame loop to save and quit (the PreferenceSaver system does
  // it): SQLite cannot be used inside a signal handler. A second signal ends the process.
  static void InstallTerminationHandlers();
  static bool TerminationRequested();
  static void ClearTerminationRequest();
};

}  // namespace engine
