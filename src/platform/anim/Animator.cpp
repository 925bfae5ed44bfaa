/*
 * Runs a shared, read-only controller on one object: Advance moves the clip time, Sample writes
 * the tracks through bindings, FireEvents sends messages, and TryTransition picks the next state.
 * Bindings join a track to its target object and remember the pose found there, which Rebind
 * writes back. Writes and events can run outside code that disables this animator or changes its
 * state, so such changes bump epoch_, and Advance compares it through StillMine after those steps
 * and stops if it moved.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Colorable.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace engine {
namespace {
// currentStateName returns a reference, so the case without a state needs a string that outlives
// the call.
const std::string kNoState;

bool SameValue(const AnimValue& a, const AnimValue& b, int channels) {
  for (int i = 0; i < channels; ++i)
    if (a.v[i] != b.v[i]) return false;
  return true;
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

Animator::~Animator() {
  // A flag still set means OnDisable did not take the pointer out, and the system would go on
  // using a destroyed animator. CurrentOrNull allows for an engine that is already gone.
  if (!registered_) return;
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* sys = e->GetSystem<AnimationSystem>()) sys->Unregister(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Makes the StillMine check of an advance in progress fail, so it does not carry on with the old
  // state.
  ++epoch_;
  bindings_.clear();
  // The map is keyed by the addresses of the old controller's tracks, which mean nothing once that
  // controller is released.
  trackBinding_.clear();
  bound_ = false;
  ResetParameters();
  current_ = controller_ ? controller_->defaultState() : nullptr;
  time_ = 0;
  pendingEnter_ = true;
  clipEnded_ = false;
  // Paths are looked up from the game object, so before Awake the binding is left to Awake itself.
  if (awake_) Bind();
}

// ---- lifecycle ------------------------------------------------------------------------------

void Animator::Awake() {
  awake_ = true;
  if (controller_ && !bound_) Bind();
}

void Animator::OnEnable() {
  auto* sys = Engine::Current().GetSystem<AnimationSystem>();
  // registered_ stays false on this path, so OnDisable and the destructor have nothing to undo.
  if (!sys) {
    Debug::Log("Animator \"" + gameObject().name() + "\": the engine has no AnimationSystem; it will not play");
    return;
  }
  sys->Register(this);
  registered_ = true;
}

void Animator::OnDisable() {
  ++epoch_;  // an event that switched us off ends the advance it ran in
  if (!registered_) return;
  if (auto* sys = Engine::Current().GetSystem<AnimationSystem>()) sys->Unregister(this);
  registered_ = false;
}

// ---- parameters -----------------------------------------------------------------------------

void Animator::ResetParameters() {
  params_.clear();
  if (!controller_) return;
  // Each animator gets its own copy of the values, so a trigger set on one does not show on others
  // that share the controller.
  for (const auto& p : controller_->parameters())
    params_.push_back({p.name, p.type, p.defaultValue, p.defaultValue});
}

Animator::Parameter* Animator::FindParameter(std::string_view name) {
  for (auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
  for (const auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

Animator::Parameter* Animator::ParameterOrLog(std::string_view name) {
  Parameter* p = FindParameter(name);
  if (!p)
    Debug::Log("Animator \"" + gameObject().name() + "\": no parameter \"" + std::string(name) + "\"" +
               (controller_ ? " in controller \"" + controller_->name + "\"" : " (no controller)"));
  return p;
}

void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = ParameterOrLog(name)) p->value = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = ParameterOrLog(name)) p->value = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = ParameterOrLog(name)) p->value = value;
}
bool Animator::GetBool(std::string_view name) const {
  // Unlike the setters, a read of an unknown name is not logged and gives false.
  const Parameter* p = FindParameter(name);
  return p && p->value;
}
bool Animator::HasParameter(std::string_view name) const { return FindParameter(name) != nullptr; }

const std::string& Animator::currentStateName() const { return current_ ? current_->name : kNoState; }

// ---- binding and the recorded pose ---------------------------------------------------------

int Animator::BindingFor(const std::string& path, AnimProperty property) {
  // Tracks of different clips with the same path and property share one binding, so their starting
  // pose is recorded once. The result is an index because bindings_ may move its elements as it
  // grows.
  for (size_t i = 0; i < bindings_.size(); ++i)
    if (bindings_[i].path == path && bindings_[i].property == property) return static_cast<int>(i);
  bindings_.push_back(Binding{path, property, nullptr, {}, false});
  Resolve(bindings_.back());
  return static_cast<int>(bindings_.size() - 1);
}

// Records the pose when the target is first found, before this binding writes to it. A child that
// is not there yet leaves the binding open for a later try by Sample or Rebind.
void Animator::Resolve(Binding& b) {
  if (b.target) return;
  GameObject* g = b.path.empty() ? &gameObject() : gameObject().FindChild(b.path);
  if (!g) return;
  b.target = g;
  bool ok = false;
  AnimValue v = Read(b, ok);
  if (ok) {
    b.recorded = v;
    b.hasRecorded = true;
  }
}

void Animator::Bind() {
  bound_ = true;
  if (!controller_) return;
  for (const auto& s : controller_->states()) {
    if (!s.clip) continue;
    for (const auto& track : s.clip->tracks) {
      // A clip played by two states brings the same tracks round twice; the second time they are
      // already bound.
      if (trackBinding_.count(&track)) continue;
      trackBinding_[&track] = BindingFor(track.path, track.property);
    }
  }
}

AnimValue Animator::Read(const Binding& b, bool& ok) const {
  ok = true;
  GameObject* g = b.target.get();
  if (!g) return ok = false, AnimValue{};
  const Transform& t = g->transform();
  switch (b.property) {
    case AnimProperty::LocalPosition: return AnimValue(t.localPosition().xy());
    case AnimProperty::LocalScale: return AnimValue(t.localScale().xy());
    case AnimProperty::Rotation: return AnimValue(t.localRotation());
    case AnimProperty::Active: return AnimValue(g->activeSelf());
    case AnimProperty::Color:
    case AnimProperty::Alpha:
      // Without a Colorable the read fails, so Resolve records no pose and Rebind has nothing to
      // write back for this binding.
      if (auto* c = g->GetComponent<Colorable>()) {
        Color col = c->GetColor();
        return b.property == AnimProperty::Color ? AnimValue(col) : AnimValue(col.a);
      }
      break;
  }
  ok = false;
  return {};
}

void Animator::Write(Binding& b, const AnimValue& v) {
  GameObject* g = b.target.get();
  if (!g) return;
  bool ok = false;
  // Unchanged values are not written: a transform write tells physics the object was moved.
  if (SameValue(Read(b, ok), v, ChannelCount(b.property)) && ok) return;
  Transform& t = g->transform();
  switch (b.property) {
    case AnimProperty::LocalPosition: {
      Vec3 p = t.localPosition();
      t.setLocalPosition({v.v[0], v.v[1], p.z});
      break;
    }
    case AnimProperty::LocalScale: {
      Vec3 s = t.localScale();
      t.setLocalScale({v.v[0], v.v[1], s.z});
      break;
    }
    case AnimProperty::Rotation: t.setLocalRotation(v.v[0]); break;
    case AnimProperty::Active: g->SetActive(v.v[0] >= 0.5f); break;
    case AnimProperty::Color:
      if (auto* c = g->GetComponent<Colorable>()) c->SetColor(v.color());
      break;
    case AnimProperty::Alpha:
      // Red, green and blue are taken from the object as it is now, so an alpha track leaves its
      // tint alone.
      if (auto* c = g->GetComponent<Colorable>()) c->SetColor(c->GetColor().WithAlpha(v.v[0]));
      break;
  }
}

void Animator::Rebind() {
  ++epoch_;
  if (!controller_) return;
  if (!bound_) Bind();
  for (auto& b : bindings_) {
    if (!b.target) Resolve(b);  // a child made after set-up is bound now
    // Covers the bindings of every state, not just the current one, so things moved by earlier
    // states return to their recorded pose too.
    if (b.hasRecorded) Write(b, b.recorded);
  }
  ResetParameters();
  current_ = controller_->defaultState();
  time_ = 0;
  pendingEnter_ = true;
  clipEnded_ = false;
}

// ---- playing --------------------------------------------------------------------------------

void Animator::Sample(float time) {
  if (!current_ || !current_->clip) return;
  for (const auto& track : current_->clip->tracks) {
    auto it = trackBinding_.find(&track);
    if (it == trackBinding_.end()) continue;
    Binding& b = bindings_[static_cast<size_t>(it->second)];
    // After one failed retry the warned flag stops both the child search and the log line from
    // repeating on each frame; Rebind still tries again.
    if (!b.target && !b.warned) {
      Resolve(b);  // the child may have been made after the animator was set up
      if (!b.target) {
        b.warned = true;
        Debug::Log("Animator \"" + gameObject().name() + "\": clip \"" + current_->clip->name + "\" animates \"" +
                   track.path + "\", which is not under it");
      }
    }
    Write(b, track.Sample(time));
    if (!gameObject().activeInHierarchy()) return;  // the clip switched its own object off
  }
}

bool Animator::FireEvents(float from, float to, bool includeFrom) {
  if (!current_ || !current_->clip) return true;
  const AnimationClip& clip = *current_->clip;
  const uint64_t epoch = epoch_;
  for (const auto& e : clip.events) {
    // The range leaves out its start, so steps 0.1 to 0.2 and 0.2 to 0.3 call an event at 0.2
    // once, in the first step. includeFrom is for entering a state and for wrapping, where an
    // event at 0 would otherwise be missed.
    bool passed = (includeFrom ? e.time >= from : e.time > from) && e.time <= to;
    if (!passed) continue;
    GameObject* receiver = eventReceiver ? eventReceiver.get() : &gameObject();
    const std::string operation = e.operation;  // the operation may swap our controller
    if (!receiver->SendMessage(operation))
      Debug::Log("Animator \"" + gameObject().name() + "\": clip \"" + clip.name + "\" event \"" + operation +
                 "\" found no operation of that name on \"" + receiver->name() + "\"");
    // The operation may have changed the state, and with it the clip being walked here, so the
    // loop must not go on.
    if (!StillMine(epoch)) return false;
  }
  return true;
}

void Animator::Enter(const AnimState* state) {
  ++epoch_;
  current_ = state;
  time_ = 0;
  clipEnded_ = false;
  pendingEnter_ = true;
}

bool Animator::TryTransition() {
  for (const auto& tr : controller_->transitions()) {
    if (tr.from != AnimatorController::kAnyState && tr.from != current_->name) continue;
    // With no condition to wait for, it would hold again on later checks and keep restarting the
    // state it leads to.
    if (tr.from == AnimatorController::kAnyState && tr.to == current_->name && tr.conditions.empty()) continue;
    if (tr.onClipEnd && !clipEnded_) continue;
    bool holds = true;
    for (const auto& c : tr.conditions) {
      const Parameter* p = FindParameter(c.parameter);
      if (!p || p->value != c.value) {
        holds = false;
        break;
      }
    }
    if (!holds) continue;
    // Triggers are used up only after all conditions have held, so a trigger whose transition also
    // waits for a bool stays set. The lookup cannot fail, since the loop above found each
    // parameter.
    for (const auto& c : tr.conditions)
      if (c.isTrigger) FindParameter(c.parameter)->value = false;
    const AnimState* to = controller_->FindState(tr.to);
    if (!to) {
      Debug::Log("Animator \"" + gameObject().name() + "\": transition to missing state \"" + tr.to + "\"");
      continue;
    }
    Enter(to);
    return true;
  }
  return false;
}

void Animator::Advance(float seconds) {
  if (!controller_ || !current_) return;
  if (!bound_) Bind();
  // Events may replace the controller; keep this one alive until the advance is over.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  const uint64_t epoch = epoch_;
  const AnimationClip* clip = current_->clip.get();
  float length = clip ? clip->length() : 0.0f;

  if (pendingEnter_) {
    pendingEnter_ = false;
    Sample(0);
    if (!StillMine(epoch) || !FireEvents(0, 0, true)) return;
    // A state without a clip, or with a non-looping clip of length 0, has ended on entry, so an
    // onClipEnd transition can leave it in this same advance.
    clipEnded_ = !clip || (!clip->loop && length <= 0);
  } else {
    // A negative speed gives a step of 0: the clip stands still and does not run backwards.
    float step = std::max(0.0f, seconds * speed * current_->speed);
    float from = time_;
    float to = from + step;
    if (clip && clip->loop && length > 0) {
      clipEnded_ = to >= length;
      if (clipEnded_) {
        // Length 1, time 0.8 and step 0.5 give 1.3. The end pose is written and events after 0.8
        // up to 1 are called, then time wraps to 0.3 and events from 0 to 0.3 follow.
        Sample(length);
        if (!StillMine(epoch) || !FireEvents(from, length, false)) return;
        to = std::fmod(to, length);
        from = 0;
        time_ = to;
        Sample(to);
        if (!StillMine(epoch) || !FireEvents(0, to, true)) return;
      } else {
        time_ = to;
        Sample(to);
        if (!StillMine(epoch) || !FireEvents(from, to, false)) return;
      }
    } else {
      // Time stops at the length, so later steps have from equal to time_ and the events at the
      // end are not called again.
      time_ = std::min(to, length);
      Sample(time_);
      if (!StillMine(epoch) || !FireEvents(from, time_, false)) return;
      clipEnded_ = time_ >= length;
    }
  }
  if (TryTransition()) {
    // The new state shows its first pose this frame.
    pendingEnter_ = false;
    // Enter has bumped epoch_, so the value saved at the top no longer matches and the new state
    // needs its own.
    const uint64_t entered = epoch_;
    Sample(0);
    if (!StillMine(entered)) return;
    const AnimationClip* next = current_->clip.get();
    if (!FireEvents(0, 0, true)) return;
    clipEnded_ = !next || (!next->loop && next->length() <= 0);
  }
}

}  // namespace engine
