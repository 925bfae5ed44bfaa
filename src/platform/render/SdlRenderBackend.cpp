/*
 * Runs an SDL window, its input and its per-frame drawing. Draw makes three passes over one item
 * list: each item is placed on the screen with its atlas slot or text label, Judge walks from the
 * topmost down and drops or trims what opaque sprites cover, and the survivors are drawn in list
 * order. The passes share the placed, partList and stats fields of Impl. PollEvents queues input
 * in InputState, with pointer positions in output pixels. If a constructor step fails, the
 * renderer stays null, and the methods that need it check ok() first.
 */
#include "platform/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Input.h"
#include "platform/render/OcclusionCuller.h"
#include "platform/render/SdlKeyMap.h"
#include "platform/render/SdlSpriteAtlas.h"
#include "platform/render/SdlSpriteBatch.h"
#include "platform/render/SdlTextCache.h"
#include "platform/render/Sprite.h"

namespace engine {
namespace {
// Clamping comes first, since a value outside 0..1 would wrap in the Uint8. 0.5 gives 127.5, which
// rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Returns the index SDL_CreateRenderer expects. The -1 for an unknown name is also SDL's own value
// for "pick the first driver that suits the flags".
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
  // Means something only while fingerDown is true; it names the finger that acts as the pointer.
  SDL_FingerID finger = 0;
  bool fingerDown = false;

  // Without a renderer the old width and height stay as they are.
  void RefreshSize() {
    if (renderer) SDL_GetRendererOutputSize(renderer, &width, &height);
  }

  // Window points to output pixels (they differ on high-DPI screens).
  Vec2 ToPixels(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    // A window 800 points wide with 1600 output pixels gives a factor of 2, so x = 100 becomes
    // 200. A window size of zero falls back to 1 rather than dividing by it.
    float sx = ww > 0 ? static_cast<float>(width) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(height) / static_cast<float>(wh) : 1.0f;
    return {x * sx, y * sy};
  }

  // One item of the frame, placed on the screen and judged against the opaque ones above it.
  struct Placed {
    // Set by the placing pass and cleared again by Judge when the item turns out to be fully
    // covered.
    bool shown = false;
    Vec2 pos{}, size{};  // a sprite's pivot and size in window pixels
    // Points into the atlas's slot map, whose elements do not move when later sprites are added,
    // so it holds for the whole frame.
    const SdlSpriteAtlas::Slot* slot = nullptr;
    const SdlTextCache::Label* label = nullptr;
    // A range in partList, kept as an index because that vector may reallocate while Judge is
    // still adding to it.
    int firstPart = 0, parts = 0;  // parts > 0: only these pieces of the quad are drawn
  };
  bool cull = true;
  OcclusionCuller culler;
  // Runs parallel to the items of the draw list: placed[i] belongs to items[i].
  std::vector<Placed> placed;
  std::vector<QuadPart> partList;
  // Scratch space that Judge refills for each item it tests, kept here so its memory is reused.
  std::vector<ScreenBox> pieces;
  DrawStats stats;

