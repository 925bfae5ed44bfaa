#pragma once
// The map preview on the game camera: the view button glides the camera out until the whole map
// is in view, the done button brings it back where it was and hands the launch controls back.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class CameraFollow;
class Button;
}  // namespace engine

namespace game {

class CameraEffectBeforeGame : public engine::Component {
 public:
  engine::Ref<engine::Camera> cameraMain;
  float sizeCamOut = 20;  // overview size, from the map
  float sizeCamIn = 6;    // size to return to, recorded at the zoom-out
  engine::Vec3 posZoomOut;
  engine::Vec3 posZoomIn;
  bool zoomOut = false;
  bool zoomIn = false;
  float speedZoom = 100;  // glide rate a second; at 100 any frame of 0.01 s or more jumps there
  engine::Ref<engine::CameraFollow> cameraFollow;
  engine::Ref<engine::Button> btnZoomOut;  // the view button
  engine::Ref<engine::Button> btnDone;

  CameraEffectBeforeGame();
  void Awake() override;
  void Update() override;

  // The overview: (x, y of the given point, the camera's own z) at the given camera size.
  void setInfo(engine::Vec3 posZoomOut, float size);
  void StartZoomOut();
  void StartZoomIn();
  void EndZoomOut();
  void EndZoomIn();
  // A reset during the overview: the camera is back on the launch at once and the view offered
  // again, as after the done button.
  void EndPreview();
  bool checkZoomComplete(engine::Vec3 target) const;

 private:
  void Glide(engine::Vec3 toPosition, float toSize);
};

}  // namespace game
