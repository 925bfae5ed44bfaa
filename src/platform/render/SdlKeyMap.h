#pragma once
// SDL scancodes to the engine's key codes (by physical position, so WASD works on any layout).
#include "platform/core/Input.h"

namespace engine {

KeyCode KeyFromScancode(int scancode);

}  // namespace engine
