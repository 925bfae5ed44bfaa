#pragma once
// One frame of a replay's state stream as the viewer shows it: the clock steps, the camera,
// the score, marks, sounds started and the world items in draw order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

struct DrawFrame {
  float unscaledDelta = 0;  // the frame's clock step
  float scaledDelta = 0;    // its game-time step (less in slow motion)
  float timeScale = 1;
  Vec2 eye{};
  float pixelsPerUnit = 0;  // the recorded camera (0: none)
  Color background{};
  int64_t score = 0;
  std::vector<int> marks;
  struct Sound {
    std::string clip;
    int channel = 0;
    float volume = 1;
  };
  std::vector<Sound> sounds;  // started on this frame
  std::vector<SpriteDraw> items;  // world items in draw order
  // Writing: which renderer slot drew which items (empty: all in the order given, no slots).
  struct Group {
    uint32_t slot = 0;
    uint32_t count = 0;
  };
  std::vector<Group> groups;
  // Per item (or empty): 1 for one kept coarser (3 cm, 1 degree, 16 shades a channel), for
  // what needs no millimetres.
  std::vector<uint8_t> coarse;
  // Writing: the steps the particle effects took this frame (scaled, and unscaled for those on
  // unscaled time).
  float particleStep = 0, particleUnscaledStep = 0;
  bool particlesLive = false;  // some effect holds particles
};

}  // namespace engine
