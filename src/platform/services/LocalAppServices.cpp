/*
 * Passes the application's requests on to the build's version, the engine and SDL. OpenURL records
 * a link before trying it, so one that fails to open is still listed.
 */
#include "platform/services/LocalAppServices.h"

#include <SDL.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace engine {

std::string LocalAppServices::Version() const { return WOBBLIX_VERSION; }

void LocalAppServices::Quit() { Engine::Current().Quit(); }

void LocalAppServices::OpenURL(const std::string& url) {
  opened_.push_back(url);
  if (openLinks_ && SDL_OpenURL(url.c_str()) != 0)
    Debug::Log(std::string("LocalAppServices: the link did not open: ") + SDL_GetError());
}

}  // namespace engine
