#pragma once
// Local notifications scheduled after a delay.
#include "platform/services/LocalNotification.h"
#include "platform/services/PlatformService.h"
#include "platform/services/ServiceResult.h"

namespace engine {

class NotificationService : public PlatformService {
 public:
  // An identifier no notification has used yet.
  virtual int NewIdentifier() = 0;
  virtual ServiceResult Schedule(const LocalNotification& notification) = 0;
};

}  // namespace engine
