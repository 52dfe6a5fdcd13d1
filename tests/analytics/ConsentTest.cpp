/*
 * Drives a GDPRManager over a started core to check where consent applies, how an answer is saved,
 * revoked or switched off, and when the pop-up appears. Start has to run first in a test: it
 * builds the core for a region, registers the templates and hands the plugin to the manager.
 * Results come back through the tracking event, the static answer store and a search of the scene
 * for the pop-up.
 */
#include "ServicesFixture.h"
#include "analytics/consent/GDPREvents.h"
#include "analytics/consent/GDPRManager.h"
#include "analytics/consent/PopUpGDPR.h"
#include "backend/objects/PlayerRecords.h"
#include "content/analytics/ServiceTemplates.h"
#include "core/events/CoreEvents.h"
#include "settings/GameSettingsEvents.h"

namespace {

using analytics::GDPRManager;

// A device in a region, with the consent settings switched on and a canvas for the pop-up.
class ConsentTest : public test::ServicesFixture {
protected:
    // Subscribes before m_manager.Initialise, so an event raised during initialisation is recorded
    // too. The version "v1" set on the plugin is the key under which the tests save and read
    // answers.
    void Start(const std::string& region) {
        StartCore(region);
        m_settings->gdpr->enabled = true;
        content::RegisterServiceTemplates();
        analytics::GDPREvents::GDPRCanTrackEvent.Add(this, [this](bool canTrack) { m_canTrack = canTrack; });
        m_plugin = &eng::Object::Create("Boot").Add<analytics::GDPRInterface>();
        m_plugin->m_gdprData.version = "v1";
        m_plugin->m_templateGDPR = content::POPUP_GDPR;
        m_manager.Initialise(m_plugin, m_device);
    }

    analytics::GDPRInterface* m_plugin = nullptr;
    GDPRManager m_manager;
    // Empty until a tracking event arrives, which keeps "no event yet" apart from an event that
    // said false.
    std::optional<bool> m_canTrack;
};

TEST_F(ConsentTest, RegionDecidesWhetherConsentApplies) {
    struct Case {
        const char* region;
        bool eu;
        bool canTrackWithLimitedId;
    };
    for (auto [region, eu, canTrack] : {Case{"de", true, false}, {"", true, false}, {"US", false, true}}) {
        Start(region);
        EXPECT_EQ(m_manager.DoesGDPRApply(), eu) << region;
        m_manager.GotAdvertisingIdentifier("00000000-0000-0000-0000-000000000000", true);
        EXPECT_EQ(m_canTrack, canTrack) << region;
        // gtest runs SetUp and TearDown only around the whole test, so the loop calls them itself
        // to give the next region a fresh engine. The last SetUp pairs with gtest's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(ConsentTest, TheBackendCanRevokeAnAnswer) {
    Start("DE");
    GDPRManager::SaveAnswer("v1", true, 1000);
    m_manager.GotAdvertisingIdentifier("1234-abcd", true);
    m_manager.SetGDPRData(&m_plugin->m_gdprData);
    EXPECT_EQ(m_canTrack, true);

    auto record = std::make_shared<backend::GDPRConsentRecord>();
    auto element = std::make_shared<backend::GDPRConsentRecord::Element>();
    // The id must equal the version of the saved answer. The revocation then makes the answer read
    // false, even with true as the second argument, and takes its time from 1000 to 0.
    element->consentID = "v1";
    element->status = GDPRManager::ADMIN_REVOKED;
    record->consents = std::vector{element};
    m_manager.SetConsentRecord(record);
    settings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_FALSE(GDPRManager::SavedAnswer("v1", true));
    EXPECT_EQ(GDPRManager::SavedTime("v1"), 0);
    EXPECT_EQ(m_canTrack, false);
}

TEST_F(ConsentTest, ConsentCountsOnlyWhileSwitchedOn) {
    Start("DE");
    GDPRManager::SaveAnswer("v1", true, 1000);
    EXPECT_TRUE(m_manager.HasGivenConsent());
    // The manager isn't initialised again, so it must look at the live settings when asked. The
    // saved answer itself survives the switch.
    m_settings->gdpr->enabled = false;
    EXPECT_FALSE(m_manager.HasGivenConsent());
    EXPECT_TRUE(m_manager.HasAnsweredGDPR());
}

TEST_F(ConsentTest, ThePopUpAsksInTheEuOnceTheSplashIsDone) {
    struct Case {
        const char* region;
        int bootsRequired;
        bool shown;
    };
    for (auto [region, bootsRequired, shown] : {Case{"DE", 0, true}, {"US", 0, false}, {"DE", 3, false}}) {
        // Written before Start so that the value is in place when the manager initialises. The
        // settings object is a fixture member that the TearDown and SetUp pair leaves alone.
        m_settings->gdpr->bootsRequired = bootsRequired;
        Start(region);
        EXPECT_EQ(Find<analytics::PopUpGDPR>(), nullptr);
        core::CoreEvents::SendOnSplashScreenCompleted(true);
        EXPECT_EQ(Find<analytics::PopUpGDPR>() != nullptr, shown) << region;
        TearDown();
        SetUp();
    }
}

TEST_F(ConsentTest, AgreeingSavesTheAnswerAndShowsHowToRevoke) {
    Start("DE");
    core::CoreEvents::SendOnSplashScreenCompleted(true);
    auto* popup = Find<analytics::PopUpGDPR>();
    ASSERT_NE(popup, nullptr);
    popup->OnTickPressed();
    popup->OnAgreePressed(true);
    EXPECT_TRUE(GDPRManager::SavedAnswer("v1"));
    EXPECT_TRUE(popup->m_revokeGroup->ActiveSelf());
    popup->Close(false);
    // Leaves time for a close that runs over several frames before the scene is searched.
    RunFor(6);
    EXPECT_EQ(Find<analytics::PopUpGDPR>(), nullptr);
    EXPECT_TRUE(m_manager.HasGivenConsent());
}

}  // namespace
