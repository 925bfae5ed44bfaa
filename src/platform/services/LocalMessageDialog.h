#pragma once
// The message dialog as SDL's message box in the game window; every dialog is also recorded,
// and in a headless run (no window) recording is all it does, so nothing blocks.
#include <string>
#include <vector>

#include "platform/services/MessageDialog.h"

struct SDL_Window;

namespace engine {

class LocalMessageDialog final : public MessageDialog {
 public:
  struct Shown {
    std::string title, message, button;
  };
  explicit LocalMessageDialog(SDL_Window* window) : window_(window) {}
  void Show(const std::string& title, const std::string& message,
            const std::string& button = "OK") override;
  const std::vector<Shown>& shown() const { return shown_; }

 private:
  SDL_Window* window_;
  std::vector<Shown> shown_;
};

}  // namespace engine
