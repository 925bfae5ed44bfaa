/*
 * Static calls forward to one process-wide store that is created on first use, so a read or write
 * before any open lands in memory. Opening or closing first saves and drops the current store,
 * which makes references from earlier calls dangle. Signals only set a flag that other code polls;
 * saving happens outside the handler.
 */
#include "platform/prefs/Prefs.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/core/Debug.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

volatile std::sig_atomic_t g_terminate = 0;

extern "C" void OnTerminationSignal(int) { g_terminate = 1; }

// At exit Debug's own statics may already be gone: this path writes to standard error only.
void SaveAtExit() {
  auto& store = Current();
  // A read-only store keeps its writes pending for good, so it is skipped rather than reported as
  // a failure at every exit.
  if (store && store->writable() && store->hasUnsavedChanges() && !store->Save())
    std::fputs("prefs: could not save at exit\n", stderr);
}

void RegisterExitSave() {
  static bool registered = false;
  if (!registered) std::atexit(SaveAtExit);
  registered = true;
}

}  // namespace

PreferenceStore& Prefs::Store() {
  auto& store = Current();
  if (!store) {
    Debug::Log("prefs: no preference file was opened; values are kept in memory only");
    store = PreferenceStore::InMemory();
  }
  return *store;
}

bool Prefs::IsOpen() { return Current() != nullptr; }

PreferenceStore& Prefs::Open(const std::string& path, PreferenceStore::WhenInUse inUse) {
  // The old store must go first: its file lock would make reopening the same path look like
  // another running copy.
  Close();
  Current() = PreferenceStore::Open(path.empty() ? PreferenceStore::DefaultPath() : path, inUse);
  // Current() has already built its static by now, so at exit this handler runs before the store
  // is destroyed.
  RegisterExitSave();
  return *Current();
}

PreferenceStore& Prefs::OpenInMemory() {
  Close();
  Current() = PreferenceStore::InMemory();
  return *Current();
}

void Prefs::Close() {
  auto& store = Current();
  if (store) store->Save();
  store.reset();
}

int Prefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
int Prefs::GetCount(std::string_view key, int defaultValue) {
  // Read as 64 bits because GetInt would saturate silently: 3000000000 gives INT_MAX and -5 gives
  // 0, both logged. A negative default for a missing key is clamped too.
  const long long stored = Store().GetInt64(key, defaultValue);
  if (stored >= 0 && stored <= INT_MAX) return static_cast<int>(stored);
  const int clamped = stored < 0 ? 0 : INT_MAX;
  Debug::Log("prefs: \"" + std::string(key) + "\" holds " + std::to_string(stored) +
             ", which no count can be; it is read as " + std::to_string(clamped));
  return clamped;
}
void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::Save() { Store().Save(); }

void Prefs::InstallTerminationHandlers() {
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // a second signal is not caught: it ends the process
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool Prefs::TerminationRequested() { return g_terminate != 0; }

// Clears only the flag; a signal already caught keeps its default action until the handlers are
// installed again.
void Prefs::ClearTerminationRequest() { g_terminate = 0; }

}  // namespace engine
