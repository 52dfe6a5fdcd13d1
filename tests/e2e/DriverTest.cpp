/*
 * Runs the game under text commands and checks the JSON answers, the events the game saw and the
 * state it reports. Most tests start a rig on a one-object scene whose component records input,
 * pause, focus and quit events and counts frames; one swaps in a scene of buttons. Driver::Handle
 * takes each command and returns its answer as a line of text, which the fixture decodes. The
 * recorder's vector pointer and frame count are static, so SetUp resets both before a rig starts.
 */
#include "Driver.h"
#include "desktop/storage/HostFiles.h"
#include "platform/app/DriverProbe.h"
#include "platform/data/Json.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// Notes what the engine tells it, and fills two fields of the driver's state.
class Recorder : public eng::Component {
public:
    // Static because the scene's factory creates the component, leaving the test no handle on it.
    // The vector belongs to the fixture, which outlives a rig declared in the test body.
    static inline std::vector<std::string>* s_events = nullptr;
    // Doubles as the reported coins and steers the pilot, so a test can work out both from the
    // time it waited.
    static inline int s_frames = 0;

protected:
    void OnCreate() override {
        eng::DriverProbe::SetField("screen", [] { return eng::Value("ProbeScreen"); });
        eng::DriverProbe::SetField("coins", [] { return eng::Value(int64_t(s_frames)); });
        // The finger is down while the count is odd and up while it is even, so a few frames under
        // autoplay give both a press and a release.
        eng::DriverProbe::SetPilot([]() -> std::optional<eng::Vec2> {
            if (s_frames % 2) return eng::Vec2(10, 20);
            return std::nullopt;
        });
    }
    // The count goes up first, so the first frame is 1 and a "throw" preference of 3 throws in the
    // third frame. Input is noted before the throw, so a throwing frame still records its events.
    void OnFrame() override {
        ++s_frames;
        const auto& p = eng::Input::GetPointer();
        if (p.pressed) Note(fmt::format("press {} {}", p.position.x, p.position.y));
        if (p.released) Note(fmt::format("release {} {}", p.position.x, p.position.y));
        if (eng::Preferences::GetInt("throw") == s_frames) throw std::runtime_error("asked to");
    }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }

private:
    static void Note(std::string event) { s_events->push_back(std::move(event)); }
};

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Statics outlive each test: without this the recorder would write into the previous
        // fixture's destroyed vector.
        Recorder::s_events = &m_events;
        Recorder::s_frames = 0;
        const char* assets = std::getenv("PELLOMAR_ASSETS");
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        m_savedAssets = assets ? assets : "";
        ::setenv("PELLOMAR_ASSETS", m_home.Path().c_str(), 1);
    }
    // The environment belongs to the whole process, so later tests would otherwise inherit this
    // test's folder.
    void TearDown() override {
        if (m_savedAssets.empty())
            ::unsetenv("PELLOMAR_ASSETS");
        else
            ::setenv("PELLOMAR_ASSETS", m_savedAssets.c_str(), 1);
    }

    // The fixed start time makes clock answers computable. Every call names the same home folder,
    // which the second-copy test relies on.
    test::GameRigOptions Options() {
        test::GameRigOptions o;
        o.home = m_home.Path();
        o.epochMs = 1000000;
        o.firstScene = "Probe";
        o.registerContent = [] {
            eng::Scenes::Register("Probe", [](eng::Scene&) { eng::Object::Create("Probe").Add<Recorder>(); });
        };
        return o;
    }
    // A line that isn't JSON fails the test here and yields an empty value, so the caller's own
    // checks still run instead of dereferencing nothing.
    static eng::Value Answer(const std::string& line) {
        auto v = eng::Json::Decode(line);
        EXPECT_TRUE(v) << line;
        return v ? *v : eng::Value();
    }

    test::TempFolder m_home;
    std::vector<std::string> m_events;
    std::string m_savedAssets;
};

TEST_F(DriverTest, CommandsReachTheGameAndEachGetsOneAnswer) {
    test::GameRig rig(Options());
    tools::Driver driver(rig);
    struct Step {
        const char* command;
        bool ok;
    };
    // The order matters: a press or release is noted only when a frame runs, so a wait follows
    // each. The malformed commands come last.
    for (auto [command, ok] : {Step{"wait 1", true},
                               {"press 100 900", true},
                               {"wait 0.1", true},
                               {"move 120 860", true},
                               {"release", true},
                               {"wait 0.1", true},
                               {"focus off", true},
                               {"focus on", true},
                               {"press 100", false},
                               {"focus maybe", false},
                               {"wait soon", false},
                               {"jump", false},
                               {"tap Nothing", false}}) {
        eng::Value answer = Answer(driver.Handle(command));
        // The default is the opposite of what is expected, so an answer without "ok" fails either
        // way.
        EXPECT_EQ(answer["ok"].GetBool(!ok), ok) << command;
        if (!ok) EXPECT_FALSE(answer["error"].GetString().empty()) << command;
    }
    // The waits run 60 + 6 + 6 frames; the other commands, refused ones included, add none.
    EXPECT_EQ(Recorder::s_frames, 72);
    // The finger is reported from the bottom left of a 960-pixel screen.
    EXPECT_EQ(m_events,
              (std::vector<std::string>{"press 100 60", "release 120 100", "pause", "blur", "focus", "resume"}));

    eng::Value clock = Answer(driver.Handle("clock 3600000"));
    // 72 frames at 60 a second are 1200 ms, so the clock reads 4601200.
    EXPECT_EQ(clock["epochMs"].GetLong(), 1000000 + 1200 + 3600000);

    EXPECT_EQ(Answer(driver.Handle("quit"))["ok"].GetBool(), true);
    EXPECT_EQ(m_events.back(), "quit");
    EXPECT_TRUE(driver.Done());
    EXPECT_FALSE(Answer(driver.Handle("state"))["ok"].GetBool(true));
}

