#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/scene/Event.h"
#include "platform/ui/Text.h"

#include <map>
#include <string>
#include <vector>

namespace kit {

/// The score of the current run, the best score (kept across launches) and the best since launch, per
/// placement (a name that separates score tables).
class ScoreManager : public core::MonoSingleton<ScoreManager> {
public:
    static constexpr const char* DEFAULT = "Detaulf";
    static constexpr const char* BEST_SCORE = "bestScore";

    static inline eng::Event<int> ScoreChanged;
    static inline eng::Event<> PlacementChanged;

    void ChangePlacement(const std::string& newPlacement);
    void AddScore(int n);
    void SetScore(int n);
    /// Keeps new bests, then starts the next run at 0.
    void UpdateScores();
    int GetBestScore(const std::string& placement = {}) const;
    int Score() const { return m_score; }
    int BestScore() const { return m_bestScore; }
    int BestSessionScore() const { return m_bestSessionScore; }
    const std::string& Placement() const { return m_scorePlacement; }

protected:
    void Init() override { InternalInit(); }

private:
    void InternalInit();

    int m_score = 0;
    int m_bestScore = 0;
    int m_bestSessionScore = 0;
    std::string m_scorePlacement = DEFAULT;
    std::map<std::string, int> m_sessionScoreSave;
};

/// Shows the scores on a start, in-game or game-over screen.
class ScoreWidget : public eng::Component {
public:
    enum class TYPE : int32_t { START = 0, GAME = 1, GAMEOVER = 2 };

    // Authored.
    TYPE m_where = TYPE::START;
    eng::Ref<eng::Text> m_score, m_bestScore, m_sessionBestScore;
    std::string m_suffix;
    eng::Ref<eng::Object> m_bestTag, m_dailyBestTag;
    std::vector<eng::Ref<eng::Object>> m_toDisableOnBest, m_toDisableOnSessionBest;

    void ScoreManager_ScoreChanged(int score) { SetScore(score); }
    void ScoreManager_PlacementChanged() { Initialise(); }

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Initialise();
    void SetScore(int v);
    void SetBestScore(int v);
    void SetSessionScore(int v);

    bool m_started = false;
};

}  // namespace kit
