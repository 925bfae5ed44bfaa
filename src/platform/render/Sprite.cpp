#include "platform/render/Sprite.h"

#include <atomic>
#include <unordered_map>

#include "platform/render/SpriteRasterizer.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};

std::unordered_map<std::string, SpriteRef>& Cache() {
  static std::unordered_map<std::string, SpriteRef> cache;
  return cache;
}
// The recipe key of every cached sprite, so a recording can name a sprite another run makes.
std::unordered_map<const Sprite*, std::string>& KeyIndex() {
  static std::unordered_map<const Sprite*, std::string> keys;
  return keys;
}
}  // namespace

Sprite::Sprite(std::string name, int width, int height, std::vector<uint8_t> pixels,
               float pixelsPerUnit, Vec2 size, Vec2 pivot, float sliceBorder)
    : id_(g_nextId++),
      name_(std::move(name)),
      width_(width),
      height_(height),
      pixels_(std::move(pixels)),
      pixelsPerUnit_(pixelsPerUnit),
      size_(size),
      pivot_(pivot),
      sliceBorder_(sliceBorder) {}

SpriteRef Sprite::Create(const SpriteRecipe& recipe) {
  std::string key = recipe.Key();
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  RasterImage img = RasterizeRecipe(recipe);
  auto sprite = std::make_shared<const Sprite>(recipe.name, img.width, img.height, std::move(img.rgba),
                                               recipe.pixelsPerUnit, recipe.size, recipe.pivot,
                                               recipe.sliceBorder);
  KeyIndex().emplace(sprite.get(), key);
  cache.emplace(std::move(key), sprite);
  return sprite;
}

SpriteRef Sprite::White() {
  static SpriteRef white = std::make_shared<const Sprite>(
      "white", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), 4.0f, Vec2{1, 1}, Vec2{0.5f, 0.5f}, 0.0f);
  return white;
}

const std::string& Sprite::KeyOf(const Sprite* sprite) {
  static const std::string none, white = "white";
  if (sprite == White().get()) return white;
  auto it = KeyIndex().find(sprite);
  return it == KeyIndex().end() ? none : it->second;
}

SpriteRef Sprite::FindByKey(const std::string& key) {
  if (key == "white") return White();
  auto& cache = Cache();
  auto it = cache.find(key);
  return it == cache.end() ? nullptr : it->second;
}

size_t Sprite::CachedCount() { return Cache().size(); }

}  // namespace engine
