// Frame statistics as --frame-stats prints them: one JSON line with every frame counted, the
// percentiles in order, and each system's time in its own share.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>

#include "platform/core/Engine.h"
#include "platform/core/FrameStats.h"

using namespace engine;

namespace {

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Spends at least 2 ms in Render on both clocks, standing in for a renderer: on a loaded
// machine the thread is preempted, so wall time alone can leave its processor time short.
class SlowDrawing final : public EngineSystem {
 public:
  void Render() override {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
    const double cpuUntil = ThreadCpuMs() + 2.0;
    while (std::chrono::steady_clock::now() < until || ThreadCpuMs() < cpuUntil) {
    }
  }
};

double Field(const std::string& json, const std::string& key) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(json, m, std::regex("\"" + key + "\": ([0-9.]+)"))) << key << " in " << json;
  return m.empty() ? -1 : std::stod(m[1]);
}

TEST(FrameStats, CountsEveryFrameAndPutsASystemsTimeInItsShare) {
  for (FrameStats::Clock clock : {FrameStats::Clock::Cpu, FrameStats::Clock::Wall}) {
    Engine e;
    auto* drawing = e.AddSystem<SlowDrawing>();
    FrameStats stats(clock);
    stats.Assign(drawing, FrameStats::Share::Drawing);
    e.SetFrameStats(&stats);
    e.RunFrames(20);
    e.SetFrameStats(nullptr);
    e.RunFrames(5);  // no longer measured

    const std::string json = stats.ToJson();
    SCOPED_TRACE(json);
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_EQ(Field(json, "frames"), 20);
    EXPECT_GE(Field(json, "p50Ms"), 1.5);  // each frame spent 2 ms drawing
    EXPECT_LE(Field(json, "p50Ms"), Field(json, "p90Ms"));
    EXPECT_LE(Field(json, "p90Ms"), Field(json, "p99Ms"));
    EXPECT_LE(Field(json, "p99Ms"), Field(json, "maxMs"));
    EXPECT_GT(Field(json, "fps"), 0);
    EXPECT_GT(Field(json, "drawing"), 0.5);
    const double sum = Field(json, "physics") + Field(json, "logic") + Field(json, "interface") + Field(json, "drawing");
    EXPECT_NEAR(sum, 1.0, 0.01);
    EXPECT_NE(json.find(clock == FrameStats::Clock::Cpu ? "\"clock\": \"cpu\"" : "\"clock\": \"wall\""),
              std::string::npos);
  }
}

TEST(FrameStats, NoFramesGiveZeros) {
  FrameStats stats(FrameStats::Clock::Cpu);
  EXPECT_EQ(stats.PercentileMs(50), 0);
  EXPECT_NE(stats.ToJson().find("\"frames\": 0, \"fps\": 0.0"), std::string::npos);
}

}  // namespace
