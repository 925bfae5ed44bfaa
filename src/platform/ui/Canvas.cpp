/*
 * Turns a tree of objects into draw calls and finds which graphic lies under a pixel. Both walks
 * start from the canvas's own layout and derive each child's layout from its parent's on the way
 * down, so no placement is stored between frames. Drawing puts a parent's graphics before its
 * children's and hit testing visits them in reverse, so the two orders must change together.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

// Widget trees are walked every frame and most components are not graphics: ask the type system
// once per component class instead of once per component.
Graphic* AsGraphic(Component* c) {
  // The first component of a class pays for the dynamic_cast, and the static_cast below relies on
  // that answer. Each thread has its own map, so no lock is needed.
  thread_local std::unordered_map<const std::type_info*, bool> isGraphic;
  const std::type_info* type = &typeid(*c);
  auto it = isGraphic.find(type);
  if (it == isGraphic.end()) it = isGraphic.emplace(type, dynamic_cast<Graphic*>(c) != nullptr).first;
  return it->second ? static_cast<Graphic*>(c) : nullptr;
}

// The frame comes by value: tint and offset changes made here reach this object and its
// descendants but not its siblings.
void DrawTree(const GameObject& g, WidgetFrame frame, DrawList& list) {
  Button* button = g.GetComponent<Button>();
  if (button && button->isActiveAndEnabled()) {
    Color t = button->stateTint();
    frame.tint = {frame.tint.r * t.r, frame.tint.g * t.g, frame.tint.b * t.b, frame.tint.a * t.a};
    Image* face = g.GetComponent<Image>();
    if (face && face->isActiveAndEnabled() && button->edgeDepth > 0) {
      WidgetFrame edge = frame;
      // The edge is drawn before the press offset is applied, so it stays put while the face
      // sinks. With the default depths of 10 and 7, a held button still shows 3 units of edge.
      edge.layout.origin.y -= button->edgeDepth * frame.layout.scale.y;
      Color c = button->edgeColor.a > 0 ? button->edgeColor : Darker(face->color, 0.38f);
      face->DrawColored(edge, list, c);
    }
    if (button->isPressed()) frame.layout.origin.y -= button->pressDepth * frame.layout.scale.y;
  }
  for (const auto& c : g.components())
    if (auto* graphic = AsGraphic(c.get()); graphic && graphic->isActiveAndEnabled())
      graphic->DrawWidget(frame, list);
  for (const auto& child : g.children()) {
    if (!child->activeSelf()) continue;
    WidgetFrame f = frame;
    f.layout = frame.layout.Child(*child);
    DrawTree(*child, f, list);
  }
}

// Raycast targets from the last drawn to the first, so the walk stops at the topmost hit.
Graphic* TopmostTree(const GameObject& g, const WidgetLayout& layout, float k, float h, Vec2 p) {
  // The press offset of DrawTree is left out here, so a held button keeps its hit area while its
  // face sinks.
  const auto& children = g.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->activeSelf())
      if (Graphic* hit = TopmostTree(**it, layout.Child(**it), k, h, p)) return hit;
  const auto& comps = g.components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it)
    if (auto* graphic = AsGraphic(it->get());
        graphic && graphic->raycastTarget && graphic->isActiveAndEnabled() && layout.ToScreen(k, h).Contains(p))
      return graphic;
  return nullptr;
}

}  // namespace

std::vector<Canvas*>& Canvas::Registry() {
  static std::vector<Canvas*> all;
  return all;
}
const std::vector<Canvas*>& Canvas::All() { return Registry(); }

Canvas::Canvas() { Registry().push_back(this); }
Canvas::~Canvas() { std::erase(Registry(), this); }

float Canvas::scaleFactor() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // A 1280x1024 window against 1920x1080 gives sx 0.667 and sy 0.948, and Expand takes 0.667. The
  // floor of 1 prevents a division by zero.
  float sx = w / std::max(1.0f, referenceResolution.x), sy = h / std::max(1.0f, referenceResolution.y);
  switch (scaleMode) {
    case ScaleMode::Expand: return std::min(sx, sy);
    case ScaleMode::MatchWidthOrHeight: {
      float m = Mathf::Clamp01(matchWidthOrHeight);
      // Blending logarithms makes opposite ratios cancel: sx 2 and sy 0.5 at m 0.5 give 1, where a
      // plain average would give 1.25.
      return std::exp(std::log(sx) * (1 - m) + std::log(sy) * m);
    }
    case ScaleMode::ConstantPixelSize: return 1.0f;
  }
  return 1.0f;
}

Vec2 Canvas::size() const {
  float k = scaleFactor();
  return {static_cast<float>(Screen::width()) / k, static_cast<float>(Screen::height()) / k};
}

void Canvas::Draw(DrawList& list) {
  WidgetFrame frame;
  frame.layout = WidgetLayout::ForCanvas(*this);
  frame.canvasScale = scaleFactor();
  frame.screenHeight = static_cast<float>(Screen::height());
  frame.sortingOrder = sortingOrder();
  DrawTree(gameObject(), frame, list);
}

Graphic* Canvas::TopmostTargetAt(Vec2 screenPoint) const {
  return TopmostTree(gameObject(), WidgetLayout::ForCanvas(*this), scaleFactor(),
                     static_cast<float>(Screen::height()), screenPoint);
}

}  // namespace engine
