/*
 * Creates the "HUD" canvas object and its widgets in one pass and returns raw pointers to the ones
 * the scene has to reach later. Widget places an object by anchor, offset and size, Label puts a
 * text on it, and MakeButton adds a face, a button and an optional icon. Build binds no presses
 * and hides nothing: the scene builder does both through the returned Hud. Parts that only show
 * something have their raycast target switched off where they could lie between the pointer and a
 * button.
 */
#include "content/HudBuilder.h"

#include "content/ContentArt.h"
#include "content/FlowWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kGreen = Color::Hex(0x46C15A);
const Color kOrange = Color::Hex(0xFF8A1F);
const Color kBlue = Color::Hex(0x2B8FD6);

using flowui::Stretched;
using flowui::Widget;

// Adds the text to the object it is given, so the caller sizes the box first. The shadow depends
// on the outline: an outline of 0 leaves the shadow offset at its default too.
engine::Text* Label(GameObject* go, const std::string& text, float size,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter, Color color = Color::White(),
                    float outline = 4) {
  auto* t = go->AddComponent<engine::Text>(text, size);
  t->alignment = align;
  t->color = color;
  t->outlineWidth = outline;
  if (outline > 0) t->shadowOffset = {0, 4};
  return t;
}

// The face image and the button share one object, while the icon is a child centred on it and
// shifted by iconOffset. An empty icon reference gives a plain face with no child.
engine::Button* MakeButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                           engine::SpriteRef face, engine::SpriteRef icon, Vec2 iconSize, Vec2 iconOffset = {}) {
  GameObject* go = Widget(name, parent, anchor, offset, size);
  go->AddComponent<engine::Image>(std::move(face));
  auto* button = go->AddComponent<engine::Button>();
  if (icon) {
    GameObject* glyph = Widget("icon", go, {0.5f, 0.5f}, iconOffset, iconSize);
    // Without this the icon could take presses meant for the button below it.
    glyph->AddComponent<engine::Image>(std::move(icon))->raycastTarget = false;
  }
  return button;
}
}  // namespace

Hud HudBuilder::Build() {
  Hud h;
  h.canvas = GameObject::Create("HUD");
  h.canvas->AddComponent<engine::Canvas>()->setSortingOrder(10);

  // Coins, top left.
  GameObject* coinPill = Widget("Coins", h.canvas, {0, 1}, {40, -36}, {330, 104});
  coinPill->AddComponent<engine::Image>(art::Pill())->raycastTarget = false;
  Widget("icon", coinPill, {0, 0.5f}, {14, 0}, {80, 80})->AddComponent<engine::Image>(art::IconCoin())->raycastTarget =
      false;
  // Right-aligned, so the last digit stays in place and a longer number grows towards the coin
  // icon.
  h.coins = Label(Widget("txtCoinmain", coinPill, {1, 0.5f}, {-28, 0}, {210, 90}), "0", 56,
                  engine::TextAlign::MiddleRight, Color::Hex(0xFFE27A));

  // Score and best, top centre under the mission banner.
  h.score = Label(Widget("txtScore", h.canvas, {0.5f, 1}, {0, -178}, {900, 120}), "0", 104,
                  engine::TextAlign::MiddleCenter, Color::White(), 6);
  h.best = Label(Widget("txtBestScore", h.canvas, {0.5f, 1}, {0, -292}, {700, 60}), "Best:0", 44,
                 engine::TextAlign::MiddleCenter, Color::Hex(0xFFE27A));

  // Reset, top right beside the pause button; hidden until a launch.
  h.reset = MakeButton("btnReset", h.canvas, {1, 1}, {-160, -30}, {110, 110}, art::ButtonFace(kOrange),
                       art::IconRestart(), {64, 64});

  // Pre-launch panel, bottom left: the pose arrows with the pose's name above them, and the hint.
  h.panelUIGPL = Stretched("PanelUIGPL", h.canvas);
  // The arrows, the pose's name and the hint are children of the panel, so switching the panel off
  // removes them together while the launch button and power bar stay.
  h.prevPose = MakeButton("btnPrevPose", h.panelUIGPL, {0, 0}, {50, 50}, {150, 150}, art::ButtonFace(kBlue),
                          art::IconArrow(false), {76, 76});
  h.nextPose = MakeButton("btnNextPose", h.panelUIGPL, {0, 0}, {420, 50}, {150, 150}, art::ButtonFace(kBlue),
                          art::IconArrow(true), {76, 76});
  // The box spans both arrows: it runs from 50 to 50 + 520 = 570, and the right arrow ends at 420
  // + 150 = 570, so the centred name sits midway between them.
  h.poseName = Label(Widget("txtPose", h.panelUIGPL, {0, 0}, {50, 215}, {520, 76}), "", 52);
  Label(Widget("txtHint", h.panelUIGPL, {0.5f, 0}, {0, 130}, {1000, 56}), "HOLD TO CHARGE, RELEASE TO LAUNCH", 34,
        engine::TextAlign::MiddleCenter, Color::Hex(0xF0F0F0), 3);

  // The launch button bottom right, the power bar low in the middle.
  h.launch = MakeButton("btnPlay", h.canvas, {1, 0}, {-60, 40}, {250, 250}, art::RoundButton(kGreen), art::IconPlay(),
                        {96, 96}, {8, 22});
  Label(Widget("label", &h.launch->gameObject(), {0.5f, 0.5f}, {0, -62}, {220, 60}), "HOLD", 44)->raycastTarget = false;
  GameObject* bar = Widget("PowerBar", h.canvas, {0.5f, 0}, {0, 46}, {660, 62});
  h.powerBar = bar->AddComponent<engine::Image>(art::BarFill());
  h.powerBar->fillMethod = engine::FillMethod::Horizontal;
  h.powerBar->raycastTarget = false;
  h.powerBar->setFillAmount(0);
  // The frame is an image of its own, so it stays whole while the fill amount crops the bar.
  Stretched("frame", bar)->AddComponent<engine::Image>(art::BarFrame())->raycastTarget = false;

  // Countdown, centre; the HUD shows it by enabling the text.
  h.countdown = Label(Widget("txtCountdown", h.canvas, {0.5f, 0.5f}, {0, -30}, {500, 320}), "3", 240,
                      engine::TextAlign::MiddleCenter, Color::Hex(0xFFD21F), 10);

  // Eject (riding only), above the launch button.
  h.eject = MakeButton("btnEject", h.canvas, {1, 0}, {-85, 330}, {200, 200}, art::RoundButton(Color::Hex(0xE8402F)),
                       art::IconEject(), {96, 96});

  return h;
}

}  // namespace game
