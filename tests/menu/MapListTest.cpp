// The map list as a player meets it: sixteen entries in two rows, dragged, flicked and wheeled
// through the window of the map panel on the screen shapes players hold, never past the limits
// ScrollViewMap picks for the shape; and the maps-owned achievements asked for as the fifth,
// tenth and fifteenth map is bought.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "content/Economy.h"
#include "content/GameContent.h"
#include "content/MapSelectBuilder.h"
#include "launch/CoinManager.h"
#include "menu/ButtonChooseMap.h"
#include "menu/DataManager.h"
#include "menu/MapListScroll.h"
#include "menu/ScrollViewMap.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetPointer.h"
#include "services/GPGSIds.h"
#include "services/LeaderboardController.h"

using namespace engine;

namespace {

// Sixteen maps: the game's own, and copies of them under new names until there are sixteen.
std::vector<game::MapListEntry> SixteenMaps() {
  std::vector<game::MapListEntry> maps = game::MapSelectBuilder::FromContent();
  const size_t own = maps.size();
  for (size_t i = own; i < 16; ++i) {
    game::MapListEntry copy = maps[i % own];
    copy.name = "Fixture Map " + std::to_string(i);
    copy.price = game::Economy::Get().mapPrices.size() > i ? game::Economy::Get().mapPrices[i] : 100 * int(i);
    maps.push_back(copy);
  }
  maps.resize(16);
  return maps;
}

struct MapListWorld {
  Engine e;
  game::MapSelectParts parts;

  RenderSystem* render = nullptr;

  MapListWorld(int width, int height, RenderSettings::Backend backend = RenderSettings::Backend::Null) {
    Prefs::OpenInMemory();
    game::CoinManager::coin = 0;
    game::LeaderboardController::checkSignIn = 0;
    game::LeaderboardController::BeginAchievementRequests();
    RenderSettings video;
    video.width = width;
    video.height = height;
    video.backend = backend;
    video.renderer = "software";
    render = e.AddSystem<RenderSystem>(video);
    e.AddSystem<UISystem>();
    Services::Install(e);
    e.RegisterScene("Maps", [this](Scene&) {
      GameObject::Create("DataManager")->AddComponent<game::DataManager>();
      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
      parts = game::MapSelectBuilder::Build(canvas, nullptr, nullptr, SixteenMaps());
    });
    e.LoadSceneNow("Maps");
    e.RunFrame();
  }

  float X() { return parts.content->transform().localPosition().x; }
  float Y() { return parts.content->transform().localPosition().y; }
  GameObject& Entry(size_t i) { return parts.entries[i]->gameObject(); }
  // Wholly inside the window, where the player can see and tap it.
  bool Shown(size_t i) {
    const ScreenRect view = WidgetScreenRect(*parts.view), r = WidgetScreenRect(Entry(i));
    return r.min.x >= view.min.x - 0.5f && r.max().x <= view.max().x + 0.5f && r.min.y >= view.min.y - 0.5f &&
           r.max().y <= view.max().y + 0.5f;
  }
  // Presses in the window, moves the pointer by `by` pixels in steps of a frame each, releases.
  void Drag(Vec2 from, Vec2 by, int steps = 30) {
    Input::state().QueuePointer(from, true);
    e.RunFrame();
    for (int i = 1; i <= steps; ++i) {
      Input::state().QueuePointerMove(from + by * (float(i) / float(steps)));
      e.RunFrame();
    }
    Input::state().QueuePointer(from + by, false);
    e.RunFrame();
  }
  Vec2 ViewCenter() { return WidgetScreenRect(*parts.view).center(); }
  void Wheel(Vec2 notches, int times) {
    Input::state().QueuePointerMove(ViewCenter());
    for (int i = 0; i < times; ++i) {
      Input::state().QueueWheel(notches);
      e.RunFrame();
    }
  }
  // Wheels the list until the entry is in the window, then taps its lock (or the entry).
  bool TapEntry(size_t i, const char* child = "Lock") {
    for (int turns = 0; !Shown(i) && turns < 60; ++turns) {
      const bool later = WidgetScreenRect(Entry(i)).min.x > WidgetScreenRect(*parts.view).min.x;
      Wheel({0, later ? -1.0f : 1.0f}, 1);
    }
    GameObject* target = *child ? Entry(i).FindChild(child) : &Entry(i);
    return Shown(i) && target && TapWidget(e, *target);
  }
};

}  // namespace

