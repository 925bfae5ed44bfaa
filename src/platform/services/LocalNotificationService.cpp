/*
 * Keeps each reminder twice: as a table row with a wall-clock due time, which outlives the run,
 * and as a pending_ entry on the engine's unscaled clock, which Tick compares. The constructor
 * settles the rows left by earlier runs and rebuilds pending_ from the rest. Schedule updates the
 * table and then the list, and Tick moves entries that fall due into toasts_, from which one at a
 * time goes to the view.
 */
#include "platform/services/LocalNotificationService.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/services/ServiceDatabase.h"

namespace engine {
namespace {
// Seconds since the system clock's epoch, with the fraction kept; unlike engine time it can be
// compared between runs.
double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

LocalNotificationService::LocalNotificationService(NotificationSettings settings,
                                                   std::shared_ptr<ServiceDatabase> database,
                                                   std::unique_ptr<ToastView> view)
    : settings_(settings), db_(std::move(database)), view_(std::move(view)) {
  db_->Execute(
      "CREATE TABLE IF NOT EXISTS notifications("
      " id INTEGER PRIMARY KEY NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL,"
      " sound TEXT NOT NULL, icon TEXT NOT NULL, scheduled_at REAL NOT NULL, due_at REAL NOT NULL,"
      " state TEXT NOT NULL CHECK(state IN ('pending', 'shown', 'missed')));");
  const double wall = WallSeconds();
  // This has to come before the pending rows are loaded, or a reminder that passed while the game
  // was closed would pop up at the first Tick.
  db_->Run("UPDATE notifications SET state = 'missed' WHERE state = 'pending' AND due_at <= ?1",
           {wall});
  // Copies of one reminder left by earlier runs: only the latest is still to come.
  db_->Execute(
      "DELETE FROM notifications WHERE state = 'pending' AND id NOT IN"
      " (SELECT MAX(id) FROM notifications WHERE state = 'pending' GROUP BY title, body);");
  for (auto& row : db_->Query(
           "SELECT id, title, body, due_at FROM notifications WHERE state = 'pending'")) {
    // The time left on the wall clock is added to the engine's present time: with wall at 1000,
    // due_at at 1090 and the engine at 2, dueAt becomes 92.
    double dueAt = Time::unscaledTime() + (ServiceDatabase::AsReal(row[3]) - wall);
    pending_.push_back({static_cast<int>(ServiceDatabase::AsInt(row[0])),
                        dueAt, ServiceDatabase::AsText(row[1]), ServiceDatabase::AsText(row[2])});
  }
  auto top = db_->Query("SELECT MAX(id) FROM notifications");
  // MAX over an empty table still returns one row, holding NULL; AsInt reads that as 0, so the
  // first new identifier is 1.
  if (!top.empty()) lastIdentifier_ = static_cast<int>(ServiceDatabase::AsInt(top[0][0]));
}

LocalNotificationService::~LocalNotificationService() {
  if (toastShowing()) view_->Hide();
}

int LocalNotificationService::NewIdentifier() { return ++lastIdentifier_; }

ServiceResult LocalNotificationService::Schedule(const LocalNotification& n) {
  if (n.title.empty() && n.body.empty())
    return ServiceResult::Failed("a notification needs a title or a body");
  // The isfinite test is needed because NaN would slip through both comparisons. The upper limit
  // is 366 days, 31,622,400 seconds, and is itself accepted.
  if (!std::isfinite(n.delaySeconds) || n.delaySeconds < 0 || n.delaySeconds > 366.0 * 86400)
    return ServiceResult::Failed("the delay must be between 0 seconds and a year");
  const double wall = WallSeconds();
  // The same reminder again replaces the one still to come instead of adding a second.
  db_->Run("DELETE FROM notifications WHERE state = 'pending' AND title = ?1 AND body = ?2 AND id <> ?3",
           {n.title, n.body, int64_t{n.identifier}});
  std::erase_if(pending_, [&](const Pending& p) { return p.title == n.title && p.body == n.body; });
  // REPLACE removes a row with the same identifier whatever its state, so reusing the identifier
  // of a shown or missed notification makes it pending again.
  bool ok = db_->Run(
      "INSERT OR REPLACE INTO notifications(id, title, body, sound, icon, scheduled_at, due_at,"
      " state) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, 'pending')",
      {int64_t{n.identifier}, n.title, n.body, n.soundName, n.iconName, wall,
       wall + n.delaySeconds});
  if (!ok) return ServiceResult::Failed("the notification could not be stored");
  // Callers may bring identifiers of their own; raising the counter keeps NewIdentifier from
  // handing out the same number later.
  lastIdentifier_ = std::max(lastIdentifier_, n.identifier);
  // The earlier erase matched by text; this one catches an entry rescheduled under its identifier
  // with new text.
  std::erase_if(pending_, [&](const Pending& p) { return p.id == n.identifier; });
  pending_.push_back({n.identifier, Time::unscaledTime() + n.delaySeconds, n.title, n.body});
  return ServiceResult::Ok();
}

void LocalNotificationService::SetState(int id, const char* state) {
  db_->Run("UPDATE notifications SET state = ?2 WHERE id = ?1", {int64_t{id}, std::string(state)});
}

void LocalNotificationService::Tick() {
  const double now = Time::unscaledTime();
  // Entries still waiting move to the front and due ones to the tail. At now = 10, dueAt values
  // 12, 10 and 9 leave 12 pending, and the sort then queues 9 before 10.
  auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                   [now](const Pending& p) { return p.dueAt > now; });
  std::vector<Pending> fallen(due, pending_.end());
  pending_.erase(due, pending_.end());
  std::sort(fallen.begin(), fallen.end(),
            [](const Pending& a, const Pending& b) { return a.dueAt < b.dueAt; });
  for (auto& p : fallen) {
    // The state changes when the reminder falls due, even if its toast still has to wait in
    // toasts_.
    SetState(p.id, "shown");
    toasts_.push_back(std::move(p));
  }
  // Clearing toastUntil_ here makes toastShowing() false, so the next queued toast can appear in
  // this same Tick.
  if (toastShowing() && now >= toastUntil_) {
    view_->Hide();
    toastUntil_ = -1;
  }
  if (!toastShowing() && !toasts_.empty()) {
    view_->Show(toasts_.front().title, toasts_.front().body);
    toasts_.pop_front();
    toastUntil_ = now + settings_.toastSeconds;
  }
}

std::vector<LocalNotificationService::Record> LocalNotificationService::Records() const {
  std::vector<Record> out;
  for (auto& row : db_->Query("SELECT id, title, body, sound, icon, due_at - scheduled_at, state"
                              " FROM notifications ORDER BY id")) {
    Record r;
    r.notification.identifier = static_cast<int>(ServiceDatabase::AsInt(row[0]));
    r.notification.title = ServiceDatabase::AsText(row[1]);
    r.notification.body = ServiceDatabase::AsText(row[2]);
    r.notification.soundName = ServiceDatabase::AsText(row[3]);
    r.notification.iconName = ServiceDatabase::AsText(row[4]);
    r.notification.delaySeconds = ServiceDatabase::AsReal(row[5]);
    r.state = ServiceDatabase::AsText(row[6]);
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace engine
