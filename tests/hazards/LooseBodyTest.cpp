// The junk pit's loose boxes and barrels in a whole game scene: a launch knocks them about, a
// reset puts every one back in the pile where the map put it.
#include <gtest/gtest.h>

#include <vector>

#include "hazards/LooseBody.h"
#include "integration/GameScene.h"
#include "launch/BadLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/WidgetPointer.h"

namespace {

using engine::Vec2;

constexpr int kJunkPit = 14;

std::vector<Vec2> Pile() {
  std::vector<Vec2> at;
  for (game::LooseBody* b : engine::FindObjectsOfType<game::LooseBody>()) at.push_back(b->transform().position().xy());
  return at;
}

float FarthestMove(const std::vector<Vec2>& from, const std::vector<Vec2>& to) {
  float most = 0;
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) most = std::max(most, (to[i] - from[i]).magnitude());
  return most;
}

TEST(LooseBodies, ALaunchScattersThePileAndAResetPutsItBack) {
  integration::GameScene scene(kJunkPit);
  const std::vector<Vec2> placed = Pile();
  ASSERT_GE(placed.size(), 30u);
  engine::HoldWidget(*scene.engine, scene.Widget("btnPlay"), 1.0f);
  ASSERT_TRUE(game::BadLogic::playing);
  ASSERT_TRUE(scene.engine->RunUntil([&] { return FarthestMove(placed, Pile()) > 1.0f; }, 60 * 8))
      << "the dummy lands in the pile";

  ASSERT_TRUE(scene.Tap("btnReset"));
  scene.engine->RunFrame();
  const std::vector<Vec2> back = Pile();
  ASSERT_EQ(back.size(), placed.size());
  EXPECT_LT(FarthestMove(placed, back), 0.1f) << "every box and barrel where the map put it";
}

}  // namespace