TEST(MapList, SixteenMapsScrollWithinTheLimitsOfEachScreenShape) {
  struct Shape {
    const char* name;
    int width, height;
    float minX, maxX;
    float end;  // where the list stops: minX, or before it where the last entry is already in the window
  };
  for (Shape s : {Shape{"16:9", 1920, 1080, -1900, 0, -1900}, Shape{"4:3", 2048, 1536, -2060, 175, 1820 - 3724},
                  Shape{"19.5:9", 2340, 1080, -1900, 0, 2240 - 3724}}) {
    SCOPED_TRACE(s.name);
    MapListWorld w(s.width, s.height);
    ASSERT_EQ(w.parts.entries.size(), 16u);
    EXPECT_EQ(w.parts.limitsX->minX, s.minX);
    EXPECT_EQ(w.parts.limitsX->maxX, s.maxX);
    EXPECT_TRUE(w.Shown(0));

    // Dragged far back, the list stops at the shape's right limit with the first maps shown.
    w.Drag(w.ViewCenter(), {float(s.width), 0});
    w.e.RunFrames(120);  // any glide dies at the limit
    EXPECT_EQ(w.X(), s.maxX);
    EXPECT_TRUE(w.Shown(0) && w.Shown(1));

    // Wheeled on towards the last maps, it stops at its end with the last two shown.
    w.Wheel({0, -1}, 40);
    EXPECT_NEAR(w.X(), s.end, 0.01f);
    EXPECT_TRUE(w.Shown(14) && w.Shown(15));

    // A drag on past the end, up and down as well, moves it nowhere.
    w.Drag(w.ViewCenter(), {-float(s.width), 300});
    w.e.RunFrames(120);
    EXPECT_NEAR(w.X(), s.end, 0.01f);
    EXPECT_EQ(w.Y(), 0);
  }
}

TEST(MapList, ADragIsNotATapAndAFlickGlidesOn) {
  MapListWorld w(1920, 1080);
  game::CoinManager::coin = 100000;
  GameObject& lock = *w.Entry(2).FindChild("Lock");
  ASSERT_TRUE(lock.activeSelf());

  // A drag that starts on a locked map's lock does not buy it.
  w.Drag(WidgetScreenCenter(lock), {-300, 0}, 10);
  EXPECT_FALSE(w.parts.entries[2]->unlocked);
  EXPECT_EQ(game::CoinManager::coin, 100000);
  // The flick glides on after the release, slows down and stops.
  const float released = w.X();
  EXPECT_NE(w.parts.scroll->velocity().x, 0);
  w.e.RunFrames(10);
  EXPECT_LT(w.X(), released);
  w.e.RunFrames(240);
  EXPECT_EQ(w.parts.scroll->velocity().x, 0);
  const float rest = w.X();
  w.e.RunFrames(10);
  EXPECT_EQ(w.X(), rest);
  EXPECT_GE(rest, -1900);

  // A tap buys it.
  ASSERT_TRUE(w.TapEntry(2));
  EXPECT_TRUE(w.parts.entries[2]->unlocked);
}

TEST(MapList, BuyingTheFifthTenthAndFifteenthMapAsksForTheMapsAchievement) {
  int total = 0;
  {
    MapListWorld w(1920, 1080);
    game::LeaderboardController::checkSignIn = 1;
    for (const game::ButtonChooseMap* m : w.parts.entries) total += m->price;
    game::CoinManager::coin = total;

    std::vector<std::pair<int, std::string>> asked;  // (maps bought, achievement)
    for (size_t i = 1; i < 16; ++i) {
      game::LeaderboardController::BeginAchievementRequests();
      ASSERT_TRUE(w.TapEntry(i)) << "map " << i;
      ASSERT_TRUE(w.parts.entries[i]->unlocked) << "map " << i;
      for (const std::string& a : game::LeaderboardController::achievementRequests)
        asked.emplace_back(game::DataManager::Instance->Maps(), a);
    }
    EXPECT_EQ(game::CoinManager::coin, 0);
    EXPECT_EQ(game::DataManager::Instance->Maps(), 15);
    using game::GPGSIds;
    const std::vector<std::pair<int, std::string>> expected = {
        {5, GPGSIds::Achievement(GPGSIds::achievement_unlocked_5_maps)},
        {10, GPGSIds::Achievement(GPGSIds::achievement_unlocked_10_maps)},
        {15, GPGSIds::Achievement(GPGSIds::achievement_unlocked_15_maps)}};
    EXPECT_EQ(asked, expected);
  }
  // Signed out, the fifth purchase asks for nothing.
  MapListWorld w(1920, 1080);
  Prefs::SetInt("Mapsown", 4);
  game::DataManager::Instance->ResetFreeAds();
  game::CoinManager::coin = total;
  ASSERT_TRUE(w.TapEntry(1));
  EXPECT_EQ(game::DataManager::Instance->Maps(), 5);
  EXPECT_TRUE(game::LeaderboardController::achievementRequests.empty());
}
