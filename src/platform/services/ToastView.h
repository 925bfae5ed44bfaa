#pragma once
// What the local notification service draws: a toast over the game with a title and a body.
#include <string>

namespace engine {

class ToastView {
 public:
  virtual ~ToastView() = default;
  virtual void Show(const std::string& title, const std::string& body) = 0;
  virtual void Hide() = 0;
};

}  // namespace engine
