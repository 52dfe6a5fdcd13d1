/*
 * Runs the world one frame at a time and owns what lives in it. Frame reads the clock, sets the
 * shared time state, then goes through scene loads, first-frame callbacks, physics steps, frame
 * and late callbacks, routine waits, deferred destruction and drawing. Scenes only queues loads
 * and unloads, which take effect near the start of a frame; destroy requests wait for Collect near
 * its end. Since hooks can create, destroy or throw, passes over the components walk by index and
 * destroyed components leave null holes until Collect. Start must come before any call that goes
 * through Engine::Get.
 */
#include "platform/scene/Engine.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Statics.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace eng {

namespace {
Engine* g_engine = nullptr;

// Kept outside the engine, so the Time calls work even with none running; Start and Shutdown set
// it back to these defaults.
struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    float maxDelta = 0.1f;
    double gameTime = 0;
    double stepTime = 0;
    float stepFraction = 0;
    double unscaledTime = 0;
    double clockStart = 0;
    int64_t frameCount = 0;
    // True only while a physics step runs. Time::Delta then gives the fixed step, so code that
    // uses it works in both step and frame callbacks.
    bool inStep = false;
};
TimeState g_time;

// Registries outlive engines: content registers once per process.
std::map<std::string, Scenes::Builder, std::less<>>& SceneRegistry() {
    // Built on first use, so registrations made during static initialisation in other files find
    // it ready. The transparent std::less<> lets a string_view be looked up without making a
    // string.
    static std::map<std::string, Scenes::Builder, std::less<>> r;
    return r;
}
std::map<std::string, Templates::Builder, std::less<>>& TemplateRegistry() {
    static std::map<std::string, Templates::Builder, std::less<>> r;
    return r;
}
// Set while a scene's builder runs, so that ActiveScene gives the scene being built instead of the
// active one.
thread_local Scene* t_buildingScene = nullptr;

template <class F>
void Safely(const std::string& where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(where, e.what());
    } catch (...) {
        Log::Exception(where, "unknown exception");
    }
}
}  // namespace

// ---- Time --------------------------------------------------------------------------------------------------

float Time::Delta() { return g_time.inStep ? g_time.fixedDelta : g_time.delta; }
float Time::UnscaledDelta() { return g_time.unscaledDelta; }
float Time::Scale() { return g_time.scale; }
// A scale of 0 stops game time and physics steps, while unscaled time runs on.
void Time::SetScale(float scale) { g_time.scale = scale < 0 ? 0 : scale; }
float Time::FixedDelta() { return g_time.fixedDelta; }
// Held to at least 0.1 ms, as RunSteps divides by this value and takes it off the accumulator once
// per step.
void Time::SetFixedDelta(float seconds) { g_time.fixedDelta = seconds > 1e-4f ? seconds : 1e-4f; }
float Time::MaxDelta() { return g_time.maxDelta; }
void Time::SetMaxDelta(float seconds) { g_time.maxDelta = seconds; }
double Time::GameTime() { return g_time.gameTime; }
double Time::StepTime() { return g_time.stepTime; }
float Time::StepFraction() { return g_time.stepFraction; }
double Time::UnscaledTime() { return g_time.unscaledTime; }
// Reads the clock at the call, so it moves within a frame and, unlike UnscaledTime, is not held
// back by the cap on a frame's delta.
double Time::RealTime() { return Clock::Current().MonotonicSeconds() - g_time.clockStart; }
int64_t Time::FrameCount() { return g_time.frameCount; }
bool Time::InStep() { return g_time.inStep; }

// ---- Scenes ------------------------------------------------------------------------------------------------

struct Engine::SceneState {
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    Scene* persistent = nullptr;
    Scene* active = nullptr;
    std::vector<std::shared_ptr<SceneOperation>> operations;
    Event<Scene*, LoadMode> loaded;
    Event<Scene*> unloaded;
};

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> out;
    for (Object* o : m_roots)
        if (!o->IsDestroying()) out.push_back(o);
    return out;
}

