// The saved-progress file as found on disk: whatever its bytes, opening it never crashes, and a
// file that is put aside keeps exactly the bytes it had; the store then reads, writes and saves.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/prefs/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {
std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Memory-backed when there is such a folder: every save syncs, and a disk makes that slow.
  static const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  static const fs::path dir = base / ("wobblix-fuzz-store-" + std::to_string(getpid()));
  static const bool quiet = [] {
    engine::Debug::SetQuiet(true);
    return true;
  }();
  (void)quiet;
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "prefs.db";
  const std::vector<char> input(data, data + size);
  {
    std::ofstream out(file, std::ios::binary);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  {
    auto store = engine::PreferenceStore::Open(file.string());
    (void)store->GetInt("COIN");
    (void)store->GetString("_timer");
    store->SetInt("COIN", 12);
    store->SetString("_timer", "Standby");
    store->Save();
  }
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    const bool aside = name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm") &&
                       !name.ends_with("-journal");
    if (aside && Bytes(e.path()) != input)
      std::abort();  // a file put aside must be the file as it was
  }
  fs::remove_all(dir);
  return 0;
}
