/*
 * Assembles the game scene in code: it picks the map, creates the objects and connects them by
 * setting pointers on their components. The order follows the dependencies: launch markers and
 * camera first, then the managers, the HUD with its panels, and last the score board and launch
 * controller, which refer to what was built before. Numbers come from the tuning and map data, so
 * the code here decides structure and wiring. The button bindings close the build, once the
 * controller they name exists.
 */
#include "content/MainScene.h"

#include <algorithm>
#include <cmath>

#include "content/ContentArt.h"
#include "content/EffectTemplates.h"
#include "content/GameContent.h"
#include "content/BackdropBuilder.h"
#include "content/GameMaps.h"
#include "content/HudBuilder.h"
#include "content/HudPanelsBuilder.h"
#include "content/LongLivedManagers.h"
#include "content/MapPreviewBuilder.h"
#include "content/PoseLabel.h"
#include "content/VehicleBuilder.h"
#include "content/VehicleShopBuilder.h"
#include "vehicles/VehiclesManager.h"
#include "hazards/CreateObjectPooling.h"
#include "hazards/DustManager.h"
#include "hazards/FireworkScript.h"
#include "hazards/FixSystem.h"
#include "hazards/GearEffectMan.h"
#include "launch/BadLogic.h"
#include "launch/DirectionAddForce.h"
#include "launch/PlayerControlManager.h"
#include "launch/SlowMotionManager.h"
#include "menu/SoundScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/follow/CameraFollow.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "content/GameReplayWatch.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scoring/GUIManager.h"
#include "scoring/MissionControl.h"
#include "scoring/ScoreEndGame.h"
#include "scoring/ScoreManager.h"
#include "services/AdsController.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kMarkerOrder = 5;

// Returns a reference into data, which must therefore outlive its use. An index outside the list
// is logged and replaced by 0: with five maps, both -1 and 5 open map 0. The list itself must hold
// at least one map.
const MapDef& ChosenMap(const GameData& data) {
  int n = BadLogic::nameMap;
  if (n < 0 || n >= static_cast<int>(data.maps.size())) {
    engine::Debug::Log("Main: there is no map " + std::to_string(n) + "; opening map 0");
    n = 0;
  }
  return data.maps[static_cast<size_t>(n)];
}

// Turns a launch definition into three points: the start, the marker itself at start + push, and
// an end point 3 units further along the aim. With start (1, 2), push (0.5, 0) and aim (3, 4), the
// marker is at (1.5, 2), the direction is (0.6, 0.8) and posEnd is at (3.3, 4.4).
DirectionAddForce* BuildMarker(GameObject& parent, const PoseDef& pose, const LaunchMarkerDef& def) {
  GameObject* go = GameObject::Create("Marker " + pose.name, &parent);
  const Vec2 at = def.start + def.push;
  // The parent is placed before its children, whose positions below are given in world space;
  // moving it afterwards would carry them along.
  go->transform().setPosition(Vec3(at));
  auto* marker = go->AddComponent<DirectionAddForce>();
  marker->power = def.power;
  // Scaled to length 1, so the aim gives only a direction and the strength comes from power alone.
  // The aim must not be zero, because its length is the divisor.
  const Vec2 dir = def.aim * (1.0f / def.aim.magnitude());
  GameObject* end = GameObject::Create("posEnd", go);
  end->transform().setPosition(Vec3(at + dir * 3.0f));
  marker->posEnd = end;
  GameObject* start = GameObject::Create("PosStart", go);
  start->transform().setPosition(Vec3(def.start));
  marker->PosStart = start;
  // A translucent arrow ahead of the dummy shows which way it will go.
  GameObject* arrow = GameObject::Create("arrow", go);
  arrow->transform().setPosition(Vec3(at + dir * 1.9f));
  // The angle is passed in degrees: an aim of (1, 1) gives 45 and one straight up gives 90.
  arrow->transform().setRotation(std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg);
  // Static, so the sprite is created for the first marker and shared by the later ones, also when
  // the scene is built again.
  static const engine::SpriteRef sprite = engine::Sprite::Create(
      engine::SpriteRecipe::Polygon(engine::Shapes::Arrow(1.6f, 0.16f, 0.5f, 0.45f), engine::Color::White(), 0.04f)
          .Resolution(80)
          .Named("launch arrow"));
  arrow->AddComponent<engine::SpriteRenderer>(sprite, kMarkerOrder)->setColor(engine::Color(1, 1, 1, 0.55f));
  return marker;
}

