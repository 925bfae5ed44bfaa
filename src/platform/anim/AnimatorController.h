#pragma once
// The state machine an Animator runs: parameters (triggers and bools), states that each play a
// clip, and transitions taken when their conditions hold. Built in code or read from JSON; one
// controller is shared by every animator that plays it.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddState("Idle");                              // the first state is the default
//   c->AddState("Show", showClip);
//   c->AddTransition("Idle", "Show").WhenTrigger("show");
//   c->AddTransition(AnimatorController::kAnyState, "Hide").WhenTrigger("hide");
//   c->AddTransition("Show", "Shown").OnClipEnd();
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

enum class AnimParamType { Trigger, Bool };

struct AnimParameter {
  std::string name;
  AnimParamType type = AnimParamType::Trigger;
  bool defaultValue = false;
};

struct AnimCondition {
  std::string parameter;
  bool isTrigger = true;  // a trigger holds while set and is used up by the transition it fires
  bool value = true;      // for bools: the value required
};

struct AnimTransition {
  std::string from;  // a state name, or kAnyState
  std::string to;
  std::vector<AnimCondition> conditions;  // all must hold
  bool onClipEnd = false;                 // also waits for the source clip to reach its end

  AnimTransition& WhenTrigger(std::string trigger);
  AnimTransition& WhenBool(std::string name, bool value);
  AnimTransition& OnClipEnd() { onClipEnd = true; return *this; }
};

struct AnimState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: the state holds the pose it finds
  float speed = 1;
};

class AnimatorController {
 public:
  static constexpr std::string_view kAnyState = "*";

  std::string name = "controller";
  bool unscaledTime = false;  // runs on real time (menus and fades while the game is frozen)

  AnimState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip = nullptr);
  // Transitions are tried in the order they were added; the first that holds is taken. Their
  // parameters are declared on the way (triggers, or bools defaulting to false).
  AnimTransition& AddTransition(std::string_view from, std::string to);
  void AddParameter(std::string paramName, AnimParamType type, bool defaultValue = false);
  void SetDefaultState(std::string stateName) { defaultState_ = std::move(stateName); }

  const std::deque<AnimState>& states() const { return states_; }
  const std::deque<AnimTransition>& transitions() const { return transitions_; }
  // Parameters declared explicitly plus every one a transition names.
  std::vector<AnimParameter> parameters() const;
  const AnimState* FindState(std::string_view stateName) const;
  const AnimState* defaultState() const;

  // Reads a controller from JSON text; `source` names the file in diagnostics. Every field is
  // checked; on a fault it logs "<source>: <field>: <what was expected>" and returns nullptr.
  static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string_view source);
  static std::shared_ptr<AnimatorController> LoadFile(const std::string& path);

 private:
  std::deque<AnimState> states_;
  std::deque<AnimTransition> transitions_;
  std::vector<AnimParameter> declared_;
  std::string defaultState_;
};

}  // namespace engine
