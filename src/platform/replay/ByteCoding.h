#pragma once
// Compact numbers for the replay streams: unsigned varints (7 bits a byte), zigzag for signed
// deltas, raw little-endian doubles. The reader never reads past its end: a short or damaged
// stream sets failed() and reads as zeros from then on.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// A float's bits as they are, and back (exact in both directions).
inline uint32_t FloatBits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}
inline float FloatFromBits(uint64_t bits) {
  const uint32_t u = static_cast<uint32_t>(bits);
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

// v in whole steps of 1/scale, rounded to the nearest (ties to even) by the float adder itself:
// adding 1.5 * 2^23 leaves the integer in the low mantissa bits, with no call into the maths
// library. Beyond +-2^22 steps, and for NaN, the slow way: huge values saturate, NaN is 0.
inline int32_t Quantise(float v, float scale) {
  const float q = v * scale;
  if (q > -4194304.0f && q < 4194304.0f) return static_cast<int32_t>(FloatBits(q + 12582912.0f)) - 0x4B400000;
  if (!(q == q)) return 0;
  return q >= 1.0e9f ? 1000000000 : q <= -1.0e9f ? -1000000000 : static_cast<int32_t>(q);
}

// Steps add and subtract modulo 2^32 (2^64 for the camera and the score), alike in the writer
// and the reader: a saturated coordinate (something flung millions of units away, or a broken
// pose) then reads back exactly instead of overflowing, and a damaged stream cannot overflow.
inline int32_t Add32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int32_t Sub32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
inline int64_t Add64(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)); }
inline int64_t Sub64(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b)); }

// A colour in 8 bits a channel, clamped to 0..1, and back.
inline uint32_t ColorChannel(float c) {
  return static_cast<uint32_t>(Quantise(c > 0.0f ? (c < 1.0f ? c : 1.0f) : 0.0f, 255.0f));
}
inline uint32_t PackColor(Color c) {
  return ColorChannel(c.r) | ColorChannel(c.g) << 8 | ColorChannel(c.b) << 16 | ColorChannel(c.a) << 24;
}
inline Color UnpackColor(uint32_t v) {
  return Color((v & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, ((v >> 16) & 255) / 255.0f, (v >> 24) / 255.0f);
}

class ByteWriter {
 public:
  // Most numbers in a stream are small: one byte, without the loop.
  void Unsigned(uint64_t v) {
    if (v < 0x80) [[likely]] {
      bytes_.push_back(static_cast<uint8_t>(v));
      return;
    }
    Long(v);
  }
  void Signed(int64_t v) { Unsigned((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  void Byte(uint8_t b) { bytes_.push_back(b); }
  void Raw(const uint8_t* data, size_t n) { bytes_.insert(bytes_.end(), data, data + n); }
  void Double(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  }
  void Text(const std::string& s) {
    Unsigned(s.size());
    bytes_.insert(bytes_.end(), s.begin(), s.end());
  }
  void Append(const ByteWriter& other) { bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end()); }
  void Clear() { bytes_.clear(); }  // keeps the room it has
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t>& bytes() { return bytes_; }
  size_t size() const { return bytes_.size(); }

 private:
  [[gnu::noinline]] void Long(uint64_t v) {
    while (v >= 0x80) {
      bytes_.push_back(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(v));
  }
  std::vector<uint8_t> bytes_;
};

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  explicit ByteReader(const std::vector<uint8_t>& v) : ByteReader(v.data(), v.size()) {}

  uint64_t Unsigned() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (p_ >= end_) return Fail();
      uint8_t b = *p_++;
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    return Fail();
  }
  int64_t Signed() {
    uint64_t u = Unsigned();
    return static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
  }
  uint8_t Byte() {
    if (p_ >= end_) return static_cast<uint8_t>(Fail());
    return *p_++;
  }
  double Double() {
    if (end_ - p_ < 8) return static_cast<double>(Fail());
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(p_[i]) << (8 * i);
    p_ += 8;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  std::string Text() {
    uint64_t n = Unsigned();
    if (n > static_cast<uint64_t>(end_ - p_)) return Fail(), std::string();
    std::string s(reinterpret_cast<const char*>(p_), static_cast<size_t>(n));
    p_ += n;
    return s;
  }
  bool atEnd() const { return p_ >= end_; }
  size_t remaining() const { return static_cast<size_t>(end_ - p_); }
  bool failed() const { return failed_; }
  size_t offset(const uint8_t* start) const { return static_cast<size_t>(p_ - start); }

 private:
  uint64_t Fail() {
    failed_ = true;
    p_ = end_;
    return 0;
  }
  const uint8_t* p_;
  const uint8_t* end_;
  bool failed_ = false;
};

}  // namespace engine
