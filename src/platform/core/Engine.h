#pragma once
// The frame loop and the owner of everything that lives in it. One engine is current at a time
// (the game's, or a test's); the static facades (Time, Input, SceneManager, Templates...) reach it.
//
// One frame, in this order: devices polled and input applied; pending Starts; fixed steps (each:
// FixedUpdate, systems' FixedStep = physics step, joint breaks, contact callbacks; then sequences
// waiting for the fixed step); Update; sequences and Invokes due; LateUpdate; systems'
// AfterLateUpdate (animators, particles, camera follow); Render; end-of-frame sequences;
// destroys; a pending scene load.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/FrameStats.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace engine {

class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<SimulatedClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  // Runs frames until Quit() or until maxFrames have run (negative: no limit).
  void Run(int64_t maxFrames = -1);
  void RunFrame();
  void RunFrames(int64_t n) { for (int64_t i = 0; i < n; ++i) RunFrame(); }
  // Runs frames until the predicate holds or maxFrames ran; returns whether it held.
  template <class Pred> bool RunUntil(Pred pred, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      RunFrame();
    }
    return pred();
  }
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Frame times and their shares are reported here while set (null: not measured).
  void SetFrameStats(FrameStats* stats) { stats_ = stats; }

  TimeState& time() { return time_; }
  InputState& input() { return input_; }
  Clock& clock() { return *clock_; }
  // Called with every frame's clock step as the frame takes it (replay recording).
  std::function<void(double)> onFrameDelta;

  template <class T, class... Args> T* AddSystem(Args&&... args);
  template <class T> T* GetSystem() const;

  // Scenes and templates.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }
  std::vector<std::string> sceneNames() const;  // sorted
  void LoadScene(const std::string& name) { pendingScene_ = name; }
  // Loads at once (the first scene, before the loop starts).
  void LoadSceneNow(const std::string& name);
  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  void RegisterTemplate(const std::string& name, TemplateBuilder builder);
  bool HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
  GameObject* InstantiateTemplate(const Template& t, const Vec3* position, const float* rotation,
                                  GameObject* parent);
  void MoveToPersistent(GameObject* object);

  // Per-class execution order: lower runs first (Awake on load, Start, Update...). Default 0.
  template <class T> void SetExecutionOrder(int order) { executionOrders_[typeid(T)] = order; }

  // Every loaded scene's objects, active scene first, in hierarchy order.
  template <class Fn> void ForEachObject(Fn&& fn) const;

  // Used by the core classes.
  void RequestDestroy(Object* obj, float delaySeconds);
  void ComponentAttached(Component* c);
  void ComponentDestroyed(Component* c);
  void ComponentEnabledChanged(Component* c, bool nowActiveAndEnabled);
  void ObjectActivationChanged(GameObject* root);
  bool building() const { return buildDepth_ > 0; }
  CoroutineId StartCoroutine(Component* owner, Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopCoroutinesOf(const Component* owner);
  void Invoke(Component* owner, std::string name, float seconds, float repeatRate);
  void CancelInvoke(const Component* owner, std::string_view name, bool all);
  bool IsInvoking(const Component* owner, std::string_view name) const;
  int64_t frameCount() const { return time_.frameCount; }
  // Visits per frame over the three hook lists (a component is on a hook's list only while
  // that hook may do something).
  size_t componentCount() const;

 private:
  struct RunningCoroutine {
    CoroutineId id;
    Coroutine::Handle handle;
    Component* owner;
    ObjectHandle ownerHandle;
  };
  struct PendingInvoke {
    Component* owner;
    ObjectHandle ownerHandle;
    std::string name;
    double due;
    float repeatRate;  // <= 0: once
    bool cancelled = false;
  };
  struct DelayedDestroy {
    Object* object;
    ObjectHandle handle;
    double due;
  };
  enum class Phase { Fixed, Update, EndOfFrame };

  void RunFixedSteps(float scaledDelta);
  template <class Hook> void CallSystems(Hook hook);
  void RunPendingStarts();
  template <class Hook> void ForEachUpdatable(uint8_t hookBit, Hook hook);
  void TickCoroutines(Phase phase);
  bool WaitSatisfied(const CoroutineWait& w, Phase phase) const;
  void TickInvokes();
  void ProcessDestroys();
  void DestroyNow(Object* obj);
  void DestroyTree(GameObject* go);
  void DetachComponentRecord(Component* c);
  void WakeBuilt(std::vector<Component*> built);
  void WakeComponent(Component* c);
  bool WaitsForBuild(Component* c);
  void UnloadActiveScene();
  void CompactUpdateLists();
  void InsertSorted(std::vector<Component*>& list, Component* c);
  void ForgetEmptyHook(const std::type_info& type, uint8_t hookBit);
  int OrderOf(const Component& c) const;

  std::unique_ptr<Clock> clock_;
  TimeState time_;
  InputState input_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::map<std::string, TemplateBuilder> templates_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::string pendingScene_;
  bool quitRequested_ = false;
  FrameStats* stats_ = nullptr;

  std::unordered_map<std::type_index, int> executionOrders_;
  // Hooks a component class was seen to leave empty (the base hook cleared its bit): new
  // components of that class start with those bits cleared and never join that hook's list.
  std::unordered_map<std::type_index, uint8_t> emptyHooks_;
  // One list per frame hook (Update, LateUpdate, FixedUpdate), each sorted by (execution
  // order, creation); holes are null. A pass visits only components that may use its hook.
  struct UpdateList {
    uint8_t hookBit;
    std::vector<Component*> items;
    bool holes = false;
  };
  std::array<UpdateList, 3> updateLists_{
      {{Component::kUpdate, {}}, {Component::kLateUpdate, {}}, {Component::kFixedUpdate, {}}}};
  UpdateList& ListFor(uint8_t hookBit) {
    return updateLists_[hookBit == Component::kUpdate ? 0 : hookBit == Component::kLateUpdate ? 1 : 2];
  }
  std::vector<Component*> addedDuringIteration_;
  bool iterating_ = false;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> built_;  // components added while building, woken when it ends
  int buildDepth_ = 0;
  uint64_t nextSequence_ = 1;

  std::vector<RunningCoroutine> coroutines_;
  CoroutineId nextCoroutineId_ = 1;
  std::vector<PendingInvoke> invokes_;
  std::vector<std::pair<Object*, ObjectHandle>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  Engine* previous_ = nullptr;
  // Unique across engines (a new engine may reuse a destroyed one's address), so a cached
  // system lookup never outlives the systems it found.
  static inline uint64_t lastSystemsGeneration_ = 0;
  uint64_t systemsGeneration_ = ++lastSystemsGeneration_;
};

