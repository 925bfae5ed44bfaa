#pragma once
// Notifications on the desktop: each one is recorded in the game's SQLite file (table
// notifications) with its wall-clock due time, and shown as an in-game toast if it falls due
// while the game runs. One that fell due while the game was closed is marked missed at start.
// A notification with the title and body of one still to come replaces it: at most one of each
// reminder is pending.
// In-run timing follows the engine's unscaled clock, so tests on the simulated clock see it.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/NotificationService.h"
#include "platform/services/NotificationSettings.h"
#include "platform/services/ToastView.h"

namespace engine {

class ServiceDatabase;

class LocalNotificationService final : public NotificationService {
 public:
  struct Record {
    LocalNotification notification;
    std::string state;  // "pending", "shown" or "missed"
  };
  LocalNotificationService(NotificationSettings settings,
                           std::shared_ptr<ServiceDatabase> database,
                           std::unique_ptr<ToastView> view);
  ~LocalNotificationService() override;

  int NewIdentifier() override;
  ServiceResult Schedule(const LocalNotification& notification) override;
  void Tick() override;

  std::vector<Record> Records() const;  // every notification kept, by identifier
  bool toastShowing() const { return toastUntil_ >= 0; }

 private:
  struct Pending {
    int id;
    double dueAt;  // engine unscaled time
    std::string title, body;
  };
  void SetState(int id, const char* state);

  NotificationSettings settings_;
  std::shared_ptr<ServiceDatabase> db_;
  std::unique_ptr<ToastView> view_;
  std::vector<Pending> pending_;
  std::deque<Pending> toasts_;  // due, waiting for the one on screen to go
  double toastUntil_ = -1;
  int lastIdentifier_ = 0;
};

}  // namespace engine
