// Local notifications: kept in the game's file, shown as a toast when due during play.
#include <gtest/gtest.h>

#include <memory>

#include "TempDir.h"
#include "ViewDoubles.h"
#include "platform/core/Engine.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/ServiceDatabase.h"

namespace {

using engine::LocalNotification;
using engine::LocalNotificationService;

// Runs a local notification service against a database file in a temporary folder, with a
// recording toast where the drawn one would be. The fixture runs the engine and ticks the service
// by hand once per frame, so a delay in seconds is tested by counting frames at sixty a second.
// What was shown is read from the toast, and what was kept is read through Records. Tests about
// persistence close one fixture and open another on the same path.
struct NotificationFixture {
  engine::Engine e;
  RecordingToast* toast;
  std::unique_ptr<LocalNotificationService> service;
  explicit NotificationFixture(const std::string& db) {
    // The plain pointer is taken before the move, because v is empty afterwards. The service owns
    // the toast, so the pointer is good only while the service lives.
    auto v = std::make_unique<RecordingToast>();
    toast = v.get();
    // The 2.0 is how many seconds a toast stays up; the frame counts below depend on it.
    service = std::make_unique<LocalNotificationService>(
        engine::NotificationSettings{2.0}, std::make_shared<engine::ServiceDatabase>(db),
        std::move(v));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      e.RunFrame();
      service->Tick();
    }
  }
};

LocalNotification Gift(int id, double delay) {
  return {"Your gift is ready to be opened", "Tap to claim awesome gift",
          "notifications_test_sound.wav", "notifications_test_icon.png", id, delay};
}

TEST(LocalNotificationService, ADueNotificationShowsAsAToastAndIsKept) {
  TempDir dir;
  NotificationFixture f(dir.File("prefs.db"));
  int id = f.service->NewIdentifier();
  EXPECT_TRUE(f.service->Schedule(Gift(id, 1.0)).success);
  // 50 frames are about 0.83 s, short of the one-second delay; the 20 after them bring it to about
  // 1.17 s.
  f.Frames(50);
  EXPECT_FALSE(f.toast->showing);
  f.Frames(20);
  ASSERT_TRUE(f.toast->showing);
  EXPECT_EQ(f.toast->title, "Your gift is ready to be opened");
  EXPECT_EQ(f.toast->body, "Tap to claim awesome gift");
  // 125 frames are about 2.08 s, just over the toast's two seconds.
  f.Frames(125);  // the toast stays two seconds
  EXPECT_FALSE(f.toast->showing);
  EXPECT_EQ(f.toast->shownCount, 1);

  // Showing a notification changes its state but does not remove its record.
  auto records = f.service->Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].state, "shown");
  EXPECT_EQ(records[0].notification.soundName, "notifications_test_sound.wav");
  EXPECT_EQ(records[0].notification.iconName, "notifications_test_icon.png");
  EXPECT_DOUBLE_EQ(records[0].notification.delaySeconds, 1.0);
}

TEST(LocalNotificationService, SchedulesSurviveAReopenAndIdentifiersStayUnique) {
  TempDir dir;
  const std::string db = dir.File("prefs.db");
  int first = 0;
  {
    // The inner scope destroys the first service and its database handle before the file is opened
    // again.
    NotificationFixture f(db);
    first = f.service->NewIdentifier();
    // 10800 seconds are three hours, so nothing falls due while the test runs.
    ASSERT_TRUE(f.service->Schedule(Gift(first, 10800)).success);
    // The same identifier again replaces the earlier notification.
    ASSERT_TRUE(f.service->Schedule(Gift(first, 10800)).success);
  }
  NotificationFixture reopened(db);
  // A greater number shows that numbering goes on from what the file holds instead of starting
  // over.
  EXPECT_GT(reopened.service->NewIdentifier(), first);
  auto records = reopened.service->Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].state, "pending");
}

TEST(LocalNotificationService, TheSameReminderAgainReplacesTheOneStillToCome) {
  TempDir dir;
  const std::string db = dir.File("prefs.db");
  {
    NotificationFixture f(db);
    // Each visit takes a new identifier, so the replacement has to go by what the reminder says.
    for (int visit = 0; visit < 4; ++visit)
      ASSERT_TRUE(f.service->Schedule(Gift(f.service->NewIdentifier(), 10800)).success);
    LocalNotification other = Gift(f.service->NewIdentifier(), 10800);
    // A different body alone makes it another reminder, which must not replace the gift.
    other.body = "Something else";
    ASSERT_TRUE(f.service->Schedule(other).success);
  }
  NotificationFixture reopened(db);
  int pending = 0;
  for (const auto& r : reopened.service->Records()) pending += r.state == "pending";
  // Five schedules leave two: the last of the four gifts and the one with the other body.
  EXPECT_EQ(pending, 2);
  EXPECT_EQ(reopened.service->Records().size(), 2u);
}

TEST(LocalNotificationService, CopiesOfOneReminderLeftByEarlierRunsAreDroppedAtStart) {
  TempDir dir;
  const std::string db = dir.File("prefs.db");
  { NotificationFixture f(db); }  // the table
  {
    engine::ServiceDatabase raw(db);
    // The rows are written straight into the table because Schedule would have replaced each
    // earlier copy. They differ only in their identifier, 1 to 4.
    for (int id = 1; id <= 4; ++id)
      raw.Run("INSERT INTO notifications VALUES(?1, 'Your gift is ready to be opened', 'Tap to claim awesome gift',"
              " 's', 'i', 0, 1e12, 'pending')",
              {int64_t{id}});
  }
  // Neither Schedule nor Tick is called on this fixture, so the copies have to go without them.
  NotificationFixture reopened(db);
  auto records = reopened.service->Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].notification.identifier, 4) << "the latest stays";
}

TEST(LocalNotificationService, RefusesANegativeOrEndlessDelay) {
  TempDir dir;
  NotificationFixture f(dir.File("prefs.db"));
  // One delay lies in the past; the other, 1e12 seconds, is more than thirty thousand years.
  for (double delay : {-1.0, 1e12}) {
    engine::ServiceResult r = f.service->Schedule(Gift(f.service->NewIdentifier(), delay));
    EXPECT_FALSE(r.success);
    EXPECT_FALSE(r.message.empty());
  }
  // A refused request must leave no row behind.
  EXPECT_TRUE(f.service->Records().empty());
}

}  // namespace
