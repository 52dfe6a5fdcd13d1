/*
 * Two counts decide the state here: a spinner's own pending requests, and a pause count shared by
 * all PauseTimeScale components.
 */
#include "core/ui/SmallWidgets.h"

#include "platform/scene/Statics.h"
#include "platform/scene/Time.h"

namespace core {

void LoadingSpinnerWidget::AddRequest() {
    ++m_numPendingRequests;
    Show(true);
}

void LoadingSpinnerWidget::RemoveRequest() {
    if (--m_numPendingRequests <= 0) Clear();
}

void LoadingSpinnerWidget::Clear() {
    m_numPendingRequests = 0;
    Show(false);
}

void LoadingSpinnerWidget::Show(bool shown) {
    for (auto& object : m_turnOnObjects)
        if (eng::Object* o = object.Get()) o->SetActive(shown);
    Owner().SetActive(shown);
}

namespace {
eng::Resettable<int> s_pauseCount{0};
}

int PauseTimeScale::PauseCount() { return *s_pauseCount; }

void PauseTimeScale::OnCreate() {
    m_counted = true;
    ++*s_pauseCount;
    eng::Time::SetScale(0);
}

void PauseTimeScale::OnDestroy() {
    // Only a component that raised the count may lower it.
    if (!m_counted) return;
    m_counted = false;
    // With two alive, destroying one leaves 1 and time stays frozen.
    if (--*s_pauseCount <= 0) eng::Time::SetScale(1);
}

}  // namespace core