Object* Scene::FindRoot(std::string_view name) const {
    for (Object* o : m_roots)
        if (o->Name() == name && !o->IsDestroying()) return o;
    return nullptr;
}

// A second registration under the same name replaces the first builder.
void Scenes::Register(std::string name, Builder build) { SceneRegistry()[std::move(name)] = std::move(build); }
bool Scenes::CanLoad(std::string_view name) { return SceneRegistry().find(name) != SceneRegistry().end(); }

// True means only that the load is queued. The scene is built in a later RunSceneLoads, so code
// right after the call still sees the old scenes.
bool Scenes::Load(std::string_view name, LoadMode mode) {
    if (!CanLoad(name)) {
        Log::Error("scene '{}' is not packaged", name);
        return false;
    }
    auto op = std::make_shared<SceneOperation>();
    op->m_name = std::string(name);
    op->m_mode = mode;
    Engine::Get().m_scenes->operations.push_back(op);
    return true;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    if (!CanLoad(name)) {
        Log::Error("scene '{}' is not packaged", name);
        return nullptr;
    }
    auto op = std::make_shared<SceneOperation>();
    op->m_name = std::string(name);
    op->m_mode = mode;
    op->m_framesLeft = 3;
    Engine::Get().m_scenes->operations.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string_view name) {
    Scene* scene = Find(name);
    return scene ? Unload(*scene) : nullptr;
}

std::shared_ptr<SceneOperation> Scenes::Unload(Scene& scene) {
    // Bound to this copy now, so a load of the same name queued meanwhile is not the one unloaded.
    auto op = std::make_shared<SceneOperation>();
    op->m_name = scene.Name();
    op->m_unload = true;
    op->m_target = scene.Id();
    Engine::Get().m_scenes->operations.push_back(op);
    return op;
}

Scene* Scenes::Active() { return &Engine::Get().ActiveScene(); }
void Scenes::SetActive(Scene& scene) {
    // The persistent scene cannot be made active; the request is ignored.
    if (&scene != Engine::Get().m_scenes->persistent) Engine::Get().m_scenes->active = &scene;
}

Scene* Scenes::Find(std::string_view name) {
    for (auto& s : Engine::Get().m_scenes->scenes)
        if (s->Name() == name && s->IsLoaded()) return s.get();
    return nullptr;
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> out;
    for (auto& s : Engine::Get().m_scenes->scenes)
        if (s.get() != Engine::Get().m_scenes->persistent) out.push_back(s.get());
    return out;
}

Scene& Scenes::Persistent() { return *Engine::Get().m_scenes->persistent; }
Event<Scene*, LoadMode>& Scenes::SceneLoaded() { return Engine::Get().m_scenes->loaded; }
Event<Scene*>& Scenes::SceneUnloaded() { return Engine::Get().m_scenes->unloaded; }

Scene& Engine::ActiveScene() {
    if (t_buildingScene) return *t_buildingScene;
    return *m_scenes->active;
}

// ---- Templates ---------------------------------------------------------------------------------------------

void Templates::Register(std::string path, Builder build) { TemplateRegistry()[std::move(path)] = std::move(build); }
bool Templates::Exists(std::string_view path) { return TemplateRegistry().find(path) != TemplateRegistry().end(); }

Object* Templates::Instantiate(std::string_view path, Object* parent) {
    // Starts at the parent's pose, or unrotated at the origin when there is no parent.
    return Instantiate(path, parent ? parent->Position() : Vec3(0), parent ? parent->Rotation() : kIdentity, parent);
}

Object* Templates::Instantiate(std::string_view path, Vec3 position, Quat rotation, Object* parent) {
    auto it = TemplateRegistry().find(path);
    if (it == TemplateRegistry().end()) {
        Log::Error("template '{}' is not packaged", path);
        return nullptr;
    }
    // The object is named after the last part of the path: "ui/menu/Button" gives "Button", and a
    // path without a slash is used whole.
    size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // Holds back OnCreate while the builder adds components and sets their fields. The queued
    // creations run as this function returns, or later if an outer Construction is still open.
    Construction construction;
    Object& root = Object::Create(name, parent);
    root.SetPose(position, rotation);
    it->second(root);
    return &root;
}

