#pragma once
// A list of listeners called in the order they were added (a button's onClick, onPointerDown...).
// Invoke works on a copy, so a listener may add or remove listeners, or destroy the button.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Component;

class UIEvent {
 public:
  using Listener = std::function<void()>;

  int AddListener(Listener listener);
  // Calls the operation registered under `operation` on the component, while it lives.
  int AddOperation(Component* target, std::string operation);
  void RemoveListener(int id);
  void RemoveAllListeners();
  void Invoke() const;
  size_t listenerCount() const { return listeners_.size(); }

 private:
  struct Entry {
    int id;
    Listener call;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
