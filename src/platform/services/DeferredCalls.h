#pragma once
// Callbacks a service owes the game, due after some real seconds. They run from Tick, on the
// frame loop, never inside the call that asked for them, as a real platform's answers would.
#include <functional>
#include <vector>

namespace engine {

class DeferredCalls {
 public:
  // Due after this many seconds of unscaled time (0: the next tick).
  void After(double seconds, std::function<void()> call);
  // Runs every call that is due, oldest first; calls added meanwhile wait for the next tick.
  void Tick();
  size_t pending() const { return calls_.size(); }

 private:
  struct Call {
    double due;
    unsigned long long order;
    std::function<void()> call;
  };
  std::vector<Call> calls_;
  unsigned long long nextOrder_ = 0;
};

}  // namespace engine
