#pragma once
// A change event of one saved counter: handlers taking the counter's new value, called in the
// order they were added. It starts out holding one handler that does nothing, so raising it never
// needs a check for an empty list.
#include <functional>
#include <utility>
#include <vector>

namespace game {

class CounterEvent {
 public:
  using Handler = std::function<void(int)>;

  CounterEvent() { Add([](int) {}); }

  int Add(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void Remove(int id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
  // Works on a copy: a handler may add or remove handlers.
  void Invoke(int value) const {
    auto copy = handlers_;
    for (const Entry& e : copy) e.handler(value);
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
