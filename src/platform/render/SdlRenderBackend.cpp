#include "platform/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Input.h"
#include "platform/render/SdlKeyMap.h"
#include "platform/render/SdlSpriteAtlas.h"
#include "platform/render/SdlSpriteBatch.h"
#include "platform/render/SdlTextCache.h"
#include "platform/render/Sprite.h"

namespace engine {
namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

int FindRenderDriver(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}
}  // namespace

struct SdlRenderBackend::Impl {
  bool videoReady = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string rendererName;
  int width = 0, height = 0;  // output pixels
  std::unique_ptr<SdlTextCache> text;
  std::unique_ptr<SdlSpriteAtlas> atlas;
  std::unique_ptr<SdlSpriteBatch> batch;
  SDL_FingerID finger = 0;
  bool fingerDown = false;

  void RefreshSize() {
    if (renderer) SDL_GetRendererOutputSize(renderer, &width, &height);
  }

  // Window points to output pixels (they differ on high-DPI screens).
  Vec2 ToPixels(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(width) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(height) / static_cast<float>(wh) : 1.0f;
    return {x * sx, y * sy};
  }

  void DrawSprite(const SpriteDraw& d, const WorldView& view);
  void DrawText(const TextDraw& t);
};

void SdlRenderBackend::Impl::DrawSprite(const SpriteDraw& d, const WorldView& view) {
  Vec2 pos = d.position, size = d.size;
  if (d.space == DrawSpace::World) {
    if (!view.valid) return;
    pos = {static_cast<float>(width) * 0.5f + (d.position.x - view.eye.x) * view.pixelsPerUnit,
           static_cast<float>(height) * 0.5f - (d.position.y - view.eye.y) * view.pixelsPerUnit};
    size = d.size * view.pixelsPerUnit;
  }
  if (size.x <= 0 || size.y <= 0 || d.color.a <= 0) return;
  if (d.fill != FillMethod::None && d.fillAmount <= 0) return;
  // Cull by a circle around the pivot that holds the whole quad whatever its rotation and pivot.
  float reach = size.magnitude() * (1 + std::max(std::fabs(d.pivot.x - 0.5f), std::fabs(d.pivot.y - 0.5f)) * 2);
  if (pos.x + reach < 0 || pos.y + reach < 0 || pos.x - reach > static_cast<float>(width) ||
      pos.y - reach > static_cast<float>(height))
    return;
  const SdlSpriteAtlas::Slot* slot = atlas->Find(d.sprite ? *d.sprite : *Sprite::White());
  if (slot) batch->Add(d, pos, size, *slot);
}

void SdlRenderBackend::Impl::DrawText(const TextDraw& t) {
  if (t.color.a <= 0 || t.text.empty() || t.scale <= 0) return;
  batch->Flush();
  int column = static_cast<int>(t.align) % 3, row = static_cast<int>(t.align) / 3;
  int pixels = std::clamp(static_cast<int>(std::lround(t.fontPixels)), 4, 512);
  int outline = std::clamp(static_cast<int>(std::lround(t.outlinePixels)), 0, 32);
  const SdlTextCache::Label* label = text->Get(t.text, pixels, outline, column);
  if (!label) return;
  float w = static_cast<float>(label->width) * t.scale, h = static_cast<float>(label->height) * t.scale;
  float x = t.rectMin.x + (t.rectSize.x - w) * 0.5f * static_cast<float>(column);
  float y = t.rectMin.y + (t.rectSize.y - h) * 0.5f * static_cast<float>(row);
  auto blit = [&](SDL_Texture* tex, Color color, SDL_FRect dst) {
    SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_RenderCopyF(renderer, tex, nullptr, &dst);
  };
  if (t.shadowOffset.x != 0 || t.shadowOffset.y != 0) {
    SDL_Texture* shadow = label->outline ? label->outline : label->fill;
    float o = label->outline ? static_cast<float>(outline) * t.scale : 0.0f;
    float sw = label->outline ? static_cast<float>(label->outlineWidth) * t.scale : w;
    float sh = label->outline ? static_cast<float>(label->outlineHeight) * t.scale : h;
    blit(shadow, t.shadowColor.WithAlpha(t.shadowColor.a * t.color.a),
         {x - o + t.shadowOffset.x * t.scale, y - o + t.shadowOffset.y * t.scale, sw, sh});
  }
  if (label->outline) {
    float o = static_cast<float>(outline) * t.scale;
    blit(label->outline, t.outlineColor.WithAlpha(t.outlineColor.a * t.color.a),
         {x - o, y - o, static_cast<float>(label->outlineWidth) * t.scale,
          static_cast<float>(label->outlineHeight) * t.scale});
  }
  blit(label->fill, t.color, {x, y, w, h});
}

