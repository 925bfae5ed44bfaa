#pragma once
// Sharing on the desktop: the text and the link go to the clipboard and the share counts as
// done. In a headless run there is no clipboard; what would have gone there is recorded.
#include <string>
#include <vector>

#include "platform/services/DeferredCalls.h"
#include "platform/services/ShareService.h"

namespace engine {

class LocalShareService final : public ShareService {
 public:
  explicit LocalShareService(bool useSystemClipboard) : useClipboard_(useSystemClipboard) {}
  void ShowShareDialog(const ShareRequest& request, ServiceCallback done) override;
  void Tick() override { calls_.Tick(); }
  const std::vector<ShareRequest>& shared() const { return shared_; }
  const std::string& clipboard() const { return clipboard_; }

 private:
  bool useClipboard_;
  DeferredCalls calls_;
  std::vector<ShareRequest> shared_;
  std::string clipboard_;
};

}  // namespace engine
