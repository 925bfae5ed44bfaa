#pragma once
// The window renderers this build's video library offers ("opengl", "software"...), in its own
// order, so a renderer asked for by name can be checked before any window opens.
#include <string>
#include <vector>

namespace engine {

std::vector<std::string> RendererChoices();

}  // namespace engine
