#pragma once
// The game drawn offscreen with the software renderer, for tests that save real pictures; and the
// folder they go to (WOBBLIX_SCREENSHOT_DIR to keep them and look at them).
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/GameApp.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"

namespace testing_support {

inline std::filesystem::path PictureFolder(const char* fallbackName) {
  const char* keep = std::getenv("WOBBLIX_SCREENSHOT_DIR");
  std::filesystem::path out = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path() / fallbackName;
  std::filesystem::create_directories(out);
  return out;
}

// Null when this machine has no offscreen video.
inline std::unique_ptr<engine::Engine> OffscreenGame() {
  engine::Debug::SetQuiet(true);
  engine::Prefs::OpenInMemory();
  engine::Random::InitState(0x5EED);
  game::AppConfig config;
  config.display = game::AppConfig::Display::Offscreen;
  config.renderer = "software";
  return game::GameApp::CreateEngine(config);
}

}  // namespace testing_support
