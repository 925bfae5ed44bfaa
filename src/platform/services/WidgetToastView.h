#pragma once
// The notification toast drawn with widgets over the game.
#include "platform/services/ToastView.h"

namespace engine {

class WidgetToastView final : public ToastView {
 public:
  void Show(const std::string&, const std::string&) override {}
  void Hide() override {}
};

}  // namespace engine
