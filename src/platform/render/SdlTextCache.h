#pragma once
// Labels rendered by SDL2_ttf (DejaVu Sans Bold) in white, tinted when drawn; the outline is a
// second picture of the same label rendered with a glyph outline. Both go onto one shared text
// page (a texture of its own kept for labels), so a frame's labels draw from a single texture
// and batch; one too big for it, or one arriving when the page is full, gets a texture of its
// own for the time being. A full page is emptied after the frame and the labels still in use
// are rendered onto it again as they come. Labels unused for a few seconds are dropped, so a
// ticking timer does not pile up.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/render/SdlSpriteAtlas.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlTextCache {
 public:
  struct Label {
    // As a sprite's slot: the picture with a clear one-pixel rim, inside its texture.
    SdlSpriteAtlas::Slot fill, outline;  // outline.texture null without outline
    int width = 0, height = 0;           // the rendered label, without the rim
    int outlineWidth = 0, outlineHeight = 0;
  };

  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // align: 0 left, 1 centre, 2 right (for lines of a multi-line label). Null if it cannot render.
  const Label* Get(const std::string& text, int pixelSize, int outlinePixels, int align);
  void EndFrame();
  size_t size() const { return labels_.size(); }

 private:
  struct Entry {
    Label label;
    int64_t lastUsed = 0;
  };
  TTF_Font* Font(int pixelSize, int outlinePixels);
  bool Render(const std::string& text, int pixelSize, int outlinePixels, int align, SdlSpriteAtlas::Slot& slot,
              int& w, int& h);
  bool Place(int w, int h, SdlSpriteAtlas::Slot& slot);
  void Free(Label& label);
  void EmptyPage();

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  bool fontMissingLogged_ = false;
  int64_t frame_ = 0;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> labels_;
  SDL_Texture* page_ = nullptr;
  int pageSize_ = 2048;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool pageFull_ = false;
};

}  // namespace engine
