#pragma once
// The native message dialog: a title, a message and one button.
#include <string>

#include "platform/services/PlatformService.h"

namespace engine {

class MessageDialog : public PlatformService {
 public:
  virtual void Show(const std::string& title, const std::string& message,
                    const std::string& button = "OK") = 0;
};

}  // namespace engine
