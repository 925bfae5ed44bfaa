#include "platform/render/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/Debug.h"

namespace engine {
namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int64_t kKeepFrames = 180;
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Debug::Log(std::string("Text: SDL_ttf failed to start: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, e] : labels_) {
    if (e.label.fill) SDL_DestroyTexture(e.label.fill);
    if (e.label.outline) SDL_DestroyTexture(e.label.outline);
  }
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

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
  fonts_[key] = f;
  return f;
}

SDL_Texture* SdlTextCache::Render(const std::string& text, int pixelSize, int outlinePixels, int align,
                                  int& w, int& h) {
  TTF_Font* font = Font(pixelSize, outlinePixels);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                           : (align == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT));
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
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
    e.label.fill = Render(text, pixelSize, 0, align, e.label.width, e.label.height);
    if (!e.label.fill) return nullptr;
    if (outlinePixels > 0)
      e.label.outline = Render(text, pixelSize, outlinePixels, align, e.label.outlineWidth, e.label.outlineHeight);
    it = labels_.emplace(std::move(key), e).first;
  }
  it->second.lastUsed = frame_;
  return &it->second.label;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.label.fill) SDL_DestroyTexture(it->second.label.fill);
      if (it->second.label.outline) SDL_DestroyTexture(it->second.label.outline);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
