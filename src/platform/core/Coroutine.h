#pragma once
// Timed sequences as C++20 coroutines. A sequence is a member function returning Coroutine that
// uses co_await on one of the waits below or on another Coroutine (which then runs to its end
// before the caller goes on). Sequences are started on a component with StartCoroutine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using CoroutineId = uint64_t;

// What the innermost running frame of a sequence waits for.
struct CoroutineWait {
  enum class Kind : uint8_t { None, ScaledTime, RealTime, NextFrame, EndOfFrame, FixedUpdate, Until };
  Kind kind = Kind::None;
  double until = 0;        // ScaledTime/RealTime: the clock value to reach
  int64_t frame = 0;       // the frame in which the wait began
  uint64_t fixedStep = 0;  // FixedUpdate: the fixed-step count when the wait began
  std::function<bool()> predicate;  // Until
};

class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      Handle parent = h.promise().parent;
      if (parent) {
        parent.promise().child = nullptr;
        return parent;
      }
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    CoroutineWait wait;
    Handle child;   // the sequence this one awaits, if any
    Handle parent;  // the sequence awaiting this one, if any
    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;

  Handle release() { return std::exchange(handle_, {}); }
  bool done() const { return !handle_ || handle_.done(); }

  // co_await another sequence: it starts at once and the caller resumes when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept {
    caller.promise().child = handle_;
    handle_.promise().parent = caller;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

namespace detail {
// Stamps the wait on the suspending frame; the scheduler checks it on the frame loop.
void BeginWait(CoroutineWait& wait, CoroutineWait::Kind kind, double seconds);
struct WaitAwaiter {
  CoroutineWait::Kind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) {
    BeginWait(h.promise().wait, kind, seconds);
    h.promise().wait.predicate = std::move(predicate);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of scaled game time (stretched by slow motion, frozen at scale 0).
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
  return {CoroutineWait::Kind::ScaledTime, seconds, {}};
}
// Waits this many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return {CoroutineWait::Kind::RealTime, seconds, {}};
}
// Resumes after Update of the next frame.
inline detail::WaitAwaiter NextFrame() { return {CoroutineWait::Kind::NextFrame, 0, {}}; }
// Resumes after this frame has been drawn.
inline detail::WaitAwaiter WaitForEndOfFrame() { return {CoroutineWait::Kind::EndOfFrame, 0, {}}; }
// Resumes after the next physics step.
inline detail::WaitAwaiter WaitForFixedUpdate() { return {CoroutineWait::Kind::FixedUpdate, 0, {}}; }
// Resumes after Update of the first frame in which the predicate holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {CoroutineWait::Kind::Until, 0, std::move(predicate)};
}

}  // namespace engine
