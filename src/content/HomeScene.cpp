/*
 * Assembles the start menu when its scene loads, from the managers and sound down to the fade that
 * covers everything. Build creates the shared components first and hands them to the helper
 * functions, which create widgets, bind clicks to operations by name and return the part that
 * others need. Most of the wiring is plain pointers set here, so the order of the steps matters: a
 * link must be set before the button that depends on it, and later canvas children are drawn over
 * earlier ones. Two animator controllers, for the menu panel and the fade, are built once and
 * shared.
 */
#include "content/HomeScene.h"

#include <memory>

#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "content/HomeArt.h"
#include "content/LastGameGif.h"
#include "content/LongLivedManagers.h"
#include "content/MapSelectBuilder.h"
#include "content/MenuIntroBuilder.h"
#include "content/RewardsPanelBuilder.h"
#include "content/ShowHideController.h"
#include "launch/SlowMotionIntro.h"
#include "menu/ButtonTwoSprite.h"
#include "menu/FadeScript.h"
#include "menu/HomeScripts.h"
#include "menu/PanelAnimator.h"
#include "menu/QuitRateShareAds.h"
#include "menu/SelectMapManager.h"
#include "menu/SoundMusicManager.h"
#include "menu/StartManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsController.h"
#include "services/SharingController.h"

