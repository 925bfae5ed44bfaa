#pragma once
// Small helpers the game flow's panel builders share: a placed widget, a label, a button with a
// face and an icon.
#include <string>

#include "platform/core/GameObject.h"
#include "content/FlowArt.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game::flowui {

engine::GameObject* Widget(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size);
engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent, float margin = 0);
engine::Text* Label(engine::GameObject* parent, const std::string& name, std::string text, float size,
                    engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 box,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter);
engine::GameObject* Picture(engine::GameObject* parent, const std::string& name, engine::SpriteRef sprite,
                            engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);
// A button with a coloured face, an optional icon on its left and a caption.
engine::Button* ButtonWidget(engine::GameObject* parent, const std::string& name, engine::Color face,
                             engine::SpriteRef icon, const std::string& caption, engine::Vec2 anchor,
                             engine::Vec2 offset, engine::Vec2 size);
// Binds a click to an operation registered on a component (nothing when the target is null).
void OnClick(engine::Button* button, engine::Component* target, const char* operation);

}  // namespace game::flowui
