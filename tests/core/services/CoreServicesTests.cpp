/*
 * Exercises the services around the game: touch input with its blockers, reminders, crash reports,
 * debug settings and the unit test runner. Platform services are replaced by small backends that
 * write each call into a list or map, so a test compares what was sent and in which order.
 * Fixtures first register the parts under test with the Zudorova access points, and the tests then
 * reach input through those or call the services directly. Much of the work happens as frames run,
 * so steps that close a pop-up or run a routine need a frame before the check.
 */
#include "ads/AdEvents.h"
#include "core/crash/FirebaseManager.h"
#include "core/debug/Debugger.h"
#include "core/debug/VxUnitTest.h"
#include "core/events/GameCoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/input/VxInputController.h"
#include "core/loading/GameCoreAccess.h"
#include "core/notifications/LocalPushNotificationManager.h"
#include "core/popups/PopUpBase.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/utils/FileUtils.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/services/CrashReports.h"
#include "platform/services/LocalNotifications.h"
#include "platform/ui/Canvas.h"
#include "settings/document/GameSettingsRecord.h"
#include "support/EngineFixture.h"

#include <map>
#include <typeindex>

using namespace core;

namespace {

struct BlockingPopUp : PopUpBase {};
// Exists to show that blocking goes by exact type: it inherits from a blocking pop-up but is not
// on the list itself.
struct DerivedBlockingPopUp : BlockingPopUp {};
struct OtherPopUp : PopUpBase {};

}  // namespace

class InputControllerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Templates::Register("T/Blocking", [](eng::Object& r) { r.Add<BlockingPopUp>(); });
        eng::Templates::Register("T/Derived", [](eng::Object& r) { r.Add<DerivedBlockingPopUp>(); });
        eng::Templates::Register("T/Other", [](eng::Object& r) { r.Add<OtherPopUp>(); });
        eng::Object& root = eng::Object::Create("Canvas");
        m_coreUIPlugin = &root.Add<CoreUIInterface>();
        m_coreUIPlugin->m_canvas = &root.Add<eng::Canvas>();
        m_coreUI.Initialise(m_coreUIPlugin);
        auto& settings = root.Add<CoreInputInterface>();
        // A type_index compares equal only for the very same type, so a subclass needs its own
        // entry here to stop input.
        settings.m_popUpsToStopInput = {std::type_index(typeid(BlockingPopUp))};
        m_input = &eng::Object::Create("VxInputController").Add<VxInputController>();
        m_input->Initialise(settings);
        InitialiseCoreZudorova({.coreUI = &m_coreUI, .input = m_input});
        // The finger goes down and one frame runs, so each test starts with finger 0 held.
        eng::Input::HostPointer(true, {10, 10});
        Frame();
    }
    bool Held() { return Zudorova::Core()->GetMouseButton(0); }

    CoreUI m_coreUI;
    CoreUIInterface* m_coreUIPlugin = nullptr;
    VxInputController* m_input = nullptr;
};

TEST_F(InputControllerTest, OnlyFingerZeroAndOnlyWhileNothingBlocks) {
    EXPECT_TRUE(Held());
    EXPECT_FALSE(Zudorova::Core()->GetMouseButton(1));
    auto* derived = PopUpBase::ShowPopup<DerivedBlockingPopUp>("T/Derived");
    EXPECT_TRUE(Held()) << "a derived class does not match";
    auto* blocking = PopUpBase::ShowPopup<BlockingPopUp>("T/Blocking");
    EXPECT_FALSE(Held());
    // The pop-up is closed and then a frame runs before input is expected back. The derived pop-up
    // is still open at that point and does not hold input.
    blocking->Close(false);
    Frame();
    EXPECT_TRUE(Held());
    (void)derived;
}

TEST_F(InputControllerTest, AdvertsStopInputUntilShownFailedOrAnyPopUpCloses) {
    // The start of an advert takes the hold at once, with no frame in between, and a failed show
    // gives it back just as directly.
    ads::AdEvents::SendAdStartedShowEvent();
    EXPECT_FALSE(Held());
    ads::AdEvents::SendAdFailedShowEvent();
    EXPECT_TRUE(Held());
    ads::AdEvents::SendAdStartedShowEvent();
    PopUpBase::ShowPopup<OtherPopUp>("T/Other")->Close(false);
    Frame();
    EXPECT_TRUE(Held()) << "an unrelated pop-up's closing lifts the advert's hold";
    // Failing and being shown end differently. After a failure the finger still counts as held,
    // but after a shown advert it does not, although the host never reported it lifted.
    ads::AdEvents::SendAdShownEvent("level_end");
    Frame();
    EXPECT_FALSE(Held()) << "an advert that was shown releases the finger";
}

