// The frame of BM_RenderFrame (300 spinning sprites, 40 labels of which four count up every
// frame, ten sliced button faces, a fountain of 500 particles) drawn with bare SDL calls on the
// same kind of window and renderer: every picture uploaded beforehand, one copy call per quad,
// the counting labels rendered again each frame as the engine must. What the engine's frame
// costs beyond this is its own share; the rest is the machine's rasteriser.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "RenderBenchPictures.h"

namespace {
using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kPixelsPerUnit = kHeight / (2 * 5.4f);  // the bench camera's size
constexpr float kCanvasScale = kWidth / 1920.0f;         // the canvas fits 1920x1080
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// A fixed step: motion advances equally per frame however fast the frames are drawn.
constexpr float kFrame = 1.0f / 60.0f;

// Copies a sprite's pixels into a texture that the caller has to destroy. The pitch is the width
// times 4, one byte for each of the four channels.
SDL_Texture* Upload(SDL_Renderer* r, const Sprite& s) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, s.pixelWidth(),
                                     s.pixelHeight());
  SDL_UpdateTexture(t, nullptr, s.pixels().data(), s.pixelWidth() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// One text as two pictures. The outlined one is larger, so its size is kept apart in ow and oh.
struct Label {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;
  int w = 0, h = 0, ow = 0, oh = 0;
};

// Owns the window, fonts and textures of the hand-written frame. The constructor returns early
// when a step fails, leaving later members null or empty, so ok() has to be checked before Frame()
// is called.
struct RawFrame {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  TTF_Font* font = nullptr;
  TTF_Font* outlineFont = nullptr;
  int outline = 0;
  struct Quad {
    SDL_Texture* texture;
    // w and h are in pixels, x and y in world units, angle in degrees and speed in degrees a
    // second.
    float w, h, x, y, angle, speed;
    int order;
    SDL_Color color;
  };
  std::vector<Quad> quads;
  std::vector<SDL_Texture*> textures;
  SDL_Texture* dot = nullptr;
  SDL_Texture* face = nullptr;
  struct Particle {
    float x, y, vx, vy, age;
  };
  std::vector<Particle> particles;
  std::mt19937 rng{7};
  float spawnDebt = 0;
  std::vector<Label> labels;
  int count = 0;

  bool ok() const { return renderer && font && outlineFont; }

  RawFrame() {
    // SDL reads these hints when the renderer and textures are created, so they come before both.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return;
    window = SDL_CreateWindow("raw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!window) return;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The canvas scale is 2/3, so 44 units become 29 pixels and the outline's 3 become 2.
    const int pixels = static_cast<int>(std::lround(44 * kCanvasScale));
    outline = static_cast<int>(std::lround(3 * kCanvasScale));
    font = TTF_OpenFont(kFont, pixels);
    // Outline width is a setting of the font handle, and changing it drops the cached glyphs, so
    // the same file is opened twice.
    outlineFont = TTF_OpenFont(kFont, pixels);
    if (!ok()) return;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontHinting(outlineFont, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(outlineFont, outline);

    const auto& colors = bench_pictures::kTints;
    std::vector<SpriteRef> sprites = bench_pictures::WorldSprites();
    for (const SpriteRef& s : sprites) textures.push_back(Upload(renderer, *s));
    std::uniform_real_distribution<float> x(-9, 9), y(-5, 5), turn(0, 360), spin(-90, 90);
    for (int i = 0; i < 300; ++i) {
      const size_t k = static_cast<size_t>(i) % sprites.size();
      const Color c = colors[i % 4];
      auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
      // Braced initialisers run left to right, so the four random draws happen in this order and
      // seed 7 repeats the layout.
      quads.push_back({textures[k], sprites[k]->size().x * kPixelsPerUnit, sprites[k]->size().y * kPixelsPerUnit,
                       x(rng), y(rng), turn(rng), spin(rng), i % 7,
                       SDL_Color{channel(c.r), channel(c.g), channel(c.b), 255}});
    }
    // Lower orders are drawn first; the stable sort keeps creation order among equals, so order 0
    // runs 0, 7, 14 and so on.
    std::stable_sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.order < b.order; });
    dot = Upload(renderer, *Sprite::Create(SpriteRecipe::Flat(Shape{.kind = ShapeKind::Ellipse, .size = {1, 1}},
                                                              {1, 1}, Color::White())
                                               .Resolution(32)));
    face = Upload(renderer, *bench_pictures::ButtonFace());
    for (int i = 0; i < 40; ++i) labels.push_back(Render("Label " + std::to_string(i)));
    for (int i = 0; i < 120; ++i) StepParticles();  // the fountain at its steady 500
  }

  ~RawFrame() {
    // Textures go before the renderer, because destroying the renderer frees the textures still
    // belonging to it.
    for (Label& l : labels) Free(l);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    if (dot) SDL_DestroyTexture(dot);
    if (face) SDL_DestroyTexture(face);
    if (font) TTF_CloseFont(font);
    if (outlineFont) TTF_CloseFont(outlineFont);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Renders the text in white, so that a colour modulation can later turn it into another colour.
  // The caller owns the returned texture, and w and h receive its size.
  SDL_Texture* Texture(TTF_Font* f, const std::string& text, int& w, int& h) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    return t;
  }
  Label Render(const std::string& text) {
    Label l;
    l.fill = Texture(font, text, l.w, l.h);
    l.outline = Texture(outlineFont, text, l.ow, l.oh);
    return l;
  }
  // Leaves both pointers as they were, so the label has to be replaced or dropped straight
  // afterwards, as Frame() and the destructor do.
  static void Free(Label& l) {
    SDL_DestroyTexture(l.fill);
    SDL_DestroyTexture(l.outline);
  }

  void StepParticles() {
    std::uniform_real_distribution<float> unit(0, 1);
    // About 4.17 particles fall due per step: four are born, with a fifth roughly every sixth
    // step, and the fraction left over is carried on.
    spawnDebt += 250 * kFrame;
    for (; spawnDebt >= 1; spawnDebt -= 1) {
      // The square root spreads births evenly over the disc: a draw of 0.25 gives radius 3, the
      // circle holding a quarter of the area. The velocity points outwards along the same angle.
      const float a = unit(rng) * 6.2831853f, r = 6 * std::sqrt(unit(rng)), speed = 1 + 3 * unit(rng);
      particles.push_back({r * std::cos(a), r * std::sin(a), speed * std::cos(a), speed * std::sin(a), 0});
    }
    for (Particle& p : particles) {
      p.vy -= 9.8f * kFrame;
      p.x += p.vx * kFrame;
      p.y += p.vy * kFrame;
      p.age += kFrame;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= 2; });
  }

  // The world origin is the window's centre and y flips, as screen rows grow downwards: (3, 1.5)
  // lands on (840, 260).
  static SDL_FPoint ToScreen(float x, float y) {
    return {kWidth * 0.5f + x * kPixelsPerUnit, kHeight * 0.5f - y * kPixelsPerUnit};
  }

  // A sliced face: corners kept, edges and middle stretched.
  void DrawFace(SDL_FRect dst) {
    const int b = 40, size = 120;
    // Corners shrink with the canvas to about 26.7 pixels, so a widget 66.7 pixels high leaves
    // 13.3 for the stretched middle row. Below 53.3 pixels the edges would cross.
    const float bd = b * kCanvasScale;
    const int src[4] = {0, b, size - b, size};
    const float xs[4] = {dst.x, dst.x + bd, dst.x + dst.w - bd, dst.x + dst.w};
    const float ys[4] = {dst.y, dst.y + bd, dst.y + dst.h - bd, dst.y + dst.h};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        SDL_Rect s{src[col], src[row], src[col + 1] - src[col], src[row + 1] - src[row]};
        SDL_FRect d{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
        SDL_RenderCopyF(renderer, face, &s, &d);
      }
  }

  void Frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    ++count;
    for (int i = 0; i < 4; ++i) {
      Free(labels[static_cast<size_t>(i)]);
      labels[static_cast<size_t>(i)] = Render(std::to_string(count * 7 + i));
    }
    for (Quad& q : quads) q.angle += q.speed * kFrame;
    StepParticles();

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Quad& q : quads) {
      SDL_FPoint c = ToScreen(q.x, q.y);
      SDL_FRect dst{c.x - q.w / 2, c.y - q.h / 2, q.w, q.h};
      // The tint is state of the texture, and the 300 quads share five textures, so it is set
      // before each copy.
      SDL_SetTextureColorMod(q.texture, q.color.r, q.color.g, q.color.b);
      // SDL turns clockwise for positive angles, the world anticlockwise, hence the minus.
      SDL_RenderCopyExF(renderer, q.texture, nullptr, &dst, -q.angle, nullptr, SDL_FLIP_NONE);
    }
    const float d = 0.2f * kPixelsPerUnit;
    for (const Particle& p : particles) {
      SDL_FPoint c = ToScreen(p.x, p.y);
      SDL_FRect dst{c.x - d / 2, c.y - d / 2, d, d};
      // StepParticles() has removed ages of 2 and more, so the alpha stays within a byte: age 0.5
      // gives 191.
      SDL_SetTextureAlphaMod(dot, static_cast<Uint8>(std::lround(255 * (1 - p.age / 2))));
      SDL_RenderCopyF(renderer, dot, nullptr, &dst);
    }
    for (int i = 0; i < 40; ++i) {
      SDL_FRect box{(30.0f + 370.0f * static_cast<float>(i % 5)) * kCanvasScale,
                    (30.0f + 130.0f * static_cast<float>(i / 5)) * kCanvasScale, 340 * kCanvasScale,
                    100 * kCanvasScale};
      if (i % 4 == 0) DrawFace(box);
      const Label& l = labels[static_cast<size_t>(i)];
      const float x = box.x + (box.w - static_cast<float>(l.w)) / 2, y = box.y + (box.h - static_cast<float>(l.h)) / 2;
      // The outlined picture reaches `outline` pixels further on each side; shifting it by that
      // much lines up the glyphs, and the fill then covers its middle.
      SDL_FRect o{x - static_cast<float>(outline), y - static_cast<float>(outline), static_cast<float>(l.ow),
                  static_cast<float>(l.oh)};
      SDL_SetTextureColorMod(l.outline, 0, 0, 0);
      SDL_RenderCopyF(renderer, l.outline, nullptr, &o);
      SDL_FRect f{x, y, static_cast<float>(l.w), static_cast<float>(l.h)};
      SDL_RenderCopyF(renderer, l.fill, nullptr, &f);
    }
    SDL_RenderPresent(renderer);
  }
};

void BM_RenderFrame_RawSDL(benchmark::State& state) {
  RawFrame raw;
  if (!raw.ok()) {
    state.SkipWithError("no window (run under xvfb-run)");
    return;
  }
  // As many warm-up frames as RunRenderFrame runs, outside the timing.
  for (int i = 0; i < 30; ++i) raw.Frame();
  for (auto _ : state) raw.Frame();
  SDL_RendererInfo info;
  SDL_GetRendererInfo(raw.renderer, &info);
  state.SetLabel(std::string(info.name) + ", " + std::to_string(raw.particles.size()) + " particles");
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderFrame_RawSDL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
