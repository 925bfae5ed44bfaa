/*
 * Builds the world in code and leaves it ready to launch. The constructor registers one dummy
 * template per pose, creates the objects, wires them into the controller by pointer and by
 * template name, then runs one frame. A test then calls Launch, steps the engine and reads the
 * results through the kept pointers, the dummy accessor and the captured debug log.
 */
#pragma once
// A small game scene for the launch tests: the HUD's countdown text, the score board, the launch
// controller with its power bar, buttons and camera follow, and a two-part dummy (a root body
// with a limb on a limited hinge) standing at one launch marker per pose above a "PLATFORM"
// floor.
#include <string>
#include <vector>

#include "launch/BadLogic.h"
#include "launch/CollisionControl.h"
#include "launch/DirectionAddForce.h"
#include "launch/FileSetup.h"
#include "launch/PlayerControlManager.h"
#include "launch/PlayerMovement.h"
#include "launch/SlowMotionManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/follow/CameraFollow.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scoring/GUIManager.h"
#include "scoring/ScoreManager.h"

namespace launchtest {

// The dummy of the tests: a 1 x 1 root box and a 0.4 x 1 limb hanging below it on a hinge.
inline void BuildDummy(engine::GameObject& root, bool withVehicles = false) {
  using namespace engine;
  auto* body = root.AddComponent<Rigidbody2D>();
  root.AddComponent<BoxCollider2D>();
  auto* move = root.AddComponent<game::PlayerMovement>();
  move->rg2d = body;
  move->withVehicles = withVehicles;
  root.AddComponent<SpriteRenderer>();

  auto* setup = root.AddComponent<game::FileSetup>();
  setup->colorNormal = {Color::Hex(0xF2C230), Color::Hex(0x222222)};

  GameObject* limb = GameObject::Create("arm", &root);
  limb->transform().setLocalPosition({0, -1});
  auto* limbBody = limb->AddComponent<Rigidbody2D>();
  auto* box = limb->AddComponent<BoxCollider2D>();
  box->setSize({0.4f, 1});
  auto* hinge = limb->AddComponent<HingeJoint2D>();
  // The anchor is in the limb's own space: its centre is 1 below the root and it is 1 tall, so the
  // pin sits at -1 + 0.5 = -0.5, on the root box's lower edge.
  hinge->setConnectedBody(body);
  hinge->setAnchor({0, 0.5f});
  hinge->setUseLimits(true);
  limb->AddComponent<SpriteRenderer>();
  auto* part = limb->AddComponent<game::CollisionControl>();
  part->SETUP = setup;
  part->maxForce = 1000;
  // The two ranges differ, so the hinge's limits tell a test which of them is in force.
  part->angleNormal = {-40, 40};
  part->angleOnJump = {-10, 10};
  GameObject* status = GameObject::Create("status", limb);
  part->sprStatus = status->AddComponent<SpriteRenderer>();
  GameObject* bone = GameObject::Create("bone", limb);
  part->sprHit = bone->AddComponent<SpriteRenderer>();

  move->rg2dchils = {body, limbBody};
}

// The engine is declared first and so destroyed last, after the log and the pointers to its
// objects. The debug sink holds this object's address, so a scene must stay where it was built.
struct LaunchScene {
  engine::Engine e;
  std::vector<std::string> log;
  game::GUIManager* hud = nullptr;
  game::ScoreManager* score = nullptr;
  game::PlayerControlManager* control = nullptr;
  engine::Text* countdown = nullptr;
  engine::Image* bar = nullptr;
  engine::CameraFollow* follow = nullptr;
  std::vector<game::DirectionAddForce*> markers;

  explicit LaunchScene(int poses = 3, float durationClick = 1.0f, float power = 0) {
    using namespace engine;
    // These flags are static and outlive a scene, so they are reset here in case an earlier test
    // left them set.
    game::BadLogic::playing = false;
    game::BadLogic::pause = false;
    Debug::SetQuiet(true);
    Debug::SetSink([this](std::string_view line) { log.emplace_back(line); });
    e.SetExecutionOrder<game::GUIManager>(-100);
    // The names must match those put in POSE below, "Dummy0" for the first pose and so on.
    for (int i = 0; i < poses; ++i)
      e.RegisterTemplate("Dummy" + std::to_string(i), [](GameObject& root) { BuildDummy(root); });

    GameObject* floor = GameObject::Create("floor");
    floor->setTag("PLATFORM");
    // The floor's top is at -3 + 0.5 = -2.5. A root at height 0 has its limb's lower end at -1.5,
    // which leaves a gap of 1.
    floor->transform().setPosition({0, -3});
    floor->AddComponent<BoxCollider2D>()->setSize({200, 1});

    GameObject* canvas = GameObject::Create("HUD");
    hud = canvas->AddComponent<game::GUIManager>();
    countdown = GameObject::Create("countdown", canvas)->AddComponent<Text>();
    hud->txtCountdown = countdown;
    hud->panelUIGPL = GameObject::Create("panelUIGPL", canvas);
    score = GameObject::Create("Score")->AddComponent<game::ScoreManager>();

    GameObject* camera = GameObject::Create("Main Camera");
    follow = camera->AddComponent<CameraFollow>();

    GameObject* launch = GameObject::Create("Launch");
    control = launch->AddComponent<game::PlayerControlManager>();
    control->durationClick = durationClick;
    control->cameraFollow = follow;
    bar = GameObject::Create("bar", canvas)->AddComponent<Image>();
    control->progressBar = bar;
    control->btnPlay = GameObject::Create("btnPlay", canvas);
    control->btnReset = GameObject::Create("btnReset", canvas);
    control->btnView = GameObject::Create("btnView", canvas);
    control->transPlay = GameObject::Create("transPlay");
    for (int i = 0; i < poses; ++i) {
      GameObject* m = GameObject::Create("marker" + std::to_string(i));
      m->transform().setPosition({-0.5f, 0});
      auto* marker = m->AddComponent<game::DirectionAddForce>();
      marker->power = power;
      marker->posEnd = GameObject::Create("end", m);
      // A local offset: with the marker at (-0.5, 0) the end lands at (0.5, 1) in the world.
      marker->posEnd->transform().setLocalPosition({1, 1});
      marker->PosStart = GameObject::Create("start", m);
      // A world position, unlike the end's, so the marker's -0.5 does not shift it. The factor of
      // zero puts the start of every pose at the origin.
      marker->PosStart->transform().setPosition({static_cast<float>(i) * 0.0f, 0});
      GameObject::Create("arrow", m);  // the arrow that shows the way before the launch
      markers.push_back(marker);
      control->POSE.push_back({marker, "Dummy" + std::to_string(i)});
    }
    // Runs only once all the references are set, so the components' first frame sees the complete
    // scene.
    e.RunFrame();
  }
  // The sink appends to log, which is destroyed before the engine, so it is removed before either
  // goes.
  ~LaunchScene() { engine::Debug::SetSink(nullptr); }

  // Asks the controller on each call, so a test that keeps the returned pointer will not notice a
  // change of dummy.
  game::PlayerMovement* dummy() const { return control->playerMovement.get(); }
  // Press the launch button, hold for this many frames, release.
  void Launch(int holdFrames) {
    control->OnStartPress();
    e.RunFrames(holdFrames);
    // No frame runs after the release, so the caller must step the engine to watch the flight.
    control->OnFinishPress();
  }
};

}  // namespace launchtest
