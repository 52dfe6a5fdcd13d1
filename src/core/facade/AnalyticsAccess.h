#pragma once

#include "analytics/events/BaseSchema.h"
#include "core/facade/Zudorova.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace analytics {
class AnalyticsManager;
}

namespace core {

/// Hands analytics events to the analytics manager: instant ones at once, timed ones when they close.
class Zudorova::AnalyticsAccess {
public:
    explicit AnalyticsAccess(analytics::AnalyticsManager& manager) : m_manager(manager) {}

    void AddEvent(analytics::BaseSchema& instantEvent);
    void AddEvent(std::unique_ptr<analytics::OpenSchema> openEvent);
    void AddDebugEvent(std::unique_ptr<analytics::OpenSchema> openEvent);
    /// The key of the opened event, -1 when it was not kept.
    int32_t AddEventWithKey(std::unique_ptr<analytics::OpenSchema> openEvent);
    int32_t AddDebugEventWithKey(std::unique_ptr<analytics::OpenSchema> openEvent);

    /// The open event of class T, made (joining its key's current join id) when none is open.
    template <class T>
    T& GetOrJoinEvent() {
        return static_cast<T&>(GetOrJoin(typeid(T), [] { return std::make_unique<T>(); }));
    }
    template <class T>
    T& GetOrJoinEventWithKey(int32_t key) {
        if (T* open = dynamic_cast<T*>(Find(key))) return *open;
        return static_cast<T&>(Join(key, std::make_unique<T>()));
    }
    template <class T>
    void CloseEvent() {
        Close(typeid(T));
    }
    template <class T>
    void CloseEventWithKey(int32_t key) {
        if (dynamic_cast<T*>(Find(key))) CloseKey(key);
    }
    void FlushSession();
    /// The open event under a key when it is a T, or null.
    template <class T>
    T* GetEventWithKey(int32_t key) const {
        return dynamic_cast<T*>(Find(key));
    }

    analytics::AnalyticsManager& Manager() const { return m_manager; }

private:
    using Factory = std::function<std::unique_ptr<analytics::OpenSchema>()>;
    analytics::OpenSchema& GetOrJoin(std::type_index type, const Factory& make);
    analytics::OpenSchema& Join(int32_t key, std::unique_ptr<analytics::OpenSchema> event);
    analytics::OpenSchema* Find(int32_t key) const;
    void Close(std::type_index type);
    void CloseKey(int32_t key);

    analytics::AnalyticsManager& m_manager;
};

/// Registers the analytics access (first registration wins).
void InitialiseAnalyticsZudorova(analytics::AnalyticsManager& manager);

}  // namespace core
