/*
 * Numbers sprites by pointer in order of first use when writing, and rebuilds the same numbering
 * when reading by counting new records. Lookups by sprite() give null until Resolve has run, while
 * shape() works as soon as records are collected.
 */
#include "platform/replay/SpriteTable.h"

namespace engine {

int32_t SpriteTableWriter::Index(const Sprite* s) {
  if (!s) return 0;
  auto it = numbers_.find(s);
  if (it != numbers_.end()) return it->second;
  // Entries are never removed, so size plus one is unused: the first sprite returns -1, then 1 on
  // later calls.
  const int32_t number = static_cast<int32_t>(numbers_.size()) + 1;
  numbers_.emplace(s, number);
  return -number;
}

void SpriteTableWriter::PutNew(ByteWriter& out, const Sprite* s) {
  out.Text(Sprite::KeyOf(s));
  for (float v : {s->size().x, s->size().y, s->pivot().x, s->pivot().y}) out.Unsigned(FloatBits(v));
}

uint32_t SpriteTableWriter::Put(ByteWriter& out, const Sprite* s) {
  const int32_t n = Index(s);
  const uint32_t number = static_cast<uint32_t>(n < 0 ? -n : n);
  out.Unsigned(number);
  if (n < 0) PutNew(out, s);
  return number;
}

void SpriteTableReader::Clear() {
  keys_.clear();
  shapes_.clear();
  sprites_.clear();
}

bool SpriteTableReader::Read(ByteReader& in, size_t& known, bool collect, uint64_t& number) {
  number = in.Unsigned();
  // With known at 4, number 5 brings a record and raises known, 3 is a repeat with no record, and
  // 7 fails.
  if (number == known + 1) {
    if (!ReadNew(in, collect)) return false;
    ++known;
  }
  return number <= known;
}

bool SpriteTableReader::ReadNew(ByteReader& in, bool collect) {
  std::string key = in.Text();
  float v[4];
  for (float& f : v) f = FloatFromBits(in.Unsigned());
  if (in.failed()) return false;
  // The record is consumed even when not kept, so the next read starts in the right place.
  if (collect) {
    keys_.push_back(std::move(key));
    shapes_.push_back({{v[0], v[1]}, {v[2], v[3]}});
  }
  return true;
}

void SpriteTableReader::Resolve() {
  sprites_.assign(keys_.size(), nullptr);
  for (size_t i = 0; i < keys_.size(); ++i) sprites_[i] = keys_[i].empty() ? nullptr : Sprite::FindByKey(keys_[i]);
}

const Sprite* SpriteTableReader::sprite(uint32_t number) const {
  return number > 0 && number <= sprites_.size() ? sprites_[number - 1].get() : nullptr;
}

SpriteShape SpriteTableReader::shape(uint32_t number) const {
  return number > 0 && number <= shapes_.size() ? shapes_[number - 1] : SpriteShape{};
}

}  // namespace engine
