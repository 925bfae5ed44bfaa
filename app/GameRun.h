#pragma once
// One run of the game as the options ask: the store opened, the engine built (window,
// off-screen or headless), the scene opened and the vehicle picked; then the frame loop, the
// autoplay's games or the wait for a screenshot; the store closed at the end.
#include <memory>

#include "Options.h"

namespace engine {
class Engine;
class FrameStats;
class RenderSystem;
}  // namespace engine

namespace shell {

class GameRun {
 public:
  explicit GameRun(const Options& options);
  ~GameRun();
  // The process's exit status: 0, 1 when the run failed (no window, no screenshot, a stuck
  // game), 2 when the vehicle cannot be ridden.
  int Execute();

 private:
  bool OpenStore();  // false: the run must stop (status 2)
  bool CreateEngine();
  void MeasureFrames();
  bool PickVehicle();
  int PlayAutoplay();
  int RunUntilScreenshot();
  int RunFrames();

  const Options& options_;
  std::unique_ptr<engine::FrameStats> stats_;  // outlives the engine that reports to it
  std::unique_ptr<engine::Engine> engine_;
  engine::RenderSystem* render_ = nullptr;
};

}  // namespace shell
