#pragma once
// A scripted notification service for tests: keeps every notification scheduled and answers
// as set.
#include <string>
#include <vector>

#include "platform/services/NotificationService.h"

namespace engine {

class FakeNotificationService final : public NotificationService {
 public:
  bool succeeds = true;
  std::string failure = "scripted notification failure";
  std::vector<LocalNotification> scheduled;

  int NewIdentifier() override { return ++lastIdentifier_; }
  ServiceResult Schedule(const LocalNotification& n) override {
    scheduled.push_back(n);
    return succeeds ? ServiceResult::Ok() : ServiceResult::Failed(failure);
  }

 private:
  int lastIdentifier_ = 0;
};

}  // namespace engine
