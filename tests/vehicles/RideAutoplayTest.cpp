// A whole ride in the game scene, played as the autoplay plays it: picked in the shop, launched
// at full charge, ejected a second after the launch, scored, with the JSON line to show for it.
#include <gtest/gtest.h>

#include <string>

#include "content/AutoPlayer.h"
#include "content/GameApp.h"
#include "content/VehiclePicker.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

TEST(RideAutoplay, PickLaunchEjectAndScore) {
  engine::Debug::SetQuiet(true);
  engine::Prefs::OpenInMemory();
  engine::Prefs::SetInt("COIN", 1500);
  auto e = game::GameApp::CreateEngine({});
  game::GameApp::OpenMain(*e, 0);
  std::string why;
  ASSERT_TRUE(game::VehiclePicker::Pick(*e, "MOTOR BIKE", why)) << why;

  game::AutoPlayer player(*e, 0, 1.0f, 7);
  player.vehicle = "MOTOR BIKE";
  player.ejectAt = 1.0f;
  game::AutoplayResult result;
  ASSERT_TRUE(player.PlayGame(result));
  EXPECT_EQ(result.vehicle, "MOTOR BIKE");
  EXPECT_TRUE(result.ejected);
  EXPECT_TRUE(result.scored);
  EXPECT_GT(result.damage, 0);
  const std::string json = result.ToJson();
  EXPECT_NE(json.find("\"vehicle\": \"MOTOR BIKE\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"vehicleBreaks\": " + std::to_string(result.vehicleBreaks) + ", \"ejected\": true"),
            std::string::npos)
      << json;

  game::AutoplayResult onFoot;
  EXPECT_NE(onFoot.ToJson().find("\"vehicle\": null"), std::string::npos);
  EXPECT_NE(onFoot.ToJson().find("\"ejected\": false"), std::string::npos);
}
