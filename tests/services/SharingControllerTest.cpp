// The share button on the start menu: what it shares and how the result is reported.
#include <gtest/gtest.h>

#include "menu/HomeWorld.h"
#include "platform/services/FakeShareService.h"
#include "platform/services/LocalMessageDialog.h"

using namespace hometest;

// Taps the start menu's Share button twice, once with the fake service succeeding and once
// failing, then checks the recorded requests and the dialogs.
TEST(SharingController, EachShareReportsItsOwnResultInOneDialog) {
  FreshInstall();
  HomeWorld w;
  auto* share = Services::As<FakeShareService>();
  auto* dialog = Services::As<LocalMessageDialog>();
  ASSERT_TRUE(share && dialog);
  ASSERT_TRUE(w.WaitForMenu());

  ASSERT_TRUE(w.Tap("Canvas/MenuPanel/Card/Share"));
  // Changed only after the first tap, so the first share must still report success and the second
  // its own failure.
  share->succeeds = false;
  share->failure = "the player closed the dialog";
  ASSERT_TRUE(w.Tap("Canvas/MenuPanel/Card/Share"));
  w.e.RunFrames(2);

  ASSERT_EQ(share->requests.size(), 2u);
  const ShareRequest& r = share->requests[0];
  EXPECT_EQ(r.text(), "WOBBLIX- BEST BREAK ALL PHYSIC RULES");
  // Compared with the settings and with a fixed constant, so a wrong link in the settings is
  // noticed too.
  EXPECT_EQ(r.link(), Services::settings().Link("storePage"));
  EXPECT_EQ(r.link(), kStorePage);
  EXPECT_TRUE(r.screenPicture()) << "the frame on screen is the share's picture";
  EXPECT_TRUE(r.pictures().empty());

  // Exactly two: a result reported twice for one share would show up as a third dialog.
  ASSERT_EQ(dialog->shown().size(), 2u);
  EXPECT_EQ(dialog->shown()[0].title, "Result");
  EXPECT_EQ(dialog->shown()[0].message, "Sharing Completed.");
  EXPECT_EQ(dialog->shown()[1].title, "Result");
  EXPECT_EQ(dialog->shown()[1].message, "Failed to share: the player closed the dialog");
  EXPECT_TRUE(w.Logged("Sharing Completed."));
  EXPECT_TRUE(w.Logged("Failed to share: the player closed the dialog"));
}
