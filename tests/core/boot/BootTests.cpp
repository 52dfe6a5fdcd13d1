/*
 * Boots the whole core against desktop services and steps through frames to see when the splash,
 * the settings wait, the scene load and the hand-over to the main scene happen. Each case prepares
 * its settings and listeners first, then calls Boot, then lets simulated time pass and looks at
 * the state. Two conditions hold the load back, the logo and the settings wait, and the cases
 * shorten or stretch them one at a time. The remaining cases use the booted core to check pause
 * and quit order, a second boot object, crash-report labels and the storage permission.
 */
#include "content/core/BootScene.h"
#include "core/boot/Bootstrap.h"
#include "core/crash/FirebaseManager.h"
#include "core/events/CoreEvents.h"
#include "core/events/VxLoadEvents.h"
#include "core/facade/AnalyticsEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/loading/GameCoreAccess.h"
#include "core/loading/SplashScreen.h"
#include "core/loading/VxLoadManager.h"
#include "core/popups/PopUpBase.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/VantrelCanvas.h"
#include "desktop/services/DesktopServices.h"
#include "platform/scene/Scene.h"
#include "platform/services/Permissions.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "settings/GameSettingsEvents.h"
#include "settings/document/GameSettingsRecord.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "xpromo/XPromoEvents.h"

using namespace core;

namespace {

// The game's main scene as far as the boot needs it: a canvas that may take over as the core canvas.
void RegisterMainScene(bool overrideCanvas) {
    // This only registers a builder; the objects come into being when the boot loads the scene.
    // That is why finding "MainMarker" proves that the load has gone through.
    eng::Scenes::Register("MainScene", [overrideCanvas](eng::Scene&) {
        eng::Object& o = eng::Object::Create("MainCanvas");
        o.Add<eng::RectTransform>();
        auto& canvas = o.Add<eng::Canvas>();
        auto& vc = o.Add<VantrelCanvas>();
        vc.m_canvas = &canvas;
        // Decides whether the hand-over can finish. With false the main scene still loads, but the
        // loading screen stays up.
        vc.m_overrideCanvas = overrideCanvas;
        eng::Object::Create("MainMarker");
    });
}

}  // namespace

class BootTest : public test::EngineFixture {
protected:
    // The folders point into a temporary directory of the case, so stored data from another run
    // cannot turn a first boot into a later one. The subscriptions are made before Boot so that
    // events sent during start-up are recorded too.
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Folders::Set({m_temp / "data", m_temp / "cache", m_temp / "config"});
        desktop::InstallServices();
        CoreEvents::OnSplashScreenCompleted.Add(this, [this](bool fromSplash) { m_completed.push_back(fromSplash); });
        VxLoadEvents::LoadScreenClosedEvent.Add(this, [this] { ++m_loadClosed; });
    }
    // Both scenes must be registered before the load, since the boot scene goes on to load the
    // main one. The frame at the end lets the boot objects start, so the core can be used when
    // this returns.
    void Boot(bool overrideCanvas = true) {
        RegisterMainScene(overrideCanvas);
        content::RegisterCoreContent();
        eng::Scenes::Load(content::BOOT_SCENE, eng::LoadMode::Single);
        Frame();
    }
    bool InMainScene() const { return eng::Engine::Get().FindObject("MainMarker") != nullptr; }
    // Usable after Boot only, because it dereferences the game core without a check.
    VxLoadManager& LoadManager() { return *Zudorova::GameCore()->LoadManager(); }

    test::TempFolder m_temp;
    std::vector<bool> m_completed;
    int m_loadClosed = 0;
};

