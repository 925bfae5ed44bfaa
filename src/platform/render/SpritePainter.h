#pragma once
// Paints sprites ahead of their first draw on a thread of its own, so that a panel or an effect
// first shown mid-game does not stall its frame: the window hands it every sprite a new scene
// made once that scene's first frame is drawn. A sprite the frame loop asks for meanwhile is
// painted by whichever side comes first (the other waits). Stops and joins when destroyed.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {

class SpritePainter {
 public:
  SpritePainter() = default;
  ~SpritePainter();
  SpritePainter(const SpritePainter&) = delete;
  SpritePainter& operator=(const SpritePainter&) = delete;

  void Paint(std::vector<SpriteRef> sprites);
  // Waits until everything handed over so far is painted (tests).
  void Finish();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<SpriteRef> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
