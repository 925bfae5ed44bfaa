/*
 * Show keeps a copy of the request first, returns there when not windowed, and otherwise waits in
 * SDL's modal box, passing the same strings to the widget view only if SDL reports an error.
 */
#include "platform/services/LocalMessageDialog.h"

#include <SDL.h>

#include "platform/core/Debug.h"

namespace engine {

void LocalMessageDialog::Show(const std::string& title, const std::string& message,
                              const std::string& button) {
  shown_.push_back({title, message, button});
  if (!windowed_) return;
  SDL_MessageBoxButtonData buttons[1] = {};
  // Return and Escape both map to the one button, so either key closes the box.
  buttons[0].flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  buttons[0].buttonid = 0;
  buttons[0].text = button.c_str();
  SDL_MessageBoxData data = {};
  data.flags = SDL_MESSAGEBOX_INFORMATION;
  data.window = SDL_GetKeyboardFocus();  // the game window when it has the focus
  data.title = title.c_str();
  data.message = message.c_str();
  data.numbuttons = 1;
  data.buttons = buttons;
  int pressed = 0;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) {
    Debug::Log(std::string("LocalMessageDialog: no system message box (") + SDL_GetError() + "); drawn in the game");
    fallback_.Show(title, message, button);
  }
}

}  // namespace engine