// ---- Engine ------------------------------------------------------------------------------------------------

Engine& Engine::Get() {
    if (!g_engine) throw std::logic_error("the engine is not running");
    return *g_engine;
}
bool Engine::Exists() { return g_engine != nullptr; }

void Engine::Start(EngineOptions options) {
    if (g_engine) throw std::logic_error("the engine is already running");
    g_time = TimeState{};
    g_time.fixedDelta = options.fixedDelta;
    g_time.maxDelta = options.maxDelta;
    g_time.clockStart = Clock::Current().MonotonicSeconds();
    g_engine = new Engine(options);
}

void Engine::Shutdown() {
    if (!g_engine) return;
    // The pointer is cleared only after the delete, because OnDisable and OnDestroy hooks run
    // inside the destructor and may call Engine::Get.
    delete g_engine;
    g_engine = nullptr;
    Statics::ResetAll();
    g_time = TimeState{};
}

Engine::Engine(EngineOptions options) : m_options(options), m_scenes(std::make_unique<SceneState>()) {
    // Makes the first frame's delta count from here, not from the clock's origin.
    m_lastClock = Clock::Current().MonotonicSeconds();
    // Pushed first, so the backward walk at teardown reaches it last, and the back of the list is
    // another scene whenever the size is above 1.
    auto persistent = std::unique_ptr<Scene>(new Scene("KeptAcrossScenes"));
    persistent->m_loaded = true;
    m_scenes->persistent = persistent.get();
    m_scenes->scenes.push_back(std::move(persistent));
    // An unnamed scene, so that there is an active one before anything is loaded.
    auto first = std::unique_ptr<Scene>(new Scene(""));
    first->m_loaded = true;
    m_scenes->active = first.get();
    m_scenes->scenes.push_back(std::move(first));
}

Engine::~Engine() {
    m_routines.Clear();
    // Scenes go in reverse order; the persistent one last.
    for (auto it = m_scenes->scenes.rbegin(); it != m_scenes->scenes.rend(); ++it) {
        for (Object* root : std::vector<Object*>((*it)->m_roots)) DestroyNow(*root);
    }
    // Destruction hooks may have started new routines; these go too, before the systems are torn
    // down.
    m_routines.Clear();
    for (auto& s : m_systems) s->OnTeardown();
    m_systems.clear();
    m_scenes.reset();
}

void Engine::Register(Component& c) {
    // The component is numbered and listed before Refresh, which may call OnCreate at once.
    // Components registered by that hook then come after this one in callback order.
    c.m_order = m_nextOrder++;
    m_components.push_back(&c);
    Component::Refresh(c);
}

// Marks the whole subtree now, so FindRoot and FindWithTag skip it for the rest of the frame, but
// queues only the top object, since DestroyNow takes the children with it. An object already
// marked is not queued again.
void Engine::QueueDestroy(Object& o) {
    if (o.m_destroying) return;
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        x->m_destroying = true;
        stack.insert(stack.end(), x->m_children.begin(), x->m_children.end());
    }
    m_objectsToDestroy.push_back(o.Id());
}

void Engine::QueueDestroy(Component& c) {
    if (c.m_destroying) return;
    // Ends frame and step callbacks at once through IsActiveAndEnabled; OnDisable and OnDestroy
    // follow when Collect runs.
    c.m_destroying = true;
    m_componentsToDestroy.push_back(&c);
}

