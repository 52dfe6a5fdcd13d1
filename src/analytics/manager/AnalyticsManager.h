#pragma once

#include "analytics/events/BaseSchema.h"
#include "analytics/manager/Providers.h"
#include "platform/scene/Statics.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace analytics {

/// The analytics hub: the session identifiers, the providers and the open (timed) events. Every finished
/// event is handed to each provider in registration order. Main thread.
class AnalyticsManager {
public:
    /// A return within this many milliseconds of a pause keeps the session.
    static constexpr int64_t SESSION_RESUME_WINDOW_MS = 120000;

    // Process-wide, cleared with the engine.
    static inline eng::Resettable<std::string> SESSION_ID{std::string()};
    static inline eng::Resettable<std::string> ENGINE_SESSION_ID{std::string()};
    static inline eng::Resettable<int64_t> PREVIOUS_SESSION_START_TIME{0};
    static inline eng::Resettable<int64_t> PREVIOUS_SESSION_END_TIME{0};
    static inline eng::Resettable<std::optional<std::string>> VANTREL_APP_ID{std::nullopt};

    /// Start-up: session identifiers, the providers when the settings enable the upload, the install event.
    void Initialize(const std::optional<std::string>& vantrelAppID);
    void RegisterProvider(std::unique_ptr<BaseProvider> provider);

    void AddInstantEvent(BaseSchema& event) { LogEvent(event); }
    /// Hands the event to every provider; one provider's failure does not keep it from the others.
    void LogEvent(BaseSchema& event);

    /// Opens an event under its class with a fresh join id; while one of its class is open the new one is
    /// dropped (its join key keeps the new id).
    void AddOpenEvent(std::unique_ptr<OpenSchema> event);
    void AddOpenDebugEvent(std::unique_ptr<OpenSchema> event);
    /// Opens an event under a new key; -1 when not kept. Keys are never reused.
    int32_t AddOpenEventWithKey(std::unique_ptr<OpenSchema> event);
    int32_t AddOpenDebugEventWithKey(std::unique_ptr<OpenSchema> event);

    template <class T>
    T* GetOpenEvent() const {
        return static_cast<T*>(FindByClass(typeid(T)));
    }
    template <class T>
    T* GetOpenEventWithKey(int32_t key) const {
        return dynamic_cast<T*>(FindByKey(key));
    }
    /// The open T, or a new one that joins its key's current join id.
    template <class T>
    T& GetOpenOrJoinEvent() {
        return static_cast<T&>(GetOpenOrJoinEvent(typeid(T), [] { return std::make_unique<T>(); }));
    }
    template <class T>
    T& GetOpenOrJoinEventWithKey(int32_t key) {
        if (T* open = GetOpenEventWithKey<T>(key)) return *open;
        return static_cast<T&>(JoinWithKey(key, std::make_unique<T>()));
    }
    template <class T>
    void CloseOpenEvent() {
        CloseByClass(typeid(T));
    }
    template <class T>
    void CloseOpenEventWithKey(int32_t key) {
        if (GetOpenEventWithKey<T>(key)) CloseByKey(key);
    }

    // The same without templates, for callers that know the class only at run time.
    using Factory = std::function<std::unique_ptr<OpenSchema>()>;
    OpenSchema* FindByClass(std::type_index type) const;
    OpenSchema* FindByKey(int32_t key) const;
    OpenSchema& GetOpenOrJoinEvent(std::type_index type, const Factory& make);
    OpenSchema& JoinWithKey(int32_t key, std::unique_ptr<OpenSchema> event);
    void CloseByClass(std::type_index type);
    void CloseByKey(int32_t key);

    void CloseAnyOpenEvents();
    /// Closes every open event, then flushes every provider.
    void FlushSession();

    void AppSuspendHasBegun(bool suspended);
    /// A pause ends the session (and flushes); a return starts it again, with a new id after a long absence.
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit() { FlushSession(); }

    std::string GetGameSessionID() const { return *SESSION_ID; }
    std::string GetEngineSessionID() const { return *ENGINE_SESSION_ID; }
    std::optional<std::string> GetVantrelAppID() const { return *VANTREL_APP_ID; }
    bool DebugMode() const;

private:
    void TryGenerateNewSessionID(bool fromPause);

    std::vector<std::unique_ptr<BaseProvider>> m_providersList;
    std::vector<std::pair<std::type_index, std::unique_ptr<OpenSchema>>> m_openSchemas;
    std::map<int32_t, std::unique_ptr<OpenSchema>> m_openKeySchemas;
    int32_t m_openSchemaKeyIndex = 0;
};

}  // namespace analytics
