#pragma once
// What the RenderSystem needs from a drawing device: the SDL window (or offscreen surface) or
// the null device of headless runs and tests.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

class InputState;

// How world units map to the screen this frame (from the main camera).
struct WorldView {
  bool valid = false;
  Vec2 eye{};      // world point at the centre of the screen
  float pixelsPerUnit = 1;
};

// What the last frame drawn asked of the rasteriser (the null device counts nothing).
struct DrawStats {
  int drawCalls = 0;        // geometry batches and single copies
  int textures = 0;         // changes of texture between them
  double filledPixels = 0;  // the screen area of everything drawn, overdraw included
  int hidden = 0;           // items not drawn: opaque ones above hide them
  int trimmed = 0;          // items drawn only where nothing opaque above hides them
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual bool ok() const = 0;
  // "null", or the SDL renderer's name ("software", "opengl", ...).
  virtual std::string name() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void SetSize(int width, int height) = 0;
  // Feeds window events to the input queue; returns false when the window was closed.
  virtual bool PollEvents(InputState& input) = 0;
  virtual void Draw(const DrawList& list, const WorldView& view, Color background) = 0;
  // What Draw just drew, as a PNG (before Present).
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // What Draw just drew, as RGB bytes, rows from the top (false: this device keeps no pixels).
  virtual bool ReadPixels(std::vector<uint8_t>& /*rgb*/) { return false; }
  virtual void Present() = 0;
  virtual DrawStats lastDrawStats() const { return {}; }
  virtual void SetOcclusionCulling(bool /*on*/) {}
};

}  // namespace engine
