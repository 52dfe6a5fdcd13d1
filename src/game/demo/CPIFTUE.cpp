/*
 * Plays the in animation at creation and on each lift, and the out animation on any other touch
 * event.
 */
#include "game/demo/CPIFTUE.h"

#include "core/ui/UIAnimator.h"
#include "game/demo/CPICompletedEvent.h"
#include "platform/scene/Object.h"

void CPIFTUE::OnCreate() {
    // Must be fetched before the first Play, which reads it and does nothing while it is empty.
    m_uiAnimator = Owner().Get<core::UIAnimator>();
    Play(ANIM_CPI_FTUE_IN);
    CPICompletedEvent::CPILevelComplete.Add(this, &CPIFTUE::CPICompletedEvent_CPILevelComplete);
    kit::TouchArea::Input.Add(this, &CPIFTUE::Event_Input);
}

void CPIFTUE::OnDestroy() {
    CPICompletedEvent::CPILevelComplete.Remove(this, &CPIFTUE::CPICompletedEvent_CPILevelComplete);
    kit::TouchArea::Input.Remove(this, &CPIFTUE::Event_Input);
}

void CPIFTUE::Event_Input(kit::TouchArea::PressType type) {
    Play(type == kit::TouchArea::PressType::UP ? ANIM_CPI_FTUE_IN : ANIM_CPI_FTUE_OUT);
}

void CPIFTUE::Play(const char* animation) {
    if (core::UIAnimator* animator = m_uiAnimator.Get()) animator->PlayAnimation(animation);
}
