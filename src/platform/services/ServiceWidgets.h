#pragma once
// Building blocks of the services' overlays (advertisement card, leaderboards, toast): each
// overlay is its own canvas above the game, kept across scene loads so that an advertisement
// shown just before the menu loads stays on screen.
#include <string>

#include "platform/core/Math.h"

namespace engine {

class Button;
class GameObject;
class Text;

class ServiceWidgets {
 public:
  // A screen-wide canvas drawn above everything else of the game.
  static GameObject* Overlay(const char* name, int sortingOrder);
  // An object with a rectangle anchored at a point of its parent.
  static GameObject* Box(const char* name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size);
  // A rounded panel (raycast target: it keeps the pointer from the game below).
  static GameObject* Panel(const char* name, GameObject* parent, Vec2 anchor, Vec2 offset,
                           Vec2 size, Color top, Color bottom);
  // Fills the parent with a plain colour that takes the pointer.
  static GameObject* Backdrop(GameObject* parent, Color color);
  static Text* Label(GameObject* parent, const char* name, std::string text, float size,
                     Vec2 anchor, Vec2 offset, Vec2 box);
  // A big rounded button with its label.
  static Button* LabelledButton(const char* name, GameObject* parent, std::string label,
                                Vec2 anchor, Vec2 offset, Vec2 size, Color face);
};

}  // namespace engine