SdlRenderBackend::SdlRenderBackend(const RenderSettings& settings) : impl_(std::make_unique<Impl>()) {
  const bool offscreen = settings.backend == RenderSettings::Backend::Offscreen;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Touch drives the pointer through our own finger handling; no synthetic duplicates.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  impl_->videoReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!impl_->videoReady) {
    Debug::Log(std::string("Window: SDL video failed to start: ") + SDL_GetError());
    return;
  }
  Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  impl_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, windowFlags);
  if (!impl_->window) {
    Debug::Log(std::string("Window: cannot open a window: ") + SDL_GetError());
    return;
  }
  Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  std::string wanted = offscreen ? "software" : settings.renderer;
  if (!wanted.empty()) {
    int index = FindRenderDriver(wanted);
    if (index < 0) Debug::Log("Window: no \"" + wanted + "\" renderer here; using the default");
    impl_->renderer = SDL_CreateRenderer(impl_->window, index,
                                         vsync | (wanted == "software" ? SDL_RENDERER_SOFTWARE : 0));
  }
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    Debug::Log(std::string("Window: no renderer works: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl_->renderer, &info) == 0) impl_->rendererName = info.name;
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  impl_->RefreshSize();
  impl_->text = std::make_unique<SdlTextCache>(impl_->renderer);
  impl_->atlas = std::make_unique<SdlSpriteAtlas>(impl_->renderer);
  // The software renderer draws single copies faster than geometry; everything else batches.
  impl_->batch = std::make_unique<SdlSpriteBatch>(impl_->renderer, impl_->rendererName != "software");
}

SdlRenderBackend::~SdlRenderBackend() {
  impl_->batch.reset();
  impl_->atlas.reset();
  impl_->text.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlRenderBackend::ok() const { return impl_->renderer != nullptr; }
std::string SdlRenderBackend::name() const { return ok() ? impl_->rendererName : "none"; }
int SdlRenderBackend::width() const { return ok() ? impl_->width : Screen::kDefaultWidth; }
int SdlRenderBackend::height() const { return ok() ? impl_->height : Screen::kDefaultHeight; }

void SdlRenderBackend::SetSize(int width, int height) {
  if (!ok()) return;
  SDL_SetWindowSize(impl_->window, width, height);
  impl_->RefreshSize();
}

bool SdlRenderBackend::PollEvents(InputState& input) {
  if (!ok()) return true;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) impl_->RefreshSize();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;
        bool down = e.type == SDL_KEYDOWN;
        KeyCode k = KeyFromScancode(e.key.keysym.scancode);
        if (k == KeyCode::F11 && down) {
          bool full = SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
          SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        if (k != KeyCode::None) input.QueueKey(k, down);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.QueuePointer(impl_->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                           e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.QueuePointerMove(impl_->ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.QueueWheel(Vec2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)} * flip);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // Every finger is a touch (gestures); the first one down is the pointer until it lifts.
        Vec2 p{e.tfinger.x * static_cast<float>(impl_->width), e.tfinger.y * static_cast<float>(impl_->height)};
        using Phase = InputState::TouchPhase;
        input.QueueTouch(e.tfinger.fingerId, p,
                         e.type == SDL_FINGERDOWN ? Phase::Down : e.type == SDL_FINGERUP ? Phase::Up : Phase::Move);
        if (e.type == SDL_FINGERDOWN && !impl_->fingerDown) {
          impl_->fingerDown = true;
          impl_->finger = e.tfinger.fingerId;
          input.QueuePointer(p, true);
        } else if (impl_->fingerDown && e.tfinger.fingerId == impl_->finger) {
          if (e.type == SDL_FINGERUP) {
            impl_->fingerDown = false;
            input.QueuePointer(p, false);
          } else {
            input.QueuePointerMove(p);
          }
        }
        break;
      }
      default: break;
    }
  }
  impl_->RefreshSize();
  return open;
}

void SdlRenderBackend::Draw(const DrawList& list, const WorldView& view, Color background) {
  if (!ok()) return;
  SDL_Color bg = ToSdl(background);
  SDL_SetRenderDrawColor(impl_->renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(impl_->renderer);
  for (const DrawList::Item& item : list.items()) {
    if (item.kind == DrawList::Item::Kind::Sprite) {
      impl_->DrawSprite(list.sprite(item), view);
    } else {
      impl_->DrawText(list.text(item));
    }
  }
  impl_->batch->Flush();
  impl_->text->EndFrame();
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
  if (!ok()) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, impl_->width, impl_->height, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  bool saved = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
               IMG_SavePNG(s, path.c_str()) == 0;
  if (!saved) Debug::Log(std::string("Screenshot: ") + SDL_GetError());
  SDL_FreeSurface(s);
  return saved;
}

bool SdlRenderBackend::ReadPixels(std::vector<uint8_t>& rgb) {
  if (!ok()) return false;
  rgb.resize(static_cast<size_t>(impl_->width) * static_cast<size_t>(impl_->height) * 3);
  return SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), impl_->width * 3) == 0;
}

void SdlRenderBackend::Present() {
  if (ok()) SDL_RenderPresent(impl_->renderer);
}

}  // namespace engine