namespace game {

using engine::AnimProperty;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using namespace flowui;

namespace {
constexpr float kPanelAway = 1100;  // the menu panel waits above the screen

const engine::AudioClipLibrary& Clips() {
  // The folder is loaded on the first call only; later calls, including those after the scene is
  // loaded again, get the same library.
  static const engine::AudioClipLibrary library = [] {
    engine::AudioClipLibrary l;
    l.LoadDirectory(engine::AudioClipLibrary::DefaultFolder());
    return l;
  }();
  return library;
}

// Sources in the roles the menu's sound expects, in this order, before any other source.
SoundMusicManager* BuildSound() {
  GameObject* root = GameObject::Create("Sound");
  // The list must have exactly kSourceCount names. More would not compile, while fewer would leave
  // null pointers at the end for the loop below to use.
  const char* names[SoundMusicManager::kSourceCount] = {"Music", "Animate", "AnimateEnd", "Success",
                                                        "Spare", "Camera", "UnlockMap", "Bomb"};
  std::vector<engine::AudioSource*> sources;
  for (const char* name : names) {
    GameObject* g = GameObject::Create(name, root);
    sources.push_back(g->AddComponent<engine::AudioSource>());
  }
  const engine::AudioClipLibrary& clips = Clips();
  auto* sound = root->AddComponent<SoundMusicManager>();
  // Index 0 is "Music" in the list above. Reordering the names would give the tag, the clip and
  // the lower volume to another source.
  sources[0]->gameObject().setTag("MUSIC");
  sound->MusicSound = clips.Get("music_game");
  sources[0]->clip = sound->MusicSound;
  sources[0]->volume = 0.6f;
  // Several roles share a clip: the blip serves three of them and the jingle two, so replacing one
  // of these files changes more than one sound.
  sound->AnimateSound = clips.Get("menu_blip");
  sound->AnimateSoundEnd = clips.Get("menu_blip");
  sound->SuccessSound = clips.Get("success_jingle");
  sound->Camera = clips.Get("menu_blip");
  sound->UnlockMap = clips.Get("success_jingle");
  sound->Bomb = clips.Get("blast");
  return sound;
}

// "start" holds the panel above the screen while the intro crash plays (and brings it in by
// itself should the crash never come); "show" drops it in; "hide" sends it back up.
std::shared_ptr<const engine::AnimatorController> MenuPanelController() {
  // The controller is const and shared, so it is built once. Example: after "start" the card waits
  // off screen; a "show" at 1.5 seconds drops it in at once, and without one the wait clip ends at
  // 4 seconds and leads to Show by itself. Half a second later the panel is in Shown.
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto wait = std::make_shared<engine::AnimationClip>("menu panel wait");
    // Two equal keys move nothing; they only give the clip its length of 4 seconds. The name
    // "Card" must match the child that BuildMenuPanel creates.
    wait->AddTrack("Card", AnimProperty::LocalPosition).Key(0, Vec2{0, kPanelAway}).Key(4, Vec2{0, kPanelAway});
    auto show = std::make_shared<engine::AnimationClip>("menu panel show");
    show->AddTrack("Card", AnimProperty::LocalPosition)
        .Key(0, Vec2{0, kPanelAway})
        .Key(0.5f, Vec2{0, 0}, Ease::OutBack);
    auto hide = std::make_shared<engine::AnimationClip>("menu panel hide");
    hide->AddTrack("Card", AnimProperty::LocalPosition).Key(0, Vec2{0, 0}).Key(0.3f, Vec2{0, kPanelAway}, Ease::InBack);
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "menu panel";
    c->unscaledTime = true;  // the intro's slow motion must not hold the menu back
    // Has no clip, so nothing moves the card until a trigger arrives.
    c->AddState("Idle");
    c->AddState("Start", wait);
    c->AddState("Show", show);
    c->AddState("Shown");
    c->AddState("Hide", hide);
    c->AddTransition("Idle", "Start").WhenTrigger("start");
    c->AddTransition("Idle", "Show").WhenTrigger("show");
    c->AddTransition("Start", "Show").WhenTrigger("show");
    c->AddTransition("Start", "Show").OnClipEnd();
    c->AddTransition("Show", "Shown").OnClipEnd();
    // Works from any state, so the panel can also be sent away while it is still waiting or
    // dropping in. Hide has no transition at its clip's end: the card stays above the screen until
    // the next "show".
    c->AddTransition(engine::AnimatorController::kAnyState, "Hide").WhenTrigger("hide");
    c->AddTransition("Hide", "Show").WhenTrigger("show");
    return c;
  }();
  return controller;
}

std::shared_ptr<const engine::AnimatorController> FadeController() {
  static std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto show = std::make_shared<engine::AnimationClip>("fade show");
    // The empty path targets the object that carries the animator, which is the fade image itself.
    show->AddTrack("", AnimProperty::Alpha).Key(0, 0.0f).Key(0.45f, 1.0f, Ease::OutCubic);
    auto hide = std::make_shared<engine::AnimationClip>("fade hide");
    hide->AddTrack("", AnimProperty::Alpha).Key(0, 1.0f).Key(0.45f, 0.0f);
    // Placed on the last key, so it fires when the alpha has come down to 0 and not while the
    // black is still visible.
    hide->AddEvent(0.45f, "DisableAnim");
    return ShowHideController("fade", show, hide);
  }();
  return controller;
}

engine::Button* RoundButton(GameObject* parent, const char* name, Color face, engine::SpriteRef icon, float x,
                            float y) {
  return ButtonWidget(parent, name, face, std::move(icon), "", {0.5f, 0.5f}, {x, y}, {136, 136});
}