void Engine::DestroyComponent(Component& c) {
    HandleId id = c.Id();
    if (c.m_enabledCalled) {
        c.m_enabledCalled = false;
        Safely(c.Name() + ".OnDisable", [&] { c.OnDisable(); });
    }
    // A component whose object was never active has had no OnCreate, so it gets no OnDestroy
    // either.
    if (c.m_created) Safely(c.Name() + ".OnDestroy", [&] { c.OnDestroy(); });
    // A hook may have led to c being destroyed already; looking up the id tells without touching
    // c.
    if (!Handled::Find(id)) return;
    m_routines.StopOwnedBy(&c);
    for (auto& s : m_systems) s->OnComponentDestroyed(c);
    auto it = std::find(m_components.begin(), m_components.end(), &c);
    // Leaves a hole instead of erasing, so a pass walking the list by index neither skips nor
    // repeats a component.
    if (it != m_components.end()) *it = nullptr;
    Object* owner = c.m_owner;
    c.m_destroying = true;
    auto& list = owner->m_components;
    for (auto ci = list.begin(); ci != list.end(); ++ci) {
        if (ci->get() == &c) {
            // Taken out of the owner's list before its destructor runs, so the list is whole again
            // if that destructor looks at it.
            std::unique_ptr<Component> doomed = std::move(*ci);
            list.erase(ci);
            doomed.reset();
            break;
        }
    }
}

void Engine::DestroyNow(Object& o) {
    HandleId id = o.Id();
    std::vector<Object*> stack{&o};
    // Marks everything below first, so the hooks that run next already see the whole subtree as
    // being destroyed.
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        x->m_destroying = true;
        stack.insert(stack.end(), x->m_children.begin(), x->m_children.end());
    }
    // Children before their parents, components in the order they were added.
    for (Object* child : std::vector<Object*>(o.m_children))
        if (Handled::Find(child->Id())) DestroyNow(*child);
    // The children's hooks may have destroyed o itself, so its id is checked before o is used
    // again.
    if (!Handled::Find(id)) return;
    while (!o.m_components.empty()) DestroyComponent(*o.m_components.front());
    if (!Handled::Find(id)) return;
    // Component hooks may have added children since the first walk; these go too, before their
    // parent is deleted.
    for (Object* child : std::vector<Object*>(o.m_children))
        if (Handled::Find(child->Id())) DestroyNow(*child);
    o.DetachFromParent();
    delete &o;
}

// An exception stops here and is logged, so the other components in the pass still get their call.
void Engine::CallSafely(Component& c, const char* what, void (Component::*hook)()) {
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        Log::Exception(c.Name() + "." + what, e.what());
    } catch (...) {
        Log::Exception(c.Name() + "." + what, "unknown exception");
    }
}

void Engine::Deliver(bool (*wants)(const Component&), void (Component::*hook)(), const char* what) {
    // Components made during the pass wait for the next one.
    size_t n = m_components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_components[i];
        // The condition is tested just before each call, so a component disabled or destroyed by
        // an earlier hook in the same pass is left out.
        if (c && wants(*c)) CallSafely(*c, what, hook);
    }
}

void Engine::RunPhase(FramePhase phase) {
    for (auto& s : m_systems) s->OnPhase(phase);
}

