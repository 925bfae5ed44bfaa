#pragma once
// A scripted share dialog for tests: it succeeds, or fails with the message set, and keeps
// every request. The outcome comes on the next frame.
#include <string>
#include <vector>

#include "platform/services/DeferredCalls.h"
#include "platform/services/ShareService.h"

namespace engine {

class FakeShareService final : public ShareService {
 public:
  bool succeeds = true;
  std::string failure = "scripted share failure";
  std::vector<ShareRequest> requests;

  void ShowShareDialog(const ShareRequest& request, ServiceCallback done) override {
    requests.push_back(request);
    ServiceResult r = succeeds ? ServiceResult::Ok() : ServiceResult::Failed(failure);
    calls_.After(0, [done, r] { if (done) done(r); });
  }
  void Tick() override { calls_.Tick(); }

 private:
  DeferredCalls calls_;
};

}  // namespace engine
