#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace eng {
class Image;
}

/// The race progress bar: one marker per racer between the start and the finish, and the player's fill.
class ProgressBar : public eng::Component {
public:
    static constexpr int AI_INDEX = 1;

    // Authored.
    std::array<eng::Ref<eng::Object>, 2> m_playerLines;  ///< the player's marker, then the rival's
    float m_leftmostLinePosition = -200, m_rightmostLinePosition = 200;
    eng::Ref<eng::Image> m_progressBarFill;

    void ConfigProgressBar(bool isTutorial);
    void SetPlayerPosition(int index, float position);
};
