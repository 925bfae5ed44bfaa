#pragma once
// Draws nothing; has a screen size so layout, hit testing and world<->screen conversion work in
// headless runs and tests.
#include "platform/render/RenderBackend.h"
#include "platform/render/Screen.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
 public:
  NullRenderBackend(int width, int height) : width_(width), height_(height) {}
  bool ok() const override { return true; }
  std::string name() const override { return "null"; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  void SetSize(int width, int height) override {
    width_ = width;
    height_ = height;
  }
  bool PollEvents(InputState&) override { return true; }
  void Draw(const DrawList&, const WorldView&, Color) override {}
  bool SaveScreenshot(const std::string&) override { return false; }
  void Present() override {}

 private:
  int width_, height_;
};

}  // namespace engine
