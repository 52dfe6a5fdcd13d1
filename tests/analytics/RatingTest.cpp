/*
 * Exercises the rating prompt from the play count that triggers it to the store page or feedback
 * mail that ends it. SetUp starts the core, adjusts the rating settings and initialises the
 * manager; Prompt then records enough plays and returns the live pop-up. The tests press its
 * buttons directly and run engine time for its delays. A saved flag makes the prompt appear once,
 * so a test that wants it again must clear that flag.
 */
#include "ServicesFixture.h"
#include "analytics/localisation/TextManager.h"
#include "analytics/rating/RatePopUp.h"
#include "analytics/rating/RatingsManager.h"
#include "content/analytics/ServiceTemplates.h"
#include "core/facade/LocalisationAccess.h"
#include "core/facade/Vantrel.h"
#include "platform/app/Application.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "support/TempFolder.h"

namespace {

using analytics::RatePopUp;

class RatingTest : public test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartCore("US");
        content::RegisterServiceTemplates();
        m_settings->ratingsSettings->enabled = true;
        // With a threshold of 4, ratings of 4 and 5 take the happy path and 1 to 3 the feedback
        // path.
        m_settings->ratingsSettings->ratingReviewThreshold = 4;
        m_settings->ratingsSettings->showAfterXGames = 3;
        m_plugin.m_templateRatingPopUp = content::POPUP_RATING;
        m_manager.Initialise(&m_plugin);
    }
    // Three plays meet showAfterXGames even from a count of zero. It throws when no pop-up appears
    // because gtest's ASSERT macros only work in functions that return void. The pop-up belongs to
    // the scene, so the reference is good only until it closes.
    RatePopUp& Prompt() {
        for (int i = 0; i < 3; ++i) m_stats.RecordANewPlay();
        m_manager.TryShowRatingsPopUp();
        RatePopUp* popup = Find<RatePopUp>();
        if (!popup) throw std::runtime_error("no rating pop-up");
        return *popup;
    }
    bool ButtonShown(const RatePopUp& popup) { return popup.m_button->Owner().ActiveSelf(); }

    analytics::RatingInterface m_plugin;
    analytics::RatingsManager m_manager;
};

TEST_F(RatingTest, ItWaitsForEnoughPlaysAndThenAsksOnce) {
    m_stats.RecordANewPlay();
    m_stats.RecordANewPlay();
    m_manager.TryShowRatingsPopUp();
    EXPECT_EQ(Find<RatePopUp>(), nullptr);
    EXPECT_FALSE(Vantrel::GetBool(analytics::RatingsManager::RATING_SHOWN_KEY));
    // Adds three plays to the two above. Five is more than the required three, so the count is a
    // minimum and not an exact match.
    RatePopUp& popup = Prompt();
    EXPECT_TRUE(Vantrel::GetBool(analytics::RatingsManager::RATING_SHOWN_KEY));
    popup.OnNotNowPressed();
    RunFor(1);
    // The play count is still high enough, so it is the saved flag that keeps the prompt away this
    // time.
    m_manager.TryShowRatingsPopUp();
    EXPECT_EQ(Find<RatePopUp>(), nullptr);
}

TEST_F(RatingTest, ALowRatingCanStillTurnHappyBeforeItsButtonShows) {
    RatePopUp& popup = Prompt();
    popup.OnStarPressed(3);
    EXPECT_FALSE(ButtonShown(popup));
    // Still inside the delay that a low rating waits before its button shows, so the stars can be
    // changed.
    RunFor(1.0);
    popup.OnStarPressed(4);
    EXPECT_TRUE(ButtonShown(popup));
    EXPECT_TRUE(popup.Rated());
    RunFor(1.0);  // the stopped low-rating routine does not come back
    // A happy rating is final: the later single star is ignored and the rating stays 4.
    popup.OnStarPressed(1);
    EXPECT_EQ(popup.Rating(), 4);
}

// A happy rating covers the screen while the store page takes the player away; a page that is refused, or that
// opens nowhere, gives the pop-up back instead of leaving the cover for good.
TEST_F(RatingTest, AHappyRatingsCoverGoesWhenTheStorePageDoesNotTakeThePlayerAway) {
    struct Case {
        const char* url;
        double after;  // real seconds after the confirm
        bool covered;
    };
    // The same page is checked twice, once while the cover still waits and once just after
    // STORE_OPEN_WAIT has passed. The refused address must uncover at once, so no time is run for
    // it.
    for (auto [url, after, covered] : {Case{"https://pellomar.test/android", 1, true},
                                       {"https://pellomar.test/android", RatePopUp::STORE_OPEN_WAIT + 0.1, false},
                                       {"no store here", 0, false}}) {
        SCOPED_TRACE(std::string(url) + " after " + std::to_string(after));
        m_settings->links = std::make_shared<settings::Links>();
        m_settings->links->appstoreAndroidURL = url;
        // Clears the flag left by the previous turn; otherwise Prompt would find no pop-up and
        // throw.
        Vantrel::SetBool(analytics::RatingsManager::RATING_SHOWN_KEY, false);
        RatePopUp& popup = Prompt();
        popup.OnStarPressed(5);
        popup.OnConfirmPressed();
        if (after > 0) RunFor(after);
        EXPECT_EQ(popup.m_lockInputLayer->ActiveSelf(), covered);
        popup.OnNotNowPressed();
        RunFor(1);
        EXPECT_EQ(Find<RatePopUp>(), nullptr);
    }
}

TEST_F(RatingTest, ALowRatingWritesFeedbackWithSpacesEscaped) {
    test::TempFolder assets;
    assets.Write("Configs/Localisation/Localisation_en.txt", R"({"version": 1, "locale": "en", "text": {
        "Generic": {"GameName": "Pellomar"},
        "Feedback": {"EmailRecipient": "help@example.com", "EmailSubject": "About {0} & more",
                     "EmailBody": "Player {0} says"}}})");
    std::filesystem::path previous = eng::Resources::Root();
    eng::Resources::SetRoot(assets.Path());
    analytics::TextManager texts;
    texts.Initialise(std::string("en"));
    // The temporary root is needed only while Initialise reads the language file. It goes back
    // before the pop-up is built, so that whatever it loads comes from the usual place.
    eng::Resources::SetRoot(previous);
    core::Zudorova::Register(std::make_unique<core::Zudorova::LocalisationAccess>(texts));

    RatePopUp& popup = Prompt();
    popup.OnStarPressed(2);
    // Long enough for the low rating's delay to pass, after which the confirm button is there to
    // press.
    RunFor(1.6);
    ASSERT_TRUE(ButtonShown(popup));
    popup.OnConfirmPressed();
    ASSERT_FALSE(eng::Application::OpenedURLs().empty());
    const std::string& mail = eng::Application::OpenedURLs().back();
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u);
    // In the subject, {0} becomes the game's name and "&" becomes %26, since a bare "&" would end
    // the field. In the body {0} is replaced by nothing, which leaves two spaces in a row and so
    // %20%20.
    EXPECT_EQ(mail, "mailto:help@example.com?subject=About%20Pellomar%20%26%20more&body=Player%20%20says");
}

}  // namespace
