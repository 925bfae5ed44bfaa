#pragma once
// The application itself: its version (from the build), quitting, and opening a link outside.
#include <string>

#include "platform/services/PlatformService.h"

namespace engine {

class AppServices : public PlatformService {
 public:
  virtual std::string Version() const = 0;
  virtual void Quit() = 0;
  virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace engine
