#pragma once
// A list of listeners called in the order they were added (a button's onClick, onPointerDown...).
// Invoke works on a copy, so a listener may add or remove listeners, or destroy the button.
#include <functional>
#include <string>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;

class UIEvent {
 public:
  using Listener = std::function<void()>;

  int AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
  // Calls the operation registered under `operation` on the component, while it lives.
  int AddOperation(Component* target, std::string operation);
  void RemoveListener(int id) { listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }
  void Invoke() const { listeners_.Invoke(); }
  size_t listenerCount() const { return listeners_.handlerCount(); }

 private:
  Event<> listeners_;
};

}  // namespace engine
