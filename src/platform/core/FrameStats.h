#pragma once
// Frame times and where they went, for `--frame-stats`: the engine reports each frame's start and
// end and the time each system spent in its hooks; at the end, one JSON line gives the frames,
// the frames per second, the 50th/90th/99th percentile and longest frame in milliseconds, and the
// share of frame time spent in physics, game logic, interface and drawing.
//
// In a window a frame's time is the wall time between one present and the next (what the player
// sees); headless it is the CPU time the frame took (the simulated clock waits for nothing).
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class EngineSystem;

class FrameStats {
 public:
  enum class Clock : uint8_t { Wall, Cpu };
  enum class Share : uint8_t { Physics, Logic, Interface, Drawing, kCount };

  explicit FrameStats(Clock clock) : clock_(clock) {}

  // Time spent in this system's hooks counts toward `share` (systems not named: game logic,
  // like the components' own hooks).
  void Assign(const EngineSystem* system, Share share) { shares_[system] = share; }
  Share ShareOf(const EngineSystem* system) const;

  // Called by the engine.
  void FrameBegin();
  void AddSystemTime(const EngineSystem* system, double seconds);
  void FrameEnd();

  int64_t frames() const { return static_cast<int64_t>(frameMs_.size()); }
  // The 0..100th percentile of frame times in milliseconds (nearest rank); 0 without frames.
  double PercentileMs(double percentile) const;
  std::string ToJson() const;

 private:
  static double CpuSeconds();

  Clock clock_;
  std::unordered_map<const EngineSystem*, Share> shares_;
  std::vector<float> frameMs_;
  std::array<double, static_cast<size_t>(Share::kCount)> shareSeconds_{};
  double inFrameSeconds_ = 0;  // wall time inside frames, what the shares divide
  std::chrono::steady_clock::time_point frameStart_{}, lastEnd_{};
  bool anyEnd_ = false;
  double cpuStart_ = 0;
  double systemSecondsThisFrame_ = 0;
};

}  // namespace engine
