/*
 * Keeps callbacks with a due time on the unscaled clock, so the time scale does not stretch their
 * delays.
 */
#include "platform/services/DeferredCalls.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace engine {

void DeferredCalls::After(double seconds, std::function<void()> call) {
  calls_.push_back({Time::unscaledTime() + std::max(0.0, seconds), nextOrder_++, std::move(call)});
}

void DeferredCalls::Tick() {
  const double now = Time::unscaledTime();
  std::vector<Call> due;
  auto firstLater = std::stable_partition(calls_.begin(), calls_.end(),
                                          [now](const Call& c) { return c.due <= now; });
  // Due calls leave calls_ before the first one runs, because a call may use After and make the
  // vector reallocate.
  due.assign(std::make_move_iterator(calls_.begin()), std::make_move_iterator(firstLater));
  calls_.erase(calls_.begin(), firstLater);
  // Calls with equal due times run in the order they were asked for.
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& c : due) c.call();
}

}  // namespace engine