TEST_F(InputControllerTest, PressAndReleaseReadOnlyInTheirFrame) {
    // The host reports the release before the frame, and by the end of that frame the "up" state
    // is already cleared. Code that asks for it must run inside the frame.
    eng::Input::HostPointer(false, {10, 10});
    Frame();
    EXPECT_FALSE(Zudorova::Core()->GetMouseButtonUp(0)) << "cleared late in the frame it happened";
    EXPECT_FALSE(Held());
}

namespace {

struct RecordingNotifications : eng::LocalNotifications::Backend {
    std::vector<std::string>* log;
    explicit RecordingNotifications(std::vector<std::string>* l) : log(l) {}
    void RegisterChannel(const eng::LocalNotifications::Channel& c) override { log->push_back("channel " + c.id); }
    int Schedule(const eng::LocalNotifications::Notification& n, const std::string&) override {
        // The fire time is logged as an offset from a fixed base, which keeps the expected text
        // short: a reminder with a delay of 0 appears as +0.
        log->push_back("schedule " + n.title + " at +" + std::to_string(n.fireTimeEpochMs - 1767225600000));
        return 1;
    }
    void Cancel(int) override {}
    void CancelAll() override { log->push_back("cancel all"); }
    std::optional<eng::LocalNotifications::Notification> LastOpenedNotification() override { return std::nullopt; }
};

}  // namespace

class ServicesTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // With no delegate there are no project buckets, so these tests can use only key names
        // from the built-in ones.
        m_save.Initialise(nullptr);
        InitialiseCoreZudorova({.saveData = &m_save, .localPush = &m_push});
    }
    SaveDataManager m_save;
    LocalPushNotificationManager m_push;
};

TEST_F(ServicesTest, RemindersAreScheduledOnLeavingAndCancelledOnReturn) {
    std::vector<std::string> log;
    // Installed before Initialise so that the registration of the channel is caught in the log as
    // its first entry.
    eng::LocalNotifications::SetBackend(std::make_unique<RecordingNotifications>(&log));
    m_push.Settings().Initialise();
    m_push.Settings().DoOnApplicationPause(true);  // no settings document: nothing to schedule
    auto document = std::make_shared<settings::GameSettings>();
    auto info = std::make_shared<settings::PushNotificationInfo>();
    info->timeInMilliSeconds = 0;
    info->title = "Reminder.Title";
    document->pushNotificationInfos = std::vector{info};
    // From here on the settings document can be reached, so the next pause has one reminder to
    // schedule.
    InitialiseGameSettingsZudorova([document] { return document; });
    m_push.Settings().DoOnApplicationPause(true);
    m_push.Settings().DoOnApplicationPause(false);
    // The whole log is compared, so order matters: old reminders are cancelled before the new one
    // is scheduled, which keeps repeated pauses from piling up copies.
    EXPECT_EQ(log, (std::vector<std::string>{"channel Pellomar_Notification_1", "cancel all",
                                             "schedule Reminder.Title at +0", "cancel all"}));
}

TEST_F(ServicesTest, NotificationsReceivedAreCountedAndSaved) {
    // Must come before the events are raised, since the counting starts with it. Two events raise
    // the stored count from nothing to 2.
    m_push.Settings().Initialise();
    eng::LocalNotifications::NotificationReceived.Raise({});
    eng::LocalNotifications::NotificationReceived.Raise({});
    EXPECT_EQ(m_save.GetInt("PUSH_NOTIFICATION_COUNT", "", 0), 2);
}

namespace {
struct RecordingCrashReports : eng::CrashReports::Backend {
    std::vector<std::string>* log;
    explicit RecordingCrashReports(std::vector<std::string>* l) : log(l) {}
    void SetCollectionEnabled(bool e) override { log->push_back(e ? "collect" : "stop"); }
    void SetUserId(std::string_view id) override { log->push_back("user " + std::string(id)); }
    void SetCustomKey(std::string_view k, std::string_view v) override {
        // Keeps just the two keys the test follows. Logging the others too would tie the exact
        // comparisons to every key the manager sends.
        if (k == "current_ad_type" || k == "level") log->push_back(std::string(k) + "=" + std::string(v));
    }
    void Log(std::string_view line) override { log->push_back("log " + std::string(line)); }
    void RecordException(std::string_view) override {}
};
}  // namespace

