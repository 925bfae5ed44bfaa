#include "platform/data/ContentLimits.h"

#include <cstring>

namespace engine {

namespace {

struct Named {
  const char* name;
  ContentLimit limit;
};

// Ranges wide enough for any course worth building (positions of thousands of units, pieces of
// hundreds) and narrow enough for Box2D's float world, and the rasteriser (sounds are checked by their own reader).
constexpr double kWorld = 1e5;  // positions: float keeps centimetres out to here
const Named kNamed[] = {
    // Box2D: each iteration is a pass over every contact; past a hundred a step never ends.
    {"velocityIterations", {1, 100}},
    {"positionIterations", {1, 100}},
    // Positions and directions in the world.
    {"pos", {-kWorld, kWorld}},
    {"start", {-kWorld, kWorld}},
    {"center", {-kWorld, kWorld}},
    {"top", {-kWorld, kWorld}},
    {"points", {-kWorld, kWorld}},
    {"at", {-kWorld, kWorld}},
    {"push", {-kWorld, kWorld}},
    {"aim", {-kWorld, kWorld}},
    {"left", {-kWorld, kWorld}},
    {"right", {-kWorld, kWorld}},
    {"bottom", {-kWorld, kWorld}},
    {"x", {-kWorld, kWorld}},
    {"y", {-kWorld, kWorld}},
    // Sizes: Box2D refuses shapes without area, and every piece is drawn into a texture.
    {"size", {0.01, 1000}},
    {"step", {0.01, 1000}},
    {"width", {0.01, 1000}},
    {"length", {0.01, 1000}},
    {"thickness", {0.01, 1000}},
    {"radius", {0.01, 100}},
    {"startRadius", {0.01, 100}},
    {"maxRadius", {0.01, 100}},
    {"diameter", {0.01, 100}},
    {"cameraSize", {0.1, 1000}},
    {"scale", {0.01, 100}},
    // Bodies: a mass must be positive for Box2D.
    {"mass", {0.001, 1e5}},
    {"inertia", {0, 1e6}},
    // Angles in degrees.
    {"rotation", {-3600, 3600}},
    {"rot", {-3600, 3600}},
    {"rootAngle", {-3600, 3600}},
    // Counts that build things one by one.
    {"count", {0, 1000}},
    {"rows", {0, 1000}},
    {"number", {0, 1000}},
    {"dust", {0, 1000}},
    {"blood", {0, 1000}},
    {"gears", {0, 1000}},
    {"variant", {0, 1e6}},
    {"price", {0, ContentLimits::kLargestWhole}},
};

// "blocks[2].size[1]" -> "size"
std::string_view LastName(std::string_view field) {
  size_t bracket = field.find('[', field.find_last_of(". ") == std::string_view::npos ? 0 : field.find_last_of(". "));
  if (bracket != std::string_view::npos) field = field.substr(0, bracket);
  size_t dot = field.find_last_of(". ");
  return dot == std::string_view::npos ? field : field.substr(dot + 1);
}

}  // namespace

ContentLimit ContentLimits::For(std::string_view field, bool whole) {
  std::string_view name = LastName(field);
  for (const Named& n : kNamed)
    if (name == n.name) return n.limit;
  const double largest = whole ? kLargestWhole : kLargest;
  return {-largest, largest};
}

}  // namespace engine
