#pragma once
// What the picture tests of the game scene share: the app's engine drawing offscreen with the
// software renderer on a fresh in-memory store, and the folder the pictures go to
// (WOBBLIX_SCREENSHOT_DIR when set, to keep them and look at them; else a folder under /tmp).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include "content/GameApp.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"

namespace integration {

inline std::filesystem::path PictureFolder(const char* fallback) {
  const char* keep = std::getenv("WOBBLIX_SCREENSHOT_DIR");
  std::filesystem::path out = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path() / fallback;
  std::filesystem::create_directories(out);
  return out;
}

// Null when there is no offscreen video. A given clock replaces the simulated one.
inline std::unique_ptr<engine::Engine> OffscreenEngine(std::unique_ptr<engine::Clock> clock = nullptr) {
  engine::Debug::SetQuiet(true);
  engine::Prefs::OpenInMemory();
  engine::Random::InitState(0x5EED);
  game::AppConfig config;
  config.display = game::AppConfig::Display::Offscreen;
  config.renderer = "software";
  return game::GameApp::CreateEngine(config, std::move(clock));
}

}  // namespace integration
