/*
 * Checks the page stage against fake web views, with the test playing the page: it reports the
 * load, sends messages and raises errors, then counts the scripts the stage sent to learn what the
 * stage did. The expected course is load, scripts and countdowns, messages, and an outcome. A
 * click or the privacy page stops the countdowns, and they start again on the player's return or
 * once it is clear that nobody left. Where a click opens the store, view 0 is the page and view 1
 * the store page.
 */
#include "core/events/CoreEvents.h"
#include "platform/app/Application.h"
#include "platform/scene/Time.h"
#include "platform/storage/Resources.h"
#include "xpromo/display/XPromoHTMLState.h"
#include "xpromo/display/XPromoImageState.h"

#include "FakeWebViews.h"
#include "StageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using xpromo::XPromoHTMLState;

class PlayablePageStage : public test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The backend and the test share one block, so the records can still be read after the
        // stage and its views are gone. It has to be in place before Show, when the stage asks for
        // its view.
        eng::WebViews::SetBackend(std::make_unique<test::FakeWebViews>(m_views));
        // The space in the name is deliberate: it shows whether the file's address is
        // percent-encoded.
        Cache("kitewake/play page.html", "<html><body>play</body></html>");
    }
    std::shared_ptr<XPromoHTMLState> Page(int32_t skip, int32_t close, int32_t duration) {
        auto p = Stage("html5", "kitewake/play page.html", skip, close, duration);
        p.hasCTA = true;
        return std::make_shared<XPromoHTMLState>(p);
    }
    test::FakeWebView::Record& Record(size_t i = 0) { return *m_views->records.at(i); }
    // For a view that is still up: a wrong index throws, but the entry of a view that has gone is
    // null.
    test::FakeWebView& View(size_t i = 0) { return *m_views->views.at(i); }
    // Comes after Show, which gives the view its handlers. Calling it again stands for a new
    // document in the same view.
    void Finish(size_t i = 0) { View(i).onPageFinished("file:///page"); }
    // Hands a message on by its scheme, as the page's view would. A scheme without a handler is
    // dropped silently, and a text that does not parse fails the test but returns only from this
    // helper.
    void Send(const std::string& text, size_t i = 0) {
        auto message = eng::WebViewMessage::Parse(text);
        ASSERT_TRUE(message);
        if (message->scheme == "mraid" && View(i).onMraidMessage) View(i).onMraidMessage(*message);
        if (message->scheme == "vantrel" && View(i).onMessage) View(i).onMessage(*message);
    }
    // Compares whole scripts, character for character, so an expected zero means something only
    // while the spelling matches what the stage sends.
    int Count(const std::string& script, size_t i = 0) {
        return int(std::count(Record(i).scripts.begin(), Record(i).scripts.end(), script));
    }
    void Pause(bool paused) { core::CoreEvents::SendHighPriorityOnApplicationPauseEvent(paused); }

    std::shared_ptr<test::FakeWebViews::Shared> m_views = std::make_shared<test::FakeWebViews::Shared>();
};

TEST_F(PlayablePageStage, TheLoadedPageGetsItsScriptsAndCountdownsAndTheGameRunsOn) {
    auto page = Page(-1, 5000, -1);
    Show({page});
    ASSERT_EQ(m_views->records.size(), 1u);
    std::string path = *m_web.GetCachedResource("kitewake/play page.html");
    EXPECT_EQ(Record().options.allowedFile, path) << "the page may read its own file, no other";
    EXPECT_EQ(Record().loads, std::vector<std::string>{eng::WebViews::FileUrl(path)});
    EXPECT_EQ(Record().loads[0].find(' '), std::string::npos) << "the address is percent-encoded";
    // Unlike a picture stage, which sets the scale to 0, a page leaves the game's time running.
    EXPECT_EQ(eng::Time::Scale(), 1);
    Finish();
    const std::vector<std::string>& s = Record().scripts;
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[0], *eng::Resources::Text(XPromoHTMLState::MRAID_SCRIPT));
    // The page counts in seconds, so the close time of 5000 reaches it as 5.
    for (const char* call : {"window.app.type = \"pellomar\";", "window.mraidbridge.setState(mraid.STATES.DEFAULT);",
                             "window.mraidbridge.fireReadyEvent();", "setTimeInitial(5);", "setCloseTimeRemaining(5);",
                             "startCloseTimer();", "initCloseTimer();", "initInfoButton();"})
        EXPECT_EQ(Count(call), 1) << call;
    EXPECT_EQ(Count("setSize(540,960);"), 2);
    // With the skip time at -1 the page hears nothing of a skip, not even a time of zero.
    for (const char* call : {"setSkipTimeInitial(0);", "startSkipTimer();", "initSkipTimer();"})
        EXPECT_EQ(Count(call), 0) << call;
    Send("vantrel://close_ad");
    EXPECT_EQ(m_outcome, std::vector<std::string>{"finished"});
    ASSERT_EQ(m_touches.size(), 1u);
    EXPECT_EQ(m_touches[0].data, "") << "a page reports no touch data";
    Frame();
    // Read from the record, which is still there when the view is not.
    EXPECT_FALSE(Record(0).alive) << "the view goes with the stage";
}

