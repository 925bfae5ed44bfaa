/*
 * Forwards scene registration, lookup and loading to the current engine, which holds the scenes.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"

namespace engine {

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  Engine::Current().RegisterScene(name, std::move(builder));
}
bool SceneManager::Has(const std::string& name) { return Engine::Current().HasScene(name); }
void SceneManager::LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

void DontDestroyOnLoad(GameObject* object) {
  // The whole tree moves, so passing a child also takes its parents and siblings along. Null is
  // ignored.
  if (object) Engine::Current().MoveToPersistent(object->root());
}

}  // namespace engine
