/*
 * Records component callbacks as labelled strings and compares the sequence with the expected one
 * after creation, frames of chosen length, activation and destruction. The recorders share one
 * global log, so a test clears it before the part it wants to measure. The last test counts
 * physics steps to tie them to frame length, time scale and fixed delta.
 */
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using namespace eng;

// Outlives a single test, which is why SetUp empties it before the engine starts.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    std::string m_label = "r";

protected:
    void OnCreate() override { g_calls.push_back(m_label + ".create"); }
    void OnEnable() override { g_calls.push_back(m_label + ".enable"); }
    void OnFirstFrame() override { g_calls.push_back(m_label + ".first"); }
    void OnStep() override { g_calls.push_back(m_label + ".step"); }
    void OnFrame() override { g_calls.push_back(m_label + ".frame"); }
    void OnLateFrame() override { g_calls.push_back(m_label + ".late"); }
    void OnDisable() override { g_calls.push_back(m_label + ".disable"); }
    void OnDestroy() override { g_calls.push_back(m_label + ".destroy"); }
};

class FrameOrder : public test::EngineFixture {
protected:
    void SetUp() override {
        g_calls.clear();
        EngineFixture::SetUp();
    }
};

TEST_F(FrameOrder, CallbacksRunInFrameOrder) {
    Object& o = Object::Create("o");
    o.Add<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable"}));
    g_calls.clear();
    Frame(0.02);  // exactly one physics step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.first", "r.step", "r.frame", "r.late"}));
    g_calls.clear();
    Object::Destroy(o);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    // One millisecond is less than a fixed step, so no step is logged. The doomed object still
    // gets its frame and late callbacks, then is disabled before it is destroyed.
    Frame(0.001);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.frame", "r.late", "r.disable", "r.destroy"}));
}

TEST_F(FrameOrder, CreationWaitsForAuthoredFieldsAndActivation) {
    Templates::Register("Test/Labelled", [](Object& root) {
        // The label is assigned after Add returns, so seeing "authored.create" rather than
        // "r.create" proves that OnCreate waits until the template function has filled in the
        // fields.
        root.Add<Recorder>().m_label = "authored";
        Object& hidden = Object::Create("hidden", &root);
        // Deactivated before the component is added: its OnCreate is held back until
        // SetActive(true), not just its OnEnable.
        hidden.SetActive(false);
        hidden.Add<Recorder>().m_label = "hidden";
    });
    Object* root = Templates::Instantiate("Test/Labelled");
    ASSERT_TRUE(root);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"authored.create", "authored.enable"}));
    g_calls.clear();
    root->Find("hidden")->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"hidden.create", "hidden.enable"}));
}

TEST_F(FrameOrder, StepsFollowTimeScaleAndFixedDelta) {
    struct Case {
        float scale, fixed;
        double frameSeconds;
        int frames, steps;
    };
    // Expected steps are frames * frameSeconds * scale / fixed. In the second case 0.02 s * 0.15
    // gives 0.003 s of scaled time, one step a frame; in the last, ten frames of 0.01 s make 0.1
    // s, or five steps of 0.02 s.
    for (auto [scale, fixed, frameSeconds, frames, steps] : {Case{1, 0.02f, 0.02, 10, 10},
                                                             {0.15f, 0.003f, 0.02, 10, 10},
                                                             {0, 0.02f, 0.02, 10, 0},
                                                             {1, 0.02f, 0.01, 10, 5}}) {
        Object& o = Object::Create("o");
        o.Add<Recorder>();
        // Gets the first frame over with before the case's scale and step length are set and the
        // log is cleared.
        Frame(0.0001);
        Time::SetScale(scale);
        Time::SetFixedDelta(fixed);
        g_calls.clear();
        for (int i = 0; i < frames; ++i) Frame(frameSeconds);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.step"), steps) << scale << " " << fixed;
        Object::Destroy(o);
        // Carries out the deferred destruction; a recorder left alive would log the same "r.step"
        // and inflate the next count.
        Frame(0.0001);
        Time::SetScale(1);
    }
}

}  // namespace
