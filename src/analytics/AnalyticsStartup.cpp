/*
 * Fills the shared schema context with small functions that look each fact up when it is asked
 * for, rather than copying values at start-up. A facade may therefore appear or go away later:
 * while it is absent, its facts read as missing or as zero. The usage statistics get their session
 * id from the same source as the events, so the two agree.
 */
#include "analytics/AnalyticsStartup.h"

#include "analytics/events/SchemaContext.h"
#include "analytics/manager/AnalyticsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Vantrel.h"
#include "core/loading/GameCoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/VendorID.h"
#include "platform/device/DeviceInfo.h"
#include "platform/services/Attribution.h"

namespace analytics {

namespace {

core::UseStatsManager* Stats() {
    core::Zudorova::CoreAccess* access = core::Zudorova::Core();
    return access ? access->GetUseStats() : nullptr;
}

// The return type is deduced, so getters that return a string by value or by reference both fit. A
// missing server gives no value, whereas an empty string from a present server stays a value.
template <class R>
std::optional<std::string> FromServer(R (core::Zudorova::ServerAccess::*get)() const) {
    core::Zudorova::ServerAccess* server = core::Zudorova::Server();
    if (!server) return std::nullopt;
    return std::optional<std::string>((server->*get)());
}

}  // namespace

void ConnectSchemaContext() {
    SchemaContext& c = SchemaContext::Current();
    c.sessionId = [] { return *AnalyticsManager::SESSION_ID; };
    c.engineSessionId = [] { return *AnalyticsManager::ENGINE_SESSION_ID; };
    c.playerId = [] {
        core::Zudorova::ServerAccess* server = core::Zudorova::Server();
        // This getter already yields an optional, so its own missing answer passes through
        // unchanged.
        return server ? server->GetPlayerID() : std::nullopt;
    };
    c.installId = [] { return FromServer(&core::Zudorova::ServerAccess::GetInstallID); };
    c.platformId = [] { return FromServer(&core::Zudorova::ServerAccess::GetPlatformID); };
    c.vendorId = [] { return std::optional<std::string>(core::VendorID::Get()); };
    c.level = [] {
        core::Zudorova::GameCoreAccess* game = core::Zudorova::GameCore();
        return game ? game->ProgressManager().GetCurrentLevel() : 0;
    };
    c.stage = [] {
        core::Zudorova::GameCoreAccess* game = core::Zudorova::GameCore();
        return game ? game->ProgressManager().GetCurrentStage() : 0;
    };
    c.pushNotificationCount = [] { return Vantrel::GetInt("PUSH_NOTIFICATION_COUNT", 0); };
    c.sessionPlayTimeMs = [] { return Stats() ? Stats()->GetSessionGameplayTime() : int64_t(0); };
    c.sessionAdTimeMs = [] { return Stats() ? Stats()->GetSessionAdWatchedTime() : int64_t(0); };
    c.bootCount = [] { return Stats() ? Stats()->GetNumberOfBoots() : 0; };
    c.device = [] {
        const eng::DeviceInfo& d = eng::DeviceInfo::Current();
        // The fields are filled by position, with the screen's y before its x. Swapping the two
        // would still compile and record them the wrong way round.
        return SchemaContext::Device{d.model,     d.operatingSystem,       "x86_64",
                                     d.screenDpi, int32_t(d.screenSize.y), int32_t(d.screenSize.x),
                                     d.memoryMB};
    };
    c.attributionDeviceId = [] {
        std::string id = eng::Attribution::GetAttributionId();
        // An empty id is turned into a missing one, so that events do not carry a blank string as
        // an identity.
        return id.empty() ? std::nullopt : std::optional<std::string>(id);
    };
    core::UseStatsManager::SetSessionIdSource([] { return *AnalyticsManager::SESSION_ID; });
}

}  // namespace analytics