TEST_F(BootTest, OfflineFirstBootReachesTheMainSceneThroughSplashAndLoading) {
    Boot();
    ASSERT_TRUE(Zudorova::Core());
    EXPECT_TRUE(LoadManager().LoadScreen());
    EXPECT_TRUE(PopUpBase::IsTherePopupActive());  // the splash
    RunFor(2.0);
    EXPECT_FALSE(InMainScene());  // the settings wait (2.5 s on a first boot) still holds the load
    RunFor(4.0);
    EXPECT_TRUE(InMainScene());
    // One entry means the hand-over was announced once, and true means it came from the splash.
    EXPECT_EQ(m_completed, (std::vector<bool>{true}));
    EXPECT_FALSE(LoadManager().LoadScreen());
    EXPECT_GE(m_loadClosed, 1);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    // The boot object and its managers survived the scene change.
    EXPECT_TRUE(Bootstrap::Instance());
    EXPECT_TRUE(eng::Engine::Get().FindObject("CoreCanvasParent"));
}

TEST_F(BootTest, SettingsBeforeTheLogoEndsStartTheLoadAtOnceButNotTheHandOver) {
    Boot();
    Frames(5);
    // The settings arriving this early start the scene load, but the hand-over still waits for the
    // two-second logo: not there after about one second, there after about three.
    settings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    auto* splash = Bootstrap::Instance()->m_splashInterface.Get();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->SceneIsLoading());
    RunFor(1.0);
    EXPECT_FALSE(InMainScene());  // the logo plays for two seconds
    RunFor(2.0);
    EXPECT_TRUE(InMainScene());
    EXPECT_EQ(m_completed, (std::vector<bool>{true}));
}

TEST_F(BootTest, SettingsThatArriveEndTheSettingsWait) {
    std::vector<bool> loaded;
    AnalyticsEvents::GameLoaded.Add(&loaded, [&loaded](int32_t, bool received) { loaded.push_back(received); });
    int runOut = 0;
    VxLoadGameSettings::OnTimerRunOut.Add(&runOut, [&runOut] { ++runOut; });
    Boot();
    int cover = 0;
    // The address of the local serves as the token, and the same one must be given to
    // UnregisterObject below.
    Zudorova::GameCore()->RegisterObject(&cover);  // the game holds the loading screen past the wait
    Frames(5);
    settings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    // Four seconds is well past the 2.5-second wait of a first boot. A run-out count of 0
    // therefore shows that the arrival stopped the timer, and not that it was still running.
    RunFor(4.0);
    EXPECT_EQ(loaded, (std::vector<bool>{true}));
    EXPECT_EQ(runOut, 0);
    Zudorova::GameCore()->UnregisterObject(&cover);
    // No frame runs in between: releasing the last holder takes the loading screen down at once.
    EXPECT_FALSE(LoadManager().LoadScreen());
}

TEST_F(BootTest, LoadingNeverEndsWithoutACanvasThatTakesOver) {
    Boot(false);
    // The first case needs the same six seconds to finish completely, so what is missing here is
    // the canvas and not time.
    RunFor(6.0);
    EXPECT_TRUE(InMainScene());
    EXPECT_TRUE(m_completed.empty());
    EXPECT_TRUE(LoadManager().LoadScreen());
}

TEST_F(BootTest, ASettingsWaitOfZeroRunsOutAtOnce) {
    auto document = std::make_shared<settings::GameSettings>();
    document->loadGameSettings = std::make_shared<settings::LoadGameSettings>();
    // This timeout applies to later boots, hence the stored boot count of 5 below. Both have to be
    // in place before Boot, which reads them.
    document->loadGameSettings->timeoutOnSubsequentBoots = 0;
    InitialiseGameSettingsZudorova([document] { return document; });
    eng::Preferences::SetInt("stats_boot_count", 5);  // a later boot, read through the bare-key fallback
    int runOut = 0;
    VxLoadGameSettings::OnTimerRunOut.Add(&runOut, [&runOut] { ++runOut; });
    Boot();
    Frames(2);
    // Zero is taken as a wait that is already over, not as a value left out: the timer reports
    // once and the splash starts loading within the first frames.
    EXPECT_EQ(runOut, 1);
    EXPECT_TRUE(Bootstrap::Instance()->m_splashInterface->SceneIsLoading());
    RunFor(3.0);
    EXPECT_TRUE(InMainScene());
}

