/*
 * Reads the content files into one constant GameData and hands an engine the templates, scenes,
 * layer names and execution orders made from it. LoadAll reads the poses before the maps, because
 * each map is checked against them. Data() keeps the result for the rest of the program, and the
 * pose templates hold references into it, so it must stay in place and unchanged.
 */
#include "content/GameContent.h"

#include "content/EffectTemplates.h"
#include "content/GameMaps.h"
#include "content/HazardTemplates.h"
#include "content/HomeScene.h"
#include "content/MainScene.h"
#include "content/VehicleBuilder.h"
#include "launch/PlayerControlManager.h"
#include "platform/core/Engine.h"
#include "platform/data/DataNode.h"
#include "platform/physics/LayerMask.h"
#include "scoring/GUIManager.h"
#include "scoring/ScoreManager.h"

namespace game {

namespace {
// The range check also guards LoadTuning, which uses the index as a subscript into an array of
// six.
SCORE LoadScore(const engine::DataNode& score, const char* name) {
  engine::DataNode n = score.Child(name);
  SCORE s;
  s.value = n.Float("value");
  s.index = n.Int("index");
  if (s.index < 0 || s.index > 5) n.Fail("index", "a line from 0 to 5");
  return s;
}

// Called last by LoadAll. The score lines are checked together here, once all six categories are
// read.
Tuning LoadTuning(const engine::DataNode& node) {
  Tuning t;
  t.durationClick = node.Float("durationClick");
  if (t.durationClick <= 0) node.Fail("durationClick", "a positive number of seconds");
  engine::DataNode slow = node.Child("slowMotion");
  t.timeScale = slow.Float("timeScale");
  t.timeSacleOnHit = slow.Float("timeSacleOnHit");
  t.realtimeCDOnHit = slow.Float("realtimeCDOnHit");
  engine::DataNode score = node.Child("score");
  t.coins = LoadScore(score, "CoinEarned");
  t.damage = LoadScore(score, "DamageScore");
  t.airTime = LoadScore(score, "AirTimeScore");
  t.flips = LoadScore(score, "FlipScore");
  t.bones = LoadScore(score, "BoneBreakingScore");
  t.vehicle = LoadScore(score, "VehicleBreakingScore");
  if (t.coins.index != 0) score.Fail("CoinEarned.index", "0 (the results panel reads its coins from line 0)");
  // Six categories share six lines, so refusing a repeat also proves that no line is left empty.
  // If damage and flips both had index 1, flips would find used[1] already set.
  bool used[6] = {};
  for (const SCORE* s : {&t.coins, &t.damage, &t.airTime, &t.flips, &t.bones, &t.vehicle}) {
    if (used[s->index]) score.Fail("index", "each line 0 to 5 used once");
    used[s->index] = true;
  }
  engine::DataNode physics = node.Child("physics");
  t.continuousPhysics = physics.Bool("continuous");
  t.velocityIterations = physics.Int("velocityIterations");
  t.positionIterations = physics.Int("positionIterations");
  engine::DataNode pools = node.Child("pools");
  t.dustPool = pools.Int("dust");
  t.bloodPool = pools.Int("blood");
  t.gearPool = pools.Int("gears");
  engine::DataNode cam = node.Child("camera");
  t.horizontalSmoothTime = cam.Float("horizontalSmoothTime");
  t.verticalSmoothTime = cam.Float("verticalSmoothTime");
  t.lookAheadTime = cam.Float("lookAheadTime");
  t.maxLookAhead = cam.Float("maxLookAhead");
  return t;
}

GameData LoadAll() {
  using engine::DataFile;
  GameData d;
  d.dummy = DummyDef::Load(DataFile::Load(DataFile::ContentPath("dummy.json")));
  engine::DataNode poses = DataFile::Load(DataFile::ContentPath("poses.json"));
  d.poses = PoseDef::LoadAll(poses);
  engine::DataNode maps = DataFile::Load(DataFile::ContentPath("maps.json"));
  for (const std::string& file : maps.Strings("maps")) {
    engine::DataNode map = DataFile::Load(DataFile::ContentPath(file));
    d.maps.push_back(MapDef::Load(map));
    // The poses must be loaded by now. A map may have markers under other names too; only a
    // missing one stops the load.
    for (const PoseDef& p : d.poses)
      if (!d.maps.back().launch.count(p.name)) map.Fail("launch." + p.name, "a launch marker for every pose");
  }
  if (d.maps.empty()) maps.Fail("maps", "at least one map");
  d.tuning = LoadTuning(DataFile::Load(DataFile::ContentPath("tuning.json")));
  return d;
}
}  // namespace

const GameData& GameContent::Data() {
  // A local static is filled on the first call and then kept, so later calls read no files and
  // addresses inside it stay valid.
  static const GameData data = LoadAll();
  return data;
}

void GameContent::Register(engine::Engine& engine) {
  const GameData& data = Data();
  engine::LayerMask::SetLayerName(8, "Player");
  engine::LayerMask::SetLayerName(9, "VEHICLES");
  engine::LayerMask::SetLayerName(10, "GROUND");

  // The loop variable is itself a reference, so the callback's capture points at the element in
  // the static data. A loop over copies would leave every callback with a dangling reference.
  for (const PoseDef& pose : data.poses)
    engine.RegisterTemplate(DummyBuilder::TemplateName(pose), [&data, &pose](engine::GameObject& root) {
      DummyBuilder::Build(root, data.dummy, pose);
    });
  EffectTemplates::Register(engine);
  HazardTemplates::Register(engine);
  GameMaps::Register(engine);
  VehicleBuilder::Register(engine, data.dummy);

  // The HUD publishes itself before the launch controller places the first dummy.
  engine.SetExecutionOrder<GUIManager>(-100);
  // ScoreManager comes just after GUIManager, whose order is -100.
  engine.SetExecutionOrder<ScoreManager>(-90);
  engine.RegisterScene(kMainScene, [](engine::Scene& scene) { MainScene::Build(scene); });
  HomeScene::Register(engine);
}

}  // namespace game
