#pragma once
// The demonstration scene "Demo": a few sprites of every recipe, a dummy riding a car that the
// camera follows, a results panel sliding in, a dust burst and the HUD widgets. It stands in for
// the real scenes until they exist, and is what `wobblix --screenshot` shows today.
namespace engine {
class Engine;
}

namespace game {

void RegisterDemoScene(engine::Engine& engine);

}  // namespace game
