#pragma once
// The sprites a state stream names: each gets a number the first time it is drawn, written with
// its key (to find it again in the viewer's run) and its size and pivot (to draw it right even
// as a plain rectangle when the viewer cannot make it). Number 0 is a plain rectangle.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/replay/ByteCoding.h"

namespace engine {

class SpriteTableWriter {
 public:
  // The sprite's number; negative the first time (the caller then writes PutNew).
  int32_t Index(const Sprite* s);
  static void PutNew(ByteWriter& out, const Sprite* s);
  // Number, then key and shape when new.
  uint32_t Put(ByteWriter& out, const Sprite* s);

 private:
  std::unordered_map<const Sprite*, int32_t> numbers_;
};

struct SpriteShape {
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
};

class SpriteTableReader {
 public:
  void Clear();
  // Reads the key and shape of sprite number count()+1; kept when `collect`.
  bool ReadNew(ByteReader& in, bool collect);
  // What SpriteTableWriter::Put wrote: a number, then the key and shape when it is the next new
  // one (`known` counts the sprites met so far); false for a number not met yet or a bad entry.
  bool Read(ByteReader& in, size_t& known, bool collect, uint64_t& number);
  // After the whole stream is read: finds every named sprite in this run.
  void Resolve();
  size_t count() const { return keys_.size(); }
  const std::vector<std::string>& keys() const { return keys_; }
  const Sprite* sprite(uint32_t number) const;
  SpriteShape shape(uint32_t number) const;

 private:
  std::vector<std::string> keys_;
  std::vector<SpriteShape> shapes_;
  std::vector<SpriteRef> sprites_;
};

}  // namespace engine
