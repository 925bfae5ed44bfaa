/*
 * Wraps a named component operation as a listener; the name is looked up at each call, so an
 * unknown one is logged on Invoke, not when added.
 */
#include "platform/ui/UIEvent.h"

#include "platform/core/Component.h"
#include "platform/core/Debug.h"

namespace engine {

int UIEvent::AddOperation(Component* target, std::string operation) {
  Ref<Component> ref(target);
  return AddListener([ref, operation = std::move(operation)] {
    Component* c = ref.get();
    if (!c) return;
    if (!c->CallOperation(operation))
      Debug::Log("Button: \"" + c->gameObject().name() + "\" has no operation \"" + operation + "\"");
  });
}

}  // namespace engine
