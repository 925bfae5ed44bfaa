/*
 * Builds the flow panels' UI objects. Widget creates a child with a RectTransform at a fixed size,
 * and Label, Picture and ButtonWidget add their components on top of it; Stretched fills the
 * parent instead. ButtonWidget puts the icon and caption together from Picture and Label, and
 * OnClick is called afterwards to give the button its effect.
 */
#include "content/FlowWidgets.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game::flowui {

using engine::GameObject;
using engine::Vec2;

GameObject* Widget(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<engine::RectTransform>()->AnchorAt(anchor, offset, size);
  return g;
}

GameObject* Stretched(const std::string& name, GameObject* parent, float margin) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<engine::RectTransform>()->Stretch(margin, margin, margin, margin);
  return g;
}

engine::Text* Label(GameObject* parent, const std::string& name, std::string text, float size, Vec2 anchor,
                    Vec2 offset, Vec2 box, engine::TextAlign align) {
  GameObject* g = Widget(name, parent, anchor, offset, box);
  auto* t = g->AddComponent<engine::Text>(std::move(text), size);
  t->alignment = align;
  t->outlineWidth = 3;
  return t;
}

GameObject* Picture(GameObject* parent, const std::string& name, engine::SpriteRef sprite, Vec2 anchor,
                    Vec2 offset, Vec2 size) {
  GameObject* g = Widget(name, parent, anchor, offset, size);
  // Pictures let clicks through, so an icon lying on a button does not take the click meant for
  // the button.
  g->AddComponent<engine::Image>(std::move(sprite))->raycastTarget = false;
  return g;
}

engine::Button* ButtonWidget(GameObject* parent, const std::string& name, engine::Color face, engine::SpriteRef icon,
                             const std::string& caption, Vec2 anchor, Vec2 offset, Vec2 size) {
  GameObject* g = Widget(name, parent, anchor, offset, size);
  g->AddComponent<engine::Image>(flowart::ButtonFace(face));
  auto* button = g->AddComponent<engine::Button>();
  const float iconSize = size.y * 0.5f;
  const bool hasIcon = static_cast<bool>(icon);  // asked before the icon is handed over below
  if (hasIcon) {
    // Alone, the icon sits in the middle. Beside a caption on a 300 x 100 button, it is 50 wide
    // and centred at -150 + 42 = -108.
    const float x = caption.empty() ? 0 : -size.x / 2 + size.y * 0.42f;
    Picture(g, "Icon", std::move(icon), {0.5f, 0.5f}, {x, 0}, {iconSize, iconSize});
  }
  if (!caption.empty()) {
    // The caption takes the room right of the icon; long captions get a smaller size.
    const float left = hasIcon ? size.y * 0.62f : 0;
    // On that 300 x 100 button with an icon, left is 62 and room is 210. Ten characters get
    // min(36, 210 / 7.5) = 28, while five stay at the cap of 36. The length counts bytes, so
    // accented UTF-8 letters shrink the text a little more.
    const float room = size.x - left - 28;
    // About 0.75 of the size per character in the bold face with its outline.
    const float fontSize = std::min(size.y * 0.36f, room / (0.75f * static_cast<float>(caption.size())));
    // Shifting by left / 2 centres the box in the space beside the icon, leaving 14 units free at
    // each end.
    Label(g, "Caption", caption, fontSize, {0.5f, 0.5f}, {left / 2, 0}, {room, size.y});
  }
  return button;
}

// A null button is ignored as well. The operation is bound by name, so the string must match one
// the target knows.
void OnClick(engine::Button* button, engine::Component* target, const char* operation) {
  if (button && target) button->onClick.AddOperation(target, operation);
}

}  // namespace game::flowui
