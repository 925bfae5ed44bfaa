/*
 * Builds and looks up the data of a state machine; the Animator does the running. States and
 * transitions sit in deques, so references handed out while building stay valid as more are added,
 * and an Animator can hold pointers to states while the controller lives.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimTransition& AnimTransition::WhenTrigger(std::string trigger) {
  conditions.push_back(AnimCondition{std::move(trigger), true, true});
  return *this;
}

AnimTransition& AnimTransition::WhenBool(std::string boolName, bool required) {
  conditions.push_back(AnimCondition{std::move(boolName), false, required});
  return *this;
}

AnimState& AnimatorController::AddState(std::string stateName,
                                        std::shared_ptr<const AnimationClip> clip) {
  states_.push_back(AnimState{std::move(stateName), std::move(clip), 1.0f});
  return states_.back();
}

AnimTransition& AnimatorController::AddTransition(std::string_view from, std::string to) {
  transitions_.push_back(AnimTransition{std::string(from), std::move(to), {}, false});
  return transitions_.back();
}

void AnimatorController::AddParameter(std::string paramName, AnimParamType type, bool defaultValue) {
  for (auto& p : declared_)
    if (p.name == paramName) {
      // Declaring a name again replaces its type and default, so a name has one entry.
      p = {std::move(paramName), type, defaultValue};
      return;
    }
  declared_.push_back({std::move(paramName), type, defaultValue});
}

std::vector<AnimParameter> AnimatorController::parameters() const {
  // Explicit declarations go in first and win over what transitions imply. A name found only in
  // transitions takes its type from the first condition that uses it and starts false.
  std::vector<AnimParameter> out = declared_;
  for (const auto& t : transitions_)
    for (const auto& c : t.conditions)
      if (std::none_of(out.begin(), out.end(), [&](const AnimParameter& p) { return p.name == c.parameter; }))
        out.push_back({c.parameter, c.isTrigger ? AnimParamType::Trigger : AnimParamType::Bool, false});
  return out;
}

const AnimState* AnimatorController::FindState(std::string_view stateName) const {
  for (const auto& s : states_)
    if (s.name == stateName) return &s;
  return nullptr;
}

const AnimState* AnimatorController::defaultState() const {
  // A default name that matches no state gives nullptr, not the first state, and an Animator
  // without a state does not advance.
  if (!defaultState_.empty()) return FindState(defaultState_);
  return states_.empty() ? nullptr : &states_.front();
}

}  // namespace engine