void Engine::RunSceneLoads() {
    auto& ops = m_scenes->operations;
    std::vector<std::shared_ptr<SceneOperation>> keep;
    // Operations run in the order asked; one that waits holds back none behind it but itself.
    for (size_t i = 0; i < ops.size(); ++i) {
        // A copy of the shared pointer, since callbacks below may queue operations and move the
        // vector's storage.
        auto op = ops[i];
        if (op->m_unload) {
            auto it = std::find_if(m_scenes->scenes.begin(), m_scenes->scenes.end(),
                                   [&](auto& s) { return s->Id() == op->m_target; });
            // A scene that is already gone, say through a Single load queued earlier, is no error:
            // the operation still completes.
            if (it != m_scenes->scenes.end()) {
                Scene* scene = it->get();
                for (Object* root : std::vector<Object*>(scene->m_roots)) DestroyNow(*root);
                scene->m_loaded = false;
                // Handlers get a scene whose objects are gone and which no longer counts as
                // loaded, but the pointer stays valid until the erase below.
                m_scenes->unloaded.Raise(scene);
                // Looked up again, as the hooks and handlers just run may have changed the list
                // and made the first iterator invalid.
                auto again = std::find_if(m_scenes->scenes.begin(), m_scenes->scenes.end(),
                                          [&](auto& s) { return s.get() == scene; });
                if (m_scenes->active == scene) m_scenes->active = nullptr;
                m_scenes->scenes.erase(again);
                if (!m_scenes->active) {
                    // The scene last in the list takes over. A size of 1 means only the persistent
                    // scene is left, which may not be active, so an empty unnamed one is made.
                    m_scenes->active = m_scenes->scenes.size() > 1 ? m_scenes->scenes.back().get() : nullptr;
                    if (!m_scenes->active) {
                        auto empty = std::unique_ptr<Scene>(new Scene(""));
                        empty->m_loaded = true;
                        m_scenes->active = empty.get();
                        m_scenes->scenes.push_back(std::move(empty));
                    }
                }
            }
            op->m_progress = 1;
            op->m_done = true;
            if (op->completed) Safely("scene unload " + op->m_name, op->completed);
            continue;
        }
        if (op->m_framesLeft > 0) {
            --op->m_framesLeft;
            // Counting down from 3 gives 0.3, 0.6 and 0.9 over three passes; the scene is built in
            // the fourth at the earliest.
            op->m_progress = 0.9f * (1.0f - float(op->m_framesLeft) / 3.0f);
            keep.push_back(op);
            continue;
        }
        // Stays queued at 0.9 and is asked again each frame until the caller allows activation.
        if (!op->allowActivation) {
            op->m_progress = 0.9f;
            keep.push_back(op);
            continue;
        }
        if (op->m_mode == LoadMode::Single) {
            // The old scenes go before the new one is made, so their OnDestroy hooks run before
            // its builder. Loaded leaves out the persistent scene, whose objects live on.
            for (auto& s : std::vector<Scene*>(Scenes::Loaded())) {
                for (Object* root : std::vector<Object*>(s->m_roots)) DestroyNow(*root);
                s->m_loaded = false;
                m_scenes->unloaded.Raise(s);
                std::erase_if(m_scenes->scenes, [&](auto& x) { return x.get() == s; });
            }
        }
        auto scene = std::unique_ptr<Scene>(new Scene(op->m_name));
        Scene* raw = scene.get();
        m_scenes->scenes.push_back(std::move(scene));
        // A Single load has just erased the scene that was active, so the new one must take its
        // place; otherwise a loaded active scene stays active.
        if (op->m_mode == LoadMode::Single || !m_scenes->active || !m_scenes->active->IsLoaded() ||
            std::find_if(m_scenes->scenes.begin(), m_scenes->scenes.end(),
                         [&](auto& s) { return s.get() == m_scenes->active; }) == m_scenes->scenes.end())
            m_scenes->active = raw;
        {
            Scene* outer = t_buildingScene;
            t_buildingScene = raw;
            // Closes at the end of this block, after t_buildingScene is put back. Creation hooks
            // therefore run once the whole scene is built, and before loaded is raised.
            Construction construction;
            raw->m_loaded = true;
            auto it = SceneRegistry().find(op->m_name);
            // A builder that throws is logged, and the scene stays loaded with whatever it had
            // built by then.
            Safely("scene " + op->m_name, [&] { it->second(*raw); });
            t_buildingScene = outer;
        }
        op->m_progress = 1;
        op->m_done = true;
        m_scenes->loaded.Raise(raw, op->m_mode);
        if (op->completed) Safely("scene load " + op->m_name, op->completed);
    }
    // Operations queued by callbacks during this pass run in the next frame.
    for (size_t i = ops.size(); i-- > 0;)
        if (ops[i]->m_done || std::find(keep.begin(), keep.end(), ops[i]) != keep.end()) ops.erase(ops.begin() + i);
    ops.insert(ops.begin(), keep.begin(), keep.end());
}

