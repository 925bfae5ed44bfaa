#pragma once
// The game scene's launch controller: places the dummy in the chosen pose (or seats it on the
// chosen vehicle), runs the press-and-hold power bar, fires the launch on release and puts
// everything back for another try on a reset.
#include <functional>
#include <vector>

#include "hazards/CameraEffectBeforeGame.h"
#include "launch/DirectionAddForce.h"
#include "launch/PoseType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace engine {
class Image;
class CameraFollow;
}  // namespace engine

namespace game {

class PlayerMovement;
class VehiclesMovement;
class VehiclesManager;

class PlayerControlManager : public engine::Component {
 public:
  static engine::Ref<PlayerControlManager> Instance;  // set when created, if empty

  // The map's hazards put back on a reset, before the new dummy is made (as when the scene was
  // built): meteors (RemoveMetes, then _Start), arrows (RessetArrow), crates. The hazard code
  // installs it.
  static std::function<void()> resetHazards;

  engine::Ref<engine::Image> progressBar;  // the power bar; its fill is the charge shown
  float durationClick = 1;                 // seconds from empty to full (and back)
  bool pressing = true;                    // the bar is running
  float timer = 0;                         // seconds since the bar last turned
  bool isUp = false;
  bool isDown = false;
  float value = 0;  // the bar before display clamping; leaves 0..1 by up to 0.15

  engine::Ref<PlayerMovement> playerMovement;      // the current on-foot dummy
  engine::Ref<VehiclesMovement> vehiclesMovement;  // the current vehicle, when riding
  engine::Ref<engine::GameObject> btnPlay;
  engine::Ref<engine::GameObject> btnReset;
  engine::Ref<engine::GameObject> btnView;
  engine::Ref<CameraEffectBeforeGame> mapPreview;  // the map view, closed by a reset
  engine::Template curPlayerPref;
  engine::Ref<engine::GameObject> transPlay;  // where a new dummy is first placed
  engine::Ref<engine::CameraFollow> cameraFollow;
  int currentIndexPose = 0;
  int maxIndexPose = 0;
  engine::Ref<DirectionAddForce> curDirection;
  std::vector<PoseType> POSE;
  bool isVehicles = false;
  engine::Ref<VehiclesManager> vehiclesManager;

  PlayerControlManager();
  void Awake() override;
  void Start() override;
  void Update() override;

  void OnStartPress();
  void OnFinishPress();
  void click_Reset();
  void NextPose();
  void PrevPose();
  void createNewPlayer(const PoseType& pose, float duration);
  void createWithVehicles(float duration);
  void offDirection();
  void ShowLaunchArrows(bool show);
  void addTargetToCamera(engine::Transform& target);
  void __OnClickEject();
  void _OnEndGame();
  void ModeReivew(bool status);
  void StatusCam(bool status);
  void OutVehicle();

 private:
  void RebuildPose();
  void StartNewTry();
  void StartFreshPhysics();
  void RemoveCameraTargets();
  void AddCameraTarget(engine::Transform& target, float blend);
  void SetBarFill(float fill);
  float BarFill() const;
};

}  // namespace game
