#pragma once
// Turns sprite draws into SDL calls. On accelerated renderers consecutive quads that share a
// texture (an atlas page) go out as one SDL_RenderGeometry call; the software renderer is
// faster with one SDL_RenderCopyEx per quad, so it gets those.
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SdlSpriteAtlas.h"

struct SDL_Vertex;

namespace engine {

// Part of a quad as laid out on the screen, 0..1 from its left and from its bottom edge.
struct QuadPart {
  float left = 0, bottom = 0, right = 1, top = 1;
};

class SdlSpriteBatch {
 public:
  SdlSpriteBatch(SDL_Renderer* renderer, bool batched);
  ~SdlSpriteBatch();
  SdlSpriteBatch(const SdlSpriteBatch&) = delete;
  SdlSpriteBatch& operator=(const SdlSpriteBatch&) = delete;

  // `position` and `size` are already in window pixels. With a part, only that part of an
  // upright, unfilled quad is drawn (batched renderers; the others draw the whole quad).
  void Add(const SpriteDraw& d, Vec2 position, Vec2 size, const SdlSpriteAtlas::Slot& slot,
           const QuadPart* part = nullptr);
  void Flush();
  // Flushes before something else draws with its own texture (a label).
  void Break() {
    Flush();
    texture_ = nullptr;
  }
  // Whether quads go out in batches (and Add draws parts of quads).
  bool batched() const { return batched_; }
  int callsThisFrame() const { return calls_; }
  int texturesThisFrame() const { return switches_; }
  void ResetCount() { calls_ = switches_ = 0; }

 private:
  void CopyEx(const SpriteDraw& d, Vec2 position, Vec2 size, const SdlSpriteAtlas::Slot& slot, Vec2 pivot);
  void Use(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  bool batched_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int calls_ = 0;
  int switches_ = 0;
};

}  // namespace engine
