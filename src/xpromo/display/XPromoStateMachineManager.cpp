/*
 * Walks a queue of advert stages one at a time, driven by the reports the running stage sends
 * through its delegate. A skip moves on to the following stage or, after the last, finishes the
 * showing; an exit finishes it at once, whatever is still queued. Each report sends its touch data
 * first, while the counters still describe the stage that reported.
 */
#include "xpromo/display/XPromoStateMachineManager.h"

#include "analytics/events/AdSchemas.h"
#include "core/facade/AnalyticsAccess.h"

namespace xpromo {

XPromoStateMachineManager::XPromoStateMachineManager(std::string appAdId, std::string adUniqueId,
                                                     std::shared_ptr<StateList> stateList, Callback failed,
                                                     Callback skipped, Callback finished, Callback clicked)
    : m_stateList(std::move(stateList)),
      m_skipped(std::move(skipped)),
      m_finished(std::move(finished)),
      m_failed(std::move(failed)),
      m_clicked(std::move(clicked)),
      m_appAdId(std::move(appAdId)),
      m_adUniqueId(std::move(adUniqueId)) {}

void XPromoStateMachineManager::Start() {
    if (!m_stateList->empty()) {
        ChangeState(GetCurrentState());
        return;
    }
    if (m_failed) m_failed();
}

// Besides popping the front stage, this notes the one behind it, which tells a later skip whether
// to go on. With stages A, B and C the first call returns A, sets m_nextState to B and makes
// m_stateIndex 1.
std::shared_ptr<XPromoState> XPromoStateMachineManager::GetCurrentState() {
    if (m_stateList->empty()) {
        m_currentState = nullptr;
    } else {
        m_currentState = m_stateList->front();
        m_nextState = m_stateList->size() > 1 ? (*m_stateList)[1] : nullptr;
        m_stateList->pop_front();
    }
    ++m_stateIndex;
    return m_currentState;
}

void XPromoStateMachineManager::ChangeState(std::shared_ptr<XPromoState> state) {
    m_statePreliminaryIndex = 0;
    if (!state) {
        if (m_failed) m_failed();
        return;
    }
    m_currentState = state;
    // Set before OnStart, so that a report made during the start already reaches this machine.
    state->SetDelegate(this);
    state->OnStart();
}

void XPromoStateMachineManager::SendTouches(const std::string& appData) {
    if (auto* analytics = core::Zudorova::Analytics()) {
        analytics::AdTouchesSchema event(m_appAdId, m_adUniqueId, appData, m_stateIndex, m_statePreliminaryIndex);
        analytics->AddEvent(event);
    }
}

void XPromoStateMachineManager::OnStageSkipped(const std::string& appData) {
    auto keep = shared_from_this();
    SendTouches(appData);
    if (m_nextState) {
        ChangeState(GetCurrentState());
        return;
    }
    if (m_finished) m_finished();
}

void XPromoStateMachineManager::OnStageExit(const std::string& appData) {
    auto keep = shared_from_this();
    SendTouches(appData);
    if (m_finished) m_finished();
}

void XPromoStateMachineManager::OnUrlOpened(const std::string& appData) {
    auto keep = shared_from_this();
    SendTouches(appData);
    // Raised after sending: a stage's first press is reported with 0, the second with 1.
    ++m_statePreliminaryIndex;
    if (m_clicked) m_clicked();
}

}  // namespace xpromo
