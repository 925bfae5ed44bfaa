#pragma once
// The whole game scene "Main", headless on the simulated clock, as the app builds it, with a
// fresh in-memory preference store, and helpers that act on its widgets as a player would.
#include <memory>
#include <stdexcept>
#include <string>

#include "content/GameApp.h"
#include "launch/PlayerControlManager.h"
#include "launch/PlayerMovement.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/WidgetPointer.h"

namespace integration {

struct GameScene {
  std::unique_ptr<engine::Engine> engine;

  explicit GameScene(int map = 0, double frameRate = 60) {
    engine::Debug::SetQuiet(true);
    engine::Prefs::OpenInMemory();
    engine::Random::InitState(0x5EED);
    game::AppConfig config;
    config.drawing = false;
    config.frameRate = frameRate;
    engine = game::GameApp::CreateEngine(config);
    game::GameApp::OpenMain(*engine, map);
    engine->RunFrames(3);
  }

  engine::GameObject& Widget(const std::string& path) const {
    engine::GameObject* hud = engine::GameObject::Find("HUD");
    engine::GameObject* w = hud ? hud->FindChild(path) : nullptr;
    if (!w) throw std::runtime_error("no widget " + path);
    return *w;
  }
  bool Tap(const std::string& path) { return engine::TapWidget(*engine, Widget(path)); }
  game::PlayerControlManager& control() const { return *game::PlayerControlManager::Instance; }
  game::PlayerMovement* dummy() const { return control().playerMovement.get(); }
};

}  // namespace integration
