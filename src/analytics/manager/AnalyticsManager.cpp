/*
 * Keeps the session identifiers, holds timed events until they are closed, and passes finished
 * events to the registered providers. Open events live in two stores, one slot per class or one
 * per integer key, and closing takes an event out of its store before LogEvent sends it.
 * Initialize settles the session first, then registers providers, then records the install.
 * Pausing and quitting both end in FlushSession, which closes what is still open before the
 * providers flush.
 */
#include "analytics/manager/AnalyticsManager.h"

#include "analytics/events/GameSchemas.h"
#include "analytics/events/SchemaContext.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vantrel.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "platform/scene/Log.h"
#include "settings/document/GameSettingsRecord.h"

namespace analytics {

namespace {

constexpr const char* kInstallSentKey = "sent_player_install_event";

// A provider that fails must not keep the event from the others.
template <class F>
void Guarded(F&& call) {
    // Providers run unshown side effects behind a virtual call, so exceptions of every type stop
    // here and become a warning.
    try {
        call();
    } catch (const std::exception& e) {
        eng::Log::Warning("Analytics provider failed: {}", e.what());
    } catch (...) {
        eng::Log::Warning("Analytics provider failed");
    }
}

}  // namespace

void AnalyticsManager::Initialize(const std::optional<std::string>& vantrelAppID) {
    VANTREL_APP_ID = vantrelAppID;
    TryGenerateNewSessionID(false);
    std::shared_ptr<settings::FirehoseSettings> firehose = CurrentFirehoseSettings();
    if (firehose && firehose->enabled) {
        RegisterProvider(std::make_unique<FirehoseProvider>());
        RegisterProvider(std::make_unique<DebugProvider>());
    }
    if (!Vantrel::GetBool(kInstallSentKey, false)) {
        PlayerInstallSchema install;
        if (m_providersList.empty()) {
            // The packaged settings leave the upload off, so a first start has nobody to hand the install to:
            // it waits in the local store, which the first upload of a later start drains.
            AnalyticProviderLocalStorage storage;
            storage.Initialise();
            storage.StoreEvent(install.GetDataHastable());
        } else {
            LogEvent(install);
        }
        // Set on both routes, stored or logged, so later starts with the same save data do not
        // record a second install.
        Vantrel::SetBool(kInstallSentKey, true);
    }
}

void AnalyticsManager::RegisterProvider(std::unique_ptr<BaseProvider> provider) {
    m_providersList.push_back(std::move(provider));
}

void AnalyticsManager::TryGenerateNewSessionID(bool fromPause) {
    int64_t now = core::TimeUtils::GetEpochTimeMills();
    int64_t start = *PREVIOUS_SESSION_START_TIME, end = *PREVIOUS_SESSION_END_TIME;
    // Two zero times mean no earlier session is known. The window includes its last millisecond:
    // with an end of 1000000, a return at 1120000 keeps the id (120000 < 120001), and one at
    // 1120001 makes a new one.
    bool continues =
        !SESSION_ID->empty() && !(start == 0 && end == 0) && end >= start && now - end < SESSION_RESUME_WINDOW_MS + 1;
    if (!continues) {
        const SchemaContext& c = SchemaContext::Current();
        std::string vendor = c.vendorId ? c.vendorId().value_or("") : "";
        SESSION_ID = core::Encryption::CalculateMD5Hash(vendor + std::to_string(now));
        // The engine numbers its sessions by the moment they began.
        ENGINE_SESSION_ID = std::to_string(now);
    }
    // The start is restamped even when the id is kept. After a pause the end time stays at the
    // moment of that pause, until the next pause overwrites it.
    PREVIOUS_SESSION_START_TIME = now;
    if (!fromPause) PREVIOUS_SESSION_END_TIME = now;
}

void AnalyticsManager::LogEvent(BaseSchema& event) {
    for (auto& provider : m_providersList) Guarded([&] { provider->LogEvent(event); });
}

bool AnalyticsManager::DebugMode() const {
    std::shared_ptr<settings::FirehoseSettings> firehose = CurrentFirehoseSettings();
    return firehose && firehose->debugMode;
}

void AnalyticsManager::AddOpenEvent(std::unique_ptr<OpenSchema> event) {
    if (!event) return;
    event->SetAsNewInstance();
    OpenSchema& opened = *event;
    // typeid on a reference to a polymorphic object gives its run-time class, so the entry matches
    // later look-ups by typeid(T) although the pointer is to OpenSchema.
    std::type_index type(typeid(opened));
    if (FindByClass(type)) return;
    m_openSchemas.emplace_back(type, std::move(event));
}

void AnalyticsManager::AddOpenDebugEvent(std::unique_ptr<OpenSchema> event) {
    if (DebugMode()) AddOpenEvent(std::move(event));
}

int32_t AnalyticsManager::AddOpenEventWithKey(std::unique_ptr<OpenSchema> event) {
    if (!event) return -1;
    event->SetAsNewInstance();
    if (m_openKeySchemas.contains(m_openSchemaKeyIndex)) return -1;
    m_openKeySchemas[m_openSchemaKeyIndex] = std::move(event);
    // Returns the key just used and then advances: the first event gets 0, the next 1.
    return m_openSchemaKeyIndex++;
}

int32_t AnalyticsManager::AddOpenDebugEventWithKey(std::unique_ptr<OpenSchema> event) {
    return DebugMode() ? AddOpenEventWithKey(std::move(event)) : -1;
}

OpenSchema* AnalyticsManager::FindByClass(std::type_index type) const {
    // A linear search over a vector, which keeps the order in which events were opened;
    // CloseAnyOpenEvents sends them in that order.
    for (const auto& [t, event] : m_openSchemas)
        if (t == type) return event.get();
    return nullptr;
}

OpenSchema* AnalyticsManager::FindByKey(int32_t key) const {
    auto found = m_openKeySchemas.find(key);
    return found == m_openKeySchemas.end() ? nullptr : found->second.get();
}

OpenSchema& AnalyticsManager::GetOpenOrJoinEvent(std::type_index type, const Factory& make) {
    if (OpenSchema* open = FindByClass(type)) return *open;
    std::unique_ptr<OpenSchema> event = make();
    // The reference is taken before the pointer is moved. It stays valid when the vector grows,
    // since only the pointers are relocated, until the event is closed.
    OpenSchema& ref = *event;
    m_openSchemas.emplace_back(type, std::move(event));
    return ref;
}

OpenSchema& AnalyticsManager::JoinWithKey(int32_t key, std::unique_ptr<OpenSchema> event) {
    OpenSchema& ref = *event;
    m_openKeySchemas[key] = std::move(event);
    return ref;
}

void AnalyticsManager::CloseByClass(std::type_index type) {
    for (auto it = m_openSchemas.begin(); it != m_openSchemas.end(); ++it) {
        if (it->first != type) continue;
        // Taken out first: a provider may open another event of the class while this one is handed over.
        std::unique_ptr<OpenSchema> event = std::move(it->second);
        m_openSchemas.erase(it);
        LogEvent(*event);
        return;
    }
}

void AnalyticsManager::CloseByKey(int32_t key) {
    auto found = m_openKeySchemas.find(key);
    if (found == m_openKeySchemas.end()) return;
    // Removed before it is sent, as in CloseByClass, so the iterator is not needed once providers
    // run.
    std::unique_ptr<OpenSchema> event = std::move(found->second);
    m_openKeySchemas.erase(found);
    LogEvent(*event);
}

void AnalyticsManager::CloseAnyOpenEvents() {
    // The list is moved out so that a provider opening or closing events during the hand-over
    // cannot disturb this loop. An event opened by class meanwhile lands in the emptied member and
    // stays open.
    auto byClass = std::move(m_openSchemas);
    m_openSchemas.clear();
    for (auto& [type, event] : byClass) LogEvent(*event);
    auto byKey = std::move(m_openKeySchemas);
    m_openKeySchemas.clear();
    for (auto& [key, event] : byKey) LogEvent(*event);
}

void AnalyticsManager::FlushSession() {
    CloseAnyOpenEvents();
    for (auto& provider : m_providersList) Guarded([&] { provider->FlushSession(); });
}

void AnalyticsManager::AppSuspendHasBegun(bool suspended) {
    for (auto& provider : m_providersList) Guarded([&] { provider->AppSuspendHasBegun(suspended); });
}

void AnalyticsManager::DoOnApplicationPause(bool paused) {
    if (paused) {
        // The end time is stamped first, as the resume window is measured from it. The ENDED event
        // is logged before the flush so that it is among the events the providers flush.
        PREVIOUS_SESSION_END_TIME = core::TimeUtils::GetEpochTimeMills();
        SessionSchema ended(SessionSchema::State::ENDED);
        LogEvent(ended);
        FlushSession();
    } else {
        // The id is settled before STARTED is logged, so a long absence already has its new id by
        // then.
        TryGenerateNewSessionID(true);
        SessionSchema started(SessionSchema::State::STARTED);
        LogEvent(started);
    }
}

}  // namespace analytics
