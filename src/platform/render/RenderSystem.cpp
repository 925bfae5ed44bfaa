/*
 * Runs the frame around one backend chosen at construction: BeginFrame polls its events, and
 * Render rebuilds and sorts the draw list, takes the view from the main camera, draws, reads back
 * what was requested and presents. Requests for captures and screenshots are only recorded when
 * made and are served by a later Render. Frames that are not drawn still rebuild the list, but
 * leave pending requests and ahead-of-time painting waiting.
 */
#include "platform/render/RenderSystem.h"

#include <chrono>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpritePainter.h"

namespace engine {

RenderSystem::RenderSystem(RenderSettings settings) : settings_(std::move(settings)) {
  if (settings_.backend == RenderSettings::Backend::Null) {
    backend_ = std::make_unique<NullRenderBackend>(settings_.width, settings_.height);
  } else {
    backend_ = std::make_unique<SdlRenderBackend>(settings_);
  }
  if (settings_.backend == RenderSettings::Backend::Window) painter_ = std::make_unique<SpritePainter>();
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSystem<RenderSystem>() : nullptr;
}

bool RenderSystem::ok() const { return backend_->ok(); }
std::string RenderSystem::backendName() const { return backend_->name(); }
int RenderSystem::screenWidth() const { return backend_->width(); }
int RenderSystem::screenHeight() const { return backend_->height(); }
void RenderSystem::SetScreenSize(int width, int height) { backend_->SetSize(width, height); }

DrawStats RenderSystem::drawStats() const { return backend_->lastDrawStats(); }
void RenderSystem::SetOcclusionCulling(bool on) { backend_->SetOcclusionCulling(on); }

void RenderSystem::RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

void RenderSystem::RequestScreenshotAt(std::string path, double seconds, bool quitAfter) {
  timedPath_ = std::move(path);
  timedAt_ = seconds;
  timedTaken_ = false;
  quitAfterTimed_ = quitAfter;
}

// Only sets a flag, so the painting starts after the scene's first drawn frame, when the sprites
// that frame needed have already been painted.
void RenderSystem::SceneLoaded(Scene&) { paintAhead_ = true; }

void RenderSystem::BeginFrame() {
  if (!backend_->PollEvents(Engine::Current().input())) Engine::Current().Quit();
}

void RenderSystem::Render() {
  list_.Clear();
  Renderer::ForEach([&](Renderer& r) {
    if (r.isActiveAndEnabled()) r.Draw(list_);
  });
  list_.Sort();

  // Without an active camera the view stays invalid and the default background is used, but the
  // list still goes to the backend.
  WorldView view;
  Color background = Color::Hex(0x202428);
  if (Camera* cam = Camera::main()) {
    view.valid = true;
    view.eye = cam->transform().position().xy();
    view.pixelsPerUnit = cam->pixelsPerUnit();
    background = cam->backgroundColor;
  }
  // The small tolerance lets a clock that falls just short of the requested time through rounding
  // still count as having reached it.
  if (!timedPath_.empty() && Engine::Current().time().unscaledTime + 1e-9 >= timedAt_) {
    // Becomes an ordinary request before the skip checks below, so this very frame is drawn and
    // saved. Clearing the moved-from path keeps the request from firing twice.
    screenshotPath_ = std::move(timedPath_);
    timedPath_.clear();
    timedTaken_ = true;
    if (quitAfterTimed_) Engine::Current().Quit();
  }
  // Nobody sees an offscreen surface: it only draws the frames it saves.
  if (settings_.backend == RenderSettings::Backend::Offscreen && screenshotPath_.empty() && !captureWanted_) return;
  // With a minimum of 0.02, a frame 0.005 seconds after the last one timed here returns without
  // drawing or presenting; a pending screenshot or capture bypasses the check and leaves
  // lastDrawn_ as it was.
  if (settings_.minRealSecondsBetweenDraws > 0 && screenshotPath_.empty() && !captureWanted_) {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (now - lastDrawn_ < settings_.minRealSecondsBetweenDraws) return;
    lastDrawn_ = now;
  }
  if (settings_.backend != RenderSettings::Backend::Null) {
    // Sprites are painted when first drawn; a new scene's many are painted side by side.
    std::vector<const Sprite*> sprites;
    sprites.reserve(list_.sprites().size());
    for (const SpriteDraw& d : list_.sprites())
      if (d.sprite && !d.sprite->painted()) sprites.push_back(d.sprite);
    Sprite::PaintAll(sprites);
  }
  backend_->Draw(list_, view, background);
  if (captureWanted_) {
    captureWanted_ = false;
    // A failed read empties the buffer, so an earlier capture is not mistaken for this frame.
    if (!backend_->ReadPixels(captured_)) captured_.clear();
  }
  if (painter_ && paintAhead_) {
    // What the scene has made but not yet shown (panels, effects) is painted meanwhile.
    painter_->Paint(Sprite::Unpainted());
    paintAhead_ = false;
  }
  // Saved before Present, while the backend still holds what Draw produced. The path is cleared
  // even on failure, so a failed save is reported once and not retried.
  if (!screenshotPath_.empty()) {
    lastScreenshotSaved_ = backend_->SaveScreenshot(screenshotPath_);
    if (lastScreenshotSaved_) {
      Debug::Log("Screenshot saved to " + screenshotPath_);
    } else {
      Debug::Warn("could not save the screenshot " + screenshotPath_ + " with the " + backend_->name() +
                  " renderer");
    }
    screenshotPath_.clear();
  }
  backend_->Present();
}

}  // namespace engine
