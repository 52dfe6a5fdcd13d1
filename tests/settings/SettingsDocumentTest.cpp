/*
 * Checks how a settings document is filled from a table, what it holds by default and when it
 * counts as newer than a cached one. The parsing tests go through one helper that fills a fresh
 * document from an in-memory table, so they need no server or engine. Some records exist in a new
 * document, while others stay null until parsing creates them, and the checks keep those two
 * states apart.
 */
#include "settings/document/GameSettingsRecord.h"

#include <gtest/gtest.h>

using eng::List;
using eng::Table;
using eng::Value;
using settings::GameSettings;

namespace {
std::shared_ptr<GameSettings> Read(Table table) {
    auto document = std::make_shared<GameSettings>();
    document->ParseResponse(table, true);
    return document;
}
}  // namespace

TEST(SettingsDocument, NewDocumentHoldsOnlyItsDefaults) {
    GameSettings document;
    EXPECT_EQ(document.abGroup, "default");
    // An ASSERT, because the next lines dereference gdpr: a null record has to end the test here
    // instead of crashing it.
    ASSERT_TRUE(document.gdpr);
    EXPECT_EQ(document.gdpr->euCountries->size(), 29u);
    EXPECT_EQ(document.gdpr->euCountries->front(), "GB");
    EXPECT_EQ(document.ratingsSettings->ratingReviewThreshold, 4);
    EXPECT_EQ(document.ratingsSettings->showAfterXGames, 2);
    // These records have no default object, so code that reads a new document has to test them for
    // null first.
    EXPECT_FALSE(document.links);
    EXPECT_FALSE(document.adSettings);
    EXPECT_FALSE(document.pellomarSettings);
    EXPECT_FALSE(document.pushNotificationInfos);
}

TEST(SettingsDocument, PresentRecordsTakeTheirConstructorDefaults) {
    // The table mixes empty records, partly filled ones and values that are expected not to
    // arrive, so one parse covers all three.
    auto document = Read(Table{
        {"gameID", "pellomar"},
        {"links", Table{{"appstoreAndroidURL", "https://store.test/pellomar"}}},
        {"loadGameSettings", Table{}},
        {"analitycsSamplingSettings", Table{{"marloMandatoryEvents", List{"a"}}}},
        {"gdpr", Table{{"euCountries", List{}}}},
        {"ratingsSettings", Table{{"enabled", true}}},
        {"adSettings", Table{}},
        {"crossPromotionGlobalSettings", Table{{"ambientImageBackupDisplayTime", 5}}},
        {"marketSettings", Table{{"noAdsCloseBannerClientID", "x"}, {"noAdsClientID", "noads"}}},
        {"pellomarSettings", Table{{"cameraSettings", Table{{"cameraYaw", 90}}}, {"playerCharacterSettings", Table{}}}},
        {"upgradeSettings", Table{{"speedUpgradeSettings", Table{{"cost", Table{{"initialValue", 2.5f}}},
                                                                 {"value", Table{{"initialValue", 2.5f}}}}}}},
        {"gameplaySettings", Table{{"prizeBoxSettings", Table{}}}},
    });
    EXPECT_EQ(document->links->appstoreAndroidURL, "https://store.test/pellomar");
    EXPECT_EQ(document->links->appstoreIOSURL, "");
    EXPECT_EQ(document->loadGameSettings->timeoutOnSubsequentBoots, 1000);
    // The table does carry this key, with a list inside, and the member is still expected to be
    // null.
    EXPECT_FALSE(document->analitycsSamplingSettings);
    // An empty list does not clear the countries: the 29 built-in ones remain.
    EXPECT_EQ(document->gdpr->euCountries->size(), 29u);
    EXPECT_FLOAT_EQ(document->gdpr->interstitialGlobalCoolDownNoConsentMultiplier, 1.0f);
    EXPECT_EQ(document->ratingsSettings->ratingReviewThreshold, 4);
    EXPECT_TRUE(document->adSettings->regularBannersEnabled);
    EXPECT_FALSE(document->adSettings->interstitialLocationSettings);
    // The table sends 5 under crossPromotionGlobalSettings. The record is created, but this field
    // is expected to stay 0.
    EXPECT_EQ(document->crossPromotionSettings->ambientImageBackupDisplayTime, 0);
    EXPECT_EQ(document->marketSettings->noAdsCloseBannerClientID, "");
    EXPECT_EQ(document->marketSettings->noAdsClientID, "noads");
    auto& camera = *document->pellomarSettings->cameraSettings;
    EXPECT_FLOAT_EQ(camera.cameraYaw, 90);
    EXPECT_FLOAT_EQ(camera.cameraPitch, 20);
    EXPECT_FLOAT_EQ(camera.cameraDistance, 14);
    EXPECT_FLOAT_EQ(camera.cameraLookOffsetZ, 1.5f);
    EXPECT_FLOAT_EQ(camera.cameraLookOffsetY, 1.25f);
    EXPECT_FLOAT_EQ(document->pellomarSettings->playerCharacterSettings->slowMotionSpeed, 0.15f);
    auto& speed = *document->upgradeSettings->speedUpgradeSettings;
    EXPECT_EQ(speed.order, -1);
    // Both curves are sent 2.5: cost ends at 2, without the fraction, while value keeps 2.5.
    EXPECT_EQ(speed.cost->initialValue, 2);
    EXPECT_FLOAT_EQ(speed.value->initialValue, 2.5f);
    EXPECT_EQ(speed.cost->numberOfUpgradesUnaffordableBeforeFreeOffer, -1);
    EXPECT_EQ(speed.cost->attemptsWhilstAvailableBeforeUpgradeHint, -1);
    EXPECT_TRUE(speed.cost->forceUpgradeOnHint);
    EXPECT_EQ(speed.cost->freeUpgradeAfterUpgradingChance, 100);
    EXPECT_TRUE(document->gameplaySettings->restartButtonOn);
    EXPECT_FALSE(document->gameplaySettings->cosmeticSettings);
    EXPECT_FLOAT_EQ(document->gameplaySettings->prizeBoxSettings->prizeOrderScalar, 1.0f);
}

// The cached stamp is 100. A pellomar document stamped 101 is newer and one stamped 100 is a tie,
// which does not count. A stamp of 200 does not help a document with another gameID or an empty
// one.
TEST(SettingsDocument, OnlyThisGamesNewerDocumentReplacesTheCachedOne) {
    struct Case {
        const char* gameID;
        int64_t updatedOn;
        bool newer;
    };
    GameSettings cached;
    cached.updatedOn = 100;
    for (auto [gameID, updatedOn, newer] :
         {Case{"pellomar", 101, true}, {"pellomar", 100, false}, {"other", 200, false}, {"", 200, false}}) {
        GameSettings download;
        download.gameID = gameID;
        download.updatedOn = updatedOn;
        EXPECT_EQ(download.IsNewer(&cached), newer) << gameID << " " << updatedOn;
    }
}

TEST(SettingsDocument, FirstEnabledFlagOfAnEventDecides) {
    auto document =
        Read(Table{{"appsFlyerAttributionSettings",
                    Table{{"customEventsSettings", List{Table{{"eventName", "af_purchase"}, {"enabled", false}},
                                                        Table{{"eventName", "af_purchase"}, {"enabled", true}}}}}}});
    auto& events = *document->appsFlyerAttributionSettings->customEventSettings;
    // Two entries with the same event name are both kept, not merged. Their list order survives
    // too, so a search from the front meets the disabled one first.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[0]->enabled);
}
