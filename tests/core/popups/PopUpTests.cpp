/*
 * Checks the life of a pop-up from its template to its destruction, and the small widgets that
 * share the same engine fixture. SetUp registers the templates, builds a canvas and hooks the core
 * UI into the facade, through which the static ShowPopup finds its parent. Closing takes one of
 * two paths: straight to the callback, or through an outro animation that must end, fail or time
 * out first. The shared count of active pop-ups follows the objects, so it drops when they are
 * destroyed and not when Close is called.
 */
#include "core/events/UIEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/popups/PopUpBase.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopUpInfo.h"
#include "core/ui/SmallWidgets.h"
#include "core/ui/UIAnimator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

using namespace core;

namespace {

// Adds nothing; it gives ShowPopup a concrete class to look for on the template's root.
struct TestPopUp : PopUpBase {};

// A pop-up template whose "Outro" lasts `outro` seconds (none when negative).
void BuildPopUp(eng::Object& root, float outro) {
    root.Add<TestPopUp>();
    // Without controller and animator there is no outro to wait for, which selects the immediate
    // way of closing.
    if (outro < 0) return;
    auto& controller = root.Add<UiAnimationController>();
    controller.m_states = {{"Intro", 0.2f, false, "", nullptr}, {"Outro", outro, false, "", nullptr}};
    auto& animator = root.Add<UIAnimator>();
    animator.m_animStates = {{"Intro"}, {"Outro"}};
}

}  // namespace

class PopUpTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Templates::Register("Test/Plain", [](eng::Object& r) { BuildPopUp(r, -1); });
        eng::Templates::Register("Test/Outro", [](eng::Object& r) { BuildPopUp(r, 0.5f); });
        eng::Templates::Register("Test/Info", [](eng::Object& r) {
            r.Add<PopUpInfo>().m_bodyText = &eng::Object::Create("Body", &r).Add<eng::Text>();
            r.Get<PopUpInfo>()->m_bodyText->SetText("No connection");
        });
        eng::Object& root = eng::Object::Create("CoreCanvasParent");
        eng::Object& canvas = eng::Object::Create("CoreCanvas", &root);
        m_plugin = &root.Add<CoreUIInterface>();
        m_plugin->m_canvas = &canvas.Add<eng::Canvas>();
        m_plugin->m_infoPopUp = "Test/Info";
        // The plugin must have its canvas and template path before it is used, and the core UI
        // must be registered before a case can show anything.
        m_coreUI.Initialise(m_plugin);
        InitialiseCoreZudorova({.coreUI = &m_coreUI});
        UIEvents::PopUpShown.Add(this, [this](int n) { m_shownCounts.push_back(n); });
        UIEvents::PopUpClosed.Add(this, [this](int n) { m_closedCounts.push_back(n); });
    }
    CoreUI m_coreUI;
    CoreUIInterface* m_plugin = nullptr;
    std::vector<int> m_shownCounts, m_closedCounts;
};

TEST_F(PopUpTest, ShownUnderTheCanvasOnTopAndCounted) {
    auto* a = PopUpBase::ShowPopup<TestPopUp>("Test/Plain");
    auto* b = PopUpBase::ShowPopup<TestPopUp>("Test/Plain");
    ASSERT_TRUE(a && b);
    eng::Object& canvas = m_plugin->m_canvas->Owner();
    EXPECT_EQ(a->Owner().Parent(), &canvas);
    // The newest pop-up has to be the last child, since later siblings are drawn over earlier
    // ones. The events report the count with the new pop-up included: 1, then 2.
    EXPECT_EQ(canvas.Child(canvas.ChildCount() - 1), &b->Owner());
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 2);
    EXPECT_EQ(m_shownCounts, (std::vector<int>{1, 2}));
    EXPECT_EQ(PopUpBase::ShowPopup<TestPopUp>("Test/Missing"), nullptr);
    EXPECT_EQ(PopUpBase::ShowPopup<PopUpInfo>("Test/Plain"), nullptr);  // no component of that class
}

TEST_F(PopUpTest, WithoutOutroTheCallbackComesFirstAndTheCountFollowsTheDestruction) {
    int closed = 0;
    auto* popup = PopUpBase::ShowPopup<TestPopUp>("Test/Plain", [&closed] { ++closed; });
    // The callback runs inside Close, but the object goes away with the next frame. Until then the
    // count stays at 1, and the closed event follows with 0.
    popup->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    popup->Close();  // a second close repeats nothing
    Frame();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(m_closedCounts, (std::vector<int>{0}));
}

TEST_F(PopUpTest, OutroPlaysToItsEndBeforeClosing) {
    int closed = 0;
    auto* popup = PopUpBase::ShowPopup<TestPopUp>("Test/Outro", [&closed] { ++closed; });
    Frame();
    popup->Close();
    // The outro lasts 0.5 seconds: after 0.3 the callback must not have run, after 0.7 it must.
    RunFor(0.3);
    EXPECT_EQ(closed, 0);
    RunFor(0.4);
    EXPECT_EQ(closed, 1);
    Frame();
    EXPECT_FALSE(eng::Engine::Get().FindObject("Outro"));
}

