#pragma once
// Labels rendered by SDL2_ttf (DejaVu Sans Bold) into white textures, tinted when drawn; the
// outline is a second texture of the same label rendered with a glyph outline. Labels unused
// for a few seconds are dropped, so a ticking timer does not pile up textures.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlTextCache {
 public:
  struct Label {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  // null without outline
    int width = 0, height = 0;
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
  SDL_Texture* Render(const std::string& text, int pixelSize, int outlinePixels, int align, int& w, int& h);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  bool fontMissingLogged_ = false;
  int64_t frame_ = 0;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> labels_;
};

}  // namespace engine
