/*
 * Forwards template registration and instantiation to the current engine.
 */
#include "platform/core/Template.h"

#include "platform/core/Engine.h"

namespace engine {

void Templates::Register(const std::string& name, TemplateBuilder builder) {
  Engine::Current().RegisterTemplate(name, std::move(builder));
}
bool Templates::Has(const std::string& name) { return Engine::Current().HasTemplate(name); }

GameObject* Instantiate(const Template& t, GameObject* parent) {
  // Null pointers tell the engine that no position or rotation was given.
  return Engine::Current().InstantiateTemplate(t, nullptr, nullptr, parent);
}

GameObject* Instantiate(const Template& t, Vec3 position, float rotationDegrees, GameObject* parent) {
  // These point at this call's own parameters, so they are valid only until it returns.
  return Engine::Current().InstantiateTemplate(t, &position, &rotationDegrees, parent);
}

}  // namespace engine
