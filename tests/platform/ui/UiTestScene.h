/*
 * Gives the widget tests a ready scene with one canvas. Widget places an object on it, MakeButton
 * adds an image and a button to such an object, and Count then ties the button's events to
 * counters the test holds.
 */
#pragma once
// A headless engine with the null renderer and the UI system, and helpers to build widgets.
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace uitest {

struct UiScene {
  // Must stay the first member: the initialisers below add their systems to it.
  engine::Engine e;
  engine::RenderSystem* render = e.AddSystem<engine::RenderSystem>();
  engine::UISystem* ui = e.AddSystem<engine::UISystem>();
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;

  explicit UiScene(int width = 1280, int height = 720) {
    render->SetScreenSize(width, height);
    canvasObject = engine::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
  }

  // The size and offset are in canvas units, with y upwards. Without a parent the widget goes on
  // the scene's own canvas.
  engine::GameObject* Widget(const char* name, engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size,
                             engine::GameObject* parent = nullptr) {
    engine::GameObject* g = engine::GameObject::Create(name, parent ? parent : canvasObject);
    g->AddComponent<engine::RectTransform>()->AnchorAt(anchor, offset, size);
    return g;
  }

  // A button with an image face, counting what it reports.
  struct Counted {
    engine::GameObject* object;
    engine::Button* button;
    int downs = 0, ups = 0, clicks = 0;
  };
  // The listeners keep c's address, so c must not move or die while events can fire. A second call
  // would count everything twice.
  void Count(Counted& c) {
    c.button->onPointerDown.AddListener([&c] { ++c.downs; });
    c.button->onPointerUp.AddListener([&c] { ++c.ups; });
    c.button->onClick.AddListener([&c] { ++c.clicks; });
  }
  Counted MakeButton(const char* name, engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size,
                     engine::GameObject* parent = nullptr) {
    engine::GameObject* g = Widget(name, anchor, offset, size, parent);
    g->AddComponent<engine::Image>();
    return {g, g->AddComponent<engine::Button>()};
  }
};

}  // namespace uitest
