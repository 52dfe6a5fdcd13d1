/*
 * Connects the game to the attribution service: starts it if the install qualifies and consent has
 * not been refused, tells it who the player is, and forwards purchases, levels, advert activity
 * and cross-promotion. Control runs from Initialise through the consent check to the start call,
 * and the service's response to that call creates the events manager. The listener object takes
 * the service's callbacks, and the provider subscribes to the listener's events. Custom events
 * pass a filter in the settings document before they are sent.
 */
#include "analytics/attribution/AppsFlyerProvider.h"

#include "analytics/consent/GDPREvents.h"
#include "analytics/events/GameSchemas.h"
#include "backend/server/ServerEvents.h"
#include "core/events/GameCoreEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Vantrel.h"
#include "core/loading/GameCoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/JsonSerializer.h"
#include "core/utils/VendorID.h"
#include "platform/device/DeviceConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Statics.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Attribution.h"
#include "settings/document/GameSettingsRecord.h"

#include <fmt/format.h>

namespace analytics {

namespace {

eng::Resettable<eng::Ref<AppsFlyerEventsListener>> s_listener;

// Null when there is no document or it lacks this section, so callers must check. The shared
// pointer keeps the section alive for the caller even if the document is replaced meanwhile.
std::shared_ptr<settings::AppsFlyerAttributionSettings> Settings() {
    std::shared_ptr<settings::GameSettings> current = core::CurrentGameSettings();
    return current ? current->appsFlyerAttributionSettings : nullptr;
}

core::UseStatsManager* Stats() {
    core::Zudorova::CoreAccess* access = core::Zudorova::Core();
    return access ? access->GetUseStats() : nullptr;
}

}  // namespace

// The listener.

AppsFlyerEventsListener& AppsFlyerEventsListener::Initialise() {
    // A repeated call returns the listener that already exists; a second one would subscribe to
    // the service's events again and handle each answer twice.
    if (AppsFlyerEventsListener* existing = Instance()) return *existing;
    eng::Object& object = eng::Object::Create(OBJECT_NAME);
    // The service can answer long after the scene that started it has gone, so the object has to
    // outlive scene changes.
    object.KeepAcrossScenes();
    return object.Add<AppsFlyerEventsListener>();
}

AppsFlyerEventsListener* AppsFlyerEventsListener::Instance() { return s_listener->Get(); }

void AppsFlyerEventsListener::OnCreate() {
    *s_listener = this;
    eng::Attribution::StartResponse.Add(this, &AppsFlyerEventsListener::Started);
    eng::Attribution::ConversionData.Add(this, &AppsFlyerEventsListener::Conversion);
    eng::Attribution::ConversionFailed.Add(this, &AppsFlyerEventsListener::ConversionFailed);
    eng::Attribution::AppOpenAttribution.Add(this, &AppsFlyerEventsListener::AppOpened);
    eng::Attribution::AppOpenAttributionFailed.Add(this, &AppsFlyerEventsListener::AppOpenFailed);
}

// Mirrors the subscriptions in OnCreate. A handler added there needs its removal here, or the
// event would keep a pointer to a destroyed listener.
void AppsFlyerEventsListener::OnDestroy() {
    eng::Attribution::StartResponse.Remove(this, &AppsFlyerEventsListener::Started);
    eng::Attribution::ConversionData.Remove(this, &AppsFlyerEventsListener::Conversion);
    eng::Attribution::ConversionFailed.Remove(this, &AppsFlyerEventsListener::ConversionFailed);
    eng::Attribution::AppOpenAttribution.Remove(this, &AppsFlyerEventsListener::AppOpened);
    eng::Attribution::AppOpenAttributionFailed.Remove(this, &AppsFlyerEventsListener::AppOpenFailed);
}

// The events manager.

AppsFlyerEventsManager::AppsFlyerEventsManager() {
    using Ad = eng::AdMediation::AdInfo;
    core::GameCoreEvents::LevelCompleted.Add(this, &AppsFlyerEventsManager::OnLevelCompleted);
    // Lambdas cannot be named again for removal, so they are registered under this object as the
    // key, and the destructor removes them by that key. Views are counted when an advert closes,
    // not when it opens.
    eng::AdMediation::InterstitialClicked.Add(this, [this](const Ad&) { SendAdClick(true); });
    eng::AdMediation::RewardedClicked.Add(this, [this](const std::string&, const Ad&) { SendAdClick(false); });
    eng::AdMediation::InterstitialClosed.Add(this, [this](const Ad&) { SendAdView(true); });
    eng::AdMediation::RewardedClosed.Add(this, [this](const Ad&) { SendAdView(false); });
}

AppsFlyerEventsManager::~AppsFlyerEventsManager() {
    core::GameCoreEvents::LevelCompleted.Remove(this, &AppsFlyerEventsManager::OnLevelCompleted);
    eng::AdMediation::InterstitialClicked.RemoveKey(this);
    eng::AdMediation::RewardedClicked.RemoveKey(this);
    eng::AdMediation::InterstitialClosed.RemoveKey(this);
    eng::AdMediation::RewardedClosed.RemoveKey(this);
}

// The settings work as a list of permitted events: a name that is not listed is not sent, just
// like a disabled one. The result is true only when the event was handed to the service.
bool AppsFlyerEventsManager::SendAppsFlyerEvent(const std::string& name,
                                                const std::map<std::string, std::string>& values) {
    std::shared_ptr<settings::AppsFlyerAttributionSettings> settings = Settings();
    if (!settings || !settings->customEventSettings) return false;
    for (const auto& entry : *settings->customEventSettings) {
        if (!entry || entry->eventName != name) continue;
        // The first entry of a name decides, whatever the later ones say.
        if (!entry->enabled) return false;
        eng::Attribution::SendEvent(name, values);
        // Raised after sending, so subscribers hear only of events that passed the filter.
        AppsFlyerEvents::AppsFlyerRegisteredEvent.Raise(name, values);
        return true;
    }
    return false;
}

void AppsFlyerEventsManager::SendPurchaseEvent(const std::string& productId, float price, bool isRestored,
                                               int32_t quantity, const std::string& productCategory,
                                               const std::string& currencyCode) {
    // A restored purchase brings no new revenue, so reporting it would count the same sale again.
    if (isRestored) return;
    // The values are a map of strings, so numbers are formatted here; the price gets eight fixed
    // decimals, and 2.5 is sent as 2.50000000.
    std::map<std::string, std::string> values{{"af_content_id", productId},
                                              {"af_revenue", fmt::format("{:.8f}", price)},
                                              {"af_currency", currencyCode},
                                              {"af_quantity", std::to_string(quantity)}};
    // Without a category the key is left out altogether instead of being sent blank.
    if (!productCategory.empty()) values["af_content_type"] = productCategory;
    SendAppsFlyerEvent("af_purchase", values);
}

void AppsFlyerEventsManager::SendLevelAchievedEvent(int32_t level, std::optional<float> score) {
    std::map<std::string, std::string> values{{"af_level", std::to_string(level)}};
    // A missing score leaves the key out, so it cannot be mistaken for a score of zero.
    if (score) values["af_score"] = fmt::format("{:.8f}", *score);
    SendAppsFlyerEvent("af_level_achieved", values);
}

void AppsFlyerEventsManager::OnLevelCompleted() {
    core::Zudorova::GameCoreAccess* game = core::Zudorova::GameCore();
    int32_t level = game ? game->ProgressManager().GetCurrentLevel() : 0;
    // The level sent is one below the current one: with progress at level 8, af_level is "7". No
    // score is known here.
    SendLevelAchievedEvent(level - 1, std::nullopt);
}

void AppsFlyerEventsManager::SendAdClick(bool interstitial) {
    SendAppsFlyerEvent("af_ad_click",
                       {{"af_adrev_ad_type", interstitial ? "interstitial" : "reward"}, {"af_currency", "USD"}});
}

void AppsFlyerEventsManager::SendAdView(bool interstitial) {
    SendAppsFlyerEvent("af_ad_view",
                       {{"af_adrev_ad_type", interstitial ? "interstitial" : "reward"}, {"af_currency", "USD"}});
}

// The cross-promotion manager.

void AppsFlyerCrossPromoManager::AttributeClick(const std::optional<CrossPromoAttributionInfo>& info,
                                                ClickAttributionCallback callback) {
    // Stored before the service is called, because the link may be reported during that call.
    // Taking the callback out with exchange before running it means it runs at most once, and the
    // member is already free if the callback starts another click.
    m_clickAttributionCallback = std::move(callback);
    if (!info) {
        // With nothing to attribute, the caller hears a failure at once and no store is opened.
        if (ClickAttributionCallback done = std::exchange(m_clickAttributionCallback, nullptr)) done(false, nullptr);
        return;
    }
    // A store link reported first answers the click; otherwise it is answered as soon as the call returns.
    eng::Attribution::AttributeAndOpenStore(info->AppId, info->Campaign, info->Params, [this](const std::string* link) {
        if (ClickAttributionCallback done = std::exchange(m_clickAttributionCallback, nullptr)) {
            done(link != nullptr, link);
        }
    });
    // If the link arrived during the call, the member is already empty and nothing happens here.
    // If not, the click is answered as successful without a link, and a link reported later for it
    // finds no callback left.
    if (ClickAttributionCallback done = std::exchange(m_clickAttributionCallback, nullptr)) done(true, nullptr);
}

void AppsFlyerCrossPromoManager::AttributeImpression(const std::optional<CrossPromoAttributionInfo>& info) {
    if (info) eng::Attribution::RecordCrossPromoteImpression(info->AppId, info->Campaign, info->Params);
}

// The provider.

AppsFlyerProvider::AppsFlyerProvider() = default;

// The events are static and outlive the provider, so its handlers must go before it does. The
// removals run even when Initialise stopped early and added nothing.
AppsFlyerProvider::~AppsFlyerProvider() {
    GDPREvents::GDPRCanTrackEvent.Remove(this, &AppsFlyerProvider::CheckGDPRState);
    AppsFlyerEventsListener::OnAppsFlyerStartedEvent.Remove(this, &AppsFlyerProvider::OnStarted);
    AppsFlyerEventsListener::OnConversionDataSuccessEvent.RemoveKey(this);
    AppsFlyerEventsListener::OnConversionDataFailEvent.RemoveKey(this);
    AppsFlyerEventsListener::OnAppOpenAttributionSuccessEvent.RemoveKey(this);
    AppsFlyerEventsListener::OnAppOpenAttributionFailEvent.RemoveKey(this);
    backend::ServerEvents::NewPlayer.RemoveKey(this);
    backend::ServerEvents::GotPlayer.RemoveKey(this);
}

bool AppsFlyerProvider::ShouldInitialise() {
    core::UseStatsManager* stats = Stats();
    int32_t boots = stats ? stats->GetNumberOfBoots() : 0;
    // From the second boot on, the stored flag must already be there. Boot 1 writes it and boot 2
    // finds it, but an install that reaches this point on boot 5 without the flag is refused, and
    // as the flag is not written then, later boots are refused too.
    if (boots > 1 && !Vantrel::GetBool(MIGRATED_KEY, false)) return false;
    Vantrel::SetBool(MIGRATED_KEY, true);
    std::shared_ptr<settings::AppsFlyerAttributionSettings> settings = Settings();
    // The service is left off once the install reaches a certain age. The comparison is strict:
    // with a limit of 48 hours, an install exactly 48 hours old no longer qualifies. Without
    // statistics the age counts as 0.
    int64_t hours = settings ? settings->systemDisableAfterHours : DISABLE_AFTER_HOURS_DEFAULT;
    int64_t sinceInstall = stats ? stats->GetTimeSinceInstallTime() : 0;
    return sinceInstall < hours * HOURS_TO_MILLIS_COEFF;
}

void AppsFlyerProvider::Initialise() {
    if (!ShouldInitialise()) return;
    m_initialised = true;
    // The identity is set before the service starts, so that it is in place when reporting begins.
    SetCustomerUserId();
    // Must come before the consent check below, which may start the service. A start response that
    // went unheard would leave the provider without an events manager.
    AppsFlyerEventsListener::OnAppsFlyerStartedEvent.Add(this, &AppsFlyerProvider::OnStarted);
    // The attribution answers are only recorded: nothing in the game acts on where a player came from.
    struct Answer {
        eng::Event<const std::string&>* event;
        const char* name;
        bool failure;
    };
    for (Answer answer :
         {Answer{&AppsFlyerEventsListener::OnConversionDataSuccessEvent, "onConversionDataSuccess", false},
          {&AppsFlyerEventsListener::OnConversionDataFailEvent, "onConversionDataFail", true},
          {&AppsFlyerEventsListener::OnAppOpenAttributionSuccessEvent, "onAppOpenAttribution", false},
          {&AppsFlyerEventsListener::OnAppOpenAttributionFailEvent, "onAppOpenAttributionFailure", true}}) {
        // The answer is captured by value because the loop variable is gone by the time the event
        // fires. The lambda does not use the provider, which serves here only as the key for
        // removal.
        answer.event->Add(this, [answer](const std::string& text) {
            if (answer.failure) {
                eng::Log::Warning("{}: {}", answer.name, text);
            } else {
                eng::Log::Info("{}: {}", answer.name, text);
            }
        });
    }
    // The listener has to exist before the service is initialised and started, since it is what
    // receives the service's answers.
    AppsFlyerEventsListener::Initialise();
    // The developer key is the device's setting, never a value of the program.
    eng::Attribution::Init(eng::DeviceConfig::Current().keys.attribution, m_appID);
    // The event tells only of later changes, so the present state is checked once by hand. The
    // argument does not matter: the check ignores it and asks the consent facade.
    CheckGDPRState(false);
    GDPREvents::GDPRCanTrackEvent.Add(this, &AppsFlyerProvider::CheckGDPRState);
    backend::ServerEvents::NewPlayer.Add(this, [this](std::shared_ptr<backend::Player>) { OnPlayer(); });
    backend::ServerEvents::GotPlayer.Add(this, [this](std::shared_ptr<backend::Player>) { OnPlayer(); });
}

// The install id comes from the server and may have been missing when Initialise ran, so the
// identity is built again whenever a player arrives.
void AppsFlyerProvider::OnPlayer() { SetCustomerUserId(); }

void AppsFlyerProvider::SetCustomerUserId() {
    core::Zudorova::ServerAccess* server = core::Zudorova::Server();
    // Without a server the install id is sent as an empty string, so both keys are present either
    // way. Should encoding fail, an empty JSON object is sent.
    eng::Table id{{"vendorID", core::VendorID::Get()}, {"app_install_id", server ? server->GetInstallID() : ""}};
    eng::Attribution::SetCustomerUserId(core::JsonSerializer::JsonEncode(eng::Value(id), true).value_or("{}"));
}

void AppsFlyerProvider::CheckGDPRState(bool) {
    core::Zudorova::GDPRAccess* gdpr = core::Zudorova::GDPR();
    // A refusal needs all three: the rules apply, the question was answered, and the answer was
    // no. In other cases, including a missing facade or an unanswered question, the service is
    // started.
    bool declined = gdpr && gdpr->DoesGDPRApply() && gdpr->HasAnsweredGDPR() && !gdpr->HasGivenConsent();
    if (declined) {
        m_userDeclined = true;
        // Before the start response there is only the flag to set; if a start is under way,
        // OnStarted sees the flag and stops the service then. After the response it is stopped
        // here directly.
        if (m_appsFlyerStartCallbackCalled) eng::Attribution::Stop(true);
        return;
    }
    StartAppsFlyer();
}

void AppsFlyerProvider::StartAppsFlyer() {
    // The consent check can run many times. This guard keeps the start call and its analytics
    // event to one each.
    if (m_appsFlyerStarted) return;
    eng::Attribution::Start();
    m_appsFlyerStarted = true;
    AppsFlyerStartCalledSchema event;
    if (core::Zudorova::AnalyticsAccess* analytics = core::Zudorova::Analytics()) analytics->AddEvent(event);
    // Cross-promotion is available from the start call on, while custom events wait for the
    // service's response.
    m_appsFlyerCrossPromoManager = std::make_unique<AppsFlyerCrossPromoManager>();
}

void AppsFlyerProvider::OnStarted(bool) {
    m_appsFlyerStartCallbackCalled = true;
    if (m_userDeclined) eng::Attribution::Stop(true);
    // A repeated start response keeps the existing manager, whose constructor has already
    // subscribed to the level and advert events.
    if (!m_appsFlyerEventsManager) m_appsFlyerEventsManager = std::make_unique<AppsFlyerEventsManager>();
}

void AppsFlyerProvider::SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int32_t quantity,
                                          const std::string& productCategory, const std::string& currencyCode) {
    // Purchases made before the start response are dropped, not queued; the same holds for levels
    // below.
    if (m_appsFlyerEventsManager) {
        m_appsFlyerEventsManager->SendPurchaseEvent(productId, price, isRestored, quantity, productCategory,
                                                    currencyCode);
    }
}

void AppsFlyerProvider::SendLevelAchievedEvent(int32_t level, std::optional<float> score) {
    if (m_appsFlyerEventsManager) m_appsFlyerEventsManager->SendLevelAchievedEvent(level, score);
}

void AppsFlyerProvider::AttributeCrossPromoClick(const std::optional<CrossPromoAttributionInfo>& info,
                                                 ClickAttributionCallback callback) {
    if (m_appsFlyerCrossPromoManager) {
        m_appsFlyerCrossPromoManager->AttributeClick(info, std::move(callback));
    } else if (callback) {
        // With the service not started, the caller is still answered, as a failure, so it does not
        // wait for a reply that cannot come.
        callback(false, nullptr);
    }
}

void AppsFlyerProvider::AttributeCrossPromoImpression(const std::optional<CrossPromoAttributionInfo>& info) {
    // An impression has no callback, so before the start it is dropped silently.
    if (m_appsFlyerCrossPromoManager) m_appsFlyerCrossPromoManager->AttributeImpression(info);
}

}  // namespace analytics
