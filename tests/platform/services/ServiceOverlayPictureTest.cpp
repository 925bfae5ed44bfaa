// Real pictures of the overlays over a stand-in game screen, drawn offscreen with the software
// renderer. Set WOBBLIX_SCREENSHOT_DIR to keep them (to look at); otherwise they go to a
// temporary folder and only their saving is checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "TempDir.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetPointer.h"

namespace {

using engine::GameObject;
using engine::Services;

// Something that looks like play behind the overlays: a sky, a ground strip and a HUD label.
void BuildGameScreen(engine::Scene&) {
  GameObject* hud = GameObject::Create("Game Screen");
  hud->AddComponent<engine::Canvas>()->setSortingOrder(0);
  // The four numbers are passed on to Stretch as distances from the parent's left, bottom, right
  // and top edges. A plain white sprite tinted with the colour gives a flat area.
  auto fill = [&](const char* name, engine::Color c, float l, float b, float r, float t) {
    GameObject* g = GameObject::Create(name, hud);
    g->AddComponent<engine::RectTransform>()->Stretch(l, b, r, t);
    g->AddComponent<engine::Image>(engine::Sprite::White(), c);
  };
  fill("Sky", engine::Color::Hex(0x8FD3FF), 0, 0, 0, 0);
  // The 760 keeps the strip's top edge that far below the canvas top, leaving the sky visible
  // above it.
  fill("Ground", engine::Color::Hex(0x5DBB63), 0, 0, 0, 760);
  GameObject* label = GameObject::Create("Coins", hud);
  // Anchored to the top left corner: 40 to the right, 40 down, in a box of 500 by 90.
  label->AddComponent<engine::RectTransform>()->AnchorAt({0, 1}, {40, -40}, {500, 90});
  auto* t = label->AddComponent<engine::Text>("COINS 1250", 64);
  t->outlineWidth = 4;
  t->alignment = engine::TextAlign::MiddleLeft;
}

// Starts an engine that draws without a window, with the local services installed and their waits
// cut short. The folder is declared first and so destroyed last, which keeps the database's folder
// in place until the engine is gone.
struct PictureFixture {
  TempDir dir;
  std::filesystem::path out;
  engine::Engine e;
  engine::RenderSystem* render;
  PictureFixture() {
    const char* keep = std::getenv("WOBBLIX_SCREENSHOT_DIR");
    // getenv gives null when the variable is not set, and the pictures then vanish with the
    // temporary folder.
    out = keep ? std::filesystem::path(keep) : dir.path;
    std::filesystem::create_directories(out);
    engine::RenderSettings video;
    video.backend = engine::RenderSettings::Backend::Offscreen;
    video.renderer = "software";
    render = e.AddSystem<engine::RenderSystem>(video);
    e.AddSystem<engine::UISystem>();
    // The scene is registered first because it is loaded by this name.
    e.RegisterScene("Game", BuildGameScreen);
    e.LoadSceneNow("Game");
    // Every software-drawn frame costs time: short delays and a short countdown.
    auto settings = *engine::ServiceSettings::LoadFile(engine::ServiceSettings::DefaultPath());
    // 0.05 s is three frames, so the five frames the test runs after each call are enough.
    settings.ads.initializeSeconds = settings.ads.loadSeconds = 0.05;
    settings.ads.rewardedSeconds = 2;
    settings.gameService.signInSeconds = 0.05;
    engine::LocalServiceOptions options;
    // The database stays in the temporary folder even when the pictures are kept elsewhere, so no
    // scores carry over to the next run.
    options.databasePath = dir.File("prefs.db");
    Services::InstallLocal(e, settings, std::move(options));
  }
  // The request is only noted; the frame that follows draws and writes the picture. The saved flag
  // is tested first because file_size throws when there is no file. The 1000 bytes rule out an
  // empty or cut-off picture.
  bool Save(const std::string& name) {
    render->RequestScreenshot((out / name).string());
    e.RunFrame();
    return render->lastScreenshotSaved() && std::filesystem::file_size(out / name) > 1000;
  }
};

TEST(ServiceOverlayPictures, TheAdvertisementCardAndTheLeaderboardsOverlay) {
  PictureFixture f;
  ASSERT_TRUE(f.render->ok()) << "no offscreen video";
  Services::ads().Initialize([](bool) {});
  // Loading needs a finished initialization and showing needs a finished load, so frames run
  // between the calls.
  f.e.RunFrames(5);
  Services::ads().LoadRewarded([](bool) {});
  f.e.RunFrames(5);
  std::optional<engine::RewardedResult> watched;
  Services::ads().ShowRewarded([&](engine::RewardedResult r) { watched = r; });
  f.e.RunFrames(30);  // half a second into the countdown
  EXPECT_TRUE(f.Save("advertisement-card.png"));
  // With the 30 frames before and the one inside Save this makes 121, just past the two-second
  // countdown of 120.
  f.e.RunFrames(90);
  EXPECT_TRUE(f.Save("advertisement-card-earned.png"));
  ASSERT_TRUE(engine::TapWidget(f.e, *GameObject::Find("AdvertisementCard/Card/CloseButton")));
  // The result is looked at one frame after the tap.
  f.e.RunFrame();
  EXPECT_EQ(watched, engine::RewardedResult::Finished);

  bool signedIn = false;
  Services::gameService().SignIn([&](const engine::ServiceResult& r) { signedIn = r.success; });
  // Gives up after 120 frames, two seconds, so a sign-in that gets no answer fails the test
  // instead of hanging it.
  ASSERT_TRUE(f.e.RunUntil([&] { return signedIn; }, 120));
  const auto& s = Services::settings();
  Services::gameService().ReportScore(48210, s.LeaderboardId("leaderboard_best_score"), 3);
  Services::gameService().ReportScore(1250, s.LeaderboardId("leaderboard_total_coins"), 1250);
  Services::gameService().ReportScore(4, s.LeaderboardId("leaderboard_missions"), 4);
  Services::gameService().UnlockAchievement(s.AchievementId("achievement_newbie"));
  Services::gameService().ShowLeaderboards();
  f.e.RunFrames(2);
  EXPECT_TRUE(f.Save("leaderboards-overlay.png"));
  // Closes the overlay so that it does not cover the toast in the next picture.
  ASSERT_TRUE(engine::TapWidget(f.e, *GameObject::Find("Leaderboards/Panel/CloseButton")));

  // A delay of 0 is due at once, so two frames are enough for the toast to appear.
  Services::notifications().Schedule({"Your gift is ready to be opened", "Tap to claim awesome gift",
                                      "notifications_test_sound.wav", "notifications_test_icon.png",
                                      Services::notifications().NewIdentifier(), 0});
  f.e.RunFrames(2);
  EXPECT_TRUE(f.Save("notification-toast.png"));
}

}  // namespace
