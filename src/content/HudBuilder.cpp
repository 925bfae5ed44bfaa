#include "content/HudBuilder.h"

#include "content/ContentArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scoring/ResultsPanel.h"

namespace game {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kGreen = Color::Hex(0x46C15A);
const Color kOrange = Color::Hex(0xFF8A1F);
const Color kBlue = Color::Hex(0x2B8FD6);
const Color kInk = Color::Hex(0x2A2D35);

GameObject* Widget(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<engine::RectTransform>()->AnchorAt(anchor, offset, size);
  return go;
}

GameObject* Filler(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<engine::RectTransform>()->Stretch();
  return go;
}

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

engine::Button* MakeButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                           engine::SpriteRef face, engine::SpriteRef icon, Vec2 iconSize, Vec2 iconOffset = {}) {
  GameObject* go = Widget(name, parent, anchor, offset, size);
  go->AddComponent<engine::Image>(std::move(face));
  auto* button = go->AddComponent<engine::Button>();
  if (icon) {
    GameObject* glyph = Widget("icon", go, {0.5f, 0.5f}, iconOffset, iconSize);
    glyph->AddComponent<engine::Image>(std::move(icon))->raycastTarget = false;
  }
  return button;
}
}  // namespace

Hud HudBuilder::Build(const std::vector<std::string>& resultLabels) {
  Hud h;
  h.canvas = GameObject::Create("HUD");
  h.canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;

  // Coins, top left.
  GameObject* coinPill = Widget("Coins", h.canvas, {0, 1}, {40, -36}, {330, 104});
  coinPill->AddComponent<engine::Image>(art::Pill())->raycastTarget = false;
  Widget("icon", coinPill, {0, 0.5f}, {14, 0}, {80, 80})->AddComponent<engine::Image>(art::IconCoin())->raycastTarget =
      false;
  h.coins = Label(Widget("txtCoinmain", coinPill, {1, 0.5f}, {-28, 0}, {210, 90}), "0", 56,
                  engine::TextAlign::MiddleRight, Color::Hex(0xFFE27A));

  // Score and best, top centre.
  h.score = Label(Widget("txtScore", h.canvas, {0.5f, 1}, {0, -24}, {900, 130}), "0", 110,
                  engine::TextAlign::MiddleCenter, Color::White(), 6);
  h.best = Label(Widget("txtBestScore", h.canvas, {0.5f, 1}, {0, -150}, {700, 64}), "Best:0", 46,
                 engine::TextAlign::MiddleCenter, Color::Hex(0xFFE27A));

  // Reset, top right; hidden until a launch.
  h.reset = MakeButton("btnReset", h.canvas, {1, 1}, {-40, -36}, {150, 150}, art::ButtonFace(kOrange),
                       art::IconRestart(), {84, 84});

  // Pre-launch panel: the pose arrows and the pose's name.
  h.panelUIGPL = Filler("PanelUIGPL", h.canvas);
  h.prevPose = MakeButton("btnPrevPose", h.panelUIGPL, {0.5f, 0}, {-320, 80}, {160, 160}, art::ButtonFace(kBlue),
                          art::IconArrow(false), {80, 80});
  h.nextPose = MakeButton("btnNextPose", h.panelUIGPL, {0.5f, 0}, {320, 80}, {160, 160}, art::ButtonFace(kBlue),
                          art::IconArrow(true), {80, 80});
  h.poseName = Label(Widget("txtPose", h.panelUIGPL, {0.5f, 0}, {0, 410}, {700, 76}), "", 54);
  Label(Widget("txtHint", h.panelUIGPL, {0.5f, 0}, {0, 480}, {1100, 56}), "HOLD TO CHARGE, RELEASE TO LAUNCH", 36,
        engine::TextAlign::MiddleCenter, Color::Hex(0xF0F0F0), 3);

  // The launch button under the power bar.
  h.launch = MakeButton("btnPlay", h.canvas, {0.5f, 0}, {0, 40}, {250, 250}, art::RoundButton(kGreen), art::IconPlay(),
                        {96, 96}, {8, 22});
  Label(Widget("label", &h.launch->gameObject(), {0.5f, 0.5f}, {0, -62}, {220, 60}), "HOLD", 44)->raycastTarget = false;
  GameObject* bar = Widget("PowerBar", h.canvas, {0.5f, 0}, {0, 320}, {720, 66});
  h.powerBar = bar->AddComponent<engine::Image>(art::BarFill());
  h.powerBar->fillMethod = engine::FillMethod::Horizontal;
  h.powerBar->raycastTarget = false;
  h.powerBar->setFillAmount(0);
  Filler("frame", bar)->AddComponent<engine::Image>(art::BarFrame())->raycastTarget = false;

  // Countdown, centre; the HUD shows it by enabling the text.
  h.countdown = Label(Widget("txtCountdown", h.canvas, {0.5f, 0.5f}, {0, 140}, {500, 320}), "3", 240,
                      engine::TextAlign::MiddleCenter, Color::Hex(0xFFD21F), 10);

  // Eject (riding only), bottom right.
  h.eject = MakeButton("btnEject", h.canvas, {1, 0}, {-60, 60}, {200, 200}, art::RoundButton(Color::Hex(0xE8402F)),
                       art::IconEject(), {96, 96});

  // The results panel: six lines, captions on the left, the score board's texts on the right.
  GameObject* panel = Widget("Results", h.canvas, {0.5f, 0.5f}, {0, -20}, {1040, 860});
  panel->AddComponent<engine::Image>(art::Panel());
  h.results = panel->AddComponent<ResultsPanel>();
  Label(Widget("title", panel, {0.5f, 1}, {0, -30}, {800, 110}), "RESULTS", 84, engine::TextAlign::MiddleCenter,
        Color::Hex(0xFFD21F), 6);
  for (int i = 0; i < 6; ++i) {
    const float y = -170.0f - 92.0f * static_cast<float>(i);
    GameObject* row = Widget("line " + std::to_string(i), panel, {0.5f, 1}, {0, y}, {900, 80});
    if (i % 2 == 0) row->AddComponent<engine::Image>(nullptr, Color(0.16f, 0.18f, 0.22f, 0.07f))->raycastTarget = false;
    const std::string caption = i < static_cast<int>(resultLabels.size()) ? resultLabels[i] : "";
    Label(Widget("caption", row, {0, 0.5f}, {24, 0}, {460, 70}), caption, 44, engine::TextAlign::MiddleLeft, kInk, 0);
    h.lines[i] = Label(Widget("value", row, {1, 0.5f}, {-24, 0}, {460, 70}), "", 48, engine::TextAlign::MiddleRight,
                       i == 0 ? Color::Hex(0xD08A00) : kInk, 0);
    h.results->TEXTS.emplace_back(h.lines[i]);
  }
  h.again = MakeButton("btnAgain", panel, {0.5f, 0}, {0, 40}, {380, 130}, art::ButtonFace(kGreen), nullptr, {});
  Label(Widget("label", &h.again->gameObject(), {0.5f, 0.5f}, {0, 4}, {360, 110}), "AGAIN", 60)->raycastTarget = false;
  return h;
}

}  // namespace game
