/*
 * Keeps players ordered by points and fills the rows that display them. Players enter and leave
 * one static list as they are created and destroyed, and a change of points just sets a flag; the
 * late frame then sorts once and raises RankingChanged. The real-time widget refills its fixed
 * rows on that event, while the other widget builds its rows a single time, from the order the
 * list has on its first frame.
 */
#include "kit/score/Ranking.h"

#include "core/utils/TextFormat.h"
#include "kit/services/KitServices.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace kit {

void Ranking::RegisterElement(RankedPlayer& player) {
    auto& list = *s_ranking;
    if (std::find(list.begin(), list.end(), eng::Ref<RankedPlayer>(player)) == list.end()) list.emplace_back(player);
    ScoreChanged();
}

// Erasing keeps the order of the remaining players, so no new sort is requested here.
void Ranking::DeregisterElement(RankedPlayer& player) {
    auto& list = *s_ranking;
    auto it = std::find(list.begin(), list.end(), eng::Ref<RankedPlayer>(player));
    if (it != list.end()) list.erase(it);
}

void Ranking::ScoreChanged() {
    if (Ranking* r = Instance()) r->m_scoreChanged = true;
}

bool Ranking::Compare(const RankedPlayer& a, const RankedPlayer& b) {
    if (a.Points() != b.Points()) return a.Points() > b.Points();
    if (&a == &b) return false;
    if (a.IsLocalPlayer() != b.IsLocalPlayer()) return a.IsLocalPlayer();
    return a.Name() > b.Name();
}

void Ranking::OnLateFrame() {
    if (!m_scoreChanged) return;
    auto& list = *s_ranking;
    // Players destroyed without deregistering are dropped rather than read.
    std::erase_if(list, [](const eng::Ref<RankedPlayer>& p) { return !p; });
    std::sort(list.begin(), list.end(),
              [](const eng::Ref<RankedPlayer>& a, const eng::Ref<RankedPlayer>& b) { return Compare(*a, *b); });
    // Cleared before the event, so that a listener that changes points gets another sort on the
    // next frame instead of having its request wiped.
    m_scoreChanged = false;
    SendRankingChangedEvent();
}

void RankedPlayer::Init(const std::string& name, bool isLocalPlayer) {
    m_name = name;
    m_isLocalPlayer = isLocalPlayer;
    m_points = 0;
}

void RankedPlayer::AddPoints(int n) {
    m_points += n;
    Ranking::ScoreChanged();
}

void RankedPlayer::SetPoints(int n) {
    m_points = n;
    Ranking::ScoreChanged();
}

void RankingCell::Init(const RankedPlayer& player, int position) {
    if (eng::Text* name = m_nameText.Get()) {
        name->SetText(player.Name());
        // Computed from m_fontSize, which stays untouched, so repeated calls do not shrink the
        // name further. With font size 40 and a change of 2, position 3 gets a maximum of 34.
        name->m_maxSize = name->m_fontSize - float(position * m_fontSizeChangePerPosition);
        if (m_colorLocalPlayerDifferent) name->m_color = player.IsLocalPlayer() ? m_playerTextColor : m_otherTextColor;
    }
    if (eng::Text* points = m_pointsText.Get())
        points->SetText(
            core::TextFormat::Format(KitServices::Localised(m_pointsFormat), {core::TextFormat::Of(player.Points())}));
    if (eng::Image* bg = m_background.Get(); bg && m_colorLocalPlayerDifferent)
        bg->m_color = player.IsLocalPlayer() ? m_playeBackgroundrColor : m_otherBackgroundColor;
    // Positions count from 0 in the code and from 1 on screen.
    if (eng::Text* pos = m_positionText.Get()) pos->SetText(std::to_string(position + 1));
    if (eng::Image* icon = m_icon.Get(); icon && m_colorWinningPositions)
        icon->m_color = position == 0   ? m_firstColor
                        : position == 1 ? m_secondColor
                        : position == 2 ? m_thirdColor
                                        : m_normalColor;
}

void RankingWidget::OnFirstFrame() {
    eng::Object* layout = m_layout.Get();
    if (!layout) return;
    int index = 0;
    for (const auto& ref : Ranking::RankedPlayers()) {
        const RankedPlayer* player = ref.Get();
        if (!player) continue;
        if (eng::Object* row = eng::Templates::Instantiate(m_cellModel, layout))
            if (RankingCell* cell = row->Get<RankingCell>()) cell->Init(*player, index);
        // Counts live players, even when no row could be made for one, so the positions shown stay
        // true ranks.
        ++index;
    }
}

void RealTimeRankingWidget::OnCreate() {
    Ranking::RankingChanged.Add(this, &RealTimeRankingWidget::UpdateScore);
    // Fills the rows at once, since the next event comes only after another change of points.
    UpdateScore();
}

void RealTimeRankingWidget::OnDestroy() { Ranking::RankingChanged.Remove(this, &RealTimeRankingWidget::UpdateScore); }

void RealTimeRankingWidget::UpdateScore() {
    std::vector<const RankedPlayer*> players;
    for (const auto& ref : Ranking::RankedPlayers())
        if (const RankedPlayer* p = ref.Get()) players.push_back(p);
    bool localShown = false;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        RankingCell* cell = m_elements[i].Get();
        // A missing cell still uses up its index: the player at that rank gets no row, and the
        // later rows keep their own ranks.
        if (!cell) continue;
        bool shown = i < players.size();
        cell->Owner().SetActive(shown);
        if (!shown) continue;
        cell->Init(*players[i], int(i));
        localShown = localShown || players[i]->IsLocalPlayer();
    }
    RankingCell* extra = m_extraElement.Get();
    if (!extra) return;
    extra->Owner().SetActive(!localShown);
    if (localShown) return;
    // Searches only below the top rows and passes the real rank: with 3 rows and the local player
    // at index 6, the extra row shows position 7.
    for (size_t i = m_elements.size(); i < players.size(); ++i)
        if (players[i]->IsLocalPlayer()) extra->Init(*players[i], int(i));
}

}  // namespace kit