  bool PlaceSprite(const SpriteDraw& d, const WorldView& view, Placed& out);
  ScreenBox Bounds(const SpriteDraw& d, const Placed& p) const;
  ScreenBox OpaqueBox(const SpriteDraw& d, const Placed& p) const;
  void Judge(const DrawList& list);
  void DrawSprite(const SpriteDraw& d, const Placed& p);
  const SdlTextCache::Label* Label(const TextDraw& t) const;
  ScreenBox TextBox(const TextDraw& t, const SdlTextCache::Label& label) const;
  void DrawText(const TextDraw& t, const SdlTextCache::Label& label);
};

namespace {
// The pivot in the drawn quad: a flip mirrors the picture about it.
Vec2 LaidOutPivot(const SpriteDraw& d) {
  // With flipX a pivot at 0.25 sits at 0.75 of the drawn quad, so the sprite turns over in place
  // around its position.
  return {d.flipX ? 1 - d.pivot.x : d.pivot.x, d.flipY ? 1 - d.pivot.y : d.pivot.y};
}
}  // namespace

// Fills in the screen position, size and slot, or returns false when there is nothing to draw. The
// cheap tests come before the atlas lookup because that lookup uploads a sprite on first use.
bool SdlRenderBackend::Impl::PlaceSprite(const SpriteDraw& d, const WorldView& view, Placed& out) {
  Vec2 pos = d.position, size = d.size;
  if (d.space == DrawSpace::World) {
    if (!view.valid) return false;
    // World y grows upwards and screen y downwards, hence the minus. On an 800x600 output with the
    // eye at (0, 0) and 100 pixels per unit, the point (1, 2) lands at (500, 100).
    pos = {static_cast<float>(width) * 0.5f + (d.position.x - view.eye.x) * view.pixelsPerUnit,
           static_cast<float>(height) * 0.5f - (d.position.y - view.eye.y) * view.pixelsPerUnit};
    size = d.size * view.pixelsPerUnit;
  }
  if (size.x <= 0 || size.y <= 0 || d.color.a <= 0) return false;
  if (d.fill != FillMethod::None && d.fillAmount <= 0) return false;
  // Cull by a circle around the pivot that holds the whole quad whatever its rotation and pivot.
  float reach = size.magnitude() * (1 + std::max(std::fabs(d.pivot.x - 0.5f), std::fabs(d.pivot.y - 0.5f)) * 2);
  // The reach is generous: a 30x40 quad with a centred pivot gets 50, while its corners are only
  // 25 away. Too large merely keeps a sprite that is just off screen; too small would make one
  // vanish at the border.
  if (pos.x + reach < 0 || pos.y + reach < 0 || pos.x - reach > static_cast<float>(width) ||
      pos.y - reach > static_cast<float>(height))
    return false;
  // A draw without a sprite uses the white one, which its colour then tints.
  out.slot = atlas->Find(d.sprite ? *d.sprite : *Sprite::White());
  out.pos = pos;
  out.size = size;
  return out.slot != nullptr;
}

// Every pixel the quad may touch (a pixel more all round for the filtering).
ScreenBox SdlRenderBackend::Impl::Bounds(const SpriteDraw& d, const Placed& p) const {
  const Vec2 pivot = LaidOutPivot(d);
  // Positive angles turn counter-clockwise on the screen, as in the batch's vertex function. The
  // two must agree, or the culling would judge a different quad from the one drawn.
  const float c = std::cos(d.rotation * Mathf::Deg2Rad), s = std::sin(d.rotation * Mathf::Deg2Rad);
  // Starts inside out, so the first corner sets all four sides.
  ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
  for (float a : {0.0f, 1.0f})
    for (float b : {0.0f, 1.0f}) {
      const float lx = (a - pivot.x) * p.size.x, ly = (b - pivot.y) * p.size.y;
      const float x = p.pos.x + lx * c - ly * s, y = p.pos.y - (lx * s + ly * c);
      box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
    }
  return {box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1};
}

// The pixels an upright, fully opaque draw certainly paints over: its picture's largest opaque
// part, less a texel all round (linear filtering reaches that far) and a pixel for rounding.
ScreenBox SdlRenderBackend::Impl::OpaqueBox(const SpriteDraw& d, const Placed& p) const {
  const PixelRect& o = p.slot->opaque;
  // Alpha is tested after rounding to a byte, as it will be drawn: 0.999 becomes 255 and counts as
  // opaque. Turned or partly filled sprites hide nothing, since the culler works with upright
  // boxes only.
  if (d.rotation != 0 || d.fill != FillMethod::None || ToSdl(d.color).a != 255 || o.empty()) return {};
  // The slot includes the one-pixel margin on each side, so the picture itself is 2 smaller.
  const float innerW = static_cast<float>(p.slot->width - 2), innerH = static_cast<float>(p.slot->height - 2);
  if (innerW <= 0 || innerH <= 0) return {};
  // In picture coordinates (0..1 from the lower left), within the draw's part of the picture.
  float a0 = static_cast<float>(o.x) / innerW, a1 = static_cast<float>(o.x + o.width - 2) / innerW;
  // The margin and the texel of inset cancel out at the near edge and add up to 2 at the far one.
  // In a slot 102 wide with an opaque part at x = 1, 100 wide, a0 is 0.01 and a1 is 0.99. Rows
  // count from the top but b from the bottom, so the ends swap.
  float b0 = 1 - static_cast<float>(o.y + o.height - 2) / innerH, b1 = 1 - static_cast<float>(o.y) / innerH;
  a0 = std::max(a0, d.uvMin.x);
  a1 = std::min(a1, d.uvMax.x);
  b0 = std::max(b0, d.uvMin.y);
  b1 = std::min(b1, d.uvMax.y);
  const float du = d.uvMax.x - d.uvMin.x, dv = d.uvMax.y - d.uvMin.y;
  // Also catches an empty or reversed part of the picture, so the divisions below get a positive
  // divisor.
  if (a1 <= a0 || b1 <= b0 || du <= 0 || dv <= 0) return {};
  // In the quad as laid out (0..1 from its left and bottom).
  float qa0 = (a0 - d.uvMin.x) / du, qa1 = (a1 - d.uvMin.x) / du;
  float qb0 = (b0 - d.uvMin.y) / dv, qb1 = (b1 - d.uvMin.y) / dv;
  // A flip mirrors the range and swaps its ends: 0.1..0.4 becomes 0.6..0.9. The pair is built
  // before either value is overwritten.
  if (d.flipX) std::tie(qa0, qa1) = std::make_pair(1 - qa1, 1 - qa0);
  if (d.flipY) std::tie(qb0, qb1) = std::make_pair(1 - qb1, 1 - qb0);
  const Vec2 pivot = LaidOutPivot(d);
  // The pivot's y is measured from the bottom and the screen's from the top, hence 1 - pivot.y.
  const float left = p.pos.x - pivot.x * p.size.x, top = p.pos.y - (1 - pivot.y) * p.size.y;
  const float sx0 = left + qa0 * p.size.x, sx1 = left + qa1 * p.size.x;
  // For edges at 10 and 20 the result runs from 11 to 19, the end not included: the centres of
  // pixels 10 to 19 lie inside, and one pixel is given up at each side. A very thin part can come
  // out empty, which Judge checks for.
  const float sy0 = top + (1 - qb1) * p.size.y, sy1 = top + (1 - qb0) * p.size.y;
  // Whole pixels whose centres fall inside, less one.
  return {std::ceil(sx0 - 0.5f) + 1, std::ceil(sy0 - 0.5f) + 1, std::floor(sx1 - 0.5f), std::floor(sy1 - 0.5f)};
}

// Null means there is nothing to draw. The sizes are rounded and clamped here, while t.scale is
// applied only when the label is placed and drawn.
const SdlTextCache::Label* SdlRenderBackend::Impl::Label(const TextDraw& t) const {
  if (t.color.a <= 0 || t.text.empty() || t.scale <= 0) return nullptr;
  // Alignments are numbered in rows of three: 5 is column 2, row 1.
  int column = static_cast<int>(t.align) % 3;
  int pixels = std::clamp(static_cast<int>(std::lround(t.fontPixels)), 4, 512);
  int outline = std::clamp(static_cast<int>(std::lround(t.outlinePixels)), 0, 32);
  return text->Get(t.text, pixels, outline, column);
}

// Must place the label by the same formula as DrawText, or visible text could be judged hidden.
ScreenBox SdlRenderBackend::Impl::TextBox(const TextDraw& t, const SdlTextCache::Label& label) const {
  int column = static_cast<int>(t.align) % 3, row = static_cast<int>(t.align) / 3;
  float w = static_cast<float>(label.width) * t.scale, h = static_cast<float>(label.height) * t.scale;
  // The column takes none, half or all of the spare width: a label 80 wide in a rectangle of 200
  // starts 0, 60 or 120 pixels in.
  float x = t.rectMin.x + (t.rectSize.x - w) * 0.5f * static_cast<float>(column);
  float y = t.rectMin.y + (t.rectSize.y - h) * 0.5f * static_cast<float>(row);
  // The outline and the shadow reach beyond the glyphs.
  float rim = (std::max(t.outlinePixels, 0.0f) + 1) * t.scale + 1;
  // The shadow's reach is added on both sides whatever its direction. A box that is too big only
  // misses a chance to skip the text.
  float sx = std::fabs(t.shadowOffset.x) * t.scale, sy = std::fabs(t.shadowOffset.y) * t.scale;
  return {x - rim - sx, y - rim - sy, x + w + rim + sx, y + h + rim + sy};
}

// From the topmost item down: what each still shows, then what it hides of those below.
void SdlRenderBackend::Impl::Judge(const DrawList& list) {
  culler.Reset(width, height);
  const auto& items = list.items();
  // The decrement sits in the test because size_t cannot go below zero; an empty list ends at
  // once.
  for (size_t i = items.size(); i-- > 0;) {
    Placed& p = placed[i];
    // With culling off, the placed items all stay shown and whole.
    if (!p.shown || !cull) continue;
    if (items[i].kind == DrawList::Item::Kind::Text) {
      culler.Uncovered(TextBox(list.text(items[i]), *p.label), pieces);
      if (pieces.empty()) {
        p.shown = false;
        ++stats.hidden;
      }
      // Text is never added as an occluder, since the ground shows between its glyphs.
      continue;
    }
    const SpriteDraw& d = list.sprite(items[i]);
    const ScreenBox whole = Bounds(d, p);
    culler.Uncovered(whole, pieces);
    if (pieces.empty()) {
      p.shown = false;
      ++stats.hidden;
      continue;
    }
    float left = 0, seen = 0;
    for (const ScreenBox& b : pieces) left += b.area();
    const ScreenBox onScreen{std::max(whole.x0, 0.0f), std::max(whole.y0, 0.0f),
                             std::min(whole.x1, static_cast<float>(width)), std::min(whole.y1, static_cast<float>(height))};
    seen = onScreen.area();
    // Only in part: the bands that show, as parts of the quad (a tenth saved at least).
    if (batch->batched() && d.rotation == 0 && d.fill == FillMethod::None && left < 0.9f * seen) {
      // Takes back the extra pixel Bounds added, so the fractions refer to the true quad. They
      // count upwards from the bottom edge, and the clamp cuts off whatever lies in the extra
      // pixel.
      const float x0 = whole.x0 + 1, y1 = whole.y1 - 1;  // the quad's left and bottom edges
      p.firstPart = static_cast<int>(partList.size());
      for (const ScreenBox& b : pieces)
        partList.push_back({Mathf::Clamp01((b.x0 - x0) / p.size.x), Mathf::Clamp01((y1 - b.y1) / p.size.y),
                            Mathf::Clamp01((b.x1 - x0) / p.size.x), Mathf::Clamp01((y1 - b.y0) / p.size.y)});
      p.parts = static_cast<int>(pieces.size());
      ++stats.trimmed;
    }
    // Added only after the sprite's own test, or it would hide itself. A trimmed sprite still adds
    // its full opaque box, as its missing pieces are already covered from above.
    const ScreenBox opaque = OpaqueBox(d, p);
    if (!opaque.empty()) culler.AddOccluder(opaque);
  }
}

void SdlRenderBackend::Impl::DrawSprite(const SpriteDraw& d, const Placed& p) {
  if (p.parts == 0) {
    batch->Add(d, p.pos, p.size, *p.slot);
    const ScreenBox b = Bounds(d, p);
    // An upright quad counts only its on-screen area, with the extra pixel of Bounds taken off
    // again; a turned one counts its full area.
    stats.filledPixels += d.rotation == 0 ? std::max(0.0f, std::min(b.x1 - 1, static_cast<float>(width)) - std::max(b.x0 + 1, 0.0f)) *
                                                std::max(0.0f, std::min(b.y1 - 1, static_cast<float>(height)) - std::max(b.y0 + 1, 0.0f))
                                          : p.size.x * p.size.y;
    return;
  }
  for (int i = p.firstPart; i < p.firstPart + p.parts; ++i) {
    const QuadPart& q = partList[static_cast<size_t>(i)];
    batch->Add(d, p.pos, p.size, *p.slot, &q);
    stats.filledPixels += (q.right - q.left) * p.size.x * (q.top - q.bottom) * p.size.y;
  }
}

// Draws from back to front: shadow, outline, then fill.
void SdlRenderBackend::Impl::DrawText(const TextDraw& t, const SdlTextCache::Label& label) {
  int column = static_cast<int>(t.align) % 3, row = static_cast<int>(t.align) / 3;
  // Has to match the rounding and clamping in Label, because the outline picture was made with
  // that width.
  int outline = std::clamp(static_cast<int>(std::lround(t.outlinePixels)), 0, 32);
  float w = static_cast<float>(label.width) * t.scale, h = static_cast<float>(label.height) * t.scale;
  float x = t.rectMin.x + (t.rectSize.x - w) * 0.5f * static_cast<float>(column);
  float y = t.rectMin.y + (t.rectSize.y - h) * 0.5f * static_cast<float>(row);
  auto blit = [&](const SdlSpriteAtlas::Slot& slot, Color color, SDL_FRect dst) {
    stats.filledPixels += dst.w * dst.h;
    if (batch->batched()) {  // a quad from the text page, in the same batch as its neighbours
      // The pivot (0, 1) is the upper left corner in upward coordinates, so the position is the
      // corner of dst.
      const SpriteDraw d{.position = {dst.x, dst.y}, .size = {dst.w, dst.h}, .pivot = {0, 1}, .color = color,
                         .space = DrawSpace::Screen};
      batch->Add(d, d.position, d.size, slot);
      return;
    }
    batch->Break();
    SDL_Color c = ToSdl(color);
    // The tint stays set on the texture, so it is set again before each copy.
    SDL_SetTextureColorMod(slot.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(slot.texture, c.a);
    // Leaves out the transparent margin round the label's pixels.
    const SDL_Rect src{slot.x + 1, slot.y + 1, slot.width - 2, slot.height - 2};
    SDL_RenderCopyF(renderer, slot.texture, &src, &dst);
    // A direct copy bypasses the batch's own counters, so it is counted here.
    ++stats.drawCalls;
    ++stats.textures;
  };
  const bool outlined = label.outline.texture != nullptr;
  if (t.shadowOffset.x != 0 || t.shadowOffset.y != 0) {
    // Outlined text casts the shadow of its outline, which is the larger shape.
    const SdlSpriteAtlas::Slot& shadow = outlined ? label.outline : label.fill;
    float o = outlined ? static_cast<float>(outline) * t.scale : 0.0f;
    float sw = outlined ? static_cast<float>(label.outlineWidth) * t.scale : w;
    float sh = outlined ? static_cast<float>(label.outlineHeight) * t.scale : h;
    // Multiplied by the text's own alpha so the layers fade together: 0.5 of 0.5 leaves 0.25.
    blit(shadow, t.shadowColor.WithAlpha(t.shadowColor.a * t.color.a),
         {x - o + t.shadowOffset.x * t.scale, y - o + t.shadowOffset.y * t.scale, sw, sh});
  }
  if (outlined) {
    // The outline picture extends past the fill on each side, so it starts further up and left: 6
    // pixels for an outline of 3 at scale 2.
    float o = static_cast<float>(outline) * t.scale;
    blit(label.outline, t.outlineColor.WithAlpha(t.outlineColor.a * t.color.a),
         {x - o, y - o, static_cast<float>(label.outlineWidth) * t.scale,
          static_cast<float>(label.outlineHeight) * t.scale});
  }
  blit(label.fill, t.color, {x, y, w, h});
}

// Each step needs the one before it. A failure is logged and returns early, leaving the renderer
// null and the destructor to release what was made.
SdlRenderBackend::SdlRenderBackend(const RenderSettings& settings) : impl_(std::make_unique<Impl>()) {
  const bool offscreen = settings.backend == RenderSettings::Backend::Offscreen;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Touch drives the pointer through our own finger handling; no synthetic duplicates.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // Override priority beats an SDL_VIDEODRIVER environment variable. The hint is reset right after
  // the start so it does not affect a later one.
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
  // An offscreen run ignores the renderer named in the settings.
  std::string wanted = offscreen ? "software" : settings.renderer;
  if (!wanted.empty()) {
    int index = FindRenderDriver(wanted);
    if (index < 0) Debug::Log("Window: no \"" + wanted + "\" renderer here; using the default");
    impl_->renderer = SDL_CreateRenderer(impl_->window, index,
                                         vsync | (wanted == "software" ? SDL_RENDERER_SOFTWARE : 0));
  }
  // Falls back in steps: the named renderer, then an accelerated one, then software without vsync.
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    Debug::Log(std::string("Window: no renderer works: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl_->renderer, &info) == 0) impl_->rendererName = info.name;
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  // The output may differ from the size asked for, for example on a high-DPI screen, so it is read
  // back.
  impl_->RefreshSize();
  impl_->text = std::make_unique<SdlTextCache>(impl_->renderer);
  impl_->atlas = std::make_unique<SdlSpriteAtlas>(impl_->renderer);
  // The software renderer draws single copies faster than geometry; everything else batches.
  impl_->batch = std::make_unique<SdlSpriteBatch>(impl_->renderer, impl_->rendererName != "software");
  impl_->cull = settings.occlusionCulling;
}

// The textures go before the renderer, because SDL frees a renderer's textures along with it and
// destroying them afterwards would touch freed memory. The subsystem is quit only if it was
// started, as SDL counts the starts.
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

// Takes window points; the size in pixels is read back afterwards.
void SdlRenderBackend::SetSize(int width, int height) {
  if (!ok()) return;
  SDL_SetWindowSize(impl_->window, width, height);
  impl_->RefreshSize();
}

// Empties SDL's event queue and returns false once a quit was seen. Without a renderer it returns
// true, so the caller does not take that for a closed window.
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
        // A held key sends repeats; dropping them leaves one press and one release.
        if (e.key.repeat) break;
        bool down = e.type == SDL_KEYDOWN;
        KeyCode k = KeyFromScancode(e.key.keysym.scancode);
        // F11 switches fullscreen here and is still queued as a key below.
        if (k == KeyCode::F11 && down) {
          bool full = SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
          SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        if (k != KeyCode::None) input.QueueKey(k, down);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes from touches are dropped, since the finger cases already
        // queue the pointer. Buttons other than the left are ignored.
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
        // SDL marks a reversed wheel instead of correcting it, so the sign is turned back here.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.QueueWheel(Vec2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)} * flip);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      // SDL reports fingers as fractions of the window, so they scale straight by the output size:
      // 0.5 of 1600 is 800.
      case SDL_FINGERMOTION: {
        // Every finger is a touch (gestures); the first one down is the pointer until it lifts.
        Vec2 p{e.tfinger.x * static_cast<float>(impl_->width), e.tfinger.y * static_cast<float>(impl_->height)};
        using Phase = InputState::TouchPhase;
        input.QueueTouch(e.tfinger.fingerId, p,
                         e.type == SDL_FINGERDOWN ? Phase::Down : e.type == SDL_FINGERUP ? Phase::Up : Phase::Move);
        // A second finger queues touches only. If the first lifts while the second stays down, the
        // pointer waits for a new finger to land.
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
  // Also picks up a change of output size that came without a size event.
  impl_->RefreshSize();
  return open;
}

void SdlRenderBackend::Draw(const DrawList& list, const WorldView& view, Color background) {
  if (!ok()) return;
  Impl& m = *impl_;
  m.stats = {};
  SDL_Color bg = ToSdl(background);
  SDL_SetRenderDrawColor(m.renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(m.renderer);
  const auto& items = list.items();
  // Resets all entries to not shown, so nothing from the last frame's list carries over.
  m.placed.assign(items.size(), {});
  m.partList.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    Impl::Placed& p = m.placed[i];
    if (items[i].kind == DrawList::Item::Kind::Sprite) {
      p.shown = m.PlaceSprite(list.sprite(items[i]), view, p);
    } else {
      p.label = m.Label(list.text(items[i]));
      p.shown = p.label != nullptr;
    }
  }
  // Runs after all items are placed, because an item can be hidden by a later one.
  m.Judge(list);
  for (size_t i = 0; i < items.size(); ++i) {
    const Impl::Placed& p = m.placed[i];
    if (!p.shown) continue;
    if (items[i].kind == DrawList::Item::Kind::Sprite) {
      m.DrawSprite(list.sprite(items[i]), p);
    } else {
      m.DrawText(list.text(items[i]), *p.label);
    }
  }
  // Sends out the last batch, which no change of texture has flushed. The counters are read after
  // it so they include that call.
  m.batch->Flush();
  m.stats.drawCalls += m.batch->callsThisFrame();
  m.stats.textures += m.batch->texturesThisFrame();
  m.batch->ResetCount();
  // Comes last because the label pointers are in use until the drawing is done.
  m.text->EndFrame();
}

DrawStats SdlRenderBackend::lastDrawStats() const { return impl_->stats; }
// Takes effect with the next Draw.
void SdlRenderBackend::SetOcclusionCulling(bool on) { impl_->cull = on; }

// Reads what has been drawn but not yet presented, so call it between Draw and Present; SDL does
// not keep the picture after presenting.
bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
  if (!ok()) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, impl_->width, impl_->height, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  bool saved = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
               IMG_SavePNG(s, path.c_str()) == 0;
  if (!saved) Debug::Log(std::string("Screenshot: ") + SDL_GetError());
  // Freed whether or not the saving worked.
  SDL_FreeSurface(s);
  return saved;
}

// Fills rgb with 3 bytes per pixel, top row first and no padding between rows: 1280x720 takes
// 2764800 bytes. The vector is resized even when the read then fails.
bool SdlRenderBackend::ReadPixels(std::vector<uint8_t>& rgb) {
  if (!ok()) return false;
  rgb.resize(static_cast<size_t>(impl_->width) * static_cast<size_t>(impl_->height) * 3);
  return SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), impl_->width * 3) == 0;
}

void SdlRenderBackend::Present() {
  if (ok()) SDL_RenderPresent(impl_->renderer);
}

}  // namespace engine
