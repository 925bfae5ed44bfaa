/*
 * Passes a component's requests for coroutines and delayed calls on to the running engine, and
 * keeps just the enabled flag and the table of named operations here. A delayed call comes back
 * through CallOperation when it falls due. Outside the destructor the engine is reached through
 * Engine::Current(), which aborts when none is running.
 */
#include "platform/core/Component.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace engine {

Component::~Component() {
  ++stayListenerChanges_;
  // A component may outlive the engine, so this asks for it in the way that does not abort.
  if (Engine* e = Engine::CurrentOrNull()) e->ComponentDestroyed(this);
}

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_) gameObject_->transform().MarkSubtreeChanged();
  // On an inactive object just the flag changes; WakeComponent reads it once the object is
  // activated.
  if (gameObject_ && gameObject_->activeInHierarchy())
    Engine::Current().ComponentEnabledChanged(this, enabled);
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
  return Engine::Current().StartCoroutine(this, std::move(routine));
}
void Component::StopCoroutine(CoroutineId id) { Engine::Current().StopCoroutine(id); }
void Component::StopAllCoroutines() { Engine::Current().StopCoroutinesOf(this); }

void Component::RegisterOperation(std::string name, std::function<void()> op) {
  // Registering a name again replaces its operation.
  operations_[std::move(name)] = std::move(op);
}

bool Component::HasOperation(std::string_view name) const {
  return operations_.find(std::string(name)) != operations_.end();
}

bool Component::CallOperation(std::string_view name) {
  auto it = operations_.find(std::string(name));
  if (it == operations_.end()) return false;
  auto op = it->second;  // the operation may register or remove operations
  op();
  return true;
}

void Component::Invoke(std::string_view name, float seconds) {
  Engine::Current().Invoke(this, std::string(name), seconds, 0.0f);
}
void Component::InvokeRepeating(std::string_view name, float seconds, float repeatRate) {
  Engine::Current().Invoke(this, std::string(name), seconds, repeatRate);
}
void Component::CancelInvoke(std::string_view name) { Engine::Current().CancelInvoke(this, name, false); }
void Component::CancelInvoke() { Engine::Current().CancelInvoke(this, {}, true); }
bool Component::IsInvoking(std::string_view name) const {
  return Engine::Current().IsInvoking(this, name);
}

}  // namespace engine
