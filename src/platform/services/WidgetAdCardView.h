#pragma once
// The advertisement card drawn with widgets over the game.
#include "platform/services/AdCardView.h"

namespace engine {

class WidgetAdCardView final : public AdCardView {
 public:
  void Open(AdKind, const std::string&, Handlers handlers) override { handlers_ = std::move(handlers); }
  void SetCountdown(int) override {}
  void Close() override { handlers_ = {}; }

 private:
  Handlers handlers_;
};

}  // namespace engine
