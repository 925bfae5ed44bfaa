#pragma once
// What the renderer is asked to draw in one frame. Every Renderer adds its items here during
// the Render phase; the RenderSystem sorts them and hands them to the backend (SDL or null). The
// null backend keeps the list, so tests can read what the screen would show.
//
// Two spaces: world items are in world units (y up) and go through the main camera; screen items
// are in window pixels (origin top left, y down, the same pixels as the pointer) and are drawn on
// top of the world. Items draw in ascending sortingOrder; equal orders keep the order they were
// added in.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Sprite;

enum class DrawSpace : uint8_t { World, Screen };
enum class FillMethod : uint8_t { None, Horizontal, Radial360 };
enum class TextAlign : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// One textured quad. Build it with designated initialisers and leave the rest at the defaults:
//   list.Add(SpriteDraw{.sprite = dot, .position = p, .size = {0.2f, 0.2f}, .color = c,
//                       .sortingOrder = 5});
struct SpriteDraw {
  const Sprite* sprite = nullptr;  // null: a plain rectangle of `color`
  Vec2 position{};                 // where the pivot lands (world units, or pixels on screen)
  Vec2 size{1, 1};                 // drawn size (world units, or pixels on screen)
  Vec2 pivot{0.5f, 0.5f};          // in the quad, 0..1 from its lower-left corner
  float rotation = 0;              // degrees counter-clockwise about the pivot
  Color color = Color::White();    // multiplies the sprite's pixels (alpha included)
  bool flipX = false, flipY = false;  // mirror the picture about the pivot
  int sortingOrder = 0;
  Vec2 uvMin{0, 0}, uvMax{1, 1};       // part of the sprite to draw, 0..1 from its lower left
  FillMethod fill = FillMethod::None;  // partial drawing for progress bars and timers
  float fillAmount = 1;                // 0..1
  DrawSpace space = DrawSpace::World;
};

// One line (or a few lines split at '\n') of text laid out inside a screen rectangle.
struct TextDraw {
  std::string text{};
  Vec2 rectMin{};  // top-left corner of the layout rectangle, pixels
  Vec2 rectSize{};
  float fontPixels = 32;  // nominal glyph size in pixels
  float scale = 1;        // drawn scale of the rendered label (tweens), about the rectangle centre
  TextAlign align = TextAlign::MiddleCenter;
  Color color = Color::White();
  float outlinePixels = 0;  // dark rim around the glyphs (0: none)
  Color outlineColor = Color::Black();
  Vec2 shadowOffset{};  // pixels, (0,0): no shadow
  Color shadowColor = Color(0, 0, 0, 0.5f);
  int sortingOrder = 0;
};

class DrawList {
 public:
  struct Item {
    enum class Kind : uint8_t { Sprite, Text } kind;
    DrawSpace space;
    int sortingOrder;
    uint32_t sequence;  // insertion order, the tie-break
    uint32_t index;     // into sprites() or texts()
  };

  void Add(const SpriteDraw& sprite);
  void Add(TextDraw text);
  void Clear();
  // Orders items by space (world first), sortingOrder, then insertion.
  void Sort();

  const std::vector<Item>& items() const { return items_; }
  const std::vector<SpriteDraw>& sprites() const { return sprites_; }
  const std::vector<TextDraw>& texts() const { return texts_; }
  const SpriteDraw& sprite(const Item& i) const { return sprites_[i.index]; }
  const TextDraw& text(const Item& i) const { return texts_[i.index]; }

  // Test helpers: every text drawn this frame, and whether one contains the given words.
  std::vector<std::string> AllTexts() const;
  bool ShowsText(const std::string& needle) const;

 private:
  std::vector<Item> items_;
  std::vector<SpriteDraw> sprites_;
  std::vector<TextDraw> texts_;
};

}  // namespace engine