// Builds a full-screen root holding one card, and puts the animator on the root because its clips
// look for "Card" below it. Whatever should fly in and out belongs under the card. The caller must
// have set menu->URLMoreGame already, since it decides here whether the button for more games is
// enabled.
PanelAnimator* BuildMenuPanel(GameObject* canvas, StartManager* menu, SoundMusicManager* sound,
                              GameObject* services) {
  GameObject* root = Stretched("MenuPanel", canvas);
  GameObject* card = Widget("Card", root, {0.5f, 0.5f}, {0, 60}, {1200, 700});
  GameObject* logo = Picture(card, "Logo", flowart::Ribbon(flowart::kOrange), {0.5f, 1}, {0, -10}, {940, 210});
  Label(logo, "Text", "WOBBLIX", 150, {0.5f, 0.5f}, {0, 8}, {900, 190})->outlineWidth = 6;
  engine::Text* tagline = Label(card, "Tagline", "CRASH IT. BREAK IT. SCORE IT.", 40, {0.5f, 1}, {0, -232}, {940, 56});
  tagline->outlineWidth = 4;

  engine::Button* play =
      ButtonWidget(card, "Play", flowart::kGreen, flowart::IconPlay(), "PLAY", {0.5f, 0.5f}, {0, -20}, {560, 180});
  OnClick(play, menu, "clickPlay");

  // The row of small buttons.
  const float rowY = -230, step = 164, left = -step * 3;
  // Seven buttons stand 164 apart, centred on the card: from -492 to 492. At 136 wide they leave
  // gaps of 28 and take up 984 + 136 = 1120 of the card's 1200, so an eighth would not fit at this
  // spacing.
  engine::Button* soundButton = RoundButton(card, "Sound", flowart::kBlue, homeart::IconSoundOn(), left, rowY);
  engine::Button* musicButton = RoundButton(card, "Music", flowart::kBlue, homeart::IconMusic(), left + step, rowY);
  engine::Button* leaderboard =
      RoundButton(card, "Leaderboard", Color::Hex(0x8E6BE8), homeart::IconTrophy(), left + step * 2, rowY);
  engine::Button* rate = RoundButton(card, "Rate", flowart::kOrange, homeart::IconStar(), left + step * 3, rowY);
  engine::Button* share = RoundButton(card, "Share", flowart::kGreen, homeart::IconShare(), left + step * 4, rowY);
  engine::Button* more = RoundButton(card, "MoreGames", Color::Hex(0x23A6A0), homeart::IconMore(), left + step * 5, rowY);
  engine::Button* quit = RoundButton(card, "Quit", flowart::kRed, homeart::IconExit(), left + step * 6, rowY);

  // The first sprite is the "on" look and the second the "off" look. The image comes from the
  // button's child named "Icon" and is used without a check, so this works only on buttons that
  // have one.
  auto switchLook = [](engine::Button* button, engine::SpriteRef on, engine::SpriteRef off) {
    auto* look = button->gameObject().AddComponent<ButtonTwoSprite>();
    look->sprs = {std::move(on), std::move(off)};
    look->img = button->gameObject().FindChild("Icon")->GetComponent<engine::Image>();
    return look;
  };
  ButtonTwoSprite* musicLook = switchLook(musicButton, homeart::IconMusic(), homeart::IconMusicOff());
  ButtonTwoSprite* soundLook = switchLook(soundButton, homeart::IconSoundOn(), homeart::IconSoundOff());
  // Music comes first and sound second, the reverse of their order in the row.
  sound->btns = {musicLook, soundLook};
  OnClick(soundButton, sound, "MuteSound");
  OnClick(musicButton, sound, "MuteMusic");
  OnClick(more, menu, "Moregame");

  auto* links = services->AddComponent<QuitRateShareAds>();
  links->URLRate = engine::Services::settings().Link("rateGame");
  // A link the settings leave empty is not there to follow: its button stays greyed out.
  rate->interactable = !links->URLRate.empty();
  more->interactable = !menu->URLMoreGame.empty();
  OnClick(rate, links, "RateGame");
  OnClick(quit, links, "QuitGame");
  auto* hooks = services->AddComponent<HomeScripts>();
  OnClick(leaderboard, hooks, "ShowLeaderboard");
  auto* sharing = services->AddComponent<SharingController>();
  // The share button gets no OnClick here, unlike its neighbours; the controller is handed the
  // button itself.
  sharing->m_SystemSharingDialog = share;
  sharing->storeLink = engine::Services::settings().Link("storePage");
  services->AddComponent<LastGameGif>();  // says when the GIF a share started is there
  sharing->alsoShare = [] { return LastGameGif::Begin(); };

  // A child of the root and not of the card, so it keeps its corner while the card moves.
  hooks->VersionText = Label(root, "Version", "", 28, {1, 0}, {-30, 24}, {400, 40}, engine::TextAlign::MiddleRight);

  auto* animator = root->AddComponent<engine::Animator>(MenuPanelController());
  auto* panel = root->AddComponent<PanelAnimator>();
  panel->anim = animator;
  return panel;
}

