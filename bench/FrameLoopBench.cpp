#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {
class Spinner : public engine::Component {
 public:
  void Update() override {
    transform().Rotate(1.0f);
    ++updates;
  }
  int64_t updates = 0;
};

// 1000 objects each with an updating component: the cost of one whole frame of the loop (input,
// fixed steps, Update, sequences, LateUpdate, end of frame), and that cost per component update.
void BM_FrameLoop1000(benchmark::State& state) {
  constexpr int kObjects = 1000;
  engine::Engine e;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < kObjects; ++i)
    spinners.push_back(engine::GameObject::Create("o")->AddComponent<Spinner>());
  e.RunFrame();  // Start for everyone
  for (auto _ : state) e.RunFrame();
  // Guard against measuring a loop that skipped its work.
  for (Spinner* s : spinners)
    if (s->updates != static_cast<int64_t>(state.iterations()) + 1) {
      state.SkipWithError("a component missed an update");
      return;
    }
  // Seconds per component update (printed with its prefix, e.g. "7.2ns").
  state.counters["per_update"] =
      benchmark::Counter(static_cast<double>(kObjects) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoop1000);
}  // namespace
