#include "ads/manager/AdsManager.h"
#include "core/audio/AudioManager.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vantrel.h"
#include "core/input/VxInputController.h"
#include "e2e/AdsGame.h"
#include "game/hooks/BucketGameplay.h"
#include "game/race/GameUpgrades.h"
#include "game/race/GameplayEvents.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "settings/document/GameSettingsRecord.h"

#include <gtest/gtest.h>

namespace {

using test::AdsGame;

// The stand-in's advert runs five seconds before it rewards and closes by itself.
constexpr double kWatch = 6;

// Each stand-in behaviour that shows an advert, with the advert watched and skipped.
struct Viewing {
    const char* adverts;
    bool watch;
};
constexpr Viewing kViewings[] = {{"fill", true}, {"fill", false}, {"lateReward", true}, {"lateReward", false}};

// Plays the shown advert to its end, or closes it early through its own control.
void WatchOrSkip(AdsGame& game, bool watch) {
    if (watch)
        game.Rig().Wait(kWatch);
    else
        EXPECT_TRUE(game.Tap("Dismiss"));
    // A close without a reward waits a moment for one that comes late.
    game.Rig().Wait(1.5);
}

TEST(AdsInTheGame, DoubleAndTriplePayOnceForAWatchedAdvertAndNeverForASkippedOne) {
    struct Case {
        const char* offer;
        const char* adverts;
        bool watch;
        int64_t multiplier;
    };
    for (auto [offer, adverts, watch, multiplier] : {Case{"Double", "fill", true, 2},
                                                     {"Double", "fill", false, 1},
                                                     {"Double", "lateReward", true, 2},
                                                     {"Double", "lateReward", false, 1},
                                                     {"Triple", "fill", true, 3},
                                                     {"Triple", "lateReward", false, 1}}) {
        SCOPED_TRACE(std::string(offer) + " " + adverts + (watch ? " watched" : " skipped"));
        AdsGame game(adverts);
        // A player who has let the double go by often enough is offered the triple.
        if (std::string(offer) == "Triple")
            Vantrel::SetInt(kit::BucketGameplaySubmodule::DOUBLE_BUTTON_IGNORE_COUNT, 3, "level_complete");
        ASSERT_TRUE(game.FinishRace()) << game.Screen();
        ASSERT_TRUE(game.Has(offer));
        const int64_t earned = game.Earned(), before = game.Coins();
        ASSERT_GT(earned, 0);
        EXPECT_TRUE(game.Tap(offer));
        game.Rig().Wait(1);
        EXPECT_TRUE(game.AdvertUp());
        WatchOrSkip(game, watch);
        EXPECT_TRUE(game.LeaveToStart(20));
        // Long enough for a late reward or a second answer to have paid again.
        game.Rig().Wait(5);
        EXPECT_EQ(game.Coins() - before, earned * multiplier);
        EXPECT_TRUE(game.Rig().Errors().empty());
    }
}

// The player taps Collect in the moment after a double's advert has closed and before its answer has come (the
// provider's wait for a late reward, or the late reward itself): the screen still moves on, and pays what the
// advert earned, once.
TEST(AdsInTheGame, ACollectBeforeTheAdvertHasAnsweredLeadsOnAndPaysWhatTheAdvertEarned) {
    struct Case {
        const char* adverts;
        bool watch;
        int64_t multiplier;
    };
    for (auto [adverts, watch, multiplier] :
         {Case{"fill", false, 1}, {"lateReward", true, 2}, {"lateReward", false, 1}}) {
        SCOPED_TRACE(std::string(adverts) + (watch ? " watched" : " skipped"));
        AdsGame game(adverts);
        ASSERT_TRUE(game.FinishRace()) << game.Screen();
        ASSERT_TRUE(game.WaitFor("Collect", 5));
        const int64_t earned = game.Earned(), before = game.Coins();
        EXPECT_TRUE(game.Tap("Double"));
        game.Rig().Wait(1);
        ASSERT_TRUE(game.AdvertUp());
        if (watch) {
            // Until the advert's own control goes with it; its answer comes later.
            while (game.Has("Dismiss")) game.Rig().Frame();
        } else {
            EXPECT_TRUE(game.Tap("Dismiss"));
        }
        EXPECT_EQ(game.Rig().Tap("Collect"), std::nullopt);
        EXPECT_TRUE(game.LeaveToStart(20)) << game.Screen();
        game.Rig().Wait(5);
        EXPECT_EQ(game.Coins() - before, earned * multiplier);
        EXPECT_TRUE(game.Rig().Errors().empty());
    }
}

TEST(AdsInTheGame, TurboHoldsTheRaceThroughItsAdvertAndStartsOnlyWhenWatched) {
    struct Case {
        const char* adverts;
        bool online;
        bool watch;  // an advert shows and is watched to its end (else skipped, or none shows)
    };
    for (auto [adverts, online, watch] : {Case{"fill", true, true},
                                          {"fill", true, false},
                                          {"lateReward", true, true},
                                          {"lateReward", true, false},
                                          {"noFill", true, false},
                                          {"fail", true, false},
                                          {"fill", false, false}}) {
        SCOPED_TRACE(std::string(adverts) + (online ? "" : " offline") + (watch ? " watched" : ""));
        AdsGame game(adverts);
        ASSERT_TRUE(game.FinishRace()) << game.Screen();
        ASSERT_TRUE(game.LeaveToStart(20));
        EXPECT_TRUE(game.Tap("StartRace"));
        ASSERT_TRUE(game.WaitFor("Turbo", 5));
        game.Rig().SetNetwork(online);
        int turbos = 0;
        GameplayEvents::TurboActivated.Add(&turbos, [&turbos] { ++turbos; });
        EXPECT_TRUE(game.Tap("Turbo"));
        game.Rig().Wait(1);
        if (game.AdvertUp()) WatchOrSkip(game, watch);
        // The race stays still behind the turbo's cover (and any pop-up over it) until the player taps it away.
        EXPECT_EQ(eng::Time::Scale(), 0);
        for (int taps = 0; taps < 4 && eng::Time::Scale() == 0; ++taps) {
            ASSERT_TRUE(game.WaitFor("Dismiss", 8));
            EXPECT_TRUE(game.Tap("Dismiss"));
            game.Rig().Wait(1);
        }
        game.Rig().Wait(1);
        EXPECT_GT(eng::Time::Scale(), 0);
        EXPECT_EQ(turbos, watch ? 1 : 0);
        EXPECT_EQ(Vantrel::GetBool(BucketGameplay::TURBO_ACTIVE, false), watch);
        EXPECT_EQ(game.Has("Turbo"), !watch) << "a turbo without a watched advert can be tried again";
        GameplayEvents::TurboActivated.RemoveKey(&turbos);
        EXPECT_TRUE(game.Rig().Errors().empty());
    }
}

// The second sight of an upgrade the player cannot afford offers it for a video: a race, then a relaunch.
bool ReachVideoUpgrade(AdsGame& game) {
    if (!game.FinishRace() || !game.LeaveToStart(20)) return false;
    game.Relaunch();
    return game.WaitFor("UpgradeFoam", 5);
}

TEST(AdsInTheGame, AVideoUpgradeRaisesTheLevelOnceWhenWatchedAndNeverWhenSkipped) {
    for (auto [adverts, watch] : kViewings) {
        SCOPED_TRACE(std::string(adverts) + (watch ? " watched" : " skipped"));
        AdsGame game(adverts);
        ASSERT_TRUE(ReachVideoUpgrade(game)) << game.Screen();
        kit::UpgradeManager* upgrades = kit::UpgradeManager::Instance();
        const int level = upgrades->GetLevel(GameUpgrades::FOAM);
        const int64_t coins = game.Coins();
        EXPECT_TRUE(game.Tap("UpgradeFoam"));
        game.Rig().Wait(1);
        EXPECT_TRUE(game.AdvertUp());
        WatchOrSkip(game, watch);
        game.Rig().Wait(5);
        EXPECT_EQ(upgrades->GetLevel(GameUpgrades::FOAM), level + (watch ? 1 : 0));
        EXPECT_EQ(game.Coins(), coins) << "a video upgrade costs no coins";
        EXPECT_TRUE(game.Rig().Errors().empty());
    }
}

// A player close to the next character wins a race that fills its progress, and is offered to claim it. The
// character, or null when the offer did not come.
kit::CosmeticRef ReachClaim(AdsGame& game) {
    const kit::CosmeticRef next = kit::CosmeticManager::Instance()->GetNextUnlock(false);
    if (!next) return nullptr;
    // Characters are earned in the order the settings give; until the packaged ones name one, the test does.
    auto& order = core::CurrentGameSettings()->gameplaySettings->cosmeticSettings->cosmeticUnlockOrder;
    if (!order) order = std::vector<std::string>{next->clientID};
    Vantrel::SetFloat(kit::BucketGameplaySubmodule::PROGRESS_REWARD_CURRENT_PERCENT, 90, next->clientID);
    if (!game.FinishRace() || !game.WaitFor("Collect", 5) || !game.Tap("Collect") || !game.WaitFor("Claim", 10))
        return nullptr;
    return next;
}

TEST(AdsInTheGame, AClaimedCharacterUnlocksOnceWhenWatchedAndNeverWhenSkipped) {
    for (auto [adverts, watch] : kViewings) {
        SCOPED_TRACE(std::string(adverts) + (watch ? " watched" : " skipped"));
        AdsGame game(adverts);
        const kit::CosmeticRef next = ReachClaim(game);
        ASSERT_TRUE(next) << game.Screen();
        EXPECT_TRUE(game.Tap("Claim"));
        game.Rig().Wait(1);
        EXPECT_TRUE(game.AdvertUp());
        WatchOrSkip(game, watch);
        EXPECT_TRUE(game.LeaveToStart(20));
        EXPECT_EQ(kit::CosmeticManager::Instance()->HasUnlockedCosmetic(next->clientID), watch);
        EXPECT_TRUE(game.Rig().Errors().empty());
    }
}

// A tap on an advert's offer while the network is away tells the player so, and the same control asks again
// once it is back: the advert shows and is watched to its end.
void TapOfflineThenOnline(AdsGame& game, const std::string& control) {
    game.Rig().SetNetwork(false);
    EXPECT_TRUE(game.Tap(control));
    game.Rig().Wait(1);
    EXPECT_FALSE(game.AdvertUp());
    ASSERT_TRUE(game.Tap("Dismiss")) << "the notice of no connection";
    game.Rig().Wait(1);
    game.Rig().SetNetwork(true);
    ASSERT_TRUE(game.Tap(control)) << game.Screen();
    game.Rig().Wait(1);
    EXPECT_TRUE(game.AdvertUp());
    WatchOrSkip(game, true);
}

TEST(AdsInTheGame, AClaimTappedOfflineCanBeTappedAgainOnline) {
    AdsGame game("fill");
    const kit::CosmeticRef next = ReachClaim(game);
    ASSERT_TRUE(next) << game.Screen();
    TapOfflineThenOnline(game, "Claim");
    EXPECT_TRUE(game.LeaveToStart(20));
    EXPECT_TRUE(kit::CosmeticManager::Instance()->HasUnlockedCosmetic(next->clientID));
    EXPECT_TRUE(game.Rig().Errors().empty());
}

TEST(AdsInTheGame, AVideoUpgradeTappedOfflineCanBeTappedAgainOnline) {
    AdsGame game("fill");
    ASSERT_TRUE(ReachVideoUpgrade(game)) << game.Screen();
    kit::UpgradeManager* upgrades = kit::UpgradeManager::Instance();
    const int level = upgrades->GetLevel(GameUpgrades::FOAM);
    TapOfflineThenOnline(game, "UpgradeFoam");
    game.Rig().Wait(2);
    EXPECT_EQ(upgrades->GetLevel(GameUpgrades::FOAM), level + 1);
    EXPECT_TRUE(game.Rig().Errors().empty());
}

TEST(AdsInTheGame, SoundAndInputStopDuringAnAdvertAndComeBackAfterIt) {
    AdsGame game("fill");
    auto* audio = eng::Engine::Get().FindFirst<core::AudioInterface>();
    auto* input = eng::Engine::Get().FindFirst<core::VxInputController>();
    ASSERT_TRUE(audio && audio->m_audioMixer && input);
    // Music and effects are the mixer's groups under its master.
    const std::vector<eng::AudioMixerGroup*> sound = audio->m_audioMixer->FindMatchingGroups("Master/");
    ASSERT_FALSE(sound.empty());
    auto loudness = [&sound] {
        float sum = 0;
        for (const eng::AudioMixerGroup* group : sound) sum += group->Gain();
        return sum;
    };
    auto fingerHeard = [&game, input] {
        game.Rig().Press({270, 880});
        game.Rig().Frame();
        const bool heard = input->GetMouseButton(0);
        game.Rig().Release();
        game.Rig().Wait(0.2);
        return heard;
    };
    ASSERT_TRUE(game.FinishRace()) << game.Screen();
    const float playing = loudness();
    EXPECT_GT(playing, 0);
    EXPECT_TRUE(fingerHeard());

    EXPECT_TRUE(game.Tap("Double"));
    game.Rig().Wait(1);
    ASSERT_TRUE(game.AdvertUp());
    EXPECT_EQ(loudness(), 0);
    EXPECT_FALSE(fingerHeard());

    game.Rig().Wait(kWatch);
    EXPECT_FALSE(game.AdvertUp());
    EXPECT_EQ(loudness(), playing);
    EXPECT_TRUE(fingerHeard());
}

TEST(AdsInTheGame, EveryStandInBehaviourOnlineOrOffLetsThePlayerLeaveTheLevelCompleteScreen) {
    for (const char* adverts : {"fill", "noFill", "fail", "lateReward"}) {
        for (bool online : {true, false}) {
            SCOPED_TRACE(std::string(adverts) + (online ? " online" : " offline"));
            AdsGame game(adverts);
            game.Rig().SetNetwork(online);
            ASSERT_TRUE(game.FinishRace()) << game.Screen();
            const int64_t earned = game.Earned(), before = game.Coins();
            EXPECT_TRUE(game.Tap("Double"));
            EXPECT_TRUE(game.LeaveToStart(30));
            const int64_t paid = game.Coins() - before;
            EXPECT_TRUE(paid == earned || paid == 2 * earned) << paid << " of " << earned;
            EXPECT_TRUE(game.Rig().Errors().empty());
        }
    }
}

// The interstitial after a race goes through the show rules; the live rules give the cause of each refusal.
TEST(AdsInTheGame, TheInterstitialAfterARaceFollowsTheShowRules) {
    AdsGame game("fill");
    auto cause = [](const char* location) {
        std::string why;
        eng::Engine::Get().FindFirst<ads::AdsManager>()->Interstitials().ShowRules().CanShowInterstitialAtLocation(
            location, false, why, false);
        return why;
    };
    auto collectWatchingForAnAdvert = [&game] {
        EXPECT_TRUE(game.Tap("Collect"));
        bool advert = false;
        for (int i = 0; i < 20 && !game.Has("StartRace"); ++i) {
            advert = advert || game.AdvertUp();
            game.Rig().Wait(0.5);
        }
        return advert;
    };

    EXPECT_EQ(cause("completeStage"), "START_DELAY");
    ASSERT_TRUE(game.FinishRace()) << game.Screen();
    ASSERT_TRUE(game.WaitFor("Collect", 5));
    EXPECT_FALSE(collectWatchingForAnAdvert()) << "too soon after the first launch";

    // A later launch waits only its own start delay, and then the race's interstitial shows.
    game.Relaunch();
    EXPECT_EQ(cause("completeStage"), "START_DELAY");
    game.Rig().Wait(std::max(0.0, 62 - eng::Time::RealTime()));
    EXPECT_EQ(cause("completeStage"), "");
    EXPECT_EQ(cause("home"), "LOCATION_NOT_FOUND");
    ASSERT_TRUE(game.FinishRace()) << game.Screen();
    ASSERT_TRUE(game.WaitFor("Collect", 5));
    EXPECT_TRUE(collectWatchingForAnAdvert());
    EXPECT_EQ(cause("completeStage"), "GLOBAL_COOLDOWN");

    // A watched rewarded advert keeps the interstitials away for a while.
    ASSERT_TRUE(game.FinishRace()) << game.Screen();
    EXPECT_TRUE(game.Tap("Double"));
    game.Rig().Wait(1 + kWatch);
    EXPECT_EQ(cause("completeStage"), "REWARD_AD_COOLDOWN");
    EXPECT_TRUE(game.Rig().Errors().empty());
}

}  // namespace
