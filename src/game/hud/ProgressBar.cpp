/*
 * Moves the racers' markers along the bar, fills it for the player and hides the rival's marker in
 * tutorials.
 */
#include "game/hud/ProgressBar.h"

#include "platform/ui/Image.h"

void ProgressBar::ConfigProgressBar(bool isTutorial) {
    if (m_playerLines[AI_INDEX]) m_playerLines[AI_INDEX]->SetActive(!isTutorial);
}

void ProgressBar::SetPlayerPosition(int index, float position) {
    if (index < 0 || index >= int(m_playerLines.size()) || !m_playerLines[size_t(index)]) return;
    eng::Object& marker = *m_playerLines[size_t(index)];
    const eng::Vec3 p = marker.LocalPosition();
    // With the default ends, 0.25 puts the marker at x = -200 + 0.25 * 400 = -100.
    marker.SetLocalPosition(
        {m_leftmostLinePosition + eng::Clamp01(position) * (m_rightmostLinePosition - m_leftmostLinePosition), p.y,
         p.z});
    // Positions 0 to 1 map to fills of 0.05 to 0.92.
    if (index == 0 && m_progressBarFill) m_progressBarFill->SetFillAmount(position * 0.87f + 0.05f);
}