TEST_F(PopUpTest, AnOutroThatCannotPlayClosesAtOnce) {
    int closed = 0;
    auto* popup = PopUpBase::ShowPopup<TestPopUp>("Test/Outro", [&closed] { ++closed; });
    // A disabled controller cannot play the outro, so Close must not wait for an end that would
    // not come.
    popup->Get<UiAnimationController>()->SetEnabled(false);
    popup->Close();
    EXPECT_EQ(closed, 1);
}

TEST_F(PopUpTest, AnOutroThatNeverEndsGivesUpAfterItsLimit) {
    // An outro of a million seconds stands for one that never ends. Close gives up at
    // MAX_OUTRO_SECONDS, and the extra half second below leaves room for frame steps.
    eng::Templates::Register("Test/Stuck", [](eng::Object& r) { BuildPopUp(r, 1e6f); });
    int closed = 0;
    auto* popup = PopUpBase::ShowPopup<TestPopUp>("Test/Stuck", [&closed] { ++closed; });
    Frame();
    popup->Close();
    RunFor(PopUpBase::MAX_OUTRO_SECONDS + 0.5);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopUpTest, DestroyingAPopUpThatWasNeverShownLeavesTheCount) {
    PopUpBase::ShowPopup<TestPopUp>("Test/Plain");
    eng::Object& loose = eng::Object::Create("Loose");
    // This one did not go through ShowPopup and was not counted. Taking it off the count when it
    // is destroyed would hide the pop-up that is still open.
    loose.Add<TestPopUp>();
    eng::Object::Destroy(loose);
    Frame();
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_TRUE(m_closedCounts.empty());
}

TEST_F(PopUpTest, InfoPopUpKeepsItsTextUnlessGivenOne) {
    // An empty text leaves the body as the template wrote it. The checks below rely on the search
    // returning the pop-ups in the order they were created.
    Zudorova::Core()->ShowPopUpInfo({}, "");
    Zudorova::Core()->ShowPopUpInfo({}, "No advert to show");
    std::vector<PopUpInfo*> popups;
    eng::Engine::Get().FindAll(popups);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0]->m_bodyText->GetText(), "No connection");
    EXPECT_EQ(popups[1]->m_bodyText->GetText(), "No advert to show");
}

TEST_F(PopUpTest, WithoutACanvasNothingIsShown) {
    // Without a parent the call returns null, and the count must not rise, since no object would
    // be there to lower it again.
    m_plugin->m_canvas = nullptr;
    EXPECT_EQ(PopUpBase::ShowPopup<TestPopUp>("Test/Plain"), nullptr);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

TEST_F(PopUpTest, AnimatorCallbacksFireOnceAndARequestReplacesTheOldOne) {
    eng::Object& o = eng::Object::Create("Widget");
    auto& controller = o.Add<UiAnimationController>();
    controller.m_states = {{"Idle", 1, true, "", nullptr}, {"Pop", 0.1f, false, "", nullptr}};
    auto& animator = o.Add<UIAnimator>();
    animator.m_animStates = {{"Idle"}, {"Pop"}};
    Frame();
    int first = 0, second = 0;
    // An unknown state returns false and drops the callback at once.
    EXPECT_FALSE(animator.PlayAnimation("Missing", [&first] { ++first; }));
    EXPECT_TRUE(animator.PlayAnimation("Pop", [&first] { ++first; }));
    // The newer request takes the place of the running one, whose callback is discarded and not
    // called early. That is why first is still 0 at the end.
    EXPECT_TRUE(animator.PlayAnimation("Pop", [&second] { ++second; }));
    // With true as the last argument a state that is playing is not restarted. The refusal also
    // leaves the callback of the running request in place.
    EXPECT_FALSE(animator.PlayAnimation("Pop", [&first] { ++first; }, 0, true));  // plays already
    RunFor(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PopUpTest, SpinnerAndTimeFreeze) {
    eng::Object& o = eng::Object::Create("Spinner");
    auto& spinner = o.Add<LoadingSpinnerWidget>();
    EXPECT_FALSE(o.ActiveSelf());
    // A removal with nothing pending must not take the count below zero, or the request that
    // follows would bring it to 0 and the spinner would stay hidden.
    spinner.RemoveRequest();
    spinner.AddRequest();
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(spinner.PendingRequests(), 1);
    spinner.RemoveRequest();
    EXPECT_FALSE(o.ActiveSelf());

    eng::Object& a = eng::Object::Create("a");
    a.Add<PauseTimeScale>();
    eng::Object& b = eng::Object::Create("b");
    b.Add<PauseTimeScale>();
    // Two objects hold the freeze. Time stays at 0 while one of them is left and returns to 1 with
    // the last; the frame in between lets the destruction happen.
    eng::Object::Destroy(a);
    Frame();
    EXPECT_EQ(eng::Time::Scale(), 0);
    eng::Object::Destroy(b);
    Frame();
    EXPECT_EQ(eng::Time::Scale(), 1);
}
