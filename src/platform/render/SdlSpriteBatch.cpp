/*
 * Turns sprite draws into SDL calls. In batched mode Add appends triangles that share a texture,
 * and Use or the caller's Flush sends them out, so the draw order is kept. Otherwise each sprite
 * is copied on its own by CopyEx, except partial radial fills, which need triangles and are
 * flushed at once. The caller must flush at the end of a frame.
 */
#include "platform/render/SdlSpriteBatch.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

SdlSpriteBatch::SdlSpriteBatch(SDL_Renderer* renderer, bool batched) : renderer_(renderer), batched_(batched) {}
SdlSpriteBatch::~SdlSpriteBatch() = default;

// The waiting triangles belong to the old texture, so they are drawn before it is replaced.
void SdlSpriteBatch::Use(SDL_Texture* texture) {
  if (texture == texture_) return;
  Flush();
  texture_ = texture;
  ++switches_;
}

void SdlSpriteBatch::Flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++calls_;
  }
  vertices_.clear();
  indices_.clear();
}

void SdlSpriteBatch::Add(const SpriteDraw& d, Vec2 pos, Vec2 size, const SdlSpriteAtlas::Slot& slot,
                         const QuadPart* part) {
  const float fill = d.fill == FillMethod::None ? 1.0f : Mathf::Clamp01(d.fillAmount);
  const bool radial = d.fill == FillMethod::Radial360 && fill < 1.0f;
  // The pivot in the drawn quad: a flip mirrors the picture about it.
  const Vec2 pivot{d.flipX ? 1 - d.pivot.x : d.pivot.x, d.flipY ? 1 - d.pivot.y : d.pivot.y};
  // This path ignores part, so callers pass one only when batching.
  if (!batched_ && !radial) {
    CopyEx(d, pos, size, slot, pivot);
    return;
  }

  // Picture coordinates (0..1 from the picture's lower left) to a vertex.
  const SDL_Color color{Channel(d.color.r), Channel(d.color.g), Channel(d.color.b), Channel(d.color.a)};
  const float tw = static_cast<float>(slot.textureWidth), th = static_cast<float>(slot.textureHeight);
  const float innerW = static_cast<float>(slot.width - 2), innerH = static_cast<float>(slot.height - 2);
  const float c = std::cos(d.rotation * Mathf::Deg2Rad), s = std::sin(d.rotation * Mathf::Deg2Rad);
  // Upright quads land on a 1/64 pixel grid, so slices that share an edge share it exactly.
  const bool upright = d.rotation == 0;
  // Two slices meeting at 10.3 both round to 10.296875, which leaves no seam between them.
  auto grid = [upright](float v) { return upright ? std::round(v * 64.0f) / 64.0f : v; };
  auto vertex = [&](float a, float b) {
    // Only the position is mirrored by a flip; the texture coordinates still follow a and b, and
    // that turns the picture over.
    float qa = d.flipX ? 1 - a : a, qb = d.flipY ? 1 - b : b;
    float lx = (qa - pivot.x) * size.x, ly = (qb - pivot.y) * size.y;
    float u = d.uvMin.x + a * (d.uvMax.x - d.uvMin.x), v = d.uvMin.y + b * (d.uvMax.y - d.uvMin.y);
    SDL_Vertex out;
    out.position = {grid(pos.x + lx * c - ly * s), grid(pos.y - (lx * s + ly * c))};
    out.color = color;
    // The 1 skips the transparent margin. Texture rows run downwards, so v is turned round.
    out.tex_coord = {(static_cast<float>(slot.x) + 1 + u * innerW) / tw,
                     (static_cast<float>(slot.y) + 1 + (1 - v) * innerH) / th};
    return out;
  };

  Use(slot.texture);
  // Indices count from the start of the whole batch, so they are offset by the vertices already in
  // it.
  const int base = static_cast<int>(vertices_.size());
  if (part && d.rotation == 0 && d.fill == FillMethod::None) {
    // The part's corners in picture coordinates (a flip mirrors them).
    const float a0 = d.flipX ? 1 - part->right : part->left, a1 = d.flipX ? 1 - part->left : part->right;
    const float b0 = d.flipY ? 1 - part->top : part->bottom, b1 = d.flipY ? 1 - part->bottom : part->top;
    vertices_.push_back(vertex(a0, b0));
    vertices_.push_back(vertex(a1, b0));
    vertices_.push_back(vertex(a1, b1));
    vertices_.push_back(vertex(a0, b1));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  } else if (!radial) {
    vertices_.push_back(vertex(0, 0));
    // Position and texture stop at the same fraction: a fill of 0.3 shows the left 30 percent of
    // the picture without squeezing it.
    vertices_.push_back(vertex(fill, 0));
    vertices_.push_back(vertex(fill, 1));
    vertices_.push_back(vertex(0, 1));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  } else {
    // A clockwise sweep from the top, as a fan around the centre.
    const float sweep = 360.0f * fill;
    std::vector<float> angles;
    for (float a = 0; a < sweep; a += 10.0f) angles.push_back(a);
    // The corners need points of their own, or the fan would cut them off. A fill of 0.25 sweeps
    // 90 degrees: nine steps from 0 to 80, the corner at 45 and the end at 90 make 11 points and
    // 10 triangles.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
      if (corner < sweep) angles.push_back(corner);
    angles.push_back(sweep);
    std::sort(angles.begin(), angles.end());
    vertices_.push_back(vertex(0.5f, 0.5f));
    for (float a : angles) {
      float r = a * Mathf::Deg2Rad, dx = std::sin(r), dy = std::cos(r);
      // Stretches the direction until it meets the square's edge: at 45 degrees t is about 0.707,
      // which lands on the corner (1, 1).
      float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
      vertices_.push_back(vertex(0.5f + dx * t, 0.5f + dy * t));
    }
    for (int i = 1; i < static_cast<int>(angles.size()); ++i) {
      indices_.push_back(base);
      indices_.push_back(base + i);
      indices_.push_back(base + i + 1);
    }
  }
  if (!batched_) Flush();
}

