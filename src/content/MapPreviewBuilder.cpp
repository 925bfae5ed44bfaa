/*
 * Wires the map preview to the camera, its two buttons and the map loader, and wraps map builders
 * as templates that carry their own overview settings. Build runs once for the scene, while a
 * registered template runs its builder whenever a map is created from it. FrameToShow works out
 * the centre and camera size such a template can store.
 */
#include "content/MapPreviewBuilder.h"

#include <algorithm>

#include "content/FlowWidgets.h"
#include "content/HazardArt.h"
#include "hazards/CameraEffectBeforeGame.h"
#include "hazards/MapConfigScript.h"
#include "hazards/MapManager.h"
#include "platform/core/Engine.h"
#include "platform/follow/CameraFollow.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace game {

namespace {
constexpr engine::Vec2 kButtonSize{150, 150};
const engine::Color kFace = engine::Color::Hex(0x3A9AD9);
}  // namespace

MapPreviewParts MapPreviewBuilder::Build(engine::GameObject& cameraObject, engine::Camera& camera,
                                         engine::CameraFollow* follow, engine::GameObject& canvas,
                                         std::vector<engine::Template> maps) {
  MapPreviewParts parts;
  // Top right, under the coin counter; the done button takes the same place.
  parts.view = flowui::ButtonWidget(&canvas, "btnZoomOut", kFace, hazardart::ViewIcon(), "", {1, 1},
                                    {-110, -250}, kButtonSize);
  parts.done = flowui::ButtonWidget(&canvas, "btnDone", engine::Color::Hex(0x4CB944), hazardart::DoneIcon(), "",
                                    {1, 1}, {-110, -250}, kButtonSize);
  parts.preview = cameraObject.AddComponent<CameraEffectBeforeGame>();
  parts.preview->cameraMain = &camera;
  parts.preview->cameraFollow = follow;
  parts.preview->btnZoomOut = parts.view;
  parts.preview->btnDone = parts.done;
  // Takes the camera's size at this moment, so the camera has to have its playing size before
  // Build is called.
  parts.preview->sizeCamIn = camera.orthographicSize;
  engine::GameObject* loader = engine::GameObject::Create("MapManager");
  parts.maps = loader->AddComponent<MapManager>();
  parts.maps->Maps = std::move(maps);
  parts.maps->cameraEffect = parts.preview;
  return parts;
}

void MapPreviewBuilder::RegisterMapTemplate(engine::Engine& engine, const std::string& name,
                                            std::function<void(engine::GameObject&)> build, MapFrame frame) {
  // The builder and the frame are held by the lambda itself, because it runs after this call has
  // returned.
  engine.RegisterTemplate(name, [build = std::move(build), frame](engine::GameObject& root) {
    build(root);
    engine::GameObject* center = engine::GameObject::Create("_Center", &root);
    center->transform().setLocalPosition(engine::Vec3(frame.center));
    auto* config = root.AddComponent<MapConfigScript>();
    config->_Center = center;
    config->sizeCam = frame.sizeCam;
    config->boundLeft = frame.bounds.left;
    config->boundRight = frame.bounds.right;
    config->boundBottom = frame.bounds.bottom;
  });
}

MapFrame MapPreviewBuilder::FrameToShow(engine::Vec2 lo, engine::Vec2 hi, float aspect, float margin) {
  const engine::Vec2 half = (hi - lo) * 0.5f + engine::Vec2{margin, margin};
  // The size is a half-height, so the half-width is divided by the aspect first. From (0, 0) to
  // (38, 8) with margin 1 and aspect 2, the halves are 20 and 5, and the width decides: 10.
  return {(lo + hi) * 0.5f, std::max(half.y, aspect > 0 ? half.x / aspect : half.x)};
}

}  // namespace game
