/*
 * Makes sprites, shares them by recipe and puts off painting until pixels are wanted. Create tries
 * the recipe's values first and its key text second, and builds a sprite when both miss. The maps
 * hold their sprites for the rest of the run, which keeps the raw pointers in the key index valid.
 * They have no lock, so creation and lookups must not overlap across threads, whereas painting may
 * happen on any thread.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <thread>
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

// The dimensions are worked out now, so they can be read without painting. The other constructor
// leaves painted_ true, so pixels() never reaches for a recipe it lacks.
Sprite::Sprite(const SpriteRecipe& recipe)
    : id_(g_nextId++),
      name_(recipe.name),
      width_(RasterSizeOf(recipe).width),
      height_(RasterSizeOf(recipe).height),
      recipe_(std::make_unique<SpriteRecipe>(recipe)),
      painted_(false),
      pixelsPerUnit_(recipe.pixelsPerUnit),
      size_(recipe.size),
      pivot_(recipe.pivot),
      sliceBorder_(recipe.sliceBorder) {}

const std::vector<uint8_t>& Sprite::pixels() const {
  if (!painted()) {
    std::call_once(paintOnce_, [this] {
      pixels_ = RasterizeRecipe(*recipe_).rgba;
      recipe_.reset();
      // Set last, with release order, so a thread that sees painted() true also sees the finished
      // pixels and skips the call_once.
      painted_.store(true, std::memory_order_release);
    });
  }
  return pixels_;
}

SpriteRef Sprite::Create(const SpriteRecipe& recipe) {
  auto& seen = Seen();
  if (auto it = seen.find(recipe); it != seen.end()) return it->second;
  std::string key = recipe.Key();
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it == cache.end()) {
    auto sprite = std::make_shared<const Sprite>(recipe);
    // The index takes its copy of the key before the next line moves it away.
    KeyIndex().emplace(sprite.get(), key);
    it = cache.emplace(std::move(key), std::move(sprite)).first;
  }
  // Without the test, each request for such a recipe would add one more entry that no lookup could
  // match.
  if (recipe == recipe) seen.emplace(recipe, it->second);  // a NaN never finds itself
  return it->second;
}

SpriteRef Sprite::White() {
  static SpriteRef white = std::make_shared<const Sprite>(
      "white", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), 4.0f, Vec2{1, 1}, Vec2{0.5f, 0.5f}, 0.0f);
  return white;
}

const std::string& Sprite::KeyOf(const Sprite* sprite) {
  static const std::string none, white = "white";
  // White() is made outside the cache, so it is matched by hand here and in FindByKey, and
  // CachedCount leaves it out.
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

std::vector<SpriteRef> Sprite::Unpainted() {
  std::vector<SpriteRef> out;
  for (const auto& [key, sprite] : Cache())
    if (!sprite->painted()) out.push_back(sprite);
  return out;
}

void Sprite::PaintAll(const std::vector<const Sprite*>& sprites) {
  std::vector<const Sprite*> todo;
  // Repeats are dropped because a second worker on the same sprite would just wait for the first.
  for (const Sprite* s : sprites)
    if (s && !s->painted() && std::find(todo.begin(), todo.end(), s) == todo.end()) todo.push_back(s);
  if (todo.size() < 2) {
    for (const Sprite* s : todo) s->pixels();
    return;
  }
  // Each worker takes the next sprite; each sprite is painted by one worker only.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < todo.size(); i = next++) todo[i]->pixels();
  };
  // hardware_concurrency may return 0, hence the floor of 1. The calling thread is one of the
  // workers: 3 sprites on 8 cores start 2 threads, 20 sprites start 3.
  const size_t workers = std::min<size_t>({todo.size(), std::max(1u, std::thread::hardware_concurrency()), 4});
  std::vector<std::thread> threads;
  for (size_t t = 1; t < workers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
}

}  // namespace engine