void Engine::RunFirstFrame() {
    // Components made during these callbacks get theirs in the same pass.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        // A component that is not yet active is passed over and tried again each frame until it
        // is.
        if (!c || c->m_started || !c->IsActiveAndEnabled()) continue;
        // Set before the call, so a hook that throws is not run again in the next frame.
        c->m_started = true;
        CallSafely(*c, "OnFirstFrame", &Component::OnFirstFrame);
    }
}

void Engine::RunSteps() {
    m_stepAccumulator += g_time.delta;
    int steps = 0;
    // The factor 0.9999 lets a step run when rounding leaves the sum a hair short of a full one.
    // With a step of 0.02 s, a frame of 0.05 s runs two and carries 0.01 s over. A scale of 0 runs
    // none, even with time left over.
    while (g_time.scale > 0 && m_stepAccumulator >= g_time.fixedDelta * 0.9999 && steps < m_options.maxStepsPerFrame) {
        float step = g_time.fixedDelta;
        m_stepAccumulator -= step;
        g_time.stepTime += step;
        g_time.inStep = true;
        Deliver([](const Component& c) { return c.m_started && c.IsActiveAndEnabled(); }, &Component::OnStep, "OnStep");
        RunPhase(FramePhase::Simulate);
        RunPhase(FramePhase::Contacts);
        m_routines.RunStepWaits();
        g_time.inStep = false;
        ++steps;
    }
    // At the cap the remaining time is dropped, so a slow stretch does not build up a backlog. At
    // scale 2 a frame of 0.1 s asks for 10 steps of 0.02 s; 8 run and 0.04 s is lost.
    if (steps == m_options.maxStepsPerFrame) m_stepAccumulator = 0;
    // The share of a step still waiting: 0.01 s left of 0.02 s gives 0.5. The clamp also covers an
    // accumulator that the tolerance above left just below zero.
    g_time.stepFraction = float(std::clamp(m_stepAccumulator / g_time.fixedDelta, 0.0, 1.0));
}

void Engine::Frame() {
    double now = Clock::Current().MonotonicSeconds();
    double real = now - m_lastClock;
    m_lastClock = now;
    // A clock put in by Clock::Set may have an earlier origin; the frame then gets a delta of 0
    // and time does not run backwards.
    if (real < 0) real = 0;
    // After a stall of 2 s and a cap of 0.1 s the frame counts as 0.1 s, so UnscaledTime falls
    // behind RealTime.
    g_time.unscaledDelta = float(std::min<double>(real, g_time.maxDelta));
    // The scale is applied once here, so a SetScale during the frame changes the delta from the
    // next frame on.
    g_time.delta = g_time.unscaledDelta * g_time.scale;
    g_time.gameTime += g_time.delta;
    g_time.unscaledTime += g_time.unscaledDelta;
    ++g_time.frameCount;

    RunSceneLoads();
    RunPhase(FramePhase::SceneLoads);
    RunFirstFrame();
    RunPhase(FramePhase::FirstFrame);
    RunSteps();
    RunPhase(FramePhase::Completions);
    RunPhase(FramePhase::Input);
    // Requires m_started, so a component made after RunFirstFrame waits for its OnFirstFrame in a
    // later frame before it gets any frame callback.
    Deliver([](const Component& c) { return c.m_started && c.IsActiveAndEnabled(); }, &Component::OnFrame, "OnFrame");
    RunPhase(FramePhase::Frame);
    m_routines.RunFrameWaits();
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Animation);
    Deliver([](const Component& c) { return c.m_started && c.IsActiveAndEnabled(); }, &Component::OnLateFrame,
            "OnLateFrame");
    RunPhase(FramePhase::Late);
    m_routines.RunEndOfFrameWaits();
    RunPhase(FramePhase::EndOfFrame);
    // Comes after the last callbacks and waits, which may still queue destruction, and before
    // Draw, so objects destroyed in this frame are gone when it is drawn.
    Collect();
    RunPhase(FramePhase::Destruction);
    RunPhase(FramePhase::Draw);
}

