/*
 * Keeps one time per frame and splits the wall time spent inside frames among four shares. Between
 * FrameBegin and FrameEnd, AddSystemTime books the seconds of a system's hooks, and FrameEnd gives
 * what is left over to logic. The two results have separate sources: percentiles and frame rate
 * come from the chosen clock, while the shares are fractions of wall time whichever clock that is.
 */
#include "platform/core/FrameStats.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

// CPU time of the calling thread alone, so a frame must begin and end on the same thread for the
// difference to mean anything.
double FrameStats::CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

FrameStats::Share FrameStats::ShareOf(const EngineSystem* system) const {
  auto it = shares_.find(system);
  return it == shares_.end() ? Share::Logic : it->second;
}

void FrameStats::FrameBegin() {
  frameStart_ = std::chrono::steady_clock::now();
  if (clock_ == Clock::Cpu) cpuStart_ = CpuSeconds();
  systemSecondsThisFrame_ = 0;
}

void FrameStats::AddSystemTime(const EngineSystem* system, double seconds) {
  shareSeconds_[static_cast<size_t>(ShareOf(system))] += seconds;
  systemSecondsThisFrame_ += seconds;
}

void FrameStats::FrameEnd() {
  const auto now = std::chrono::steady_clock::now();
  const double inFrame = std::chrono::duration<double>(now - frameStart_).count();
  inFrameSeconds_ += inFrame;
  // What no system took was the components' own work: game logic.
  shareSeconds_[static_cast<size_t>(Share::Logic)] += std::max(0.0, inFrame - systemSecondsThisFrame_);
  // The first frame on the wall clock has no earlier end to measure from, so it counts only the
  // time inside itself.
  double seconds = inFrame;
  if (clock_ == Clock::Cpu)
    seconds = CpuSeconds() - cpuStart_;
  else if (anyEnd_)
    seconds = std::chrono::duration<double>(now - lastEnd_).count();  // present to present
  lastEnd_ = now;
  anyEnd_ = true;
  frameMs_.push_back(static_cast<float>(seconds * 1000.0));
}

double FrameStats::PercentileMs(double percentile) const {
  if (frameMs_.empty()) return 0;
  std::vector<float> sorted = frameMs_;
  std::sort(sorted.begin(), sorted.end());
  // Ranks count from 1: for the 50th percentile of 5 frames, ceil(2.5) = 3 picks sorted[2]. The
  // clamp makes percentile 0 the shortest frame.
  const double rank = std::ceil(percentile / 100.0 * static_cast<double>(sorted.size()));
  const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(sorted.size()))) - 1;
  return sorted[index];
}

std::string FrameStats::ToJson() const {
  double totalMs = 0;
  for (float ms : frameMs_) totalMs += ms;
  const double fps = totalMs > 0 ? static_cast<double>(frameMs_.size()) * 1000.0 / totalMs : 0;
  auto share = [&](Share s) {
    return inFrameSeconds_ > 0 ? shareSeconds_[static_cast<size_t>(s)] / inFrameSeconds_ : 0.0;
  };
  char line[512];
  std::snprintf(line, sizeof line,
                "{\"frames\": %lld, \"fps\": %.1f, \"clock\": \"%s\", \"p50Ms\": %.3f, \"p90Ms\": %.3f, "
                "\"p99Ms\": %.3f, \"maxMs\": %.3f, \"share\": {\"physics\": %.3f, \"logic\": %.3f, "
                "\"interface\": %.3f, \"drawing\": %.3f}}",
                static_cast<long long>(frameMs_.size()), fps, clock_ == Clock::Wall ? "wall" : "cpu",
                PercentileMs(50), PercentileMs(90), PercentileMs(99), PercentileMs(100), share(Share::Physics),
                share(Share::Logic), share(Share::Interface), share(Share::Drawing));
  return line;
}

}  // namespace engine
