#include "content/ReplayViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/replay/ReplayView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace game {
namespace {
std::string SpeedText(float speed) {
  if (speed >= 1) return "x" + std::to_string(static_cast<int>(speed));
  return "1/" + std::to_string(static_cast<int>(std::lround(1 / speed)));
}
std::string Seconds(double s) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%.2f", s);
  return buf;
}
}  // namespace

void ReplayViewer::Awake() {
  RegisterOperation("TogglePlay", [this] { TogglePlay(); });
  RegisterOperation("Slower", [this] { Slower(); });
  RegisterOperation("Faster", [this] { Faster(); });
  RegisterOperation("StepBack", [this] { StepBack(); });
  RegisterOperation("StepForward", [this] { StepForward(); });
  RegisterOperation("FollowDummy", [this] { FollowDummy(); });
  RegisterOperation("ToggleSlowMotion", [this] { ToggleSlowMotion(); });
  RegisterOperation("ZoomIn", [this] { ZoomIn(); });
  RegisterOperation("ZoomOut", [this] { ZoomOut(); });
  RegisterOperation("Back", [this] { Back(); });
}

// Sources tagged "MUSIC" (the menu's, the game's and the results' music) are turned down, not
// stopped: they go on where they were when the viewer closes.
void ReplayViewer::OnEnable() {
  for (engine::AudioSource* s : engine::FindObjectsOfType<engine::AudioSource>())
    if (s != sound.get() && s->gameObject().CompareTag("MUSIC") && s->volume > 0) {
      hushed_.emplace_back(s, s->volume);
      s->volume = 0;
    }
}

void ReplayViewer::OnDisable() {
  for (auto& [source, volume] : hushed_)
    if (source) source->volume = volume;
  hushed_.clear();
}

void ReplayViewer::TogglePlay() { playback->TogglePlay(); }
void ReplayViewer::Slower() { playback->Slower(); }
void ReplayViewer::Faster() { playback->Faster(); }
void ReplayViewer::StepBack() { playback->Step(-1); }
void ReplayViewer::StepForward() { playback->Step(1); }
void ReplayViewer::FollowDummy() {
  if (view) view->Follow();
}
void ReplayViewer::ToggleSlowMotion() { playback->SetSlowMotionAsPlayed(!playback->slowMotionAsPlayed()); }
void ReplayViewer::ZoomIn() {
  if (view) view->Zoom(1.25f);
}
void ReplayViewer::ZoomOut() {
  if (view) view->Zoom(0.8f);
}
void ReplayViewer::Back() {
  if (onBack) onBack();
}

void ReplayViewer::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (!playback) return;
  // The viewer keeps its own time: the game behind may be slowed or frozen.
  const int64_t before = playback->frame();
  const bool wasPlaying = playback->playing();
  playback->Advance(engine::Time::unscaledDeltaTime());
  // The sounds of the frames just played, up to twice the speed; silent beyond, and when
  // scrubbing or stepping.
  if (wasPlaying && sound && playback->speed() <= 2.0f && playback->frame() > before &&
      playback->frame() - before < 30)
    for (int64_t f = before + 1; f <= playback->frame(); ++f)
      for (const engine::DrawFrame::Sound& s : playback->reader().Get(f).sounds)
        if (engine::AudioClipPtr clip = engine::AudioSystem::Get().clips().Get(s.clip)) sound->PlayOneShot(clip, s.volume);
  if (Input::GetKeyDown(KeyCode::Space)) TogglePlay();
  if (Input::GetKeyDown(KeyCode::LeftArrow)) StepBack();
  if (Input::GetKeyDown(KeyCode::RightArrow)) StepForward();
  if (Input::GetKeyDown(KeyCode::UpArrow)) Faster();
  if (Input::GetKeyDown(KeyCode::DownArrow)) Slower();
  if (Input::GetKeyDown(KeyCode::F)) FollowDummy();
  if (Input::GetKeyDown(KeyCode::S)) ToggleSlowMotion();
  if (const float wheel = Input::state().wheel().y; wheel != 0 && view)
    view->ZoomAbout(std::pow(1.15f, wheel), Input::pointerPosition());

  Pinch();
  const engine::Vec2 p = Input::pointerPosition();
  const engine::RectTransform* barRect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
  if (Input::pointerDown() && !pinching_) {
    if (barRect && barRect->screenRect().Contains(p))
      drag_ = Drag::Scrub;
    else if (!engine::UISystem::ButtonAt(p))
      drag_ = Drag::Pan;
    last_ = p;
  }
  if (!Input::pointerHeld() || pinching_) drag_ = Drag::None;
  if (drag_ == Drag::Scrub && barRect) {
    const engine::ScreenRect r = barRect->screenRect();
    playback->SeekFraction((p.x - r.min.x) / std::max(1.0f, r.size.x));
  } else if (drag_ == Drag::Pan && view && p != last_) {  // a press alone keeps following
    view->Pan(p - last_);
  }
  last_ = p;
  if (Input::GetKeyDown(KeyCode::Escape)) Back();  // last: Back may close the viewer
  else Refresh();
}

void ReplayViewer::Pinch() {
  // Two fingers apart zoom in, together zoom out, and the picture follows their middle. The
  // first finger is also the pointer: it drags nothing while the second is down, nor after it
  // lifts, until the pointer is let go.
  const std::vector<engine::Touch>& touches = engine::Input::state().touches();
  if (touches.size() < 2 || !view) {
    pinching_ = pinching_ && engine::Input::pointerHeld();
    pinchSpan_ = 0;
    return;
  }
  const engine::Vec2 a = touches[0].position, b = touches[1].position;
  const float span = (a - b).magnitude();
  const engine::Vec2 middle = (a + b) * 0.5f;
  const bool same = pinchSpan_ > 0 && pinchFingers_[0] == touches[0].finger && pinchFingers_[1] == touches[1].finger;
  if (same && span > 1) view->ZoomAbout(span / pinchSpan_, middle);
  // Under a pixel the middle is the fingers' jitter: it adds up until it is a move.
  if (!same || (middle - pinchMiddle_).magnitude() >= 1) {
    if (same) view->Pan(middle - pinchMiddle_);
    pinchMiddle_ = middle;
  }
  pinching_ = true;
  pinchFingers_[0] = touches[0].finger;
  pinchFingers_[1] = touches[1].finger;
  pinchSpan_ = std::max(span, 1.0f);
}

void ReplayViewer::Refresh() {
  const double d = playback->duration();
  if (barFill) barFill->setFillAmount(d > 0 ? static_cast<float>(playback->position() / d) : 0.0f);
  if (timeLabel) timeLabel->setText(Seconds(playback->position()) + " / " + Seconds(d) + " s");
  if (speedLabel) speedLabel->setText(SpeedText(playback->speed()));
  if (slowLabel) slowLabel->setText(playback->slowMotionAsPlayed() ? "SLOW-MO: ON" : "SLOW-MO: OFF");
  if (playLabel) playLabel->setText(playback->playing() ? "PAUSE" : "PLAY");
  if (scoreLabel) scoreLabel->setText(std::to_string(playback->current().score));
}

}  // namespace game
