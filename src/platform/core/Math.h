/*
 * Value types for vectors and colours, with scalar helpers that clamp, interpolate, wrap angles,
 * smooth over time and convert to integers. Nothing here keeps state of its own; SmoothDamp
 * carries its speed between calls in the caller's velocity variable. The Lerps of the vectors and
 * of Color accept t outside 0..1 and extrapolate, while Mathf::Lerp clamps it.
 */
#pragma once
// Small value types and numeric helpers shared by every engine module and the game.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vec2 normalized() const {
    float m = magnitude();
    // Lengths up to 1e-6 give the zero vector, which avoids dividing by zero or blowing up
    // rounding noise.
    return m > 1e-6f ? Vec2{x / m, y / m} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // The sign tells the turn from a to b: (1, 0) and (0, 1) give 1, swapped they give -1.
  static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  // Rotates counter-clockwise by degrees.
  Vec2 Rotated(float degrees) const {
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {x * c - y * s, x * s + y * c};
  }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 converts to a Vec3 with z = 0 wherever one is expected.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color RGB(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color Hex(uint32_t rgb, float a = 1) {
    // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7; higher bits are ignored.
    // 0xFF8000 gives r = 1, g = 128/255 and b = 0.
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Expects lo <= hi. NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// An empty range gives 0 instead of dividing by zero. Descending ranges work too: a = 10, b = 0, v
// = 2.5 gives 0.75.
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Snapping within maxDelta prevents overshoot: with a step of 3 toward 10, 0 becomes 3 and 9
  // becomes 10. A negative maxDelta moves away from the target.
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
// Using floor wraps negative values upwards: -30 with length 360 gives 330. The clamp catches
// rounding, so the result can equal length itself. The length must not be zero.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // The upper half of the circle becomes a negative turn: from 350 to 10 gives 20, from 10 to 350
  // gives 340 and then -20.
  return d > 180.0f ? d - 360.0f : d;
}
inline bool Approximately(float a, float b) {
  // The tolerance is relative above magnitude 1 and a fixed 1e-6 below it; near 1000 it is about
  // 0.001.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The cubic 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
// Critically damped approach toward a target (camera and UI smoothing).
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x). For x >= 0 it stays between 0 and 1, so a long frame cannot make the
  // motion blow up.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step went past the target from either side. The result then lands on the target,
  // and because out already equals it, the velocity becomes 0; the dt test avoids 0 / 0.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0.0f;
  }
  return out;
}

// Float to integer that saturates at the integer's range (NaN gives 0) instead of overflowing.
template <class Int = int32_t>
constexpr Int SaturatingCast(double v) {
  // Only NaN differs from itself. It must leave here, as it would fail both range tests and reach
  // the cast.
  if (!(v == v)) return 0;
  // Inclusive because a 64-bit maximum rounds up to 2^63 as a double, a value the cast could not
  // hold.
  if (v >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  if (v <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  return static_cast<Int>(v);
}
// Truncation toward zero, saturating.
template <class Int = int32_t>
inline Int TruncToInt(double v) { return SaturatingCast<Int>(std::trunc(v)); }
// Nearest integer with halves to the even neighbour, saturating.
template <class Int = int32_t>
inline Int RoundToInt(double v) { return SaturatingCast<Int>(std::nearbyint(v)); }
}  // namespace Mathf

}  // namespace engine
