/*
 * Checks when the attribution service is started, stopped and sent events, with a recording
 * backend that notes calls in their order. Initialise leads to init and start; the answer to the
 * start is raised by the test, and a refusal that came earlier turns into a stop only then. The
 * settings decide who is attributed and which events are let through, and the shared Recorder lets
 * a test read the notes after the backend has been handed over. One fixture sets no backend of its
 * own and reads the log instead.
 */
#include "ServicesFixture.h"
#include "analytics/AnalyticsStartup.h"
#include "analytics/attribution/AppsFlyerProvider.h"
#include "analytics/attribution/AttributionManager.h"
#include "analytics/consent/GDPREvents.h"
#include "analytics/consent/GDPRManager.h"
#include "analytics/events/GameSchemas.h"
#include "backend/server/ServerEvents.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/Vantrel.h"
#include "platform/scene/Log.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Attribution.h"

#include <algorithm>

namespace {

using namespace analytics;

// Notes what the attribution service is asked; the start is answered only when the test says so.
struct Recorder {
    std::vector<std::string> calls;
    std::vector<std::string> analyticsEvents;
};

struct RecordingAttribution : eng::Attribution::Backend {
    explicit RecordingAttribution(Recorder& r) : m_r(r) {}
    void Init(const std::string&, const std::string&) override { m_r.calls.push_back("init"); }
    void Start() override {
        m_r.calls.push_back("start");
        m_started = true;
    }
    void Stop(bool) override { m_r.calls.push_back("stop"); }
    void SetCustomerUserId(const std::string&) override {}
    void SendEvent(const std::string& name, const eng::Attribution::Params&) override { m_r.calls.push_back(name); }
    void AttributeAndOpenStore(const std::string&, const std::string&, const eng::Attribution::Params&,
                               std::function<void(const std::string*)>) override {}
    void RecordCrossPromoteImpression(const std::string&, const std::string&,
                                      const eng::Attribution::Params&) override {}
    // Gives an id from the call to Start on, without waiting for the start's answer.
    std::string GetAttributionId() override { return m_started ? "af-device" : ""; }
    Recorder& m_r;
    bool m_started = false;
};

struct RecordingAnalytics : eng::MobileAnalytics::Backend {
    explicit RecordingAnalytics(Recorder& r) : m_r(r) {}
    void LogEvent(const std::string& name) override { m_r.analyticsEvents.push_back(name); }
    Recorder& m_r;
};

class AttributionTest : public test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartCore("US");
        eng::Attribution::SetBackend(std::make_unique<RecordingAttribution>(m_recorder));
        eng::MobileAnalytics::SetBackend(std::make_unique<RecordingAnalytics>(m_recorder));
        // New settings for each set-up, so the event list is empty until EnableEvent adds to it.
        m_settings->appsFlyerAttributionSettings = std::make_shared<settings::AppsFlyerAttributionSettings>();
        m_settings->appsFlyerAttributionSettings->systemDisableAfterHours = 24;
    }
    void EnableEvent(const std::string& name, bool enabled) {
        auto& list = m_settings->appsFlyerAttributionSettings->customEventSettings;
        if (!list) list.emplace();
        auto entry = std::make_shared<settings::CustomEventSettings>();
        entry->eventName = name;
        entry->enabled = enabled;
        // Adds without looking for the name, so a test can give one name two entries that
        // disagree.
        list->push_back(entry);
    }
    // The cast is unchecked and the pointer is used straight away, so call this after
    // m_manager.Initialise().
    AppsFlyerProvider& Provider() { return *static_cast<AppsFlyerProvider*>(m_manager.Provider()); }

    Recorder m_recorder;
    AttributionManager m_manager;
};

