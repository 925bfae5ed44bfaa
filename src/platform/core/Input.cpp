/*
 * Device events wait in a queue until ApplyQueued plays them in arrival order against the held
 * state, which yields the down and up edges of one frame. Fingers take a second queue into their
 * own list. The static Input functions forward to the current engine's InputState.
 */
#include "platform/core/Input.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

void InputState::QueueKey(KeyCode key, bool down) {
  queue_.push_back({Event::Kind::Key, key, down, {}});
}
void InputState::QueuePointer(Vec2 position, bool down) {
  queue_.push_back({Event::Kind::PointerButton, KeyCode::None, down, position});
}
void InputState::QueuePointerMove(Vec2 position) {
  queue_.push_back({Event::Kind::PointerMove, KeyCode::None, false, position});
}

void InputState::QueueWheel(Vec2 notches) {
  queue_.push_back({Event::Kind::Wheel, KeyCode::None, false, notches});
}

void InputState::QueueTouch(int64_t finger, Vec2 position, TouchPhase phase) {
  touchQueue_.push_back({{finger, position}, phase});
}

void InputState::ApplyQueued() {
  down_.fill(false);
  up_.fill(false);
  pointerDown_ = pointerUp_ = false;
  wheel_ = {};
  for (const Event& e : queue_) {
    // The listener gets each event before it changes any state, even one without effect such as a
    // None key. It must not queue events, since growing queue_ here would invalidate the loop's
    // iterators.
    if (onApplied) onApplied(e);
    switch (e.kind) {
      case Event::Kind::Key: {
        size_t i = Index(e.key);
        if (i == 0) break;  // KeyCode::None is never pressed
        // Edges are judged against held_, so a repeated down raises no second one. A press and
        // release in the same batch set both down_ and up_, while held_ ends false.
        if (e.down && !held_[i]) down_[i] = true;
        if (!e.down && held_[i]) up_[i] = true;
        held_[i] = e.down;
        break;
      }
      case Event::Kind::PointerButton:
        pointer_ = e.position;
        if (e.down && !pointerHeld_) pointerDown_ = true;
        if (!e.down && pointerHeld_) pointerUp_ = true;
        pointerHeld_ = e.down;
        break;
      case Event::Kind::PointerMove:
        pointer_ = e.position;
        break;
      case Event::Kind::Wheel:
        wheel_ = wheel_ + e.position;
        break;
    }
  }
  queue_.clear();
  for (const TouchEvent& t : touchQueue_) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& h) { return h.finger == t.touch.finger; });
    if (t.phase == TouchPhase::Up) {
      if (it != touches_.end()) touches_.erase(it);
    } else if (it != touches_.end()) {
      // A Down for a finger already listed only moves it, so no finger appears twice. A Move or Up
      // for an unlisted finger is dropped.
      it->position = t.touch.position;
    } else if (t.phase == TouchPhase::Down) {
      touches_.push_back(t.touch);
    }
  }
  touchQueue_.clear();
}

InputState& Input::state() { return Engine::Current().input(); }
bool Input::GetKey(KeyCode k) { return state().GetKey(k); }
bool Input::GetKeyDown(KeyCode k) { return state().GetKeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return state().GetKeyUp(k); }
bool Input::pointerHeld() { return state().pointerHeld(); }
bool Input::pointerDown() { return state().pointerDown(); }
bool Input::pointerUp() { return state().pointerUp(); }
Vec2 Input::pointerPosition() { return state().pointerPosition(); }
Vec2 Input::wheel() { return state().wheel(); }

}  // namespace engine
