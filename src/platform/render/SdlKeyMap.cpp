/*
 * Turns an SDL scancode into a KeyCode: runs of neighbouring codes by arithmetic, single keys by a
 * switch, and None for the rest.
 */
#include "platform/render/SdlKeyMap.h"

#include <SDL.h>

namespace engine {

KeyCode KeyFromScancode(int scancode) {
  auto offset = [](KeyCode first, int delta) {
    return static_cast<KeyCode>(static_cast<int>(first) + delta);
  };
  // Needs KeyCode to list its letters in SDL's unbroken order: SDL_SCANCODE_C is 2 past A, so it
  // becomes KeyCode::A + 2.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return offset(KeyCode::A, scancode - SDL_SCANCODE_A);
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
  switch (scancode) {
    // SDL puts 0 after 9, so it cannot join the run from 1.
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    // Android's back button arrives as AC_BACK.
    case SDL_SCANCODE_ESCAPE: case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
  }
}

}  // namespace engine
