#pragma once
// Scrolls the map list as a player expects: a drag moves it under the finger (and keeps the
// entry that was first touched from taking the tap), a flick glides on and slows down, and the
// mouse wheel steps through it. The list stays within the limits of its two clamps: ScrollViewMap
// sideways (chosen by the screen's shape), ScrollViewScript up and down; and it never scrolls on
// past its last entry into empty space (a wide screen, or fewer maps than the limits were set
// for). Runs on real time, so a slow-motion crash behind the menu does not slow the list.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ScrollViewMap;
class ScrollViewScript;

class MapListScroll : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rectContent;  // what moves
  engine::Ref<engine::GameObject> viewport;     // where a drag may begin
  engine::Ref<ScrollViewMap> limitsX;
  engine::Ref<ScrollViewScript> limitsY;
  float contentWidth = 0;    // canvas units from the list's start to the end of its last entry (0: not known)
  float wheelStep = 230;     // canvas units per wheel notch
  float dragPixels = 14;     // how far the pointer moves before a press becomes a drag
  float glideDecay = 5;      // per second: how fast a flick slows down
  float minGlideSpeed = 20;  // canvas units per second below which the glide stops

  void Update() override;

  bool dragging() const { return dragging_; }
  engine::Vec2 velocity() const { return velocity_; }
  // How far the list may go towards its end: ScrollViewMap's limit, or less when the last entry
  // is already in the window before it.
  float EndX() const;

 private:
  // Moves the content by `delta` canvas units within the limits; stops the glide on an axis that hit one.
  void MoveBy(engine::Vec2 delta);
  float CanvasScale() const;
  bool PointerOverViewport(engine::Vec2 pixels) const;

  bool tracking_ = false, dragging_ = false;
  engine::Vec2 pressedAt_{}, last_{};
  engine::Vec2 velocity_{};
};

}  // namespace game
