#pragma once
// Sprite textures on the GPU: small sprites share 2048x2048 atlas pages (so consecutive draws of
// different sprites can go out as one batch), big ones get a texture of their own. Uploaded the
// first time a sprite is drawn. Every sprite's pixels carry a transparent one-pixel margin, so
// filtering never bleeds a neighbour in.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/OpaqueArea.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite;

class SdlSpriteAtlas {
 public:
  struct Slot {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, width = 0, height = 0;  // the sprite's pixels inside the texture
    int textureWidth = 0, textureHeight = 0;
    PixelRect opaque;  // the largest fully opaque part, in the sprite's own pixels
  };

  explicit SdlSpriteAtlas(SDL_Renderer* renderer);
  ~SdlSpriteAtlas();
  SdlSpriteAtlas(const SdlSpriteAtlas&) = delete;
  SdlSpriteAtlas& operator=(const SdlSpriteAtlas&) = delete;

  // Null when the upload failed (logged once per sprite).
  const Slot* Find(const Sprite& sprite);
  size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    SDL_Texture* texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
  };
  bool Place(int w, int h, Slot& slot);
  SDL_Texture* NewTexture(int w, int h);

  SDL_Renderer* renderer_;
  int pageSize_ = 2048;
  std::vector<Page> pages_;
  std::vector<SDL_Texture*> own_;
  std::unordered_map<uint64_t, Slot> slots_;
};

}  // namespace engine
