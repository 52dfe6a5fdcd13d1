#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

class Object;
class Component;
class Scene;

/// The stages of a frame, in order. Steps repeat zero or more times, as the accumulated game time allows.
enum class FramePhase {
    SceneLoads,   ///< pending scene loads and unloads
    FirstFrame,   ///< first-frame callbacks, also of components made during them
    Step,         ///< step callbacks (per physics step)
    Simulate,     ///< the physics simulation (per physics step)
    Contacts,     ///< trigger and collision callbacks (per physics step), then step waits
    Completions,  ///< HTTP and outside service completions
    Input,        ///< pointer and UI input
    Frame,        ///< frame callbacks
    Routines,     ///< routine waits on frames and time
    Animation,    ///< animation and inverse kinematics
    Late,         ///< late callbacks
    EndOfFrame,   ///< end-of-frame waits
    Destruction,  ///< deferred destruction
    Draw,         ///< drawing
};

/// A module of the engine that takes part in the frame: physics, HTTP, UI input, animation, drawing.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnPhase(FramePhase phase) {}
    /// Called just before a component is destroyed (modules drop what refers to it).
    virtual void OnComponentDestroyed(Component& component) {}
    /// The engine is being torn down; scene objects are already gone.
    virtual void OnTeardown() {}
};

struct EngineOptions {
    float fixedDelta = 0.02f;  ///< seconds of game time per physics step
    float maxDelta = 0.1f;     ///< cap on a frame's real seconds
    int maxStepsPerFrame = 8;
};

/// The running world: scenes, objects, components, routines and the frame. One exists at a time.
class Engine {
public:
    static Engine& Get();
    static bool Exists();
    /// Starts the engine. Fails (throws) when one exists.
    static void Start(EngineOptions options = {});
    /// Destroys every scene and object, tears the systems down and clears all process-wide state.
    static void Shutdown();

    /// Runs one frame, reading the clock for its delta.
    void Frame();

    /// Focus change: losing focus delivers the pause callback and then the focus loss; gaining delivers the
    /// focus gain and then the end of the pause.
    void SetFocus(bool focused);
    bool HasFocus() const { return m_focused; }
    /// As closing the window: pause and focus loss when focused, then the quit callbacks. The host stops
    /// calling Frame after this.
    void Quit();
    bool IsQuitting() const { return m_quitting; }

    RoutineScheduler& Routines() { return m_routines; }

    /// Adds a module; it stays until teardown. Modules run in the order they were added within a phase.
    template <class T, class... A>
    T& AddSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *s;
        m_systems.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : m_systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    /// Every live component in creation order (includes ones pending destruction).
    template <class T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* FindFirst(bool includeInactive = false) const;
    /// A root or nested object by name in any loaded scene, active ones only.
    Object* FindObject(std::string_view name) const;
    /// Objects with this tag, active ones only.
    std::vector<Object*> FindWithTag(std::string_view tag) const;

    // Used by Object, Component and Scenes.
    void Register(Component& c);
    void QueueDestroy(Object& o);
    void QueueDestroy(Component& c);
    void DestroyNow(Object& o);
    Scene& ActiveScene();
    void RunPhase(FramePhase phase);

private:
    friend class Object;
    friend class Scenes;
    struct SceneState;
    Engine(EngineOptions options);
    ~Engine();

    void RunSceneLoads();
    void RunFirstFrame();
    void RunSteps();
    template <class F>
    void ForEachLive(F&& f);
    void Collect();
    void DestroyComponent(Component& c);
    void CallSafely(Component& c, const char* what, void (Component::*hook)());
    void Deliver(bool (*wants)(const Component&), void (Component::*hook)(), const char* what);

    EngineOptions m_options;
    RoutineScheduler m_routines;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    std::vector<Component*> m_components;      // creation order; null holes removed at destruction
    std::vector<HandleId> m_objectsToDestroy;  // ids: an object may go before the end of the frame
    std::vector<Component*> m_componentsToDestroy;
    std::unique_ptr<SceneState> m_scenes;
    bool m_focused = true;
    bool m_quitting = false;
    uint64_t m_nextOrder = 1;
    double m_lastClock = 0;
    double m_stepAccumulator = 0;

public:
    // Delivery of focus, pause and quit to every component (the boot object adds its own order on top).
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    const std::vector<Component*>& AllComponents() const { return m_components; }
};

template <class T>
void Engine::FindAll(std::vector<T*>& out, bool includeInactive) const {
    for (Component* c : m_components) {
        if (!c) continue;
        if (auto* t = dynamic_cast<T*>(c)) {
            if (includeInactive || static_cast<Component*>(c)->IsActiveAndEnabled()) out.push_back(t);
        }
    }
}

template <class T>
T* Engine::FindFirst(bool includeInactive) const {
    for (Component* c : m_components) {
        if (!c) continue;
        if (auto* t = dynamic_cast<T*>(c))
            if (includeInactive || static_cast<Component*>(c)->IsActiveAndEnabled()) return t;
    }
    return nullptr;
}

}  // namespace eng
