#pragma once

#include "kit/components/TouchArea.h"
#include "platform/scene/Component.h"

namespace core {
class UIAnimator;
}

/// The demonstration's hint to hold the finger down: it fades out while the finger is on the screen, back in
/// when it lifts, and goes for good once the show has ended.
class CPIFTUE : public eng::Component {
public:
    static constexpr const char* ANIM_CPI_FTUE_IN = "CPI_FTUE_In";
    static constexpr const char* ANIM_CPI_FTUE_OUT = "CPI_FTUE_Out";

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Event_Input(kit::TouchArea::PressType type);
    void CPICompletedEvent_CPILevelComplete() { Owner().SetActive(false); }
    void Play(const char* animation);

    eng::Ref<core::UIAnimator> m_uiAnimator;
};
