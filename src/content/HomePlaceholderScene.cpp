/*
 * Registers a scene builder and, when the scene loads, creates the managers first and then one
 * canvas with the backdrop, title, coin display and play button. The HomePlaceholder component
 * ties them together: it receives the coin text to fill and handles the button's click. HomeScene
 * uses the same scene name, so the two builders stand for the same destination.
 */
#include "content/HomePlaceholderScene.h"

#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "content/HomePlaceholder.h"
#include "content/LongLivedManagers.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRecipe.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/AdsController.h"

namespace game {

using engine::Color;
using engine::GameObject;
using namespace flowui;

void HomePlaceholderScene::Register(engine::Engine& engine) {
  engine.RegisterScene(kName, [](engine::Scene&) { Build(); });
}

void HomePlaceholderScene::Build() {
  LongLivedManagers::Add();
  GameObject::Create("AdsController")->AddComponent<AdsController>();

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject* sky = Stretched("Backdrop", canvas);
  // The backdrop covers the whole canvas, so it is kept out of pointer hits.
  sky->AddComponent<engine::Image>(engine::Sprite::Create(
      engine::SpriteRecipe::Flat(engine::Shape{.kind = engine::ShapeKind::RoundedBox, .size = {16, 16}, .radius = 0},
                                 {16, 16}, Color::Hex(0x4FA9EA))
          .Gradient(Color::Hex(0x3C8DDB), Color::Hex(0xBFE8FF))
          .Resolution(4)
          .Named("home sky")))->raycastTarget = false;

  GameObject* title = Picture(canvas, "Title", flowart::Ribbon(flowart::kOrange), {0.5f, 0.5f}, {0, 250}, {900, 200});
  Label(title, "Text", "WOBBLIX", 120, {0.5f, 0.5f}, {0, 6}, {860, 180});
  engine::Text* note = Label(canvas, "Note", "The start menu is on its way", 40, {0.5f, 0.5f}, {0, 100}, {1000, 60});
  note->color = Color(1, 1, 1, 0.9f);

  // Anchored to the top left corner; the offset (40, -40) moves it inwards, right and down.
  GameObject* coins = Picture(canvas, "Coins", flowart::Ribbon(flowart::kInk), {0, 1}, {40, -40}, {320, 100});
  Picture(coins, "Icon", flowart::IconCoin(), {0, 0.5f}, {16, 0}, {68, 68});
  engine::Text* coinText = Label(coins, "Value", "0", 52, {0, 0.5f}, {100, 0}, {200, 80}, engine::TextAlign::MiddleLeft);

  auto* home = canvas->AddComponent<HomePlaceholder>();
  home->txtCoin = coinText;
  engine::Button* play = ButtonWidget(canvas, "Play", flowart::kGreen, flowart::IconPlay(), "PLAY", {0.5f, 0.5f},
                                      {0, -120}, {460, 150});
  // The name must match the operation registered in HomePlaceholder's constructor.
  OnClick(play, home, "clickPlay");
}

}  // namespace game
