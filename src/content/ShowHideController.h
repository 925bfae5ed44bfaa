#pragma once
// The animator controller of a panel that slides or fades in on "show" and out on "hide" from
// whatever it is doing, on unscaled time so it plays the same while the game is slowed or frozen.
#include <memory>
#include <string>

namespace engine {
class AnimationClip;
class AnimatorController;
}  // namespace engine

namespace game {

std::shared_ptr<const engine::AnimatorController> ShowHideController(
    std::string name, std::shared_ptr<engine::AnimationClip> show,
    std::shared_ptr<engine::AnimationClip> hide);

}  // namespace game
