#include "platform/render/RenderSystem.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlRenderBackend.h"

namespace engine {

RenderSystem::RenderSystem(RenderSettings settings) : settings_(std::move(settings)) {
  if (settings_.backend == RenderSettings::Backend::Null) {
    backend_ = std::make_unique<NullRenderBackend>(settings_.width, settings_.height);
  } else {
    backend_ = std::make_unique<SdlRenderBackend>(settings_);
  }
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

void RenderSystem::RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

void RenderSystem::RequestScreenshotAt(std::string path, double seconds, bool quitAfter) {
  timedPath_ = std::move(path);
  timedAt_ = seconds;
  timedTaken_ = false;
  quitAfterTimed_ = quitAfter;
}

void RenderSystem::BeginFrame() {
  if (!backend_->PollEvents(Engine::Current().input())) Engine::Current().Quit();
}

void RenderSystem::Render() {
  list_.Clear();
  Renderer::ForEach([&](Renderer& r) {
    if (r.isActiveAndEnabled()) r.Draw(list_);
  });
  list_.Sort();

  WorldView view;
  Color background = Color::Hex(0x202428);
  if (Camera* cam = Camera::main()) {
    view.valid = true;
    view.eye = cam->transform().position().xy();
    view.pixelsPerUnit = cam->pixelsPerUnit();
    background = cam->backgroundColor;
  }
  if (!timedPath_.empty() && Engine::Current().time().unscaledTime + 1e-9 >= timedAt_) {
    screenshotPath_ = std::move(timedPath_);
    timedPath_.clear();
    timedTaken_ = true;
    if (quitAfterTimed_) Engine::Current().Quit();
  }
  // Nobody sees an offscreen surface: it only draws the frames it saves.
  if (settings_.backend == RenderSettings::Backend::Offscreen && screenshotPath_.empty()) return;
  backend_->Draw(list_, view, background);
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
