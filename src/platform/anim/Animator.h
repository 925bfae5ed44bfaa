#pragma once
// Plays an AnimatorController on its object: keeps the controller's parameters, the current
// state and its clip time, writes the clip's values to the object and its named children, and
// calls the clip's events by name on its object (SendMessage) or on `eventReceiver`.
//
// Each frame the AnimationSystem advances every active, enabled animator (scaled time unless the
// controller asks for unscaled time): the current clip moves on by the frame time, its values are
// written, the events it passed are called (each once), then the first transition whose
// conditions hold is taken and the new state starts at time 0. A trigger stays set until a
// transition uses it (or ResetTrigger). Switching the animator off freezes it where it is;
// Rebind brings back the default state and the pose recorded when the animator was set up.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  // Takes effect at once: parameters back to their defaults, the default state pending, and the
  // pose of everything the clips animate recorded (once the animator is awake).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // a trigger reads true while it is set
  bool HasParameter(std::string_view name) const;

  // Back to the default state at time 0, every parameter at its default, and the recorded pose
  // written back. The default state's clip starts on the next advance.
  void Rebind();

  const std::string& currentStateName() const;  // "" without a controller
  bool IsInState(std::string_view name) const { return currentStateName() == name; }
  float currentStateTime() const { return time_; }  // seconds into the current clip
  bool usesUnscaledTime() const { return controller_ && controller_->unscaledTime; }

  // Where clip events are sent; empty: this animator's own object.
  Ref<GameObject> eventReceiver;
  float speed = 1;  // multiplies every state's speed

  // Moves the animator on by `seconds` (what the AnimationSystem does every frame).
  void Advance(float seconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding {
    std::string path;
    AnimProperty property;
    Ref<GameObject> target;
    AnimValue recorded;
    bool hasRecorded = false;
    bool warned = false;  // told the log once that the path leads nowhere
  };
  struct Parameter {
    std::string name;
    AnimParamType type;
    bool value;
    bool defaultValue;
  };

  void Bind();
  void Resolve(Binding& b);
  int BindingFor(const std::string& path, AnimProperty property);
  AnimValue Read(const Binding& b, bool& ok) const;
  void Write(Binding& b, const AnimValue& v);
  void ResetParameters();
  Parameter* FindParameter(std::string_view name);
  const Parameter* FindParameter(std::string_view name) const;
  Parameter* ParameterOrLog(std::string_view name);
  void Sample(float time);
  bool FireEvents(float from, float to, bool includeFrom);  // false: the animator was changed
  bool TryTransition();
  void Enter(const AnimState* state);
  bool StillMine(uint64_t epoch) const { return epoch == epoch_ && isActiveAndEnabled(); }

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Parameter> params_;
  std::vector<Binding> bindings_;
  std::unordered_map<const AnimTrack*, int> trackBinding_;
  const AnimState* current_ = nullptr;
  float time_ = 0;
  bool pendingEnter_ = true;   // the current state has not been sampled yet
  bool clipEnded_ = false;     // the clip reached its end (non-looping) or wrapped this step
  bool bound_ = false;
  bool awake_ = false;
  bool registered_ = false;
  uint64_t epoch_ = 0;  // bumped whenever the state is changed under a running advance
};

}  // namespace engine
