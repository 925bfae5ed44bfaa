#pragma once
// Version from the build, Quit through the engine (the frame loop ends, the store is saved on
// the way out), links through SDL's URL opener in a windowed run; every link asked for is
// recorded, and in a headless run recording is all that happens.
#include <string>
#include <vector>

#include "platform/services/AppServices.h"

namespace engine {

class LocalAppServices final : public AppServices {
 public:
  explicit LocalAppServices(bool openLinks) : openLinks_(openLinks) {}
  std::string Version() const override;
  void Quit() override;
  void OpenURL(const std::string& url) override;
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  bool openLinks_;
  std::vector<std::string> opened_;
};

}  // namespace engine
