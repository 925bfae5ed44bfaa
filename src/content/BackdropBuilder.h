#pragma once
// A map's backdrop in the game scene: the sky, fitted to the camera's view at every zoom
// (BackgroundAutoScale), the silhouette layers drifting behind the map, and the far body of the
// sky (a sun, a moon, a planet) that drifts after the view (bgAutomove).
namespace engine {
class GameObject;
}

namespace game {

struct MapDef;

class BackdropBuilder {
 public:
  // The sky and the layers become children of the camera's object; the far body a root object.
  static void Build(engine::GameObject& camera, const MapDef& map);
};

}  // namespace game
