#pragma once
// The system share dialog. done runs later on the frame loop with the outcome.
#include "platform/services/PlatformService.h"
#include "platform/services/ServiceResult.h"
#include "platform/services/ShareRequest.h"

namespace engine {

class ShareService : public PlatformService {
 public:
  virtual void ShowShareDialog(const ShareRequest& request, ServiceCallback done) = 0;
};

}  // namespace engine
