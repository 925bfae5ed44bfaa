// The share button on the start menu: what it shares and how the result is reported.
#include <gtest/gtest.h>

#include "menu/HomeWorld.h"
#include "platform/services/FakeShareService.h"
#include "platform/services/LocalMessageDialog.h"

using namespace hometest;

TEST(SharingController, EachShareReportsItsOwnResultInOneDialog) {
  FreshInstall();
  HomeWorld w;
  auto* share = Services::As<FakeShareService>();
  auto* dialog = Services::As<LocalMessageDialog>();
  ASSERT_TRUE(share && dialog);
  ASSERT_TRUE(w.WaitForMenu());

  ASSERT_TRUE(w.Tap("Canvas/MenuPanel/Card/Share"));
  share->succeeds = false;
  share->failure = "the player closed the dialog";
  ASSERT_TRUE(w.Tap("Canvas/MenuPanel/Card/Share"));
  w.e.RunFrames(2);

  ASSERT_EQ(share->requests.size(), 2u);
  const ShareRequest& r = share->requests[0];
  EXPECT_EQ(r.text(), "WOBBLIX- BEST BREAK ALL PHYSIC RULES");
  EXPECT_EQ(r.link(), Services::settings().Link("storePage"));
  EXPECT_FALSE(r.link().empty());
  ASSERT_EQ(r.pictures().size(), 1u);
  const SharePicture& p = r.pictures()[0];
  EXPECT_EQ(p.width, 32);
  EXPECT_EQ(p.height, 32);
  ASSERT_EQ(p.rgba.size(), 32u * 32u * 4u);
  EXPECT_EQ((std::vector<int>{p.rgba[0], p.rgba[1], p.rgba[2], p.rgba[3]}), (std::vector<int>{255, 0, 0, 255}));

  ASSERT_EQ(dialog->shown().size(), 2u);
  EXPECT_EQ(dialog->shown()[0].title, "Result");
  EXPECT_EQ(dialog->shown()[0].message, "Sharing Completed.");
  EXPECT_EQ(dialog->shown()[1].title, "Result");
  EXPECT_EQ(dialog->shown()[1].message, "Failed to share: the player closed the dialog");
  EXPECT_TRUE(w.Logged("Sharing Completed."));
  EXPECT_TRUE(w.Logged("Failed to share: the player closed the dialog"));
}
