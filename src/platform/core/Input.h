#pragma once
// Keys, the pointer (mouse or touch, whichever moved last) and the fingers on a touch screen
// as seen during one frame. Devices
// and test scripts queue events; the engine applies the queue at the start of each frame, so
// "went down this frame" holds for exactly one frame.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class KeyCode : uint16_t {
  None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// One queued device event, as the frame applies it (recorded and replayed as is).
struct InputEvent {
  enum class Kind : uint8_t { Key, PointerButton, PointerMove, Wheel } kind;
  KeyCode key;
  bool down;
  Vec2 position;  // the pointer, or the wheel's turn
};

// A finger on a touch screen, in window pixels.
struct Touch {
  int64_t finger = 0;
  Vec2 position{};
};

class InputState {
 public:
  void QueueKey(KeyCode key, bool down);
  // Pointer position in window pixels, origin at the top left, y downwards.
  void QueuePointer(Vec2 position, bool down);
  void QueuePointerMove(Vec2 position);
  // A mouse wheel turn: y > 0 away from the player (up), x > 0 to the right, in notches.
  void QueueWheel(Vec2 notches);
  void Queue(const InputEvent& e) { queue_.push_back(e); }
  // Every finger of a touch screen (the first one also drives the pointer, through the events
  // above). Fingers are what gestures read (a pinch); the game itself reads the pointer, so
  // fingers are not among the events a recording keeps.
  enum class TouchPhase : uint8_t { Down, Move, Up };
  void QueueTouch(int64_t finger, Vec2 position, TouchPhase phase);
  void ApplyQueued();  // called by the engine at the start of a frame
  // Called with every event as a frame applies it (replay recording); null: nobody listens.
  std::function<void(const InputEvent&)> onApplied;
  // Puts the pointer where a recording found it (replays start mid-run).
  void RestorePointer(Vec2 position, bool held) { pointer_ = position, pointerHeld_ = held; }

  bool GetKey(KeyCode k) const { return held_[Index(k)]; }
  bool GetKeyDown(KeyCode k) const { return down_[Index(k)]; }
  bool GetKeyUp(KeyCode k) const { return up_[Index(k)]; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerDown() const { return pointerDown_; }
  bool pointerUp() const { return pointerUp_; }
  Vec2 pointerPosition() const { return pointer_; }
  Vec2 wheel() const { return wheel_; }  // this frame's wheel turns, summed
  // The fingers on the screen this frame, in the order they came down.
  const std::vector<Touch>& touches() const { return touches_; }

 private:
  using Event = InputEvent;
  // Codes outside the table (Count, or a cast from a device's raw code) fold onto None.
  static size_t Index(KeyCode k) {
    size_t i = static_cast<size_t>(k);
    return i < kKeys ? i : 0;
  }
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::vector<Event> queue_;
  struct TouchEvent {
    Touch touch;
    TouchPhase phase;
  };
  std::vector<TouchEvent> touchQueue_;
  std::vector<Touch> touches_;
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
  Vec2 pointer_{};
  Vec2 wheel_{};
};

// Game-facing reads of the current engine's input.
class Input {
 public:
  static bool GetKey(KeyCode k);
  static bool GetKeyDown(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static bool pointerHeld();
  static bool pointerDown();
  static bool pointerUp();
  static Vec2 pointerPosition();
  static Vec2 wheel();
  static InputState& state();
};

}  // namespace engine
