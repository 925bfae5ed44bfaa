/*
 * Gives each sprite a place on a texture and remembers it by sprite id. Find answers from the slot
 * map, or has Place look for room on the newest page, falls back to a texture of its own, and
 * uploads the pixels. Slots are never removed, so their pointers last as long as the atlas, which
 * must be destroyed before its renderer.
 */
#include "platform/render/SdlSpriteAtlas.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/render/Sprite.h"

namespace engine {
namespace {
constexpr int kGap = 1;  // between neighbours, on top of each sprite's own margin
}

SdlSpriteAtlas::SdlSpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // Pages shrink to what the renderer allows.
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    pageSize_ = std::min({pageSize_, info.max_texture_width, info.max_texture_height});
}

SdlSpriteAtlas::~SdlSpriteAtlas() {
  for (Page& p : pages_) SDL_DestroyTexture(p.texture);
  for (SDL_Texture* t : own_) SDL_DestroyTexture(t);
}

SDL_Texture* SdlSpriteAtlas::NewTexture(int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

bool SdlSpriteAtlas::Place(int w, int h, Slot& slot) {
  // Sprites above half a page go elsewhere: on a 2048 page, 1023 pixels still fit and 1024 do not.
  if (w + kGap > pageSize_ / 2 || h + kGap > pageSize_ / 2) return false;
  auto fits = [&](Page& p) {
    // Sprites fill a row from left to right; a full row starts the next one below its tallest
    // sprite.
    if (p.shelfX + w + kGap > pageSize_) {  // next shelf
      p.shelfY += p.shelfHeight;
      p.shelfX = 0;
      p.shelfHeight = 0;
    }
    if (p.shelfY + h + kGap > pageSize_) return false;
    slot.texture = p.texture;
    slot.x = p.shelfX;
    slot.y = p.shelfY;
    p.shelfX += w + kGap;
    p.shelfHeight = std::max(p.shelfHeight, h + kGap);
    return true;
  };
  if (!pages_.empty() && fits(pages_.back())) return true;
  SDL_Texture* t = NewTexture(pageSize_, pageSize_);
  if (!t) return false;
  // A new texture's contents are undefined, so the page is cleared to transparent.
  std::vector<uint8_t> clear(static_cast<size_t>(pageSize_) * static_cast<size_t>(pageSize_) * 4, 0);
  SDL_UpdateTexture(t, nullptr, clear.data(), pageSize_ * 4);
  pages_.push_back({t});
  return fits(pages_.back());
}

const SdlSpriteAtlas::Slot* SdlSpriteAtlas::Find(const Sprite& s) {
  auto it = slots_.find(s.id());
  // A failed upload is remembered with a null texture, so it is not tried again each frame.
  if (it != slots_.end()) return it->second.texture ? &it->second : nullptr;
  Slot slot;
  slot.width = s.pixelWidth();
  slot.height = s.pixelHeight();
  if (Place(slot.width, slot.height, slot)) {
    slot.textureWidth = slot.textureHeight = pageSize_;
  } else if ((slot.texture = NewTexture(slot.width, slot.height))) {
    own_.push_back(slot.texture);
    slot.textureWidth = slot.width;
    slot.textureHeight = slot.height;
  }
  if (slot.texture) {
    SDL_Rect r{slot.x, slot.y, slot.width, slot.height};
    SDL_UpdateTexture(slot.texture, &r, s.pixels().data(), slot.width * 4);
    slot.opaque = LargestOpaqueRect(s.pixels(), slot.width, slot.height);
  } else {
    Debug::Log("Sprite \"" + s.name() + "\": texture upload failed: " + SDL_GetError());
  }
  Slot& stored = slots_[s.id()] = slot;
  return stored.texture ? &stored : nullptr;
}

}  // namespace engine
