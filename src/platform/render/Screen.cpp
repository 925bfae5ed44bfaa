/*
 * Asks the RenderSystem that Find returns on each call, and uses the fixed default size while
 * there is none.
 */
#include "platform/render/Screen.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace engine {

int Screen::width() {
  RenderSystem* r = RenderSystem::Find();
  return r ? r->screenWidth() : kDefaultWidth;
}

int Screen::height() {
  RenderSystem* r = RenderSystem::Find();
  return r ? r->screenHeight() : kDefaultHeight;
}

}  // namespace engine
