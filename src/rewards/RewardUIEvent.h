#pragma once
// A class-wide event of the reward pop-up, without arguments. Handlers are added under an
// identifier and removed by it; raising an empty event does nothing, and a handler may add or
// remove handlers while it runs.
#include <functional>
#include <utility>
#include <vector>

namespace game {

class RewardUIEvent {
 public:
  using Handler = std::function<void()>;

  int Add(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void Remove(int id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
  void Invoke() const {
    auto copy = handlers_;
    for (const Entry& e : copy) e.handler();
  }
  size_t handlerCount() const { return handlers_.size(); }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 1;
};

}  // namespace game
