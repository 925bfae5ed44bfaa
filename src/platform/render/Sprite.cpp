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

// Recipes asked for before, by their exact values: a dummy rebuilt on every reset asks for the
// same recipes again, and finding them here spares writing out their keys.
struct RecipeHash {
  size_t operator()(const SpriteRecipe& r) const { return r.Hash(); }
};
std::unordered_map<SpriteRecipe, SpriteRef, RecipeHash>& Seen() {
  static std::unordered_map<SpriteRecipe, SpriteRef, RecipeHash> seen;
  return seen;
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
  auto& seen = Seen();
  if (auto it = seen.find(recipe); it != seen.end()) return it->second;
  std::string key = recipe.Key();
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it == cache.end()) {
    RasterImage img = RasterizeRecipe(recipe);
    auto sprite = std::make_shared<const Sprite>(recipe.name, img.width, img.height, std::move(img.rgba),
                                                 recipe.pixelsPerUnit, recipe.size, recipe.pivot,
                                                 recipe.sliceBorder);
    it = cache.emplace(std::move(key), std::move(sprite)).first;
  }
  if (recipe == recipe) seen.emplace(recipe, it->second);  // a NaN never finds itself
  return it->second;
}

SpriteRef Sprite::White() {
  static SpriteRef white = std::make_shared<const Sprite>(
      "white", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), 4.0f, Vec2{1, 1}, Vec2{0.5f, 0.5f}, 0.0f);
  return white;
}

size_t Sprite::CachedCount() { return Cache().size(); }

}  // namespace engine
