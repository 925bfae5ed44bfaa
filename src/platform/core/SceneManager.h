#pragma once
// Scenes by name. LoadScene takes effect at the end of the frame: the old scene's objects are
// destroyed, the new one is built, every component gets Awake, then Start before its first Update.
#include <functional>
#include <string>

namespace engine {

class Scene;
class GameObject;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  static void Register(const std::string& name, SceneBuilder builder);
  static bool Has(const std::string& name);
  static void LoadScene(const std::string& name);
  static Scene& GetActiveScene();
};

// Moves a root object (or the root of the given object) into the scene that survives loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
