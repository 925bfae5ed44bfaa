/*
 * Drives the game frame by frame: RunFrame moves the clock on, starts new components, runs physics
 * steps and Update, resumes coroutines and delayed calls, draws, and then destroys objects and
 * changes scene. Hooks may create, disable or destroy components along the way, so update lists
 * get holes instead of erasures while they are walked, and new entries wait until the walk ends.
 * Components made by a scene or template builder collect in built_ and are woken together when the
 * outermost build ends. Coroutines and delayed calls keep their owner's handle, so they lapse with
 * it.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Debug.h"

namespace engine {
namespace {
// The running engine. Each constructor remembers the one before in previous_ and the destructor
// puts it back, so nested engines must go in reverse order of creation.
Engine* g_current = nullptr;

// Execution order first, creation order as the tie-break.
bool RunsBefore(int orderA, int orderB, uint64_t seqA, uint64_t seqB) {
  // Order -5 with sequence 9 runs before order 0 with sequence 3, which runs before order 0 with
  // sequence 4.
  return orderA != orderB ? orderA < orderB : seqA < seqB;
}
}  // namespace

namespace detail {
void BeginWait(CoroutineWait& wait, CoroutineWait::Kind kind, double seconds) {
  const TimeState& t = Engine::Current().time();
  wait.kind = kind;
  wait.frame = t.frameCount;
  wait.fixedStep = t.fixedStepCount;
  // The end is fixed once, here: at time 3.0 a wait of 0.5 s ends at 3.5. Slow motion delays it by
  // slowing t.time, not by changing this value.
  if (kind == CoroutineWait::Kind::ScaledTime) wait.until = t.time + seconds;
  if (kind == CoroutineWait::Kind::RealTime) wait.until = t.unscaledTime + seconds;
}
}  // namespace detail

Engine::Engine(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
  previous_ = g_current;
  g_current = this;
  activeScene_ = std::make_unique<Scene>("");
  persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
  // Coroutine frames go first, while the objects and systems their locals may refer to still
  // exist.
  for (auto& r : coroutines_)
    if (r.handle) r.handle.destroy();
  coroutines_.clear();
  UnloadActiveScene();
  // Objects kept across loads go last; a scene stands ready for whatever their OnDestroy makes.
  activeScene_ = std::make_unique<Scene>("");
  for (size_t i = 0; i < persistentScene_->roots_.size(); ++i)
    DestroyTree(persistentScene_->roots_[i].get());
  persistentScene_.reset();
  UnloadActiveScene();
  systemsGeneration_ = ++lastSystemsGeneration_;
  systems_.clear();
  systemsGeneration_ = ++lastSystemsGeneration_;
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) {
    std::fprintf(stderr, "fatal: no engine is running\n");
    std::abort();
  }
  return *g_current;
}
Engine* Engine::CurrentOrNull() { return g_current; }

// ---- the frame loop ------------------------------------------------------------------------

void Engine::Run(int64_t maxFrames) {
  // A negative maxFrames means no limit. The quit request is tested between frames, so the frame
  // in which it is made still runs to its end.
  for (int64_t n = 0; !quitRequested_ && (maxFrames < 0 || n < maxFrames); ++n) RunFrame();
}

template <class Hook>
void Engine::CallSystems(Hook hook) {
  // Without stats no clock is read. A hook must not add or remove systems, since both loops hold
  // iterators into systems_.
  if (!stats_) {
    for (auto& s : systems_) hook(*s);
    return;
  }
  for (auto& s : systems_) {
    const auto start = std::chrono::steady_clock::now();
    hook(*s);
    stats_->AddSystemTime(s.get(), std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

void Engine::RunFrame() {
  if (stats_) stats_->FrameBegin();
  double raw = std::max(0.0, clock_->NextFrameDelta());
  if (onFrameDelta) onFrameDelta(raw);
  time_.unscaledDeltaTime = static_cast<float>(raw);
  time_.unscaledTime += raw;
  ++time_.frameCount;

  CallSystems([](EngineSystem& s) { s.BeginFrame(); });
  input_.ApplyQueued();
  RunPendingStarts();

  // The cap applies to game time; unscaledTime has already taken the full delta. With a cap of 0.1
  // s and a timeScale of 0.5, a hitch of 0.5 s moves game time on by 0.05 s.
  float scaled = std::min(static_cast<float>(raw), time_.maximumDeltaTime) * time_.timeScale;
  time_.deltaTime = scaled;
  time_.time += scaled;
  RunFixedSteps(scaled);
  // Once more, for components enabled during the physics steps: ForEachUpdatable skips what has
  // not started, so without this they would miss this frame's Update.
  RunPendingStarts();

  ForEachUpdatable(Component::kUpdate, [](Component* c) { c->Update(); });
  // Coroutines and delayed calls run before LateUpdate, so it sees what they moved in the same
  // frame.
  TickCoroutines(Phase::Update);
  TickInvokes();
  ForEachUpdatable(Component::kLateUpdate, [](Component* c) { c->LateUpdate(); });
  CallSystems([this](EngineSystem& s) { s.AfterLateUpdate(time_.deltaTime); });
  CallSystems([](EngineSystem& s) { s.Render(); });
  TickCoroutines(Phase::EndOfFrame);
  CallSystems([](EngineSystem& s) { s.EndFrame(); });
  ProcessDestroys();
  if (!pendingScene_.empty()) {
    // Taken out before loading, so that a scene requested by the new scene's own hooks stays
    // pending for the next frame instead of being cleared.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    LoadSceneNow(name);
  }
  if (stats_) stats_->FrameEnd();
}

void Engine::RunFixedSteps(float scaledDelta) {
  // Whole steps are paid from the accumulator and the rest is carried over: with steps of 0.02 s,
  // 0.05 s gives two steps and leaves 0.01 s for the next frame.
  time_.fixedAccumulator += scaledDelta;
  int steps = 0;
  // A hair of tolerance so that 0.1 s of frames at 0.02 s steps gives exactly five steps.
  while (time_.fixedAccumulator + 1e-7 >= time_.fixedDeltaTime) {
    float dt = time_.fixedDeltaTime;
    time_.inFixedStep = true;
    time_.fixedTime += dt;
    ++time_.fixedStepCount;
    ForEachUpdatable(Component::kFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    CallSystems([dt](EngineSystem& s) { s.FixedStep(dt); });
    TickCoroutines(Phase::Fixed);
    time_.inFixedStep = false;
    // The tolerance can leave this a hair below zero, which the next frame makes up.
    time_.fixedAccumulator -= dt;
    if (++steps >= time_.maxStepsPerFrame) {
      time_.fixedAccumulator = 0;  // drop the backlog rather than spiral
      break;
    }
  }
}

template <class Hook>
void Engine::ForEachUpdatable(uint8_t hookBit, Hook hook) {
  // If a hook starts another pass, the inner one leaves the tidying below to the outermost.
  bool outer = !iterating_;
  iterating_ = true;
  UpdateList& list = ListFor(hookBit);
  // The list cannot grow during the pass, since components attached meanwhile go to
  // addedDuringIteration_ and are merged in afterwards.
  const size_t n = list.items.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.items[i];
    if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy()) {
      hook(c);
      // The entry is compared first because the hook may have destroyed c; ComponentDestroyed has
      // then nulled the entry, and c must not be read. A hook bit that is now clear means the base
      // version ran, so an override that calls the base hook would drop its class too.
      if (list.items[i] != c || (c->hooks_ & hookBit)) continue;
      // Its class leaves this hook empty: it and every other component of its class leave
      // this hook's list instead of being skipped on every pass.
      list.items[i] = nullptr;
      list.holes = true;
      ForgetEmptyHook(typeid(*c), hookBit);
    }
  }
  if (!outer) return;
  iterating_ = false;
  CompactUpdateLists();  // first, so the binary search below sees no holes
  for (Component* c : addedDuringIteration_) {
    for (UpdateList& l : updateLists_) {
      // ForgetEmptyHook may have cleared bits since the component was attached, so they are tested
      // now.
      if (!(c->hooks_ & l.hookBit)) continue;
      auto it = std::upper_bound(l.items.begin(), l.items.end(), c, [](Component* a, Component* b) {
        return RunsBefore(a->executionOrder_, b->executionOrder_, a->sequence_, b->sequence_);
      });
      l.items.insert(it, c);
    }
  }
  addedDuringIteration_.clear();
}

void Engine::ForgetEmptyHook(const std::type_info& type, uint8_t hookBit) {
  // Kept per exact class, so that ComponentAttached can leave later instances off the list from
  // the start. The walk below happens once for a class and hook; after that the test returns
  // early.
  uint8_t& known = emptyHooks_[type];
  if (known & hookBit) return;
  known |= hookBit;
  UpdateList& list = ListFor(hookBit);
  for (Component*& other : list.items) {
    if (!other || typeid(*other) != type) continue;
    other->hooks_ &= ~hookBit;
    other = nullptr;
    list.holes = true;
  }
  for (Component* other : addedDuringIteration_)
    if (typeid(*other) == type) other->hooks_ &= ~hookBit;
}

size_t Engine::componentCount() const {
  size_t n = 0;
  for (const UpdateList& l : updateLists_) n += l.items.size();
  return n;
}

void Engine::CompactUpdateLists() {
  // Erasing would shift entries under a running pass, so the holes stay until it ends.
  if (iterating_) return;
  for (UpdateList& l : updateLists_) {
    if (!l.holes) continue;
    std::erase(l.items, nullptr);
    l.holes = false;
  }
}

void Engine::RunPendingStarts() {
  // A Start may enable further components; they land in pendingStart_ and are started by the next
  // round of this loop.
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch = std::move(pendingStart_);
    pendingStart_.clear();
    std::erase(batch, nullptr);  // destroyed before their Start (a scene loaded over one just built)
    std::stable_sort(batch.begin(), batch.end(), [](Component* a, Component* b) {
      return RunsBefore(a->executionOrder_, b->executionOrder_, a->sequence_, b->sequence_);
    });
    for (size_t i = 0; i < batch.size(); ++i) {
      Component* c = batch[i];
      // A component disabled and enabled again before its Start is queued twice, and started_
      // stops the second entry. One that is disabled right now is skipped, and WakeComponent
      // queues it again when it is enabled.
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

// ---- components ----------------------------------------------------------------------------

int Engine::OrderOf(const Component& c) const {
  auto it = executionOrders_.find(typeid(c));
  return it == executionOrders_.end() ? 0 : it->second;
}

void Engine::ComponentAttached(Component* c) {
  // Needs the finished object, because this lookup and the one in emptyHooks_ go by its dynamic
  // type. Outside a build, an active component has run Awake, and OnEnable if enabled, before this
  // method returns.
  c->executionOrder_ = OrderOf(*c);
  c->sequence_ = nextSequence_++;
  if (auto known = emptyHooks_.find(typeid(*c)); known != emptyHooks_.end()) c->hooks_ &= ~known->second;
  const bool framed = (c->hooks_ & Component::kFrameHooks) != 0;  // else nothing to call each frame
  if (framed && iterating_) {
    addedDuringIteration_.push_back(c);
  } else if (framed) {
    for (UpdateList& l : updateLists_)
      if (c->hooks_ & l.hookBit) InsertSorted(l.items, c);
  }
  if (buildDepth_ > 0) {
    built_.push_back(c);
  } else {
    WakeComponent(c);
  }
}

void Engine::WakeComponent(Component* c) {
  // Takes the component as far as its state allows. Repeated calls do no harm: the flags hold
  // Awake to one run and OnEnable to one run per OnDisable. Start is just queued here.
  GameObject* g = c->gameObject_;
  if (!g->activeInHierarchy()) return;
  if (!c->awakened_) {
    c->awakened_ = true;
    c->Awake();
  }
  // Awake may have disabled the component or deactivated its object, so both are tested again.
  if (c->enabled_ && g->activeInHierarchy() && !c->enabledCalled_) {
    // Set before the call, so that an OnEnable which disables its own component still gets the
    // matching OnDisable.
    c->enabledCalled_ = true;
    c->OnEnable();
    if (!c->started_) pendingStart_.push_back(c);
  }
}

void Engine::WakeBuilt(std::vector<Component*> built) {
  std::stable_sort(built.begin(), built.end(), [](Component* a, Component* b) {
    return RunsBefore(a->executionOrder_, b->executionOrder_, a->sequence_, b->sequence_);
  });
  // Awake for all first, then OnEnable, so that every component of a scene or template exists
  // and has run Awake before any of them is enabled.
  for (Component* c : built) {
    if (!c->awakened_ && c->gameObject_->activeInHierarchy()) {
      c->awakened_ = true;
      c->Awake();
    }
  }
  for (Component* c : built) WakeComponent(c);
}

bool Engine::WaitsForBuild(Component* c) {
  if (buildDepth_ == 0 || c->awakened_) return false;
  built_.push_back(c);  // woken with the rest when the build ends (a repeat is harmless)
  return true;
}

// While a scene or template is being built, its components wait for the end of the build (so
// every one has run Awake before any OnEnable); components that are already awake, elsewhere
// in the world, react at once.
void Engine::ComponentEnabledChanged(Component* c, bool enabled) {
  if (WaitsForBuild(c)) return;
  if (enabled) {
    WakeComponent(c);
  } else if (c->enabledCalled_) {
    // Reached only when there is an OnEnable to match; a component that never got one is disabled
    // without a hook.
    c->enabledCalled_ = false;
    c->OnDisable();
  }
}

void Engine::ObjectActivationChanged(GameObject* g) {
  // A copy of the pointers, because a hook may add components and reallocate components_.
  std::vector<Component*> comps;
  for (auto& c : g->components_) comps.push_back(c.get());
  for (Component* c : comps) {
    // Asked anew for each component, since an earlier hook may have switched the object again.
    if (g->activeInHierarchy()) {
      if (!WaitsForBuild(c)) WakeComponent(c);
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      StopCoroutinesOf(c);
    }
  }
}

void Engine::ComponentDestroyed(Component* c) {
  // This runs from ~Component, when the derived part is already gone, so c serves as an address to
  // search for. Nulls left in these two lists are erased before the lists are used.
  auto drop = [c](std::vector<Component*>& v) { std::replace(v.begin(), v.end(), c, (Component*)nullptr); };
  for (UpdateList& l : updateLists_) {
    auto it = std::find(l.items.begin(), l.items.end(), c);
    if (it == l.items.end()) continue;
    *it = nullptr;
    l.holes = true;
  }
  std::erase(addedDuringIteration_, c);
  drop(pendingStart_);
  drop(built_);
  StopCoroutinesOf(c);
  CancelInvoke(c, {}, true);
  CompactUpdateLists();
}

// New components usually sort last; scan back from the end.
void Engine::InsertSorted(std::vector<Component*>& list, Component* c) {
  auto it = list.end();
  while (it != list.begin()) {
    Component* prev = *(it - 1);
    // The new component has the highest sequence so far, so comparing orders is enough: with
    // orders 0, 0, 5 a new 0 steps back over the 5 and lands behind the second 0.
    if (!prev || prev->executionOrder_ <= c->executionOrder_) break;
    --it;
  }
  list.insert(it, c);
}

// ---- scenes, templates, persistence ---------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  sceneBuilders_[name] = std::move(builder);
}

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : sceneBuilders_) names.push_back(name);
  return names;
}

void Engine::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
  templates_[name] = std::move(builder);
}

void Engine::LoadSceneNow(const std::string& name) {
  auto it = sceneBuilders_.find(name);
  // Tested before anything is unloaded, so an unknown name leaves the current scene running.
  if (it == sceneBuilders_.end()) {
    Debug::Log("LoadScene: no scene is registered as \"" + name + "\"");
    return;
  }
  UnloadActiveScene();
  for (auto& s : systems_) s->SceneBuilding(name);
  activeScene_ = std::make_unique<Scene>(name);
  // Counts nesting: a template instantiated by the scene builder raises it to 2, and its
  // components stay in built_ until the whole scene is complete.
  ++buildDepth_;
  it->second(*activeScene_);
  --buildDepth_;
  if (buildDepth_ == 0) {
    // Moved out first, since the hooks run by WakeBuilt may instantiate templates, which fill and
    // empty built_ themselves.
    std::vector<Component*> built = std::move(built_);
    built_.clear();
    std::erase(built, nullptr);
    WakeBuilt(std::move(built));
  }
  // At the end of an outermost build, Awake and OnEnable have run by now, while Start waits for
  // the next RunPendingStarts.
  for (auto& s : systems_) s->SceneLoaded(*activeScene_);
}

void Engine::UnloadActiveScene() {
  if (!activeScene_) return;
  for (auto& s : systems_) s->SceneUnloading(*activeScene_);
  // By index: an OnDestroy may create objects, which go down with the scene too.
  for (size_t i = 0; i < activeScene_->roots_.size(); ++i)
    DestroyTree(activeScene_->roots_[i].get());
  // Deleting the objects (their destructors unregister every component) empties the scene.
  auto doomed = std::move(activeScene_->roots_);
  activeScene_->roots_.clear();
  doomed.clear();
  // The scene goes last, so it is still in place while the destructors of its objects run.
  activeScene_.reset();
}

GameObject* Engine::InstantiateTemplate(const Template& t, const Vec3* position, const float* rotation,
                                        GameObject* parent) {
  auto it = templates_.find(t.name);
  if (it == templates_.end()) {
    Debug::Log("Instantiate: no template is registered as \"" + t.name + "\"");
    return nullptr;
  }
  ++buildDepth_;
  GameObject* root = GameObject::Create(t.name, parent);
  it->second(*root);
  // Placed before the build ends, so that Awake and OnEnable already see the final position and
  // rotation. A null pointer keeps what the builder set.
  if (position) root->transform().setPosition(*position);
  if (rotation) root->transform().setRotation(*rotation);
  --buildDepth_;
  if (buildDepth_ == 0) {
    std::vector<Component*> built = std::move(built_);
    built_.clear();
    std::erase(built, nullptr);
    WakeBuilt(std::move(built));
  }
  return root;
}

void Engine::MoveToPersistent(GameObject* object) {
  // Only a root can move, since a child is owned by its parent. The unique_ptr changes lists, so
  // the object keeps its address.
  if (!object || object->parent_) return;
  Scene* from = object->scene_;
  if (!from || from == persistentScene_.get()) return;
  auto& roots = from->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == object; });
  if (it == roots.end()) return;
  persistentScene_->roots_.push_back(std::move(*it));
  roots.erase(it);
  object->scene_ = persistentScene_.get();
}

// ---- destruction ----------------------------------------------------------------------------

void Engine::RequestDestroy(Object* obj, float delaySeconds) {
  if (!obj || obj->destroyPending_) return;
  // A delayed request leaves destroyPending_ unset, so a later immediate one can overtake it; the
  // delayed entry is then dropped because its handle is dead. The delay counts game time, so it
  // stands still at timeScale 0.
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({obj, obj->handle(), time_.time + delaySeconds});
    return;
  }
  obj->destroyPending_ = true;
  destroyQueue_.push_back({obj, obj->handle()});
}

void Engine::ProcessDestroys() {
  for (size_t i = 0; i < delayedDestroys_.size();) {
    auto& d = delayedDestroys_[i];
    if (!Object::IsAlive(d.handle)) {
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else if (time_.time >= d.due) {
      // Copied because the erase invalidates d. The index stays put, as the following entry moves
      // into this place.
      Object* o = d.object;
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
      RequestDestroy(o, 0);
    } else {
      ++i;
    }
  }
  // Handles were taken when Destroy was called: an object the queue names may have gone with
  // its scene since, and must not be touched.
  while (!destroyQueue_.empty()) {
    // An OnDestroy may request more destruction, which fills destroyQueue_ afresh and is handled
    // in this same frame. A child queued along with its parent dies with it, and the handle test
    // then skips the child.
    std::vector<std::pair<Object*, ObjectHandle>> batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& [o, h] : batch)
      if (Object::IsAlive(h)) DestroyNow(o);
  }
}

void Engine::DestroyTree(GameObject* go) {
  // OnDisable for everything enabled, then OnDestroy for everything that woke, children last.
  std::vector<GameObject*> all;
  // This method runs hooks and frees nothing; the callers delete the objects afterwards.
  detail::VisitTree(go, [&](GameObject* g) { all.push_back(g); });
  // By index: a hook may add components.
  for (GameObject* g : all)
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
  for (GameObject* g : all)
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      StopCoroutinesOf(c);
      if (c->awakened_) {
        c->awakened_ = false;
        c->OnDestroy();
      }
    }
}

void Engine::DestroyNow(Object* obj) {
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    DestroyTree(go);
    std::vector<std::unique_ptr<GameObject>>* list =
        go->parent_ ? &go->parent_->children_ : (go->scene_ ? &go->scene_->roots_ : nullptr);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == go; });
    if (it == list->end()) return;
    if (go->parent_) go->parent_->transform_.MarkSubtreeChanged();
    // Taken out of the list before it dies, so that the destructors run with the list already in
    // order.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    list->erase(it);
    doomed.reset();
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    StopCoroutinesOf(c);
    if (c->awakened_) {
      c->awakened_ = false;
      c->OnDestroy();
    }
    auto& comps = c->gameObject_->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
    if (it != comps.end()) {
      c->gameObject_->transform_.MarkSubtreeChanged();
      // Deleted at the end of this block, after the erase; ~Component then unregisters it from the
      // engine.
      std::unique_ptr<Component> doomed = std::move(*it);
      comps.erase(it);
    }
  }
}

// ---- timed sequences and delayed calls -------------------------------------------------------

CoroutineId Engine::StartCoroutine(Component* owner, Coroutine routine) {
  // From here on this method, and then the record in coroutines_, owns the frame. A result of 0
  // means that nothing was started.
  Coroutine::Handle h = routine.release();
  if (!h) return 0;
  if (!owner->gameObject_->activeInHierarchy()) {
    Debug::Log("StartCoroutine: \"" + owner->gameObject_->name() + "\" is inactive; not started");
    h.destroy();
    return 0;
  }
  CoroutineId id = nextCoroutineId_++;
  // Recorded before it runs, so that the sequence can already be stopped during its first stretch.
  coroutines_.push_back({id, h, owner, owner->handle()});
  h.resume();  // runs to its first wait
  if (h.done()) {
    // Looked up by id, as the sequence may have started others and moved the records. The emptied
    // record is reaped by the next TickCoroutines, and the id is returned all the same.
    for (auto& r : coroutines_)
      if (r.id == id && r.handle) {
        r.handle.destroy();
        r.handle = nullptr;
      }
  }
  return id;
}

void Engine::StopCoroutine(CoroutineId id) {
  // A sequence may stop itself, and destroying a frame that is still running is undefined
  // behaviour, so it just loses its owner here.
  for (auto& r : coroutines_)
    if (r.id == id) r.owner = nullptr;  // reaped when it is not running
}

void Engine::StopCoroutinesOf(const Component* owner) {
  for (auto& r : coroutines_)
    if (r.owner == owner) r.owner = nullptr;
}

bool Engine::WaitSatisfied(const CoroutineWait& w, Phase phase) const {
  using K = CoroutineWait::Kind;
  switch (w.kind) {
    case K::None: return phase == Phase::Update;
    case K::ScaledTime: return phase == Phase::Update && time_.time + 1e-9 >= w.until;
    case K::RealTime: return phase == Phase::Update && time_.unscaledTime + 1e-9 >= w.until;
    case K::NextFrame: return phase == Phase::Update && time_.frameCount > w.frame;
    case K::EndOfFrame: return phase == Phase::EndOfFrame;
    // A wait begun in the FixedUpdate of step 7 holds 7, so the coroutine pass of step 7 does not
    // end it and that of step 8 does.
    case K::FixedUpdate: return phase == Phase::Fixed && time_.fixedStepCount > w.fixedStep;
    case K::Until: return phase == Phase::Update && (!w.predicate || w.predicate());
  }
  return false;
}

void Engine::TickCoroutines(Phase phase) {
  // By index and with the size read anew, because a resumed sequence may start others and
  // reallocate coroutines_.
  for (size_t i = 0; i < coroutines_.size(); ++i) {
    if (!coroutines_[i].handle || !coroutines_[i].owner) continue;
    if (!Object::IsAlive(coroutines_[i].ownerHandle)) {
      coroutines_[i].owner = nullptr;
      continue;
    }
    // A sequence awaiting another is suspended in the innermost one, and that leaf holds the wait.
    // When the leaf ends, FinalAwaiter passes control to its parent within the same resume.
    Coroutine::Handle leaf = coroutines_[i].handle;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (!WaitSatisfied(leaf.promise().wait, phase)) continue;
    // Cleared before resuming; afterwards it would wipe the wait that the next co_await has
    // stamped.
    leaf.promise().wait = {};
    leaf.resume();
    if (coroutines_[i].handle.done()) coroutines_[i].owner = nullptr;
  }
  // Reap finished and stopped sequences.
  std::erase_if(coroutines_, [](RunningCoroutine& r) {
    if (r.owner && r.handle && !r.handle.done()) return false;
    // Destroying the outermost frame also destroys a temporary Coroutine it is awaiting, and with
    // it the child frame.
    if (r.handle) r.handle.destroy();
    return true;
  });
}

void Engine::Invoke(Component* owner, std::string name, float seconds, float repeatRate) {
  invokes_.push_back({owner, owner->handle(), std::move(name), time_.time + seconds, repeatRate});
}

void Engine::CancelInvoke(const Component* owner, std::string_view name, bool all) {
  // Entries are marked and not erased, since an operation may cancel calls while TickInvokes is
  // walking the list.
  for (auto& i : invokes_)
    if (i.owner == owner && (all || i.name == name)) i.cancelled = true;
}

bool Engine::IsInvoking(const Component* owner, std::string_view name) const {
  for (const auto& i : invokes_)
    if (i.owner == owner && !i.cancelled && i.name == name) return true;
  return false;
}

void Engine::TickInvokes() {
  for (size_t i = 0; i < invokes_.size(); ++i) {
    if (invokes_[i].cancelled || !Object::IsAlive(invokes_[i].ownerHandle)) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (time_.time + 1e-9 < invokes_[i].due) continue;
    Component* owner = invokes_[i].owner;
    // Copied, because the operation may call Invoke and reallocate invokes_.
    std::string name = invokes_[i].name;
    if (invokes_[i].repeatRate > 0) {
      // Counted from the due time and not from now, so the rhythm does not drift: due at 1.0 with
      // a rate of 0.5, a call made at 1.03 is next due at 1.5. This is settled before the call, so
      // the operation can cancel its own repeat.
      invokes_[i].due += invokes_[i].repeatRate;
    } else {
      invokes_[i].cancelled = true;
    }
    if (!owner->CallOperation(name))
      Debug::Log("Invoke: \"" + owner->gameObject().name() + "\" has no operation \"" + name + "\"");
  }
  std::erase_if(invokes_, [](const PendingInvoke& i) { return i.cancelled; });
}

}  // namespace engine
