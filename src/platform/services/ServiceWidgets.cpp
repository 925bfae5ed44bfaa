/*
 * Assembles game objects, rectangles, images and text into the pieces the services' overlays are
 * made of. A caller makes the overlay root first and passes it as parent to the other functions;
 * panels, labels and buttons place themselves through Box, while a backdrop stretches over its
 * whole parent. Nothing is remembered here, so callers keep the returned pointers to change or
 * destroy the widgets later.
 */
#include "platform/services/ServiceWidgets.h"

#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRecipe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

GameObject* ServiceWidgets::Overlay(const char* name, int sortingOrder) {
  GameObject* root = GameObject::Create(name);
  root->AddComponent<Canvas>()->setSortingOrder(sortingOrder);
  // A persistent root outlives scene loads, so whoever opened the overlay has to destroy it.
  Engine::Current().MoveToPersistent(root);
  return root;
}

GameObject* ServiceWidgets::Box(const char* name, GameObject* parent, Vec2 anchor, Vec2 offset,
                                Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<RectTransform>()->AnchorAt(anchor, offset, size);
  return g;
}

GameObject* ServiceWidgets::Panel(const char* name, GameObject* parent, Vec2 anchor, Vec2 offset,
                                  Vec2 size, Color top, Color bottom) {
  GameObject* g = Box(name, parent, anchor, offset, size);
  // The picture is made once at 160 by 160 and sliced, so the same recipe serves a card of 1320 by
  // 780 without stretching its corners.
  g->AddComponent<Image>(Sprite::Create(SpriteRecipe::Box({160, 160}, bottom, 36)
                                            .Gradient(top, bottom)
                                            .Outline(6, Color::Hex(0x1C1F26))
                                            .Highlight(0)
                                            .Sliced(50)
                                            .Resolution(1)
                                            .Named("service panel")));
  return g;
}

GameObject* ServiceWidgets::Backdrop(GameObject* parent, Color color) {
  GameObject* g = GameObject::Create("Backdrop", parent);
  g->AddComponent<RectTransform>()->Stretch();
  g->AddComponent<Image>(Sprite::White(), color);
  return g;
}

Text* ServiceWidgets::Label(GameObject* parent, const char* name, std::string text, float size,
                            Vec2 anchor, Vec2 offset, Vec2 box) {
  GameObject* g = Box(name, parent, anchor, offset, box);
  Text* t = g->AddComponent<Text>(std::move(text), size);
  t->outlineWidth = 4;
  return t;
}

Button* ServiceWidgets::LabelledButton(const char* name, GameObject* parent, std::string label,
                                       Vec2 anchor, Vec2 offset, Vec2 size, Color face) {
  GameObject* g = Box(name, parent, anchor, offset, size);
  // The gradient is derived from the face colour, so a caller chooses just one colour per button.
  g->AddComponent<Image>(Sprite::Create(SpriteRecipe::Box({120, 120}, face, 30)
                                            .Gradient(Lighter(face, 0.12f), face)
                                            .Outline(4)
                                            .Sliced(40)
                                            .Resolution(1)
                                            .Named("service button")));
  Button* b = g->AddComponent<Button>();
  // The label is a child stretched over the button, so it follows the button's rectangle. Its text
  // size follows the height: a button 130 high gets 130 * 0.45 = 58.5.
  GameObject* text = GameObject::Create("Label", g);
  text->AddComponent<RectTransform>()->Stretch();
  Text* t = text->AddComponent<Text>(std::move(label), size.y * 0.45f);
  t->outlineWidth = 4;
  return b;
}

}  // namespace engine
