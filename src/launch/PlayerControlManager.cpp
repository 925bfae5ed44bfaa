#include "launch/PlayerControlManager.h"

#include "launch/BadLogic.h"
#include "launch/PlayerMovement.h"
#include "launch/SlowMotionManager.h"
#include "menu/SoundScript.h"
#include "platform/core/Debug.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/follow/CameraFollow.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Image.h"
#include "scoring/GUIManager.h"
#include "scoring/NumberText.h"
#include "scoring/ScoreManager.h"
#include "vehicles/VehiclesManager.h"
#include "vehicles/VehiclesMovement.h"

namespace game {

engine::Ref<PlayerControlManager> PlayerControlManager::Instance;
std::function<void()> PlayerControlManager::resetHazards;

PlayerControlManager::PlayerControlManager() {
  // The launch screen's buttons and arrows call these by name.
  RegisterOperation("OnStartPress", [this] { OnStartPress(); });
  RegisterOperation("OnFinishPress", [this] { OnFinishPress(); });
  RegisterOperation("click_Reset", [this] { click_Reset(); });
  RegisterOperation("NextPose", [this] { NextPose(); });
  RegisterOperation("PrevPose", [this] { PrevPose(); });
  RegisterOperation("__OnClickEject", [this] { __OnClickEject(); });
  RegisterOperation("OutVehicle", [this] { OutVehicle(); });
}

void PlayerControlManager::Awake() {
  engine::Physics2D::IgnoreLayerCollision(0, 0, false);
  if (!Instance) Instance = this;
}

void PlayerControlManager::Start() {
  currentIndexPose = 0;
  maxIndexPose = static_cast<int>(POSE.size());
  if (isVehicles)
    createWithVehicles(0);
  else if (!POSE.empty())
    createNewPlayer(POSE[0], 0);
  offDirection();
}

void PlayerControlManager::Update() {
  if (pressing) {
    timer += engine::Time::deltaTime();
    if (isUp) value = timer / durationClick;
    if (isDown) value = (durationClick - timer) / durationClick;
    // The bar lingers 0.15 of a stroke beyond each end before it turns.
    if (value > 1.15f) {
      timer = 0;
      isUp = false;
      isDown = true;
    }
    if (value < -0.15f) {
      timer = 0;
      isUp = true;
      isDown = false;
    }
    SetBarFill(value);
  }
  if (engine::Input::GetKeyDown(engine::KeyCode::R)) click_Reset();
}

void PlayerControlManager::OnStartPress() {
  if (GUIManager::Instance) GUIManager::Instance->_PanelUIGPLStatus(false);
  if (btnView && btnView->activeInHierarchy()) btnView->SetActive(false);
  timer = 0;
  isDown = false;
  isUp = true;
  pressing = true;
}

void PlayerControlManager::OnFinishPress() {
  pressing = false;
  float fill = BarFill();
  BadLogic::playing = true;
  if (btnPlay) btnPlay->SetActive(false);
  if (btnReset) btnReset->SetActive(true);
  ShowLaunchArrows(false);
  float ratio = engine::Mathf::Clamp01(fill);
  if (SoundScript::Instance) SoundScript::Instance->PlayMusicMain();
  engine::Debug::Log("ratio = " + NumberText::Measurement(ratio));
  // Every game's physics starts in the same step rhythm, whatever the frames before it did.
  engine::Time::ResetFixedStepPhase();
  if (isVehicles) {
    if (vehiclesMovement) vehiclesMovement->_MoveVehicles(ratio);
  } else if (playerMovement) {
    playerMovement->ratio = ratio;
    playerMovement->_AddForceAtPosition();
  }
}

void PlayerControlManager::click_Reset() {
  // A fresh game starts as the first one of the visit did: no game running (so the hazards wait
  // for the launch), normal speed, the hazards as the map placed them, the map view offered.
  BadLogic::playing = false;
  if (mapPreview) mapPreview->EndPreview();
  if (SlowMotionManager::Instance) SlowMotionManager::Instance->EndSlowMotion();
  if (SoundScript::Instance) SoundScript::Instance->PlayMusicMainStop();
  StatusCam(true);
  if (progressBar) progressBar->gameObject().SetActive(true);
  if (btnView) btnView->SetActive(true);
  if (resetHazards) resetHazards();
  if (GUIManager::Instance) GUIManager::Instance->disable_txtCountdown();
  if (ScoreManager::Instance) ScoreManager::Instance->_resetScore();
  RemoveCameraTargets();
  if (vehiclesMovement) vehiclesMovement->RemoveOb();
  if (playerMovement) engine::Object::Destroy(&playerMovement->gameObject());
  if (isVehicles)
    createWithVehicles(0.5f);
  else if (currentIndexPose >= 0 && currentIndexPose < static_cast<int>(POSE.size()))
    createNewPlayer(POSE[currentIndexPose], 0.5f);
  if (btnPlay) btnPlay->SetActive(true);
  if (btnReset) btnReset->SetActive(false);
  ShowLaunchArrows(true);
  if (GUIManager::Instance) GUIManager::Instance->hideButtonEject();
}

void PlayerControlManager::NextPose() {
  if (isVehicles) {
    if (!vehiclesMovement) return;
    StartNewTry();
    vehiclesMovement->NextPose();
    return;
  }
  if (currentIndexPose >= maxIndexPose - 1)
    currentIndexPose = 0;
  else
    ++currentIndexPose;
  RebuildPose();
}

void PlayerControlManager::PrevPose() {
  if (isVehicles) {
    if (!vehiclesMovement) return;
    StartNewTry();
    vehiclesMovement->PrevPose();
    return;
  }
  if (currentIndexPose <= 0)
    currentIndexPose = maxIndexPose - 1;
  else
    --currentIndexPose;
  RebuildPose();
}

void PlayerControlManager::RebuildPose() {
  StartNewTry();
  RemoveCameraTargets();
  if (playerMovement) engine::Object::Destroy(&playerMovement->gameObject());
  if (currentIndexPose >= 0 && currentIndexPose < static_cast<int>(POSE.size()))
    createNewPlayer(POSE[currentIndexPose], 0);
  offDirection();
}

void PlayerControlManager::createNewPlayer(const PoseType& pose, float duration) {
  StartFreshPhysics();
  curPlayerPref = pose.playerPref;
  curDirection = pose.directionAddForce;
  pressing = false;
  SetBarFill(0);

  engine::GameObject* dummy = engine::Instantiate(curPlayerPref);
  if (!dummy) return;
  if (transPlay) dummy->transform().setPosition(transPlay->transform().position());

  playerMovement = dummy->GetComponent<PlayerMovement>();
  if (playerMovement) {
    playerMovement->_Start();
    playerMovement->directionI = curDirection;
    if (curDirection) {
      if (curDirection->PosStart)
        dummy->transform().setPosition(curDirection->PosStart->transform().position());
      playerMovement->power = curDirection->power;
    }
  }
  AddCameraTarget(dummy->transform(), duration);
  if (GUIManager::Instance) GUIManager::Instance->_PanelUIGPLStatus(true);
}

void PlayerControlManager::createWithVehicles(float duration) {
  StartFreshPhysics();
  pressing = false;
  SetBarFill(0);
  vehiclesMovement = vehiclesManager ? vehiclesManager->create_vehiclesMovement() : nullptr;
  if (vehiclesMovement) {
    vehiclesMovement->_Start();
    if (vehiclesMovement->playerMovenent)
      AddCameraTarget(vehiclesMovement->playerMovenent->transform(), duration);
  }
  if (GUIManager::Instance) GUIManager::Instance->_PanelUIGPLStatus(true);
}

void PlayerControlManager::offDirection() {
  for (int i = 0; i < maxIndexPose && i < static_cast<int>(POSE.size()); ++i)
    if (POSE[i].directionAddForce)
      POSE[i].directionAddForce->gameObject().SetActive(i == currentIndexPose);
}

void PlayerControlManager::ShowLaunchArrows(bool show) {
  // The arrow ahead of the dummy tells which way a launch goes; once it has gone, an arrow left
  // hanging in the air would point at nothing.
  for (const PoseType& pose : POSE)
    if (pose.directionAddForce)
      if (engine::GameObject* arrow = pose.directionAddForce->gameObject().FindChild("arrow")) arrow->SetActive(show);
}

void PlayerControlManager::addTargetToCamera(engine::Transform& target) {
  RemoveCameraTargets();
  AddCameraTarget(target, 0);
}

void PlayerControlManager::__OnClickEject() {
  if (vehiclesMovement) vehiclesMovement->_Eject();
  if (GUIManager::Instance) GUIManager::Instance->hideButtonEject();
}

void PlayerControlManager::_OnEndGame() {
  if (btnReset) btnReset->SetActive(false);
  if (progressBar) progressBar->gameObject().SetActive(false);
}

void PlayerControlManager::ModeReivew(bool status) {
  if (btnPlay) btnPlay->SetActive(status);
  if (btnReset) btnReset->SetActive(false);
}

void PlayerControlManager::StatusCam(bool status) {
  if (cameraFollow) cameraFollow->setEnabled(status);
}

void PlayerControlManager::OutVehicle() {
  if (vehiclesMovement) vehiclesMovement->OutVehicle();
}

void PlayerControlManager::StartNewTry() {
  // A pose picked before the launch starts the try again: the hazards as the map placed them
  // (the loose pieces may have been settling since the last reset) and a fresh physics world.
  if (resetHazards) resetHazards();
  StartFreshPhysics();
}

void PlayerControlManager::StartFreshPhysics() {
  // A new try meets the map as the first one did: the physics world is built afresh, in the
  // scene's order, before the dummy's first step, so nothing of an earlier game (contact order,
  // warm starts, sleep timers) carries over.
  engine::PhysicsWorld::Get().RebuildAtNextFlush();
  // And its steps start in the same rhythm of frames, whatever the frames before did.
  engine::Time::ResetFixedStepPhase();
}

void PlayerControlManager::RemoveCameraTargets() {
  if (cameraFollow) cameraFollow->RemoveAllTargets(0);
}

void PlayerControlManager::AddCameraTarget(engine::Transform& target, float blend) {
  if (cameraFollow) cameraFollow->AddTarget(target, 1, 1, blend, engine::Vec2{0, 0});
}

void PlayerControlManager::SetBarFill(float fill) {
  if (progressBar) progressBar->setFillAmount(fill);
}

float PlayerControlManager::BarFill() const { return progressBar ? progressBar->fillAmount() : 0; }

}  // namespace game
