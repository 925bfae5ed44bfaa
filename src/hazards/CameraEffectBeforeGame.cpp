/*
 * Runs the map preview: the camera glides out to a given view, waits there for the done button,
 * then glides back to where it started. The flags zoomOut and zoomIn select the glide that Update
 * advances, and with both off the camera either rests at the far end or is not previewing.
 * Following, the pre-launch panel and the player's control mode are switched at the start and
 * restored in EndZoomIn, which the normal return and EndPreview share. setInfo must supply the far
 * view before the first zoom out.
 */
#include "hazards/CameraEffectBeforeGame.h"

#include "launch/PlayerControlManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/follow/CameraFollow.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "scoring/GUIManager.h"

namespace game {

namespace {
// Each glide step covers only part of the remaining way, so arrival needs a tolerance.
constexpr float kCloseEnough = 0.5f;  // world units from the glide's goal

void ShowPreLaunchPanel(bool show) {
  if (GUIManager::Instance && GUIManager::Instance->panelUIGPL)
    GUIManager::Instance->panelUIGPL->SetActive(show);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
}  // namespace

CameraEffectBeforeGame::CameraEffectBeforeGame() {
  RegisterOperation("StartZoomOut", [this] { StartZoomOut(); });
  RegisterOperation("StartZoomIn", [this] { StartZoomIn(); });
}

void CameraEffectBeforeGame::Awake() {
  zoomOut = false;
  zoomIn = false;
  if (btnZoomOut) btnZoomOut->onClick.AddListener([this] { StartZoomOut(); });
  if (btnDone) btnDone->onClick.AddListener([this] { StartZoomIn(); });
  SetShown(btnDone, false);
}

void CameraEffectBeforeGame::setInfo(engine::Vec3 pos, float size) {
  // Keeps the camera's own z, so the glide runs only across the map plane.
  posZoomOut = {pos.x, pos.y, transform().position().z};
  sizeCamOut = size;
}

void CameraEffectBeforeGame::StartZoomOut() {
  ShowPreLaunchPanel(false);
  if (PlayerControlManager::Instance) PlayerControlManager::Instance->ModeReivew(false);
  SetShown(btnZoomOut, false);
  // The size and position to return to are taken before the first glide step changes them.
  if (cameraMain) sizeCamIn = cameraMain->orthographicSize;
  posZoomIn = transform().position();
  // Following would pull against the glide, so it stays off until EndZoomIn.
  if (cameraFollow) cameraFollow->setEnabled(false);
  zoomIn = false;
  zoomOut = true;
}

// The done button is shown only once the outward glide has ended, so a click on it starts from the
// far view.
void CameraEffectBeforeGame::StartZoomIn() {
  SetShown(btnDone, false);
  zoomOut = false;
  zoomIn = true;
}

void CameraEffectBeforeGame::Update() {
  if (zoomOut) {
    Glide(posZoomOut, sizeCamOut);
    zoomOut = !checkZoomComplete(posZoomOut);
    if (!zoomOut) EndZoomOut();
  } else if (zoomIn) {
    Glide(posZoomIn, sizeCamIn);
    if (checkZoomComplete(posZoomIn)) {
      zoomIn = false;
      EndZoomIn();
    }
  }
}

void CameraEffectBeforeGame::Glide(engine::Vec3 toPosition, float toSize) {
  // The fraction is of the distance left: speedZoom 2 and a 0.02 s frame cover 4%, which slows the
  // glide near its goal. The clamp keeps a long frame from overshooting.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * speedZoom);
  engine::Transform& node = transform();
  node.setPosition(engine::Vec3::Lerp(node.position(), toPosition, t));
  if (cameraMain) cameraMain->orthographicSize = engine::Mathf::Lerp(cameraMain->orthographicSize, toSize, t);
}

// Only position decides arrival; the size moves by the same fraction each frame and is not tested.
bool CameraEffectBeforeGame::checkZoomComplete(engine::Vec3 target) const {
  return (transform().position() - target).magnitude() <= kCloseEnough;
}

void CameraEffectBeforeGame::EndZoomOut() { SetShown(btnDone, true); }

// Cuts a preview short by jumping straight back to the saved view; does nothing when none is under
// way.
void CameraEffectBeforeGame::EndPreview() {
  // At the far end both flags are off, so the visible done button is what marks the preview as
  // still open.
  const bool previewing = zoomOut || zoomIn || (btnDone && btnDone->gameObject().activeSelf());
  if (!previewing) return;
  zoomOut = false;
  zoomIn = false;
  transform().setPosition(posZoomIn);
  if (cameraMain) cameraMain->orthographicSize = sizeCamIn;
  EndZoomIn();
}

void CameraEffectBeforeGame::EndZoomIn() {
  SetShown(btnZoomOut, true);
  SetShown(btnDone, false);
  ShowPreLaunchPanel(true);
  if (PlayerControlManager::Instance) PlayerControlManager::Instance->ModeReivew(true);
  // The camera is back where following left it: following picks up from there, so a launch
  // made right after a preview is followed as any other.
  if (cameraFollow) cameraFollow->setEnabled(true);
}

}  // namespace game
