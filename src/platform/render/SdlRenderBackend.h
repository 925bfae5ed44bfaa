/*
 * Declares a RenderBackend whose whole state sits behind a pointer to Impl, so code that includes
 * it needs no SDL headers. After construction ok() tells whether drawing is possible.
 */
#pragma once
// The SDL2 window (or offscreen surface) and its renderer. SDL stays inside the .cpp files.
#include <memory>

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"

namespace engine {

class SdlRenderBackend final : public RenderBackend {
 public:
  explicit SdlRenderBackend(const RenderSettings& settings);
  // Defined in the .cpp, because unique_ptr can delete Impl only where its full definition is
  // visible.
  ~SdlRenderBackend() override;

  bool ok() const override;
  std::string name() const override;
  int width() const override;
  int height() const override;
  void SetSize(int width, int height) override;
  bool PollEvents(InputState& input) override;
  void Draw(const DrawList& list, const WorldView& view, Color background) override;
  bool SaveScreenshot(const std::string& path) override;
  bool ReadPixels(std::vector<uint8_t>& rgb) override;
  void Present() override;
  DrawStats lastDrawStats() const override;
  void SetOcclusionCulling(bool on) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
