/*
 * Asks SDL about each render driver in index order, leaving out those it cannot describe or name.
 */
#include "platform/render/RendererChoices.h"

#include <SDL.h>

namespace engine {

std::vector<std::string> RendererChoices() {
  std::vector<std::string> names;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name) names.emplace_back(info.name);
  }
  return names;
}

}  // namespace engine
