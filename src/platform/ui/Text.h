#pragma once
// A label in DejaVu Sans Bold. Sizes are canvas units, so labels scale with the canvas; the
// drawn text is what tests read to know what the screen shows.
#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string s, float size = 48) : Text() {
    text_ = std::move(s);
    fontSize = size;
  }

  const std::string& text() const { return text_; }
  void setText(std::string s) { text_ = std::move(s); }

  float fontSize = 48;
  TextAlign alignment = TextAlign::MiddleCenter;
  float outlineWidth = 0;  // canvas units; the house style over the game is about 3
  Color outlineColor = Color::Hex(0x1A1A1A);
  Vec2 shadowOffset{};     // canvas units, y down; (0, 0): no shadow
  Color shadowColor = Color(0, 0, 0, 0.45f);

  void DrawWidget(const WidgetFrame& frame, DrawList& list) override;

 private:
  std::string text_;
};

}  // namespace engine