TEST_F(ServicesTest, CrashReportsStayQuietUntilInitialisedThenCarryContext) {
    std::vector<std::string> log;
    eng::CrashReports::SetBackend(std::make_unique<RecordingCrashReports>(&log));
    InitialiseGameCoreZudorova(nullptr);
    // Calls made before Init are dropped, not queued: nothing reaches the backend now, and "early"
    // does not turn up in the later comparison.
    FirebaseManager::OnInterstitialAdStarted();
    FirebaseManager::LogMessage("early");
    EXPECT_TRUE(log.empty());
    FirebaseManager::Init("player-7");
    // Discards what Init itself sent, so the next comparison holds only the advert's entries. The
    // keys come before the log line, so the line is recorded with its context already set.
    log.clear();
    FirebaseManager::OnInterstitialAdStarted();
    EXPECT_EQ(log,
              (std::vector<std::string>{"current_ad_type=Interstitial", "level=0", "log Interstitial Ad started."}));
    log.clear();
    Zudorova::GameCore()->ProgressManager().CompleteStage(1, 0, -1);
    // Only the first entry is checked, which is why the log is cleared just before and why later
    // entries may change freely.
    EXPECT_EQ(log.front(), "log User completed level 0");
}

TEST_F(ServicesTest, CrashReportsNameTheEngineAndTheGameSessionApart) {
    struct Keys : eng::CrashReports::Backend {
        std::map<std::string, std::string>* keys;
        explicit Keys(std::map<std::string, std::string>* k) : keys(k) {}
        void SetCollectionEnabled(bool) override {}
        void SetUserId(std::string_view) override {}
        void SetCustomKey(std::string_view k, std::string_view v) override { (*keys)[std::string(k)] = v; }
        void Log(std::string_view) override {}
        void RecordException(std::string_view) override {}
    };
    std::map<std::string, std::string> keys;
    eng::CrashReports::SetBackend(std::make_unique<Keys>(&keys));
    // Set before Init, which is when the two ids are sent. The sources return different texts, so
    // swapping them would fail the test.
    FirebaseManager::SetSessionIdSources([] { return "engine-1"; }, [] { return "game-2"; });
    FirebaseManager::Init("player-7");
    // Indexing a map adds an empty string for a missing key, so an id that was never sent fails
    // the comparison instead of crashing.
    EXPECT_EQ(keys["app_session_id"], "engine-1");
    EXPECT_EQ(keys["game_session_id"], "game-2");
}

TEST(DeveloperTools, ColoursTabsAndChannels) {
    EXPECT_STREQ(Debugger::GetColour(9), "C0C0C0FF");
    EXPECT_STREQ(Debugger::GetColour(1), "FF0000FF");
    EXPECT_EQ(Debugger::GetTabs(3), "\t\t\t");
    // A negative depth gives no tabs rather than an error.
    EXPECT_EQ(Debugger::GetTabs(-1), "");
    DebuggerSettingsScriptable settings;
    EXPECT_EQ(settings.DebuggerSettings().size(), 50u);
    EXPECT_EQ(settings.DebuggerSettings().front().SystemName(), "ADS");
    EXPECT_FALSE(settings.DebuggerSettings().front().IsEnabled());
}

class UnitTestRunnerTest : public test::EngineFixture {};

TEST_F(UnitTestRunnerTest, RunsEachGroupByPriorityWaitingForEachTestToFinish) {
    std::vector<std::string> ran;
    // Builds a test body that notes its name, reports the given result and marks itself finished.
    // The runner waits for that last flag before it goes on to the next test.
    auto test = [&ran](std::string name, bool passes) {
        return [&ran, name, passes](VxUnitTestCallback& cb) {
            ran.push_back(name);
            cb.OutputCallback = passes;
            cb.OnFinishedCallback = true;
        };
    };
    std::vector<VxUnitTestNodeInfo> tests;
    // Added in the wrong order on purpose: priority 1 must run before priority 2. "early" also
    // reports a failure, which must not keep "late" from running.
    tests.push_back({{UnitTestType::EDIT_MODE, "Save", "late", 2}, "Save", test("late", true), {}});
    tests.push_back({{UnitTestType::EDIT_MODE, "Save", "early", 1}, "Save", test("early", false), {}});
    // Belongs to the other mode, so running the edit group must leave "played" out of the list.
    tests.push_back({{UnitTestType::PLAY_MODE, "Race", "played", 0}, "Race", test("played", true), {}});
    VxUnitTestNodeManager manager(std::move(tests));
    eng::Engine::Get().Routines().Start(manager.RunAllMethodsEdit(), nullptr, "tests");
    // The runner is a routine and moves on only as frames run.
    Frames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "late"}));
    std::string folder = testing::TempDir() + "unit_runner";
    VxUnitTestNodeManager::SaveToJson(manager.NodeInfoGroupEDIT, "EDIT", folder);
    auto text = FileUtils::ReadTextFile(folder + "/VxTools/tmp/VantrelUnitTestResults_EDIT.json");
    ASSERT_TRUE(text);
    // Searches for a fragment, so other fields may change, but it relies on compact JSON with no
    // space after the colon.
    EXPECT_NE(text->find("\"TestName\":\"late\""), std::string::npos);
}