template <class T, class... Args>
T* Engine::AddSystem(Args&&... args) {
  auto s = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = s.get();
  auto it = systems_.begin();
  while (it != systems_.end() && (*it)->order() <= raw->order()) ++it;
  systems_.insert(it, std::move(s));
  systemsGeneration_ = ++lastSystemsGeneration_;
  return raw;
}

// Asked every frame by widgets and queries (Screen, physics): the last answer per type is kept
// until this or another engine's systems change.
template <class T>
T* Engine::GetSystem() const {
  thread_local uint64_t cachedGeneration = 0;
  thread_local T* cached = nullptr;
  if (cachedGeneration == systemsGeneration_) return cached;
  cached = nullptr;
  for (const auto& s : systems_)
    if (auto* t = dynamic_cast<T*>(s.get())) {
      cached = t;
      break;
    }
  cachedGeneration = systemsGeneration_;
  return cached;
}

namespace detail {
template <class Fn>
void VisitTree(GameObject* g, Fn&& fn) {
  fn(g);
  for (const auto& c : g->children()) VisitTree(c.get(), fn);
}
}  // namespace detail

template <class Fn>
void Engine::ForEachObject(Fn&& fn) const {
  for (Scene* s : {activeScene_.get(), persistentScene_.get()})
    if (s)
      for (const auto& r : s->roots()) detail::VisitTree(r.get(), fn);
}

// The first component of this type on an active object, in a fixed order (active scene first,
// then the objects kept across loads, each in hierarchy order).
template <class T>
T* FindObjectOfType() {
  T* found = nullptr;
  Engine::Current().ForEachObject([&](GameObject* g) {
    if (!found && g->activeInHierarchy() && !g->destroyPending())
      if (T* t = g->GetComponent<T>()) found = t;
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  Engine::Current().ForEachObject([&](GameObject* g) {
    if (g->activeInHierarchy() && !g->destroyPending())
      for (T* t : g->GetComponents<T>()) out.push_back(t);
  });
  return out;
}

}  // namespace engine