TEST_F(DriverTest, StateHasEveryFieldWithWhatTheGameRegistered) {
    test::GameRig rig(Options());
    tools::Driver driver(rig);
    driver.Handle("wait 0.5");
    eng::Value state = Answer(driver.Handle("state"));
    std::vector<std::string> names;
    for (const auto& [name, value] : *state.AsTable()) names.push_back(name);
    // Compares order as well as names. Only "screen" and "coins" were registered, so the other
    // fields must appear without help from the game.
    EXPECT_EQ(names,
              (std::vector<std::string>{"ok", "screen", "popups", "advert", "texts", "controls", "level", "levelId",
                                        "coins", "timeScale", "foam", "globules", "runner", "rival", "errors"}));
    EXPECT_EQ(state["screen"].GetString(), "ProbeScreen");
    // Half a second is 30 frames.
    EXPECT_EQ(state["coins"].GetLong(), 30);
    EXPECT_EQ(state["timeScale"].GetFloat(), 1.0f);
    EXPECT_TRUE(state["runner"].IsNull());
    EXPECT_EQ(state["errors"].AsList()->size(), 0u);
}

TEST_F(DriverTest, ExceptionsShowInTheState) {
    test::GameRig rig(Options());
    tools::Driver driver(rig);
    eng::Preferences::SetInt("throw", 3);
    // Six frames run, and only the third matches the preference, hence exactly one error.
    driver.Handle("wait 0.1");
    eng::Value errors = Answer(driver.Handle("state"))["errors"];
    ASSERT_EQ(errors.AsList()->size(), 1u);
    EXPECT_NE(errors[size_t(0)].GetString().find("asked to"), std::string::npos);
}

TEST_F(DriverTest, AutoplayPutsThePilotsFingerDown) {
    test::GameRig rig(Options());
    tools::Driver driver(rig);
    EXPECT_TRUE(Answer(driver.Handle("autoplay on"))["ok"].GetBool());
    // Three frames: the count turns odd after the first, so the second sees the press and the
    // third the release.
    driver.Handle("wait 0.05");
    EXPECT_EQ(m_events, (std::vector<std::string>{"press 10 20", "release 10 20"}));
    EXPECT_TRUE(Answer(driver.Handle("autoplay off"))["ok"].GetBool());
}

TEST_F(DriverTest, TheSameCommandsGiveTheSameRun) {
    std::vector<std::string> answers[2];
    for (auto& run : answers) {
        // A folder for each run, so nothing saved by the first can change the second.
        test::TempFolder home;
        auto options = Options();
        options.home = home.Path();
        // A new rig doesn't reset the static. Each run waits 18 + 12 frames, so without this the
        // second would report 60 coins against 30.
        Recorder::s_frames = 0;
        test::GameRig rig(options);
        tools::Driver driver(rig);
        for (const char* c : {"wait 0.3", "press 5 5", "wait 0.2", "release", "clock 500", "state"})
            run.push_back(driver.Handle(c));
    }
    EXPECT_EQ(answers[0], answers[1]);
}

TEST_F(DriverTest, ASecondGameOnTheSameFolderIsRefused) {
    test::GameRig rig(Options());
    try {
        // Must throw while the first rig is still alive; the failure below is reached only if the
        // constructor returns.
        test::GameRig second(Options());
        ADD_FAILURE() << "a second copy started";
    } catch (const desktop::StartError& e) {
        EXPECT_EQ(e.Status(), 1);
        EXPECT_NE(std::string(e.what()).find("already running"), std::string::npos);
    }
}

TEST_F(DriverTest, TapPressesControlsByNameThroughTheHitTest) {
    // Static so that the captureless lambdas can reach it; the separate assignment resets it when
    // the test is repeated in one process.
    static int collected = 0;
    collected = 0;
    auto options = Options();
    options.firstScene = "Buttons";
    options.registerContent = [] {
        eng::Scenes::Register("Buttons", [](eng::Scene&) {
            eng::Object& canvas = eng::Object::Create("Canvas");
            canvas.Add<eng::Canvas>();
            auto button = [&](const char* name, eng::Vec2 position) -> eng::Button& {
                eng::Object& o = eng::Object::Create(name, &canvas);
                o.Add<eng::RectTransform>().Place({0.5f, 0.5f}, {200, 80}, position);
                o.Add<eng::Image>();
                return o.Add<eng::Button>();
            };
            button("Collect", {0, -300}).m_onClick.Add(&collected, [] { ++collected; });
            // Visible but disabled: it must be missing from the state's controls, and tapping it
            // must be refused with a reason that says so.
            button("Buy", {0, 0}).m_interactable = false;
            eng::Object& label = eng::Object::Create("Caption", &canvas);
            label.Add<eng::RectTransform>().Place({0.5f, 0.5f}, {300, 60}, {0, 300});
            label.Add<eng::Text>().SetText("You won!");
        });
    };
    test::GameRig rig(options);
    tools::Driver driver(rig);
    driver.Handle("wait 0.1");
    eng::Value state = Answer(driver.Handle("state"));
    EXPECT_EQ(state["controls"], eng::Value(eng::List{eng::Value("Collect")}));
    EXPECT_EQ(state["texts"], eng::Value(eng::List{eng::Value("You won!")}));

    EXPECT_TRUE(Answer(driver.Handle("tap Collect"))["ok"].GetBool());
    EXPECT_EQ(collected, 1);
    eng::Value refused = Answer(driver.Handle("tap Buy"));
    EXPECT_FALSE(refused["ok"].GetBool(true));
    EXPECT_NE(refused["error"].GetString().find("disabled"), std::string::npos);
}

}  // namespace