// Only records which effect template to use and how many objects the pool may hold; the effect
// itself is named by pref, not passed in.
CreateObjectPooling* Pool(GameObject& parent, const char* name, const char* pref, int count) {
  GameObject* go = GameObject::Create(name, &parent);
  auto* pool = go->AddComponent<CreateObjectPooling>();
  pool->pref = pref;
  pool->maxnumOb = count;
  return pool;
}

void BuildSound(GameObject& root) {
  engine::AudioClipLibrary& clips = engine::AudioSystem::Get().clips();
  // The library belongs to the audio system and not to the scene, so it is loaded only while
  // empty; a later build of the scene reuses the clips.
  if (clips.size() == 0) clips.LoadDirectory(engine::AudioClipLibrary::DefaultFolder());
  auto* sound = root.AddComponent<SoundScript>();
  // Several clips for the same kind of event give the sound script variants to choose from.
  sound->clipBodyHit = {clips.Get("body_thud_1"), clips.Get("body_thud_2"), clips.Get("body_thud_3")};
  sound->clipBoneBreak = {clips.Get("bone_crack_1"), clips.Get("bone_crack_2"), clips.Get("bone_crack_3")};
  sound->clipBeakVehicle = {clips.Get("metal_crunch_1"), clips.Get("metal_crunch_2")};
  sound->clipFireWork = clips.Get("firework");
  sound->SuccesSound = clips.Get("success_jingle");
  sound->PaddingSound = clips.Get("bounce");
  const char* channels[] = {"body hits", "bone breaks", "breakage", "pads"};
  // The loop is bounded by ads, not by channels, so ads must not grow beyond the four names listed
  // above.
  for (size_t i = 0; i < sound->ads.size(); ++i)
    sound->ads[i] = GameObject::Create(channels[i], &root)->AddComponent<engine::AudioSource>();
  auto music = [&](const char* name, const char* clip, float volume) {
    GameObject* go = GameObject::Create(name, &root);
    go->setTag("MUSIC");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = clips.Get(clip);
    source->loop = true;
    source->volume = volume;
    return source;
  };
  // Game and results music have separate looping sources, so either can be controlled without
  // swapping the other's clip.
  sound->adBG = music("music", "music_game", 0.45f);
  sound->adBGFinish = music("results music", "music_results", 0.45f);
}

// Everything hangs under the camera, so the firework keeps its place on the screen while the view
// follows the dummy. The FixSystem must already exist, because the spark particles are added to
// its renderer list at the end.
void BuildFirework(GameObject& camera, FixSystem& fix) {
  GameObject* fw = GameObject::Create("Firework", &camera);
  fw->transform().setLocalPosition({0, 1.5f, 0});
  auto* script = fw->AddComponent<FireworkScript>();
  GameObject* sparks = GameObject::Create("Sparks", fw);
  EffectTemplates::BuildFireworkSparks(*sparks);
  auto* ps = sparks->GetComponent<engine::ParticleSystem>();
  script->fireWork = ps;
  // Switched off only after the particle system has been built and fetched, so the sparks stay
  // inactive until something activates their object.
  sparks->SetActive(false);
  GameObject* star = GameObject::Create("Star", fw);
  star->transform().setLocalPosition({7.8f, -1.0f, 0});
  star->transform().setLocalScale({1.6f, 1.6f, 1});
  // One step above FixSystem's sorting order, so the star is drawn over anything placed at that
  // order.
  auto* picture = star->AddComponent<engine::SpriteRenderer>(art::Star(), FixSystem::kSortingOrder + 1);
  // Only the renderer is disabled; the star's object stays active, unlike the sparks' object.
  picture->setEnabled(false);
  script->spr = picture;
  script->FireworkObj = GameObject::Create("Display", fw);
  fix.renderer.emplace_back(ps);
}
}  // namespace