void SdlSpriteBatch::CopyEx(const SpriteDraw& d, Vec2 pos, Vec2 size, const SdlSpriteAtlas::Slot& slot, Vec2 pivot) {
  const float fill = d.fill == FillMethod::None ? 1.0f : Mathf::Clamp01(d.fillAmount);
  const float innerW = static_cast<float>(slot.width - 2), innerH = static_cast<float>(slot.height - 2);
  Vec2 uvMin = d.uvMin, uvMax = d.uvMax;
  // SDL measures the centre of rotation from the rectangle's upper left corner, with y downwards.
  SDL_FPoint center{pivot.x * size.x, (1 - pivot.y) * size.y};
  SDL_FRect dst{pos.x - center.x, pos.y - center.y, size.x, size.y};
  if (fill < 1.0f) {  // horizontal: keep the picture's left part
    uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
    // At size 100 and fill 0.25, 75 pixels are cut. When flipped, the picture's left part is on
    // the right, so the rectangle moves 75 to the right and the centre moves back to stay on the
    // pivot.
    float cut = size.x * (1 - fill);
    dst.w -= cut;
    if (d.flipX) {
      dst.x += cut;
      center.x -= cut;
    }
  }
  if (d.rotation == 0) {
    // The software renderer cuts float rectangles down to whole pixels; round them instead, or
    // a slice that should end at pixel 52 ends at 51.
    float x0 = std::round(dst.x), y0 = std::round(dst.y);
    float x1 = std::round(dst.x + dst.w), y1 = std::round(dst.y + dst.h);
    // Keeps the centre on the same screen point after the corner was rounded.
    center.x -= x0 - dst.x;
    center.y -= y0 - dst.y;
    dst = {x0, y0, x1 - x0, y1 - y0};
    if (dst.w <= 0 || dst.h <= 0) return;
  }
  auto px = [](float v) { return static_cast<int>(std::lround(v)); };
  SDL_Rect src{slot.x + px(1 + uvMin.x * innerW), slot.y + px(1 + (1 - uvMax.y) * innerH), 0, 0};
  // The size comes from two rounded edges, so neighbouring slices meet on the same texel; at least
  // one texel is kept.
  src.w = std::max(1, slot.x + px(1 + uvMax.x * innerW) - src.x);
  src.h = std::max(1, slot.y + px(1 + (1 - uvMin.y) * innerH) - src.y);
  SDL_SetTextureColorMod(slot.texture, Channel(d.color.r), Channel(d.color.g), Channel(d.color.b));
  SDL_SetTextureAlphaMod(slot.texture, Channel(d.color.a));
  int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise for positive angles, hence the minus.
  SDL_RenderCopyExF(renderer_, slot.texture, &src, &dst, -static_cast<double>(d.rotation), &center,
                    static_cast<SDL_RendererFlip>(flip));
  ++calls_;
  if (slot.texture != texture_) ++switches_;
  // Can be set without a flush, since no triangles are left waiting in this mode.
  texture_ = slot.texture;
}

}  // namespace engine
