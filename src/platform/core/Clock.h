#pragma once
// Where frame time comes from: the real clock in the window, or a simulated clock that advances
// by exactly one frame at a chosen rate (tests and headless runs: deterministic and fast).
#include <chrono>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds elapsed since the previous call (the first call returns one nominal frame).
  virtual double NextFrameDelta() = 0;
  virtual bool simulated() const = 0;
};

class SimulatedClock final : public Clock {
 public:
  explicit SimulatedClock(double framesPerSecond = 60.0) : frameSeconds_(1.0 / framesPerSecond) {}
  double NextFrameDelta() override { return frameSeconds_; }
  bool simulated() const override { return true; }
  void setFrameRate(double fps) { frameSeconds_ = 1.0 / fps; }

 private:
  double frameSeconds_;
};

class RealClock final : public Clock {
 public:
  double NextFrameDelta() override;
  bool simulated() const override { return false; }

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
