#include "platform/ui/UIEvent.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"

namespace engine {

int UIEvent::AddListener(Listener listener) {
  int id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

int UIEvent::AddOperation(Component* target, std::string operation) {
  Ref<Component> ref(target);
  return AddListener([ref, operation = std::move(operation)] {
    Component* c = ref.get();
    if (!c) return;
    if (!c->CallOperation(operation))
      Debug::Log("Button: \"" + c->gameObject().name() + "\" has no operation \"" + operation + "\"");
  });
}

void UIEvent::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void UIEvent::RemoveAllListeners() { listeners_.clear(); }

void UIEvent::Invoke() const {
  std::vector<Entry> calls = listeners_;
  for (const Entry& e : calls)
    if (e.call) e.call();
}

}  // namespace engine
