#pragma once
// The pooled one-shot effects of the game scene, registered as templates: a grey-brown dust puff
// and dark-red blood drops (each hands itself back to its pool when its particles are done), a
// burst of spinning gears (its animation hands it back at its end), and the head decoration.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class EffectTemplates {
 public:
  static constexpr const char* kDust = "DustPuff";
  static constexpr const char* kBlood = "BloodPuff";
  static constexpr const char* kGears = "GearBurst";
  static constexpr const char* kHeadDecoration = "HeadDecoration";
  static constexpr int kEffectOrder = 420;

  static void Register(engine::Engine& engine);
  // The end-of-game firework's sparks (a scene object, not pooled).
  static void BuildFireworkSparks(engine::GameObject& object);
};

}  // namespace game
