/*
 * Resolves the pointer to a graphic, then to the button that owns it, and drives that button's
 * hover and press state once a frame. Hover goes through a cached answer, while press and release
 * search afresh because listeners may have changed the widgets in between. The pressed button is
 * remembered from press to release, which is how a click is told from a release elsewhere.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace engine {

Graphic* UISystem::GraphicAt(Vec2 p) {
  // Topmost canvas first: highest sortingOrder, and among equals the one drawn last.
  std::vector<Canvas*> canvases;
  // Walking backwards puts later canvases first, and the stable sort keeps that order among equal
  // sortingOrders.
  for (auto it = Canvas::All().rbegin(); it != Canvas::All().rend(); ++it)
    if ((*it)->isActiveAndEnabled()) canvases.push_back(*it);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
  for (Canvas* c : canvases)
    if (Graphic* hit = c->TopmostTargetAt(p)) return hit;
  return nullptr;
}

Button* UISystem::ButtonAt(Vec2 p) {
  Graphic* g = GraphicAt(p);
  if (!g) return nullptr;
  for (GameObject* o = &g->gameObject(); o; o = o->parent()) {
    for (Button* b : o->GetComponents<Button>())
      if (b->isActiveAndEnabled()) return b;
    // Tested after the canvas object's own buttons, so a button above the canvas never gets its
    // hits.
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

Button* UISystem::HoverTarget(Vec2 pointer) {
  HoverInputs& now = scratch_;
  now.pointer = pointer;
  now.width = Screen::width();
  now.height = Screen::height();
  now.canvases.clear();
  for (Canvas* c : Canvas::All()) {
    const Transform& t = c->transform();
    now.canvases.push_back({c, c->isActiveAndEnabled(), c->sortingOrder(),
                            std::max(t.worldVersion(), t.subtreeVersion())});
  }
  if (hoverKnown_ && now == hoverInputs_) return hoverAnswer_.get();
  // Swapping keeps both vectors' storage for reuse by later frames. From here on, now refers to
  // the old inputs.
  std::swap(hoverInputs_, now);
  hoverKnown_ = true;
  Button* over = ButtonAt(pointer);
  hoverAnswer_ = over;
  return over;
}

void UISystem::AfterLateUpdate(float) {
  const InputState& in = Input::state();
  const Vec2 p = in.pointerPosition();
  Button* over = HoverTarget(p);

  Button* hovered = hovered_.get();
  if (hovered && hovered != over) hovered->SetHovered(false);
  // interactable is read each frame, outside the cached inputs, so switching it takes effect even
  // when the pointer rests.
  hovered_ = (over && over->interactable) ? over : nullptr;
  if (Button* h = hovered_.get()) h->SetHovered(true);

  auto press = [&] {
    Button* b = ButtonAt(p);
    if (b && b->interactable) {
      pressed_ = b;
      b->PointerDown();
    }
  };
  auto release = [&] {
    Button* b = pressed_.get();
    // Forgotten on every path, so one press gets at most one release.
    pressed_.reset();
    if (!b) return;
    if (!b->isActiveAndEnabled()) {
      b->CancelPress();
      return;
    }
    b->PointerUp(ButtonAt(p) == b);
  };
  const bool down = in.pointerDown(), up = in.pointerUp();
  if (down && up) {
    // Both in one frame: a quick tap (down first) unless the pointer is held again now.
    if (in.pointerHeld()) {
      release();
      press();
    } else {
      press();
      release();
    }
  } else if (down) {
    press();
  } else if (up) {
    release();
  }
}

}  // namespace engine