TEST_F(PlayablePageStage, PageMessagesSkipOpenTheStoreAndThePrivacyPage) {
    auto page = Page(3000, -1, -1);
    auto picture = std::make_shared<xpromo::XPromoImageState>(Stage("png", "kitewake/end.png", -1, 1000, -1));
    Show({page, picture});
    Finish();
    // The page names an address of its own here, which must count as a click and otherwise be
    // ignored.
    Send("mraid://open?url=https%3A%2F%2Fsomewhere.else%2F");
    EXPECT_EQ(m_outcome, std::vector<std::string>{"clicked"});
    ASSERT_EQ(m_views->records.size(), 2u) << "the store page";
    EXPECT_EQ(Record(1).loads, std::vector<std::string>{"https://attribution.example.com/kitewake?c=launch"})
        << "the campaign's own address, not the page's";
    Send("vantrel://cta_clicked");
    EXPECT_EQ(m_outcome.size(), 2u);
    // Goes to the system and not to a web view, and is no click: the outcomes stay at two.
    Send("vantrel://open_info");
    EXPECT_EQ(eng::Application::OpenedURLs(), std::vector<std::string>{"https://maker.test/privacy"});
    // A message the stage does not know changes nothing; the outcomes are still two after the skip
    // below.
    Send("vantrel://something_else");
    Send("vantrel://skip_ad");
    EXPECT_TRUE(page->HasEnded());
    EXPECT_NE(picture->Root(), nullptr) << "a skip on an earlier stage starts the next";
    EXPECT_EQ(m_outcome.size(), 2u);
}

TEST_F(PlayablePageStage, CountdownsStopForTheStoreAndResumeOnReturnAlsoWithoutALink) {
    auto page = Page(2000, 5000, -1);
    auto attribution = analytics::CrossPromoAttributionInfo::GetInfoFromCampaignUrl(
        "https://attribution.example.com/kitewake?c=launch");
    Show({page}, attribution);
    Finish();
    Send("vantrel://cta_clicked");
    // The attribution service answered without a link: the press's own address goes to the store page, and
    // the page waits for the player.
    EXPECT_EQ(Count("stopTimer();"), 1);
    EXPECT_EQ(Count("stopSkipTimer();"), 1);
    // This one start dates from the load. The return must add a second, which is how a resumed
    // countdown shows.
    EXPECT_EQ(Count("startCloseTimer();"), 1);
    ASSERT_EQ(m_views->records.size(), 2u);
    // The pause and the return are the player's trip to the store; the return starts both
    // countdowns again and the page's video as well.
    Pause(true);
    Pause(false);
    EXPECT_EQ(Count("startSkipTimer();"), 2);
    EXPECT_EQ(Count("startCloseTimer();"), 2);
    EXPECT_EQ(Count("document.getElementById('vid')?.play();"), 1);
    Frame();
    EXPECT_FALSE(Record(1).alive) << "the store page is let go on return";

    // A blank privacy address opens nothing, so nothing stops.
    m_document->xPromoSettings->privacyURL = " ";
    // The count of stops stays at the one from the click.
    Send("vantrel://open_info");
    EXPECT_EQ(Count("stopTimer();"), 1);
}

// Where no other app takes the player away (a refused link, a device that opens nothing), the countdowns go
// on, so that the close button still comes.
TEST_F(PlayablePageStage, CountdownsGoOnWhenAnOpenedAddressTakesNobodyAway) {
    Show({Page(-1, 5000, -1)});
    Finish();
    m_document->xPromoSettings->privacyURL = "not a link";
    // A refused address must not stop the countdowns, because no return would follow to start them
    // again.
    Send("vantrel://open_info");
    EXPECT_EQ(Count("stopTimer();"), 0) << "refused: nothing to wait for";

    m_document->xPromoSettings->privacyURL = "https://maker.test/privacy";
    Send("vantrel://open_info");
    EXPECT_EQ(Count("stopTimer();"), 1);
    // One second is less than the wait, so the count still shows just the start from the load. The
    // next run passes the limit, and with no pause having come the countdown is started a second
    // time.
    RunFor(1);
    EXPECT_EQ(Count("startCloseTimer();"), 1) << "the player may still be on the way";
    RunFor(xpromo::XPromoState::NOTHING_OPENED_WAIT);
    EXPECT_EQ(Count("startCloseTimer();"), 2);

    Send("vantrel://cta_clicked");
    ASSERT_EQ(m_views->records.size(), 2u);
    EXPECT_EQ(Count("stopTimer();"), 2);
    // The store page has loaded but again no pause follows, so the same wait applies. The third
    // start comes after those of the load and of the privacy page.
    View(1).onPageFinished("https://store.test/kitewake");
    RunFor(xpromo::XPromoState::NOTHING_OPENED_WAIT + 0.1);
    EXPECT_EQ(Count("startCloseTimer();"), 3);
    EXPECT_TRUE(m_outcome.size() == 1 && m_outcome[0] == "clicked");
}

