/*
 * Destroying roots_ needs the complete GameObject type, hence the destructor defined here.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

}  // namespace engine