void MainScene::Build(engine::Scene&) {
  const GameData& data = GameContent::Data();
  const MapDef& map = ChosenMap(data);
  const Tuning& tune = data.tuning;

  // Gravity, the solver iterations and the layer rule below are settings of the one shared physics
  // world, so each build sets them again instead of relying on what an earlier scene left.
  engine::Physics2D::setGravity({0, -9.81f});
  engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
  world.continuousPhysics = tune.continuousPhysics;
  world.velocityIterations = tune.velocityIterations;
  world.positionIterations = tune.positionIterations;
  const int player = engine::LayerMask::NameToLayer(data.dummy.layer);
  // A dummy's own parts pass through each other: its limbs overlap in the side view.
  if (player >= 0) engine::Physics2D::IgnoreLayerCollision(player, player, true);

  // Launch markers (the map itself comes from the map loader, with the camera preview, below).
  GameObject* markers = GameObject::Create("LaunchMarkers");
  std::vector<PoseType> poses;
  // The controller's pose list keeps the order of data.poses. PoseLabel's texts are filled from
  // the same list further down, so an index means the same pose in both.
  for (const PoseDef& pose : data.poses)
    poses.push_back({BuildMarker(*markers, pose, map.MarkerFor(pose.name)), DummyBuilder::TemplateName(pose)});

  // Camera with the follow kit and the backdrop.
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->setTag("MainCamera");
  // The first pose's start is where the camera opens and where transPlay is placed, and it is also
  // passed to the vehicle catalogue. The pose list must not be empty, since front() needs an
  // element.
  const Vec2 first = map.MarkerFor(data.poses.front().name).start;
  cameraObject->transform().setPosition({first.x, first.y, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = map.cameraSize;
  camera->backgroundColor = map.skyBottom;
  // Gets its smoothing values here but no target; the launch controller and the map preview are
  // both handed this component further down.
  auto* follow = cameraObject->AddComponent<engine::CameraFollow>();
  follow->horizontalSmoothTime = tune.horizontalSmoothTime;
  follow->verticalSmoothTime = tune.verticalSmoothTime;
  follow->lookAheadTime = tune.lookAheadTime;
  follow->maxLookAhead = tune.maxLookAhead;
  follow->offset = {2.0f, 0.5f};
  BackdropBuilder::Build(*cameraObject, map);

  // Managers.
  GameObject* managers = GameObject::Create("Managers");
  auto* slow = GameObject::Create("SlowMotionManager", managers)->AddComponent<SlowMotionManager>();
  slow->timeScale = tune.timeScale;
  slow->timeSacleOnHit = tune.timeSacleOnHit;
  slow->realtimeCDOnHit = tune.realtimeCDOnHit;
  GameObject* dustObject = GameObject::Create("DustManager", managers);
  auto* dust = dustObject->AddComponent<DustManager>();
  // Dust and blood are separate pools under one manager, each with its own tuned size, so a burst
  // of one cannot use up the other's objects.
  dust->obs = Pool(*dustObject, "Dust", EffectTemplates::kDust, tune.dustPool);
  dust->Bloods = Pool(*dustObject, "Blood", EffectTemplates::kBlood, tune.bloodPool);
  GameObject* gearObject = GameObject::Create("GearEffectMan", managers);
  gearObject->AddComponent<GearEffectMan>()->Ob = Pool(*gearObject, "Gears", EffectTemplates::kGears, tune.gearPool);
  BuildSound(*GameObject::Create("SoundScript", managers));
  auto* fix = GameObject::Create("FixSystem", managers)->AddComponent<FixSystem>();
  // Needs both the finished camera object, as parent, and the FixSystem created just above.
  BuildFirework(*cameraObject, *fix);
  auto* replayWatch = GameObject::Create("GameReplayWatch", managers)->AddComponent<GameReplayWatch>();

  // The saved counters and the game service, kept across scenes, and the advertising wrapper.
  LongLivedManagers::Add();
  auto* ads = GameObject::Create("AdsController")->AddComponent<AdsController>();

  // HUD (the launch screen, then the results, pause and mission panels over it), score board
  // and launch controller.
  Hud hud = HudBuilder::Build();
  // Added before the panels because their buttons are bound to it as they are built. Its own
  // fields stay unset until the launch controller and the panels exist, and are filled further
  // down.
  auto* gui = hud.canvas->AddComponent<GUIManager>();
  // The map preview's buttons belong to the launch screen: built before the panels, so that the
  // results and pause veils cover them.
  MapPreviewParts preview = MapPreviewBuilder::Build(*cameraObject, *camera, follow, *hud.canvas, GameMaps::Templates());
  const HudPanels panels = HudPanelsBuilder::Build(hud.canvas, gui);
  const ResultsPanelParts& results = panels.results;
  const PausePanelParts& pause = panels.pause;
  const MissionBannerParts& mission = panels.mission;
  // Found by its path, so the results panel must be built first and must keep the names "Results"
  // and "Card"; the result is dereferenced without a check.
  GameReplayWatch::AddReplayButton(*hud.canvas->FindChild("Results/Card"), *replayWatch);
  // Ties the rewarded ad to the results panel's double-coins control.
  ads->m_RewardedAds = results.doubleCoins;
  auto* score = GameObject::Create("ScoreManager", managers)->AddComponent<ScoreManager>();
  score->_scoreUI = results.panel;
  score->txtScore = hud.score;
  score->txtBestScore = hud.best;
  score->CoinEarned = tune.coins;
  score->DamageScore = tune.damage;
  score->AirTimeScore = tune.airTime;
  score->FlipScore = tune.flips;
  score->BoneBreakingScore = tune.bones;
  score->VehicleBreakingScore = tune.vehicle;

  GameObject* launchObject = GameObject::Create("PlayerControlManager");
  auto* control = launchObject->AddComponent<PlayerControlManager>();
  control->durationClick = tune.durationClick;
  control->progressBar = hud.powerBar;
  control->btnPlay = &hud.launch->gameObject();
  control->btnReset = &hud.reset->gameObject();
  control->cameraFollow = follow;
  // A copy of the list, complete by now: each entry pairs a marker with the name of the dummy
  // template to launch from it.
  control->POSE = poses;
  control->vehiclesManager = VehicleBuilder::BuildCatalogue(*managers, map, first);
  GameObject* transPlay = GameObject::Create("transPlay", launchObject);
  transPlay->transform().setPosition(Vec3(first));
  control->transPlay = transPlay;
  // Switches off the whole object, not just the button. The controller already holds it as
  // btnReset, so it can still be reached while inactive.
  hud.reset->gameObject().SetActive(false);
  control->btnView = &preview.view->gameObject();
  control->mapPreview = preview.preview;

  gui->panelUIGPL = hud.panelUIGPL;
  gui->txtCountdown = hud.countdown;
  gui->ControlManager = control;
  gui->goBtnEject = &hud.eject->gameObject();
  gui->txtCoinmain = hud.coins;
  gui->scoreEndGame = results.panel;
  gui->missionControl = mission.control;
  gui->panelPause = pause.panel;
  VehicleShopBuilder::Build(*hud.canvas, *hud.panelUIGPL, *gui);
  // Looks up the object by the name BuildFirework gave it directly under the camera; renaming it
  // there would leave a null pointer to dereference here.
  gui->fireWork = camera->gameObject().FindChild("Firework")->GetComponent<FireworkScript>();

  auto* label = hud.poseName->gameObject().AddComponent<PoseLabel>();
  label->control = control;
  label->text = hud.poseName;
  for (const PoseDef& pose : data.poses) label->labels.push_back(pose.label);

  // The buttons act through the controllers' named operations, as a scene editor wires them.
  hud.launch->onPointerDown.AddOperation(control, "OnStartPress");
  hud.launch->onPointerUp.AddOperation(control, "OnFinishPress");
  hud.reset->onClick.AddOperation(control, "click_Reset");
  hud.prevPose->onClick.AddOperation(control, "PrevPose");
  hud.nextPose->onClick.AddOperation(control, "NextPose");
  hud.eject->onClick.AddOperation(control, "__OnClickEject");
}

}  // namespace game
