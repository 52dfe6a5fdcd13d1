/*
 * Keeps a component's callbacks in line with its enabled flag and its object's activity. Changes
 * go through Refresh, which calls the create, enable or disable hook that is owed; while a
 * Construction is open on the thread, creation is queued and runs when the outermost one closes.
 * Routines and destruction are passed on to the running Engine.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"

#include <exception>
#include <vector>

namespace eng {
namespace {
thread_local int t_constructionDepth = 0;
// Ids rather than pointers, as a queued component may be destroyed before the outermost
// Construction closes.
thread_local std::vector<HandleId> t_pending;

template <class F>
void Safely(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(c.Name() + "." + what, e.what());
    } catch (...) {
        Log::Exception(c.Name() + "." + what, "unknown exception");
    }
}
}  // namespace

Construction::Construction() { ++t_constructionDepth; }

Construction::~Construction() {
    if (--t_constructionDepth > 0) return;
    // Callbacks may open constructions of their own and add to the list; take it in batches.
    while (!t_pending.empty()) {
        std::vector<HandleId> batch;
        batch.swap(t_pending);
        for (HandleId id : batch)
            if (auto* c = dynamic_cast<Component*>(Handled::Find(id))) Component::Refresh(*c);
    }
}

bool Construction::Open() { return t_constructionDepth > 0; }

Component::~Component() = default;

void Component::Refresh(Component& c) {
    if (c.m_destroying || !c.m_owner) return;
    if (!c.m_created) {
        if (Construction::Open()) {
            t_pending.push_back(c.Id());
            return;
        }
        // An inactive object leaves m_created false, so a later Refresh tries the creation again.
        if (!c.m_owner->ActiveInHierarchy()) return;
        c.m_created = true;
        // OnCreate may destroy c, so its id is taken first and looked up before c is touched
        // again.
        HandleId id = c.Id();
        Safely(c, "OnCreate", [&] { c.OnCreate(); });
        if (!Handled::Find(id) || c.m_destroying) return;
    }
    bool live = c.m_enabled && c.m_owner->ActiveInHierarchy();
    if (live && !c.m_enabledCalled) {
        // Set before the hook, so a Refresh from inside OnEnable does not deliver it twice.
        c.m_enabledCalled = true;
        Safely(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!live && c.m_enabledCalled) {
        c.m_enabledCalled = false;
        Safely(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_owner && !m_destroying && m_created && m_owner->ActiveInHierarchy();
}

void Component::Destroy() { Engine::Get().QueueDestroy(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Get().Routines().Start(std::move(routine), this, Name());
}

void Component::StopRoutine(RoutineHandle& handle) {
    Engine::Get().Routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() { Engine::Get().Routines().StopOwnedBy(this); }

}  // namespace eng