void Engine::Collect() {
    // Destruction hooks may destroy more; repeat until nothing is queued.
    while (!m_objectsToDestroy.empty() || !m_componentsToDestroy.empty()) {
        // Moved out first, so that hooks can queue more while this batch is walked; the outer loop
        // picks those up.
        auto components = std::move(m_componentsToDestroy);
        m_componentsToDestroy.clear();
        for (Component* c : components) {
            // Only components still attached: their object may have gone with its own destruction.
            bool alive = false;
            for (Component* x : m_components)
                if (x == c) {
                    alive = true;
                    break;
                }
            if (alive) DestroyComponent(*c);
        }
        std::vector<HandleId> ids = std::move(m_objectsToDestroy);
        m_objectsToDestroy.clear();
        for (HandleId id : ids)
            if (auto* o = dynamic_cast<Object*>(Handled::Find(id))) DestroyNow(*o);
    }
    // Holes are closed only here, when the frame's passes over the list are finished and no index
    // can shift under them.
    std::erase(m_components, nullptr);
}

void Engine::BroadcastFocus(bool focused) {
    size_t n = m_components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_components[i];
        // Created components are told even when disabled or inactive. The count is taken
        // beforehand, so components made by a hook are not.
        if (!c || !c->m_created || c->m_destroying) continue;
        try {
            c->OnFocus(focused);
        } catch (const std::exception& e) {
            Log::Exception(c->Name() + ".OnFocus", e.what());
        }
    }
}

void Engine::BroadcastPause(bool paused) {
    size_t n = m_components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_components[i];
        if (!c || !c->m_created || c->m_destroying) continue;
        try {
            c->OnPause(paused);
        } catch (const std::exception& e) {
            Log::Exception(c->Name() + ".OnPause", e.what());
        }
    }
}

void Engine::BroadcastQuit() {
    size_t n = m_components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_components[i];
        if (!c || !c->m_created || c->m_destroying) continue;
        try {
            c->OnQuit();
        } catch (const std::exception& e) {
            Log::Exception(c->Name() + ".OnQuit", e.what());
        }
    }
}

void Engine::SetFocus(bool focused) {
    if (focused == m_focused) return;
    // Stored before the callbacks, so HasFocus already gives the new state inside them and a
    // nested call with the same value does nothing.
    m_focused = focused;
    if (!focused) {
        BroadcastPause(true);
        BroadcastFocus(false);
    } else {
        BroadcastFocus(true);
        BroadcastPause(false);
    }
}

void Engine::Quit() {
    if (m_quitting) return;
    // Runs before m_quitting is set, so the pause and focus hooks still see IsQuitting as false,
    // while the quit hooks see it as true.
    if (m_focused) SetFocus(false);
    m_quitting = true;
    BroadcastQuit();
}

Object* Engine::FindObject(std::string_view name) const {
    // Scenes are searched in list order, the persistent one first, and a root is tested before
    // what is below it; the first match wins.
    for (auto& s : m_scenes->scenes) {
        for (Object* root : s->m_roots) {
            if (!root->ActiveInHierarchy() || root->IsDestroying()) continue;
            if (root->Name() == name) return root;
            if (Object* o = root->FindDeep(name); o && o->ActiveInHierarchy()) return o;
        }
    }
    return nullptr;
}

std::vector<Object*> Engine::FindWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    std::vector<Object*> stack;
    for (auto& s : m_scenes->scenes) stack.insert(stack.end(), s->m_roots.begin(), s->m_roots.end());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Dropping an object drops everything below it, so ActiveSelf is enough here: the parents
        // have already passed. The stack takes the last entry first, so results do not come in
        // creation order.
        if (!o->ActiveSelf() || o->IsDestroying()) continue;
        if (o->Tag() == tag) out.push_back(o);
        stack.insert(stack.end(), o->Children().begin(), o->Children().end());
    }
    return out;
}

}  // namespace eng