TEST_F(PlayablePageStage, AStorePageThatLeadsNowhereResumesTheCountdowns) {
    auto p = Stage("html5", "kitewake/play page.html", -1, 5000, -1);
    p.clickUrl = "intent://store/kitewake";
    Show({std::make_shared<XPromoHTMLState>(p)});
    Finish();
    Send("vantrel://cta_clicked");
    ASSERT_EQ(m_views->records.size(), 2u);
    EXPECT_EQ(Count("stopTimer();"), 1);
    // The store page fails, and the system will not open the address either: nothing to wait for.
    View(1).onLoadError("intent://store/kitewake", "unsupported");
    // No time has run since the error: the countdown resumes within the call, without the wait
    // that an opened address gets.
    EXPECT_EQ(Count("startCloseTimer();"), 2);
    EXPECT_TRUE(eng::Application::OpenedURLs().empty());
}

TEST_F(PlayablePageStage, APageThatNeverLoadsEndsWithItsDurationOrIsGivenUp) {
    auto page = Page(-1, -1, 4000);
    Show({page});
    // The page never reports its load, so the duration of 4000 counts from Show.
    RunFor(4.1);
    EXPECT_EQ(m_outcome, std::vector<std::string>{"finished"});

    m_outcome.clear();
    Show({Page(-1, 5000, -1)});
    // With no duration, the close countdown cannot help either, as it starts with the load. The
    // load limit ends the stage instead: nothing half a second before it, finished half a second
    // after.
    RunFor(XPromoHTMLState::LOAD_LIMIT_SECONDS - 0.5);
    EXPECT_TRUE(m_outcome.empty());
    RunFor(1);
    EXPECT_EQ(m_outcome, std::vector<std::string>{"finished"}) << "the close countdown never came";
}

TEST_F(PlayablePageStage, APageWithoutTimersGetsItsCloseAtOnce) {
    Show({Page(-1, -1, -1)});
    Finish();
    // With all times at -1 the page is given a close time of zero, or the player would have no way
    // out.
    EXPECT_EQ(Count("setCloseTimeRemaining(0);"), 1);
    EXPECT_EQ(Count("initCloseTimer();"), 1);
}

TEST_F(PlayablePageStage, TheDurationStartsAgainOnceAtTheFirstFinish) {
    auto page = Page(-1, -1, 4000);
    Show({page});
    RunFor(3);
    Finish();
    Finish();
    EXPECT_EQ(Count("initInfoButton();"), 2) << "a new document gets the page's calls again";
    // 3 seconds passed before the load. Without a fresh start the 4 would be over by now, at 6.5;
    // counted from the load, 3.5 have run and 0.5 are left.
    RunFor(3.5);
    EXPECT_TRUE(m_outcome.empty()) << "the page has its whole time once loaded";
    Send("vantrel://cta_clicked");
    EXPECT_EQ(m_outcome, std::vector<std::string>{"clicked"}) << "the handlers are there once";
    RunFor(1);
    EXPECT_EQ(m_outcome, (std::vector<std::string>{"clicked"})) << "stopped while the store is open";
    Pause(true);
    Pause(false);
    // The second spent in the store did not count, so the 0.5 left over run out within these 0.6.
    RunFor(0.6);
    EXPECT_EQ(m_outcome, (std::vector<std::string>{"clicked", "finished"}));
}

TEST_F(PlayablePageStage, APageThatCannotShowEndsAsASkipOnTheNextFrame) {
    // The flag views says whether a web view can be made at all, and fails whether the test then
    // reports a load error.
    struct Case {
        const char* name;
        bool views;
        bool fails;
    };
    for (auto [name, views, fails] :
         {Case{"load error", true, true}, Case{"no web view", false, false}, Case{"not cached", true, false}}) {
        SCOPED_TRACE(name);
        m_outcome.clear();
        m_views->available = views;
        auto p = Stage(
            "html5", std::string(name) == std::string("not cached") ? "kitewake/gone.html" : "kitewake/play page.html",
            -1, 1000, -1);
        auto page = std::make_shared<XPromoHTMLState>(p);
        Show({page});
        // Takes the newest view, the one Show has just made; the other two cases must end without
        // any report from a view.
        if (fails) m_views->views.back()->onLoadError("file:///page", "broken");
        // The outcome is looked for after a frame, since the stage ends on the next frame and not
        // inside Show or the error call.
        Frame();
        EXPECT_EQ(m_outcome, std::vector<std::string>{"finished"});
        // One more frame lets the ended screen go before the next case shows its own.
        Frame();
    }
}

}  // namespace
