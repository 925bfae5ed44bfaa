#pragma once
// The size of the drawing surface in pixels: the window's (high-DPI aware), or the null
// backend's fixed size in headless runs and tests (1280x720 unless a test sets another).
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
};

}  // namespace engine