TEST_F(BootTest, ASecondBootObjectDestroysItself) {
    Boot();
    Bootstrap* first = Bootstrap::Instance();
    auto* saveData = Zudorova::Core()->m_saveDataManager;
    // Additive loading leaves the first boot object alive and brings a second one beside it, which
    // has to give way without registering its own managers.
    eng::Scenes::Load(content::BOOT_SCENE, eng::LoadMode::Additive);
    Frames(2);
    EXPECT_EQ(Bootstrap::Instance(), first);
    EXPECT_EQ(Zudorova::Core()->m_saveDataManager, saveData);
    std::vector<Bootstrap*> boots;
    eng::Engine::Get().FindAll(boots, true);
    int alive = 0;
    // The search can still return an object that is on its way out, so those are counted as 0. The
    // conditional covers the whole "or" expression, giving 0 if either the component or its owner
    // is being destroyed.
    for (auto* b : boots) alive += b->IsDestroying() || b->Owner().IsDestroying() ? 0 : 1;
    EXPECT_EQ(alive, 1);
}

TEST_F(BootTest, PauseAndQuitRunInTheirOrders) {
    Boot();
    // Start-up may already have written the buckets (the consent part saves the device's answer at once).
    eng::Preferences::DeleteKey("BUCKET_USE_STATS");
    std::vector<std::string> order;
    // The high listener finds the bucket missing on the first pause and the low listener finds it
    // written, so the save falls between the two. The key is deleted just once, which is why later
    // entries all read "saved".
    CoreEvents::highPriorityOnApplicationPause.Add(&order, [&order](bool p) {
        order.push_back(std::string("high ") + (p ? "1" : "0"));
        order.push_back(eng::Preferences::HasKey("BUCKET_USE_STATS") ? "saved" : "unsaved");
    });
    CoreEvents::lowPriorityOnApplicationPause.Add(&order, [&order](bool p) {
        order.push_back(eng::Preferences::HasKey("BUCKET_USE_STATS") ? "saved" : "unsaved");
        order.push_back(std::string("low ") + (p ? "1" : "0"));
    });
    CoreEvents::highPriorityOnApplicationQuit.Add(&order, [&order] { order.push_back("quit high"); });
    CoreEvents::lowPriorityOnApplicationQuit.Add(&order, [&order] { order.push_back("quit low"); });
    eng::Engine::Get().SetFocus(false);
    eng::Engine::Get().SetFocus(true);
    // Losing focus and regaining it straight away does not count as a new session.
    EXPECT_EQ(Zudorova::Core()->GetUseStats()->GetNumberOfSessions(), 1);
    // Quitting first sends a full pause, high then low, and only then the two quit events, so the
    // data is saved before the quit listeners run.
    eng::Engine::Get().Quit();
    EXPECT_EQ(order, (std::vector<std::string>{"high 1", "unsaved", "saved", "low 1", "high 0", "saved", "saved",
                                               "low 0", "high 1", "saved", "saved", "low 1", "quit high", "quit low"}));
}

TEST_F(BootTest, CrashReportsFollowTheCrossPromotionEnginesOwnAdverts) {
    Boot();
    using Events = xpromo::XPromoEvents;
    struct Case {
        // A reference, so the copy made by the loop below still raises the real event.
        eng::Event<const xpromo::XPromoAdInfo&>& event;
        const char* adType;
    };
    for (auto [event, adType] : {Case{Events::OnInterstitialAdStartedEvent, "XPromo Interstitial"},
                                 {Events::OnInterstitialAdFinishedEvent, "None"},
                                 {Events::OnRewardAdStartedEvent, "XPromo Reward"},
                                 {Events::OnRewardAdRewardedEvent, "None"}}) {
        // The advert info is left at its defaults: the label follows from which event was raised.
        // Finishing an interstitial and granting a reward both set it back to "None".
        event.Raise({});
        EXPECT_EQ(FirebaseManager::CurrentAdType(), adType);
    }
}

TEST_F(BootTest, StoragePermissionIsAskedOncePerInstall) {
    Boot();
    Frame();
    EXPECT_EQ(eng::Preferences::GetInt("permissions_asked"), 1);
    EXPECT_TRUE(eng::Permissions::HasUserAuthorizedPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
}
