#pragma once
// The map preview of the game scene: the camera preview on the camera's own object, its view and
// done buttons on the HUD canvas, and the map loader that creates the chosen map template at the
// origin and hands the preview the map's centre and overview size. Map templates carry a
// MapConfigScript; RegisterMapTemplate adds one to any map builder.
#include <functional>
#include <string>
#include <vector>

#include "content/MapBuilder.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace engine {
class Button;
class Camera;
class CameraFollow;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class CameraEffectBeforeGame;
class MapManager;

struct MapPreviewParts {
  CameraEffectBeforeGame* preview = nullptr;
  engine::Button* view = nullptr;  // also the launch controller's btnView
  engine::Button* done = nullptr;
  MapManager* maps = nullptr;
};

struct MapFrame {
  engine::Vec2 center{};
  float sizeCam = 10;
  MapBounds bounds{-1e30f, 1e30f, -1e30f};  // where a dummy that got away ends its game
};

class MapPreviewBuilder {
 public:
  // Call while the scene is being built, with the map templates in map-number order.
  static MapPreviewParts Build(engine::GameObject& cameraObject, engine::Camera& camera,
                               engine::CameraFollow* follow, engine::GameObject& canvas,
                               std::vector<engine::Template> maps);
  // A map template: `build` fills the map's root, then its centre and overview size are set.
  static void RegisterMapTemplate(engine::Engine& engine, const std::string& name,
                                  std::function<void(engine::GameObject&)> build, MapFrame frame);
  // The overview that shows the rectangle lo..hi whole, with a margin, at a screen shape.
  static MapFrame FrameToShow(engine::Vec2 lo, engine::Vec2 hi, float aspect, float margin = 1);
};

}  // namespace game
