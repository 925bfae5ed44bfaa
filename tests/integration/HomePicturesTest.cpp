// Real pictures of the start menu, drawn offscreen with the software renderer: the intro crash
// before the menu comes down, the menu over the frozen crash, and the map list at its start and
// scrolled to its end. Set
// WOBBLIX_SCREENSHOT_DIR to keep them (to look at); otherwise only their saving is checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "menu/HomeWorld.h"
#include "platform/core/Input.h"

using namespace hometest;

namespace {
std::filesystem::path PictureFolder() {
  const char* keep = std::getenv("WOBBLIX_SCREENSHOT_DIR");
  std::filesystem::path out = keep ? std::filesystem::path(keep)
                                   : std::filesystem::temp_directory_path() / "wobblix-home-pictures";
  std::filesystem::create_directories(out);
  return out;
}

bool Save(HomeWorld& w, const std::filesystem::path& file) {
  w.render->RequestScreenshot(file.string());
  w.e.RunFrame();
  return w.render->lastScreenshotSaved() && std::filesystem::file_size(file) > 1000;
}
}  // namespace

TEST(HomePictures, TheIntroTheMenuAndTheMapList) {
  FreshInstall();
  Prefs::SetInt("FIRSTTIME", 1);
  Prefs::SetInt("COIN", 450);
  RenderSettings video;
  video.backend = RenderSettings::Backend::Offscreen;
  video.renderer = "software";
  HomeWorld w(video);
  ASSERT_TRUE(w.render->ok()) << "no offscreen video";
  const std::filesystem::path out = PictureFolder();

  w.RunSeconds(0.9f);
  EXPECT_TRUE(Save(w, out / "home-intro.png"));
  ASSERT_TRUE(w.WaitForMenu());
  w.RunSeconds(0.5f);
  EXPECT_TRUE(Save(w, out / "home-menu.png"));
  ASSERT_TRUE(w.OpenMaps());
  ASSERT_TRUE(w.Tap(w.Entry(1, "Lock")));
  w.e.RunFrame();
  EXPECT_TRUE(Save(w, out / "home-maps.png"));
  // Wheeled on to the end of the list.
  Input::state().QueuePointerMove(WidgetScreenCenter(w.Find("Canvas/PanelMap/Card/View")));
  for (int i = 0; i < 40; ++i) {
    Input::state().QueueWheel({0, -1});
    w.e.RunFrame();
  }
  EXPECT_TRUE(Save(w, out / "home-maps-end.png"));
}