TEST_F(AttributionTest, OnlyNewPlayersWithinTheWindowAreAttributed) {
    struct Case {
        int32_t boots;
        bool migrated;
        int64_t hoursSinceInstall;
        bool used;
    };
    // With a 24 hour window, a first boot after 1 hour is in; a second boot is out unless the
    // migrated mark is set; 25 hours is out even on a first boot.
    for (auto [boots, migrated, hours, used] :
         {Case{1, false, 1, true}, {2, false, 1, false}, {2, true, 1, true}, {1, false, 25, false}}) {
        Vantrel::SetBool(AppsFlyerProvider::MIGRATED_KEY, migrated);
        // The start made in SetUp is the first boot, so this adds boots - 1 more.
        for (int b = 1; b < boots; ++b) m_stats.Initialise(&m_save);
        m_clock.SetEpochMs(m_stats.GetInstallTime() + hours * AppsFlyerProvider::HOURS_TO_MILLIS_COEFF);
        EXPECT_EQ(AppsFlyerProvider::ShouldInitialise(), used) << boots << " " << migrated << " " << hours;
        // Whoever is accepted has the mark afterwards, and that mark is what lets a player in on a
        // later boot.
        EXPECT_TRUE(Vantrel::GetBool(AppsFlyerProvider::MIGRATED_KEY) || !used);
        // Every case needs a fresh install. The test framework's own TearDown still runs at the
        // end, so a SetUp has to come last.
        TearDown();
        SetUp();
    }
}

TEST_F(AttributionTest, ARefusalBeforeTheStartReportStopsTheServiceAtTheReport) {
    m_manager.Initialise();
    ASSERT_EQ(m_recorder.calls, (std::vector<std::string>{"init", "start"}));

    // Then an EU player's refusal arrives while the start is still unanswered.
    eng::DeviceInfo device;
    device.region = "DE";
    eng::DeviceInfo::Set(device);
    m_settings->gdpr->enabled = true;
    GDPRManager::SaveAnswer("v1", false, 1000);
    GDPRData data;
    data.version = "v1";
    GDPRManager consent;
    consent.Initialise(nullptr, m_device);
    consent.SetGDPRData(&data);
    core::Zudorova::Register(std::make_unique<core::Zudorova::GDPRAccess>(consent));
    // Sent last, once the refusal is saved and the consent manager can be reached, so that a
    // listener that asks back finds the answer.
    GDPREvents::SendGDPRCanTrackEvent(false);
    EXPECT_TRUE(Provider().UserDeclined());
    // The refusal is remembered, but no stop goes out while the start is unanswered; the report
    // below sets it off.
    EXPECT_EQ(m_recorder.calls.size(), 2u);

    eng::Attribution::StartResponse.Raise(true);
    EXPECT_EQ(m_recorder.calls, (std::vector<std::string>{"init", "start", "stop"}));
}

TEST_F(AttributionTest, OnlyTheFirstEntryOfAnEventNameDecides) {
    EnableEvent("af_ad_view", false);
    EnableEvent("af_ad_view", true);
    EnableEvent("af_purchase", true);
    EnableEvent("af_ad_click", true);
    m_manager.Initialise();
    eng::Attribution::StartResponse.Raise(true);
    ASSERT_NE(Provider().EventsManager(), nullptr);
    // The first af_ad_view entry is off and the later one does not switch it on again, so the
    // closed interstitial adds no call.
    eng::AdMediation::InterstitialClosed.Raise({});
    m_manager.SendPurchaseEvent("noads", 1.99f, true, 1, "", "EUR");
    EXPECT_EQ(m_recorder.calls, (std::vector<std::string>{"init", "start"}));
    // The same purchase with only the third argument changed: with true nothing was sent, with
    // false it is.
    m_manager.SendPurchaseEvent("noads", 1.99f, false, 1, "", "EUR");
    EXPECT_EQ(m_recorder.calls.back(), "af_purchase");
    eng::AdMediation::RewardedClicked.Raise("shop", {});
    EXPECT_EQ(m_recorder.calls.back(), "af_ad_click");
}

// A provider that goes (a restart inside one process) takes every listener it added with it, lambdas included,
// so a later advert or player event never reaches it.
TEST_F(AttributionTest, AProviderThatGoesLeavesNoListenerBehind) {
    EnableEvent("af_ad_view", true);
    const size_t closed = eng::AdMediation::InterstitialClosed.Count(),
                 players = backend::ServerEvents::NewPlayer.Count(),
                 answers = AppsFlyerEventsListener::OnConversionDataSuccessEvent.Count();
    {
        AppsFlyerProvider provider;
        provider.Initialise();
        // After the answer the provider has its events manager and its listeners; the count that
        // has grown proves that there is something to take away.
        eng::Attribution::StartResponse.Raise(true);
        ASSERT_NE(provider.EventsManager(), nullptr);
        EXPECT_GT(eng::AdMediation::InterstitialClosed.Count(), closed);
    }
    EXPECT_EQ(eng::AdMediation::InterstitialClosed.Count(), closed);
    EXPECT_EQ(backend::ServerEvents::NewPlayer.Count(), players);
    EXPECT_EQ(AppsFlyerEventsListener::OnConversionDataSuccessEvent.Count(), answers);
    const size_t calls = m_recorder.calls.size();
    // A lambda left behind would run here on a destroyed provider.
    eng::AdMediation::InterstitialClosed.Raise({});
    EXPECT_EQ(m_recorder.calls.size(), calls);
}

