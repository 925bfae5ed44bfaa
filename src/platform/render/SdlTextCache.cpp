/*
 * Answers a label request with a place in a texture. Get looks the text up together with its sizes
 * and alignment; on a miss Render draws it through SDL_ttf, pads it and asks Place for room on the
 * shared page. EndFrame belongs after the frame's draws, since it advances the counter that ages
 * labels and may destroy or reuse what Get handed out, so a pointer from Get should not be kept
 * past it.
 */
#include "platform/render/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/Debug.h"

namespace engine {
namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int64_t kKeepFrames = 180;

SDL_Texture* NewTexture(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Debug::Log(std::string("Text: SDL_ttf failed to start: ") + TTF_GetError());
  SDL_RendererInfo info;
  // A renderer may report 0 when it knows no limit, and the default then stands. Limits of 1024 by
  // 4096 give a 1024 square page.
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    pageSize_ = std::min({pageSize_, info.max_texture_width, info.max_texture_height});
}

SdlTextCache::~SdlTextCache() {
  // Labels go before the page because Free compares against page_, and fonts are closed while
  // SDL_ttf is still running.
  for (auto& [key, e] : labels_) Free(e.label);
  if (page_) SDL_DestroyTexture(page_);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

// The outline width is state of the opened font, so each pair of size and outline gets a font of
// its own.
TTF_Font* SdlTextCache::Font(int pixelSize, int outlinePixels) {
  auto key = std::make_pair(pixelSize, outlinePixels);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(kFontPath, pixelSize);
  if (!f && !fontMissingLogged_) {
    Debug::Log(std::string("Text: cannot open ") + kFontPath + ": " + TTF_GetError());
    fontMissingLogged_ = true;
  }
  if (f) {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(f, outlinePixels);
  }
  // A null is stored as well, so a font that failed to open is not tried again on every label.
  fonts_[key] = f;
  return f;
}

// A shelf of the text page; false when the page has no room left this frame.
bool SdlTextCache::Place(int w, int h, SdlSpriteAtlas::Slot& slot) {
  // On a 2048 page this refuses anything wider than 1024 or taller than 512. pageFull_ stays
  // unset, as emptying the page would not make such a label fit.
  if (w > pageSize_ / 2 || h > pageSize_ / 4) return false;
  if (!page_) {
    page_ = NewTexture(renderer_, pageSize_, pageSize_);
    if (!page_) return false;
  }
  // The next shelf starts below the tallest label of this one: with x at 2000, a label 100 wide
  // moves down by shelfHeight_ and back to x 0.
  if (shelfX_ + w > pageSize_) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  if (shelfY_ + h > pageSize_) {
    // The page is only marked here; labels already fetched this frame still point into it, so
    // EndFrame does the emptying.
    pageFull_ = true;
    return false;
  }
  slot.texture = page_;
  slot.x = shelfX_;
  slot.y = shelfY_;
  slot.textureWidth = slot.textureHeight = pageSize_;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

bool SdlTextCache::Render(const std::string& text, int pixelSize, int outlinePixels, int align,
                          SdlSpriteAtlas::Slot& slot, int& w, int& h) {
  TTF_Font* font = Font(pixelSize, outlinePixels);
  if (!font) return false;
  // The font is shared by labels of differing alignment, so this is set before every render. The
  // wrap length of 0 below breaks lines at newlines alone.
  TTF_SetFontWrappedAlign(font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                           : (align == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT));
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!rendered) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!s) return false;
  w = s->w;
  h = s->h;
  // The label's pixels inside a clear rim, so filtering never picks up a neighbour.
  slot.width = w + 2;
  slot.height = h + 2;
  std::vector<uint8_t> pixels(static_cast<size_t>(slot.width) * static_cast<size_t>(slot.height) * 4, 0);
  // Rows are copied one by one because a surface's pitch can exceed its width. A 10 by 5 label
  // gets a 12 by 7 buffer, and its first pixel lands at byte (12 + 1) * 4 = 52.
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels[(static_cast<size_t>(y + 1) * static_cast<size_t>(slot.width) + 1) * 4],
                static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                static_cast<size_t>(w) * 4);
  SDL_FreeSurface(s);
  // The extra column and row are a gap between neighbours and are not part of the slot: a 12 wide
  // slot takes 13 on the shelf.
  if (!Place(slot.width + 1, slot.height + 1, slot)) {
    slot.texture = NewTexture(renderer_, slot.width, slot.height);
    if (!slot.texture) return false;
    slot.x = slot.y = 0;
    slot.textureWidth = slot.width;
    slot.textureHeight = slot.height;
  }
  // The clear rim is uploaded too, overwriting what an earlier label may have left there before
  // the page was emptied.
  SDL_Rect r{slot.x, slot.y, slot.width, slot.height};
  SDL_UpdateTexture(slot.texture, &r, pixels.data(), slot.width * 4);
  return true;
}

// Destroys a label's own textures but leaves the shared page alone. The slots keep their stale
// pointers, so the entry must be dropped afterwards.
void SdlTextCache::Free(Label& label) {
  for (SdlSpriteAtlas::Slot* s : {&label.fill, &label.outline})
    if (s->texture && s->texture != page_) SDL_DestroyTexture(s->texture);
}

// Every label on the page goes; those still shown are rendered onto it again as they come.
void SdlTextCache::EmptyPage() {
  for (auto it = labels_.begin(); it != labels_.end();) {
    // One picture on the page is enough to drop the whole label; Free then releases the other if
    // it has its own texture.
    if (it->second.label.fill.texture == page_ || it->second.label.outline.texture == page_) {
      Free(it->second.label);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  pageFull_ = false;
}

const SdlTextCache::Label* SdlTextCache::Get(const std::string& text, int pixelSize, int outlinePixels,
                                             int align) {
  if (!ttfReady_ || text.empty()) return nullptr;
  std::string key = text;
  key += '\x1f';
  key += std::to_string(pixelSize) + ',' + std::to_string(outlinePixels) + ',' + std::to_string(align);
  auto it = labels_.find(key);
  if (it == labels_.end()) {
    Entry e;
    // A failed fill caches nothing, so the next Get tries again; a failed outline still leaves a
    // usable label without one.
    if (!Render(text, pixelSize, 0, align, e.label.fill, e.label.width, e.label.height)) return nullptr;
    if (outlinePixels > 0 &&
        !Render(text, pixelSize, outlinePixels, align, e.label.outline, e.label.outlineWidth, e.label.outlineHeight))
      e.label.outline = {};
    it = labels_.emplace(std::move(key), e).first;
  }
  it->second.lastUsed = frame_;
  return &it->second.label;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  if (pageFull_) EmptyPage();
  if (frame_ % 60 != 0) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    // Checked every 60 frames, so a label goes 181 to 240 frames after its last use: last used at
    // 10, it survives the check at 180 and goes at 240.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      Free(it->second.label);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
