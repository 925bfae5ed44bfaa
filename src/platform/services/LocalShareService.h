#pragma once
// Sharing on the desktop: the text and the link go to the clipboard, and the share's pictures
// (the frame on screen, or pictures handed over) are saved as PNG files in the user's pictures
// folder (XDG_PICTURES_DIR, else ~/Pictures). The result says what was done and where. In a
// headless run there is no clipboard; what would have gone there is recorded.
#include <string>
#include <vector>

#include "platform/services/DeferredCalls.h"
#include "platform/services/ShareService.h"

namespace engine {

class LocalShareService final : public ShareService {
 public:
  explicit LocalShareService(bool useSystemClipboard) : useClipboard_(useSystemClipboard) {}
  void ShowShareDialog(const ShareRequest& request, ServiceCallback done) override;
  void Tick() override;
  const std::vector<ShareRequest>& shared() const { return shared_; }
  const std::string& clipboard() const { return clipboard_; }

  // Where shared pictures go: $XDG_PICTURES_DIR, else the pictures folder named in
  // $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), else ~/Pictures.
  static std::string PicturesFolder();

 private:
  struct WaitingForFrame {
    std::string path;
    std::string done;  // what was done before the frame came
    ServiceCallback callback;
  };
  std::string NewPicturePath(int index) const;

  bool useClipboard_;
  DeferredCalls calls_;
  std::vector<ShareRequest> shared_;
  std::string clipboard_;
  std::vector<WaitingForFrame> waiting_;
};

}  // namespace engine