TEST_F(AttributionTest, ThePlayerCreatedEventCarriesTheServicesDeviceIdOnceStarted) {
    ConnectSchemaContext();
    EXPECT_EQ(PlayerCreatedSchema("DE", std::nullopt).GetDataDictionary().Find("game_appsflyer_id"), nullptr);
    m_manager.Initialise();
    PlayerCreatedSchema created("DE", std::nullopt);
    ASSERT_TRUE(created.GetDataDictionary().Find("game_appsflyer_id"));
    EXPECT_EQ(created.GetDataDictionary().Find("game_appsflyer_id")->GetString(), "af-device");
}

TEST_F(AttributionTest, CampaignLinksNeedTheirCampaign) {
    // The app id comes from the path and the campaign from c. The bar ends the campaign name and
    // starts further parameters, in which the last of two equal names wins: b, not a.
    auto info = CrossPromoAttributionInfo::GetInfoFromCampaignUrl(
        "https://attribution.example.com/com.example.other?pid=x&c=spring|af_sub1=a&af_sub1=b");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->AppId, "com.example.other");
    EXPECT_EQ(info->Campaign, "spring");
    EXPECT_EQ(info->Params.at("af_sub1"), "b");
    EXPECT_FALSE(CrossPromoAttributionInfo::GetInfoFromCampaignUrl("https://attribution.example.com/app?pid=x"));

    // Stays empty until the callback runs, so the last check fails if it is never called. A
    // missing campaign has to be answered with false and no link before the call returns.
    std::optional<bool> success;
    m_manager.Initialise();
    m_manager.AttributeCrossPromoClick(std::nullopt, [&](bool ok, const std::string* link) {
        success = ok;
        EXPECT_EQ(link, nullptr);
    });
    EXPECT_EQ(success, false);
}

// The desktop's own stand-in answers the start, as the game meets it when played on a computer.
class DesktopAttributionTest : public test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartCore("US");
        eng::Log::SetObserver(
            [this](eng::Log::Level level, std::string_view line) { m_lines.emplace_back(level, std::string(line)); });
    }
    bool Logged(eng::Log::Level level, const std::string& line) const {
        return std::ranges::find(m_lines, std::pair{level, line}) != m_lines.end();
    }

    std::vector<std::pair<eng::Log::Level, std::string>> m_lines;
    AttributionManager m_manager;
};

TEST_F(DesktopAttributionTest, TheOpeningIsAttributedOnceAfterTheStartAndLogged) {
    std::vector<std::string> opened;
    // Added before Initialise, because the opening is reported during that call. The event is
    // shared and the lambda refers to a local, so it is removed again before the test ends.
    AppsFlyerEventsListener::OnAppOpenAttributionSuccessEvent.Add(
        this, [&](const std::string& data) { opened.push_back(data); });
    m_manager.Initialise();
    const std::string launcher = R"({"link": "", "is_deeplink": "false"})";
    EXPECT_EQ(opened, std::vector<std::string>{launcher});
    EXPECT_TRUE(Logged(eng::Log::Level::Info, "onAppOpenAttribution: " + launcher));

    eng::Attribution::AppOpenAttributionFailed.Raise("link lookup timed out");
    EXPECT_TRUE(Logged(eng::Log::Level::Warning, "onAppOpenAttributionFailure: link lookup timed out"));
    EXPECT_EQ(opened.size(), 1u);
    AppsFlyerEventsListener::OnAppOpenAttributionSuccessEvent.RemoveKey(this);
    for (const auto& [level, line] : m_lines) EXPECT_NE(level, eng::Log::Level::Error) << line;
}

TEST_F(AttributionTest, EveryFifthWatchedAdvertIsReported) {
    // Eleven adverts pass the marks at 5 and 10; the eleventh sends nothing.
    for (int i = 0; i < 11; ++i) FirebaseAdsTracker::FirebaseAdWatchedEvent();
    EXPECT_EQ(m_recorder.analyticsEvents, (std::vector<std::string>{"ads_watched_5", "ads_watched_10"}));
}

}  // namespace
