/*
 * Covers the score manager with its game-over display, and the ranking of players. Scores pass
 * through SetScore and UpdateScores into a session best and a stored best for the current
 * placement. The game-over widget compares the last score with both when its first frame runs. The
 * ranking is sorted during a frame and announces only a change of order.
 */
#include "kit/score/Ranking.h"
#include "kit/score/ScoreManager.h"

#include "kit/KitFixture.h"

namespace {

using namespace kit;

class Scores : public test::KitFixture {};

TEST_F(Scores, GameOverShowsTheTagsOfTheBestsBeaten) {
    struct Case {
        int best, session, score;
        bool bestTag, dailyTag;
    };
    int table = 0;
    for (auto [best, session, score, bestTag, dailyTag] : {Case{8, 9, 10, true, false}, {12, 5, 9, false, true}}) {
        // A placement for each case keeps the stored bests apart, and the best has to be in the
        // preferences before the placement is chosen.
        std::string placement = "mode" + std::to_string(table++);
        eng::Preferences::SetInt("bestScore" + placement, best);
        ScoreManager& m = *ScoreManager::Instance();
        m.ChangePlacement(placement);
        m.SetScore(session);
        // The first score sets the session best, so the score set next is compared with an earlier
        // game.
        m.UpdateScores();
        m.SetScore(score);
        ScoreWidget* w = nullptr;
        eng::Object* tag = nullptr;
        eng::Object* daily = nullptr;
        {
            eng::Construction construction;
            w = &eng::Object::Create("over").Add<ScoreWidget>();
            w->m_where = ScoreWidget::TYPE::GAMEOVER;
            tag = &eng::Object::Create("best");
            daily = &eng::Object::Create("daily");
            w->m_bestTag = tag;
            w->m_dailyBestTag = daily;
        }
        Frame();
        // In the first case 10 beats both bests, and only the tag for the overall best shows. In
        // the second, 9 beats the session's 5 but not the stored 12.
        EXPECT_EQ(tag->ActiveSelf(), bestTag) << score;
        EXPECT_EQ(daily->ActiveSelf(), dailyTag) << score;
        // The widget's frame also books the score and sets it back to 0, which is why 10 is found
        // in the preferences below.
        EXPECT_EQ(m.Score(), 0);
        eng::Object::Destroy(w->Owner());
    }
    EXPECT_EQ(eng::Preferences::GetInt("bestScoremode0"), 10);
    EXPECT_EQ(eng::Preferences::GetInt("bestScoremode1"), 12);
}

TEST_F(Scores, TheBestSurvivesARestart) {
    ScoreManager::Instance()->SetScore(40);
    ScoreManager::Instance()->UpdateScores();
    Restart();
    EXPECT_EQ(ScoreManager::Instance()->BestScore(), 40);
    // The session best is not stored, so it starts again from 0.
    EXPECT_EQ(ScoreManager::Instance()->BestSessionScore(), 0);
}

TEST_F(Scores, RankingPutsPointsThenTheLocalPlayerThenTheLaterName) {
    auto player = [](const char* name, int points, bool local) {
        RankedPlayer& p = eng::Object::Create(name).Add<RankedPlayer>();
        p.Init(name, local);
        p.SetPoints(points);
        return &p;
    };
    player("A", 5, false);
    player("B", 5, false);
    player("Me", 5, true);
    player("Top", 9, false);
    int changes = 0;
    Ranking::RankingChanged.Add(this, [&] { ++changes; });
    Frame();
    std::vector<std::string> order;
    for (auto& p : Ranking::RankedPlayers()) order.push_back(p->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Top", "Me", "B", "A"}));
    EXPECT_EQ(changes, 1);
    // Nothing moved since the last frame, so listeners are not called again.
    Frame();
    EXPECT_EQ(changes, 1);
}

}  // namespace
