#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/scene/Event.h"
#include "platform/scene/Statics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace kit {

class RankedPlayer;

/// A live ranking of the racers or players of a scene, re-sorted once per frame after any change.
class Ranking : public core::MonoSingleton<Ranking> {
public:
    static inline eng::Event<> RankingChanged;

    static const std::vector<eng::Ref<RankedPlayer>>& RankedPlayers() { return *s_ranking; }
    static void RegisterElement(RankedPlayer& player);
    static void DeregisterElement(RankedPlayer& player);
    static void ScoreChanged();
    static void Clear() { s_ranking->clear(); }
    static void SendRankingChangedEvent() { RankingChanged.Raise(); }
    /// More points first; then a local player first; then by name, the later name first.
    static bool Compare(const RankedPlayer& a, const RankedPlayer& b);

protected:
    void Init() override {}
    void OnLateFrame() override;

private:
    bool m_scoreChanged = false;
    static inline eng::Resettable<std::vector<eng::Ref<RankedPlayer>>> s_ranking;
};

/// One entry of the ranking.
class RankedPlayer : public eng::Component {
public:
    // Authored.
    int m_points = 0;
    std::string m_name;
    bool m_isLocalPlayer = false;

    void Init(const std::string& name, bool isLocalPlayer);
    void ChangeName(const std::string& name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    const std::string& Name() const { return m_name; }
    void AddPoints(int n);
    void SetPoints(int n);
    void Reset() { m_points = 0; }
    int Points() const { return m_points; }
    bool IsLocalPlayer() const { return m_isLocalPlayer; }

protected:
    void OnCreate() override { Ranking::RegisterElement(*this); }
    void OnDestroy() override { Ranking::DeregisterElement(*this); }
};

/// One row of a ranking display.
class RankingCell : public eng::Component {
public:
    // Authored.
    std::string m_pointsFormat = "{0}pts";  ///< a localisation key whose text is the points format
    eng::Ref<eng::Image> m_background, m_icon;
    eng::Ref<eng::Text> m_nameText, m_pointsText, m_positionText;
    int m_fontSizeChangePerPosition = 0;
    bool m_colorLocalPlayerDifferent = false;
    eng::Color m_otherBackgroundColor{0, 0, 0, 1};
    eng::Color m_playeBackgroundrColor{0.5f, 0.5f, 0.5f, 1};
    eng::Color m_otherTextColor{0, 0, 0, 1};
    eng::Color m_playerTextColor{0.5f, 0.5f, 0.5f, 1};
    bool m_colorWinningPositions = true;
    eng::Color m_firstColor{1, 0.92156863f, 0.015686275f, 1};
    eng::Color m_secondColor{0.5f, 0.5f, 0.5f, 1};
    eng::Color m_thirdColor{1, 0, 1, 1};
    eng::Color m_normalColor{0, 0, 0, 1};

    void Init(const RankedPlayer& player, int position);
};

/// The whole ranking, one row per player, built when it starts.
class RankingWidget : public eng::Component {
public:
    std::string m_cellModel;  ///< template path of a row
    eng::Ref<eng::Object> m_layout;

protected:
    void OnFirstFrame() override;
};

/// The top rows of the ranking, kept up to date, with an extra row for a local player ranked below them.
class RealTimeRankingWidget : public eng::Component {
public:
    std::vector<eng::Ref<RankingCell>> m_elements;
    eng::Ref<RankingCell> m_extraElement;

    void UpdateScore();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace kit
