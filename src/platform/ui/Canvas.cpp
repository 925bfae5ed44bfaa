#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

void DrawTree(const GameObject& g, WidgetFrame frame, DrawList& list) {
  Button* button = g.GetComponent<Button>();
  if (button && button->isActiveAndEnabled()) {
    Color t = button->stateTint();
    frame.tint = {frame.tint.r * t.r, frame.tint.g * t.g, frame.tint.b * t.b, frame.tint.a * t.a};
    Image* face = g.GetComponent<Image>();
    if (face && face->isActiveAndEnabled() && button->edgeDepth > 0) {
      WidgetFrame edge = frame;
      edge.layout.origin.y -= button->edgeDepth * frame.layout.scale.y;
      Color c = button->edgeColor.a > 0 ? button->edgeColor : Darker(face->color, 0.38f);
      face->DrawColored(edge, list, c);
    }
    if (button->isPressed()) frame.layout.origin.y -= button->pressDepth * frame.layout.scale.y;
  }
  for (const auto& c : g.components())
    if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->isActiveAndEnabled())
      graphic->DrawWidget(frame, list);
  for (const auto& child : g.children()) {
    if (!child->activeSelf()) continue;
    WidgetFrame f = frame;
    f.layout = frame.layout.Child(*child);
    DrawTree(*child, f, list);
  }
}

void CollectTree(const GameObject& g, const WidgetLayout& layout, float k, float h,
                 std::vector<Canvas::Target>& out) {
  for (const auto& c : g.components())
    if (auto* graphic = dynamic_cast<Graphic*>(c.get());
        graphic && graphic->raycastTarget && graphic->isActiveAndEnabled())
      out.push_back({graphic, layout.ToScreen(k, h)});
  for (const auto& child : g.children())
    if (child->activeSelf()) CollectTree(*child, layout.Child(*child), k, h, out);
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
  float sx = w / std::max(1.0f, referenceResolution.x), sy = h / std::max(1.0f, referenceResolution.y);
  switch (scaleMode) {
    case ScaleMode::Expand: return std::min(sx, sy);
    case ScaleMode::MatchWidthOrHeight: {
      float m = Mathf::Clamp01(matchWidthOrHeight);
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
  frame.sortingOrder = sortingOrder;
  DrawTree(gameObject(), frame, list);
}

void Canvas::CollectTargets(std::vector<Target>& out) const {
  CollectTree(gameObject(), WidgetLayout::ForCanvas(*this), scaleFactor(),
              static_cast<float>(Screen::height()), out);
}

}  // namespace engine