// Splits the widget between two users: the menu gets the whole object through coinHUD, and the
// returned text goes to the map list, which needs only the number.
engine::Text* BuildCoinDisplay(GameObject* canvas, StartManager* menu) {
  GameObject* coins = Picture(canvas, "Coins", flowart::Ribbon(flowart::kInk), {0, 1}, {40, -40}, {340, 100});
  Picture(coins, "Icon", flowart::IconCoin(), {0, 0.5f}, {16, 0}, {68, 68});
  engine::Text* value = Label(coins, "Value", "0", 52, {0, 0.5f}, {100, 0}, {220, 80}, engine::TextAlign::MiddleLeft);
  menu->coinHUD = coins;
  return value;
}

FadeScript* BuildFade(GameObject* canvas) {
  GameObject* fade = Stretched("Fade", canvas);
  auto* black = fade->AddComponent<engine::Image>(homeart::Black());
  // Starts fully transparent. As it covers the whole screen even then, it must not be a raycast
  // target, or it would swallow the clicks meant for the menu.
  black->color = Color(1, 1, 1, 0);
  black->raycastTarget = false;
  auto* script = fade->AddComponent<FadeScript>();
  script->anim = fade->AddComponent<engine::Animator>(FadeController());
  return script;
}
}  // namespace

void HomeScene::Register(engine::Engine& engine) {
  engine.RegisterScene(kName, [](engine::Scene&) { Build(); });
}

void HomeScene::Build() {
  LongLivedManagers::Add();
  GameObject::Create("AdsController")->AddComponent<AdsController>();
  SoundMusicManager* sound = BuildSound();
  MenuIntroParts intro = MenuIntroBuilder::Build();

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject* services = GameObject::Create("MenuServices");
  auto* menu = services->AddComponent<StartManager>();
  // Has to come before BuildMenuPanel, which greys out the button for more games when this link is
  // empty.
  menu->URLMoreGame = engine::Services::settings().Link("moreGames");

  PanelAnimator* panel = BuildMenuPanel(canvas, menu, sound, services);
  // The intro is built before the canvas exists, so its slow motion can be given the panel only
  // now.
  intro.slowMotion->anim = panel;

  // Rewards: the daily gift, the free-coins offer and the reward pop-up.
  RewardsPanelParts rewards = RewardsPanelBuilder::Build(canvas);

  MapSelectParts maps = MapSelectBuilder::Build(canvas, menu, nullptr);
  // The second free-coins button, in the map list's corner opposite BACK, lit with the first.
  const engine::RectTransform* back = maps.back->gameObject().GetComponent<engine::RectTransform>();
  // Flips the horizontal offset for a button anchored to the top right corner. If BACK sat at (40,
  // -40) from its corner, this one would sit at (-40, -40) from the opposite one. The height is
  // also taken from BACK, so the pair stays level if that button changes.
  const Vec2 mirrored{-back->anchoredPosition.x, back->anchoredPosition.y};
  engine::Button* shopFreeCoins = ButtonWidget(maps.panel->FindChild("Card"), "FreeCoins", flowart::kGreen,
                                               flowart::IconFilm(), "FREE COINS", {1, 1}, mirrored,
                                               {380, back->sizeDelta.y});
  // Starts disabled; the binding below ties it to the rewards' own button.
  shopFreeCoins->interactable = false;
  RewardsPanelBuilder::BindShopButton(rewards, shopFreeCoins);
  menu->panelMap = maps.panel;
  maps.list->txtCoin = BuildCoinDisplay(canvas, menu);  // drawn over the map list
  // Built last so that the black is drawn over every other widget on the canvas. Anything added
  // after it would stay visible through the fade.
  menu->fadeScipt = BuildFade(canvas);
}

}  // namespace game
