#pragma once
// Draws the frame: asks every active Renderer for its items, orders them, and hands them to the
// backend with the main camera's view; then saves a requested screenshot and presents. It also
// polls the window each frame (mouse, touch and keys into Input; F11 full screen; closing the
// window quits the engine).
//
//   engine.AddSystem<engine::RenderSystem>();                        // null backend, 1280x720
//   engine.AddSystem<engine::RenderSystem>(engine::RenderSettings{
//       .backend = engine::RenderSettings::Backend::Window});       // a real window
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Screen.h"

namespace engine {

class SpritePainter;

struct RenderSettings {
  enum class Backend : uint8_t {
    Null,       // draws nothing (tests, headless runs)
    Window,     // an SDL window with the best renderer the machine has
    Offscreen,  // SDL's offscreen video driver with the software renderer: draws only the
                // frames it saves as screenshots (headless pictures)
  };
  Backend backend = Backend::Null;
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  std::string title = "Wobblix";
  bool vsync = true;
  // An SDL renderer name ("software", "opengl", "opengles2"...); empty: accelerated where
  // available, software otherwise. SDL_RENDER_DRIVER in the environment also chooses.
  std::string renderer{};
  // A window on a simulated clock runs frames faster than anyone can watch: it then draws a
  // frame only once this much real time has passed since the last one drawn (a screenshot's
  // frame is always drawn). 0: every frame.
  double minRealSecondsBetweenDraws = 0;
  // Items hidden under opaque ones above them are left out, or drawn only where they show.
  bool occlusionCulling = true;
};

class RenderSystem final : public EngineSystem {
 public:
  explicit RenderSystem(RenderSettings settings = {});
  ~RenderSystem() override;

  // The current engine's render system, or null.
  static RenderSystem* Find();

  int order() const override { return 1000; }  // draws after every other system's Render
  void BeginFrame() override;
  void Render() override;
  void SceneLoaded(Scene& scene) override;

  // False when the window could not be opened (the reason is in the log).
  bool ok() const;
  std::string backendName() const;
  int screenWidth() const;
  int screenHeight() const;
  // Resizes the window, or sets the null backend's screen size.
  void SetScreenSize(int width, int height);

  // The items of the last frame, in draw order.
  const DrawList& drawList() const { return list_; }
  // What drawing the last frame asked of the device.
  DrawStats drawStats() const;
  // Over the settings' occlusionCulling (to compare frames drawn with it and without).
  void SetOcclusionCulling(bool on);

  // Saves the next frame drawn to a PNG file; the result is known after that frame.
  void RequestScreenshot(std::string path);
  bool screenshotPending() const { return !screenshotPath_.empty(); }
  bool lastScreenshotSaved() const { return lastScreenshotSaved_; }
  // Keeps the next frame drawn as RGB bytes (offscreen too): capturedFrame() after that frame,
  // empty when the device keeps no pixels.
  void RequestCapture() { captureWanted_ = true; }
  const std::vector<uint8_t>& capturedFrame() const { return captured_; }
  // Saves the first frame drawn once `seconds` of unscaled time have passed since the engine
  // started (slow motion does not stretch it); with quitAfter, the engine then quits.
  void RequestScreenshotAt(std::string path, double seconds, bool quitAfter = false);
  bool timedScreenshotTaken() const { return timedTaken_; }

 private:
  RenderSettings settings_;
  std::unique_ptr<RenderBackend> backend_;
  DrawList list_;
  std::string screenshotPath_;
  bool lastScreenshotSaved_ = false;
  std::string timedPath_;
  double timedAt_ = 0;
  bool quitAfterTimed_ = false;
  double lastDrawn_ = -1e30;  // steady-clock seconds
  std::unique_ptr<SpritePainter> painter_;  // windows only: paints a new scene's sprites ahead
  bool paintAhead_ = true;                  // once the next frame is drawn
  bool timedTaken_ = false;
  bool captureWanted_ = false;
  std::vector<uint8_t> captured_;
};

}  // namespace engine
