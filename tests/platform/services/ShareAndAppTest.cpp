// Sharing, the message dialog and the app services in a headless run, where what would reach
// the desktop is recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "TempDir.h"
#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/services/LocalAppServices.h"
#include "platform/services/LocalMessageDialog.h"
#include "platform/services/LocalShareService.h"
#include "platform/services/ShareRequest.h"

namespace {

// Checks what a share request carries and what the share, dialog and app services do with the
// desktop switched off. Each service is built with false and keeps a record, such as the clipboard
// text, the dialogs shown or the addresses opened, which the tests read back. Share results are
// not given inside the call: they come from Tick after a frame has run. Saving the screen also
// needs a render system that really draws.
TEST(ShareRequest, KeepsTextLinkAndASolidPicture) {
  engine::ShareRequest r = engine::ShareRequest()
                               .SetText("WOBBLIX- BEST BREAK ALL PHYSIC RULES")
                               .SetLink("https://wobblix.example/store")
                               .AddPicture(engine::SharePicture::Solid(32, 32, {1, 0, 0, 1}));
  EXPECT_EQ(r.TextAndLink(), "WOBBLIX- BEST BREAK ALL PHYSIC RULES\nhttps://wobblix.example/store");
  ASSERT_EQ(r.pictures().size(), 1u);
  const auto& px = r.pictures()[0].rgba;
  // Four bytes a pixel: 32 * 32 * 4 = 4096.
  ASSERT_EQ(px.size(), 32u * 32u * 4u);
  // Looks at the last pixel, so the fill has to reach the end; a channel of 1 becomes 255.
  EXPECT_EQ((std::vector<uint8_t>(px.end() - 4, px.end())), (std::vector<uint8_t>{255, 0, 0, 255}));
}

TEST(LocalShareService, PutsTextAndLinkOnTheClipboardAndReportsSuccessNextFrame) {
  engine::Engine e;
  engine::LocalShareService share(false);
  int answers = 0;
  std::optional<engine::ServiceResult> last;
  // Both requests are made before any frame runs, so the second must not push out the first one's
  // callback.
  for (int i = 0; i < 2; ++i)
    share.ShowShareDialog(engine::ShareRequest().SetText("hello").SetLink("https://x.example"),
                          [&](const engine::ServiceResult& r) { ++answers, last = r; });
  EXPECT_EQ(answers, 0);
  e.RunFrame();
  share.Tick();
  EXPECT_EQ(answers, 2) << "each request reports its own result";
  EXPECT_TRUE(last->success);
  EXPECT_EQ(share.clipboard(), "hello\nhttps://x.example");
}

TEST(LocalShareService, SavesTheFrameOnScreenInThePicturesFolderAndSaysWhere) {
  TempDir dir;
  // Points the service at the test's folder, so the player's own pictures folder stays untouched.
  setenv("XDG_PICTURES_DIR", dir.File("Pictures").c_str(), 1);
  EXPECT_EQ(engine::LocalShareService::PicturesFolder(), dir.File("Pictures"));
  // The null backend draws nothing, so no picture can be saved; the share must then report failure
  // and still name the path.
  struct Case {
    engine::RenderSettings::Backend backend;
    bool saved;
  } cases[] = {{engine::RenderSettings::Backend::Offscreen, true}, {engine::RenderSettings::Backend::Null, false}};
  for (const Case& c : cases) {
    engine::Engine e;
    engine::RenderSettings video;
    video.backend = c.backend;
    e.AddSystem<engine::RenderSystem>(video);
    engine::LocalShareService share(false);
    std::vector<engine::ServiceResult> results;
    for (int i = 0; i < 2; ++i)  // two shares of the same frame
      share.ShowShareDialog(engine::ShareRequest().SetText("hello").AddScreenPicture(),
                            [&](const engine::ServiceResult& r) { results.push_back(r); });
    // The picture is taken while frames run, so the answer may need more than one.
    for (int i = 0; i < 3; ++i) {
      e.RunFrame();
      share.Tick();
    }
    ASSERT_EQ(results.size(), 2u);
    for (const engine::ServiceResult& r : results) {
      EXPECT_EQ(r.success, c.saved) << r.message;
      const size_t at = r.message.find(dir.File("Pictures") + "/wobblix-share-");
      // Stops here when the path is missing, because substr would throw on npos.
      ASSERT_NE(at, std::string::npos) << r.message;
      if (c.saved) {
        // Cuts the path out of the sentence. With the path at 10 and .png at 60 the length is 60 +
        // 4 - 10 = 54, which ends just after the extension.
        std::string path = r.message.substr(at, r.message.find(".png", at) + 4 - at);
        EXPECT_GT(std::filesystem::file_size(path), 0u) << path;
      }
    }
  }
  // The folder is about to be removed, so later tests must not inherit its path.
  unsetenv("XDG_PICTURES_DIR");
}

TEST(LocalMessageDialog, IsRecordedWithoutAWindow) {
  engine::LocalMessageDialog dialog(false);
  dialog.Show("Result", "Sharing Completed.");
  ASSERT_EQ(dialog.shown().size(), 1u);
  EXPECT_EQ(dialog.shown()[0].title, "Result");
  EXPECT_EQ(dialog.shown()[0].message, "Sharing Completed.");
  // Show was given no button text, so OK is the default.
  EXPECT_EQ(dialog.shown()[0].button, "OK");
}

TEST(LocalAppServices, VersionQuitAndLinks) {
  engine::Engine e;
  engine::LocalAppServices app(false);
  EXPECT_EQ(app.Version(), WOBBLIX_VERSION);
  EXPECT_FALSE(app.Version().empty());
  app.OpenURL("https://wobblix.example/rate");
  EXPECT_EQ(app.openedUrls(), std::vector<std::string>{"https://wobblix.example/rate"});
  // Quit only asks the engine to stop; the process goes on, and the request can be checked.
  app.Quit();
  EXPECT_TRUE(e.quitRequested());
}

}  // namespace
