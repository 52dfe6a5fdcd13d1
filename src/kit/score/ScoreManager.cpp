/*
 * Tracks the score of a run against a stored best and a best held in memory, both per placement,
 * and shows them on screen. Changes of score or placement reach the widgets through static events.
 * The game-over widget also closes the run: it compares the score with the old bests, displays
 * them, and then has the manager record new bests and return the score to 0.
 */
#include "kit/score/ScoreManager.h"

#include "kit/services/KitServices.h"
#include "platform/storage/Preferences.h"

namespace kit {

namespace {
// The placement is part of the stored key, so each placement has its own best: "level" is kept
// under "bestScorelevel".
std::string BestKey(const std::string& placement) { return ScoreManager::BEST_SCORE + placement; }
void Show(const eng::Ref<eng::Text>& text, int value, const std::string& suffix) {
    if (eng::Text* t = text.Get()) t->SetText(std::to_string(value) + suffix);
}
}  // namespace

void ScoreManager::InternalInit() {
    m_score = 0;
    auto it = m_sessionScoreSave.find(m_scorePlacement);
    m_bestSessionScore = it == m_sessionScoreSave.end() ? 0 : it->second;
    m_bestScore = eng::Preferences::GetInt(BestKey(m_scorePlacement), 0);
}

void ScoreManager::ChangePlacement(const std::string& newPlacement) {
    if (newPlacement == m_scorePlacement) return;
    m_scorePlacement = newPlacement;
    InternalInit();
    // Raised after the reload, so listeners that read the manager get the values of the new
    // placement.
    PlacementChanged.Raise();
}

void ScoreManager::AddScore(int n) {
    m_score += n;
    ScoreChanged.Raise(m_score);
}

void ScoreManager::SetScore(int n) {
    if (n == m_score) return;
    m_score = n;
    ScoreChanged.Raise(m_score);
}

// The two bests are tested separately and a tie writes nothing. With a best of 150 and a session
// best of 100, a score of 120 replaces only the session best.
void ScoreManager::UpdateScores() {
    if (m_score > m_bestScore) {
        m_bestScore = m_score;
        eng::Preferences::SetInt(BestKey(m_scorePlacement), m_bestScore);
    }
    if (m_score > m_bestSessionScore) {
        m_bestSessionScore = m_score;
        m_sessionScoreSave[m_scorePlacement] = m_score;
    }
    m_score = 0;
}

int ScoreManager::GetBestScore(const std::string& placement) const {
    // The current placement is answered from memory; other placements are read from the
    // preferences.
    if (placement.empty() || placement == m_scorePlacement) return m_bestScore;
    return eng::Preferences::GetInt(BestKey(placement), 0);
}

void ScoreWidget::OnFirstFrame() {
    if (m_where == TYPE::GAME) ScoreManager::ScoreChanged.Add(this, &ScoreWidget::ScoreManager_ScoreChanged);
    ScoreManager::PlacementChanged.Add(this, &ScoreWidget::ScoreManager_PlacementChanged);
    Initialise();
    m_started = true;
}

void ScoreWidget::OnEnable() {
    // Enabling before the first frame does nothing, because OnFirstFrame subscribes and fills the
    // texts itself; later enables refresh them.
    if (m_started) Initialise();
}

void ScoreWidget::OnDestroy() {
    ScoreManager::ScoreChanged.Remove(this, &ScoreWidget::ScoreManager_ScoreChanged);
    ScoreManager::PlacementChanged.Remove(this, &ScoreWidget::ScoreManager_PlacementChanged);
}

void ScoreWidget::SetScore(int v) { Show(m_score, v, m_suffix); }
void ScoreWidget::SetBestScore(int v) { Show(m_bestScore, v, m_suffix); }
void ScoreWidget::SetSessionScore(int v) { Show(m_sessionBestScore, v, m_suffix); }

void ScoreWidget::Initialise() {
    ScoreManager* m = ScoreManager::Instance();
    if (!m) return;
    if (m_where != TYPE::GAMEOVER) {
        SetScore(0);
        SetBestScore(m->BestScore());
        SetSessionScore(m->BestSessionScore());
        return;
    }
    const int s = m->Score(), b = m->BestScore(), d = m->BestSessionScore();
    if (eng::Object* tag = m_bestTag.Get()) {
        tag->SetActive(s > b);
        if (s > b) KitServices::PlaySound("NewRecord");
    }
    // A new overall best takes precedence over this tag. With b 150 and d 100, a score of 120
    // shows it, while 160 shows only the best tag.
    if (eng::Object* tag = m_dailyBestTag.Get()) tag->SetActive(s <= b && s > d);
    for (auto& o : m_toDisableOnBest)
        if (eng::Object* x = o.Get()) x->SetActive(s <= b);
    for (auto& o : m_toDisableOnSessionBest)
        if (eng::Object* x = o.Get()) x->SetActive(s <= d);
    SetScore(s);
    SetBestScore(b);
    SetSessionScore(d);
    // Has to come after the scores are read: it overwrites the bests and zeroes the score, and the
    // comparisons above need the old values.
    m->UpdateScores();
}

}  // namespace kit
