// Pictures of the gift button (claimable, then counting down) and of the reward pop-up (the
// shaking box, then the revealed amount with its burst), drawn offscreen by the software
// renderer. Set WOBBLIX_SCREENSHOT_DIR to keep them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RewardsScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace rewardstest;
namespace fs = std::filesystem;

namespace {

// Prepares the output folder and the software renderer for the picture test, and undoes both
// afterwards. The test walks one gift from counting down to claimable to the opened pop-up, saving
// a picture at each stage. The render settings are static and read when a RewardsScene is
// constructed, so a Pictures object has to exist before the first scene.
struct Pictures {
  fs::path out;
  Pictures() {
    const char* keep = std::getenv("WOBBLIX_SCREENSHOT_DIR");
    // The process id in the folder name keeps simultaneous runs from writing over each other.
    out = keep ? fs::path(keep) : fs::temp_directory_path() / ("wobblix-rewards-" + std::to_string(::getpid()));
    fs::create_directories(out);
    RewardsScene::renderSettings = RenderSettings{.backend = RenderSettings::Backend::Offscreen, .renderer = "software"};
  }
  ~Pictures() {
    // Other tests in the same program read these static settings too, so the defaults are put
    // back.
    RewardsScene::renderSettings = RenderSettings{};
    if (!std::getenv("WOBBLIX_SCREENSHOT_DIR")) {
      std::error_code ec;
      fs::remove_all(out, ec);
    }
  }
  // A menu-like backdrop under the rewards' widgets.
  static void Backdrop() {
    GameObject* back = GameObject::Create("Backdrop");
    // The negative sorting order puts the backdrop behind the rewards' canvas.
    back->AddComponent<Canvas>()->setSortingOrder(-10);
    GameObject* sky = GameObject::Create("Sky", back);
    sky->AddComponent<RectTransform>()->Stretch();
    sky->AddComponent<Image>(Sprite::White(), Color::Hex(0x8FD3FF));
    GameObject* ground = GameObject::Create("Ground", back);
    ground->AddComponent<RectTransform>()->Stretch(0, 0, 0, 820);
    ground->AddComponent<Image>(Sprite::White(), Color::Hex(0x5DBB63));
  }
  bool Save(RewardsScene& s, const char* name) {
    RenderSystem* render = RenderSystem::Find();
    render->RequestScreenshot((out / name).string());
    // The request is fulfilled while a frame is drawn, so one frame must run before the result is
    // read.
    s.e.RunFrame();
    return render->lastScreenshotSaved() && fs::file_size(out / name) > 1000;
  }
};

TEST(RewardsPictures, TheGiftButtonAndTheRewardPopup) {
  Pictures p;
  FreshRun();
  Prefs::SetString("_timer", "10:00:00");
  Prefs::SetInt("_date", 20190307);
  {
    RewardsScene s("2019-03-07/12:30:00");  // counting down, five eighths left
    ASSERT_TRUE(RenderSystem::Find()->ok()) << "no offscreen video";
    Pictures::Backdrop();
    s.e.RunFrames(2);
    EXPECT_EQ(s.giftLabel(), "WAIT");
    EXPECT_TRUE(p.Save(s, "gift-button-wait.png"));
  }
  // The first scene has been destroyed by its block. Emptying the store removes the claim, so the
  // same server time now gives CLAIM instead of WAIT.
  FreshRun();
  RewardsScene s("2019-03-07/12:30:00");
  Pictures::Backdrop();
  s.e.RunFrames(30);
  EXPECT_EQ(s.giftLabel(), "CLAIM");
  EXPECT_TRUE(p.Save(s, "gift-button-claim.png"));
  ASSERT_TRUE(s.Tap(s.parts.giftButton));
  s.e.RunFrames(40);
  EXPECT_TRUE(p.Save(s, "reward-popup-shake.png"));
  ASSERT_TRUE(s.e.RunUntil([&] { return s.popup().congratsText->activeSelf(); }, 60 * 6));
  s.e.RunFrames(30);
  EXPECT_TRUE(p.Save(s, "reward-popup-burst.png"));
}

}  // namespace
