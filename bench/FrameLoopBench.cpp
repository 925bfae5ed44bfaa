#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {
class Spinner : public engine::Component {
 public:
  void Update() override { transform().Rotate(1.0f); }
};

// 1000 objects each with an updating component: the cost of one frame, and per component update.
void BM_FrameLoop1000(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
  e.RunFrame();
  for (auto _ : state) e.RunFrame();
  state.counters["ns_per_update"] =
      benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoop1000);
}  // namespace
