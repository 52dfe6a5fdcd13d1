/*
 * Sets one pop-up's body text and polls airplane mode for the other.
 */
#include "core/ui/PopUpInfo.h"

#include "core/facade/CoreAccess.h"
#include "platform/scene/Time.h"

namespace core {

void PopUpInfo::Init(const std::optional<std::string>& bodyText) {
    if (bodyText && !bodyText->empty())
        if (eng::Text* text = m_bodyText.Get()) text->SetText(*bodyText);
}

void PopUpForceConnection::OnFrame() {
    m_timer -= eng::Time::Delta();
    if (m_timer > 0) return;
    // Without a core the pop-up stays open and checks again after CHECK_TIME.
    auto* core = Zudorova::Core();
    if (core && !core->IsAirplaneMode()) Close(true);
    m_timer = CHECK_TIME;
}

}  // namespace core
