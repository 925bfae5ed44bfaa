/*
 * Opens a replay's state stream and assembles the viewer around it under one root object: the
 * picture, a canvas of controls above it, and the component that handles them. The view and the
 * viewer share one playback, which the viewer ends up owning. Buttons reach the viewer through
 * operation names, and its labels and bar are handed over as references for it to refresh.
 */
#include "content/ReplayViewerBuilder.h"

#include "content/FlowArt.h"
#include "content/FlowWidgets.h"
#include "content/GameReplayWatch.h"
#include "content/ReplayViewer.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace flowui;

ReplayViewer* ReplayViewerBuilder::Build(const engine::ReplayFile& file, std::function<void()> onBack) {
  auto playback = std::make_unique<engine::ReplayPlayback>();
  // Opening comes before any object is created, so a replay that fails here leaves nothing behind
  // in the scene.
  if (!playback->Open(file.states)) return nullptr;
  GameObject* root = GameObject::Create(kRootName);
  auto* view = root->AddComponent<engine::ReplayView>();
  // The view borrows this pointer. Moving the unique_ptr into the viewer at the end keeps the same
  // object at the same address, so the pointer stays valid while the viewer holds it.
  view->playback = playback.get();
  view->recordedScreenHeight = file.header.screenHeight;

  // The controls, over the picture; a clear veil keeps the pointer from what lies beneath.
  GameObject* canvasObject = GameObject::Create("Controls", root);
  canvasObject->AddComponent<engine::Canvas>()->setSortingOrder(engine::ReplayView::kOrder + 5000);
  GameObject* veil = Stretched("Veil", canvasObject);
  veil->AddComponent<engine::Image>(nullptr, Color(0, 0, 0, 0));

  auto* viewer = root->AddComponent<ReplayViewer>();
  viewer->view = view;
  engine::AudioClipLibrary& clips = engine::AudioSystem::Get().clips();
  // Clips already in the library are kept; the folder is loaded just when there are none, as the
  // recorded sounds are looked up there.
  if (clips.size() == 0) clips.LoadDirectory(engine::AudioClipLibrary::DefaultFolder());
  viewer->sound = root->AddComponent<engine::AudioSource>();
  viewer->onBack = std::move(onBack);

  OnClick(ButtonWidget(canvasObject, "Back", flowart::kBlue, flowart::IconHome(), "BACK", {0, 1}, {30, -30}, {260, 100}),
          viewer, "Back");
  GameObject* badge = Widget("Badge", canvasObject, {1, 1}, {-30, -30}, {420, 100});
  badge->AddComponent<engine::Image>(nullptr, Color(0, 0, 0, 0.45f))->raycastTarget = false;
  Label(badge, "Title", "REPLAY", 40, {0, 0.5f}, {20, 0}, {200, 90}, engine::TextAlign::MiddleLeft);
  viewer->scoreLabel = Label(badge, "Score", "0", 46, {1, 0.5f}, {-20, 0}, {200, 90}, engine::TextAlign::MiddleRight);
  viewer->scoreLabel->color = Color::Hex(0xFFD84A);

  // The scrub bar, with a tick where each bone broke.
  const Vec2 barSize{1700, 36};
  GameObject* bar = Widget("Bar", canvasObject, {0.5f, 0}, {0, 170}, barSize);
  bar->AddComponent<engine::Image>(nullptr, Color(0, 0, 0, 0.5f));
  GameObject* fill = Stretched("Fill", bar, 4);
  auto* fillImage = fill->AddComponent<engine::Image>(nullptr, flowart::kOrange);
  fillImage->fillMethod = engine::FillMethod::Horizontal;
  fillImage->raycastTarget = false;
  const double duration = playback->duration();
  for (const engine::ReplayPlayback::Mark& m : playback->marks()) {
    // Other kinds of mark get no tick, and a replay without length is skipped because the position
    // is divided by the duration.
    if (m.kind != GameReplayWatch::kBoneBreakMark || duration <= 0) continue;
    // For a 20 second replay, a break at 5 seconds falls at 5 / 20 * 1700 = 425. The tick is 8
    // wide, so it starts at 421 to be centred there.
    const float x = static_cast<float>(playback->TimeOf(m.frame) / duration) * barSize.x;
    GameObject* tick = Widget("BoneBreak", bar, {0, 0.5f}, {x - 4, 0}, {8, 58});
    tick->AddComponent<engine::Image>(nullptr, flowart::kRed)->raycastTarget = false;
  }
  viewer->bar = bar;
  viewer->barFill = fillImage;
  viewer->timeLabel = Label(canvasObject, "Time", "", 34, {0.5f, 0}, {0, 215}, {600, 50});

  // The control strip.
  struct Control {
    const char* name;
    const char* caption;
    const char* operation;
    float x, width;
  };
  // Each `operation` must be a name the viewer registers in Awake. The "Play" and "SlowMotion"
  // object names are looked up again below, so renaming them here means changing those lookups
  // too.
  const Control controls[] = {
      {"StepBack", "<|", "StepBack", -780, 120},    {"Play", "PAUSE", "TogglePlay", -620, 180},
      {"StepForward", "|>", "StepForward", -460, 120}, {"Slower", "-", "Slower", -300, 100},
      {"Faster", "+", "Faster", -60, 100},           {"SlowMotion", "SLOW-MO: ON", "ToggleSlowMotion", 170, 320},
      {"ZoomOut", "ZOOM -", "ZoomOut", 430, 170},   {"ZoomIn", "ZOOM +", "ZoomIn", 610, 170},
      {"Follow", "FOLLOW", "FollowDummy", 800, 180},
  };
  for (const Control& c : controls) {
    engine::Button* b = ButtonWidget(canvasObject, c.name, flowart::kInk, nullptr, c.caption, {0.5f, 0},
                                     {c.x, 40}, {c.width, 100});
    OnClick(b, viewer, c.operation);
  }
  viewer->playLabel = canvasObject->FindChild("Play")->GetComponentInChildren<engine::Text>();
  viewer->slowLabel = canvasObject->FindChild("SlowMotion")->GetComponentInChildren<engine::Text>();
  // The speed stands between the Slower and Faster buttons: their facing edges are at -250 and
  // -110, so the middle is -180 and a width of 130 fits the gap of 140.
  viewer->speedLabel = Label(canvasObject, "Speed", "x1", 44, {0.5f, 0}, {-180, 60}, {130, 60});
  viewer->playback = std::move(playback);
  return viewer;
}

}  // namespace game
