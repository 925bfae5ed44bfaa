#pragma once
// The message dialog as SDL's message box over the game window, or drawn with widgets when the
// system offers no message box; every dialog is also recorded, and in a headless run recording
// is all it does, so nothing blocks.
#include <string>
#include <vector>

#include "platform/services/MessageDialog.h"
#include "platform/services/WidgetMessageView.h"

namespace engine {

class LocalMessageDialog final : public MessageDialog {
 public:
  struct Shown {
    std::string title, message, button;
  };
  explicit LocalMessageDialog(bool windowed) : windowed_(windowed) {}
  void Show(const std::string& title, const std::string& message,
            const std::string& button = "OK") override;
  const std::vector<Shown>& shown() const { return shown_; }

 private:
  bool windowed_;
  std::vector<Shown> shown_;
  WidgetMessageView fallback_;
};

}  // namespace engine
