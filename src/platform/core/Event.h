#pragma once
// A list of handlers called in the order they were added, each under an id that removes it.
// Invoke works on a copy, so a handler may add or remove handlers, or destroy what owns the
// event, while it runs; an empty handler is passed over.
//
//   engine::Event<int> coinsChanged;
//   int id = coinsChanged.Add([](int coins) { ... });
//   coinsChanged.Invoke(120);
//   coinsChanged.Remove(id);
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void Remove(int id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
  void Clear() { handlers_.clear(); }
  void Invoke(Args... args) const {
    std::vector<Entry> calls = handlers_;
    for (const Entry& e : calls)
      if (e.handler) e.handler(args...);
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

}  // namespace engine
