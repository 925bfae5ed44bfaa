/*
 * One worker thread, started by the first non-empty Paint, takes sprites from a queue in order.
 * The mutex guards the queue and flags but is released during painting, so Paint can add more
 * meanwhile.
 */
#include "platform/render/SpritePainter.h"

namespace engine {

SpritePainter::~SpritePainter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Waiting sprites are dropped; one already being painted is finished before the join returns.
    queue_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SpritePainter::Paint(std::vector<SpriteRef> sprites) {
  if (sprites.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (SpriteRef& s : sprites) queue_.push_back(std::move(s));
    if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
}

void SpritePainter::Finish() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the last sprite leaves it before it is painted, which busy_
  // covers.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SpritePainter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    SpriteRef next = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    next->pixels();
    next.reset();
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
