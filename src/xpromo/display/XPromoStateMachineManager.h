#pragma once

#include "xpromo/display/XPromoState.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace xpromo {

/// Runs the stages of one showing of an own advert in order. It sends a touch event each time a stage ends
/// or its call-to-action is pressed, and tells the engine the outcome through its callbacks. It moves only
/// when a stage reports; it keeps itself alive while it reports, since the engine may let go of the showing
/// from inside a callback.
class XPromoStateMachineManager : public XPromoState::IDelegate,
                                  public std::enable_shared_from_this<XPromoStateMachineManager> {
public:
    using Callback = std::function<void()>;
    using StateList = std::deque<std::shared_ptr<XPromoState>>;

    /// Builds the machine without starting: Start takes the first stage and starts it, or calls `failed`.
    XPromoStateMachineManager(std::string appAdId, std::string adUniqueId, std::shared_ptr<StateList> stateList,
                              Callback failed, Callback skipped, Callback finished, Callback clicked);
    /// The construction's second half, once the machine is held by a shared pointer.
    void Start();

    /// Takes the next stage from the list; none when it is empty.
    std::shared_ptr<XPromoState> GetCurrentState();
    /// Starts a stage, or calls `failed` for none.
    void ChangeState(std::shared_ptr<XPromoState> state);

    void OnStageSkipped(const std::string& appData) override;
    void OnStageExit(const std::string& appData) override;
    void OnUrlOpened(const std::string& appData) override;
    void OnSkipped(const std::string& appData) { OnStageSkipped(appData); }

    const std::shared_ptr<XPromoState>& CurrentState() const { return m_currentState; }
    int32_t StateIndex() const { return m_stateIndex; }
    int32_t PreliminaryIndex() const { return m_statePreliminaryIndex; }

private:
    void SendTouches(const std::string& appData);

    std::shared_ptr<StateList> m_stateList;  ///< the driver's own list, shared so that it lasts the showing
    std::shared_ptr<XPromoState> m_currentState;
    std::shared_ptr<XPromoState> m_nextState;
    Callback m_skipped, m_finished, m_failed, m_clicked;
    std::string m_appAdId;
    std::string m_adUniqueId;
    int32_t m_stateIndex = 0;
    int32_t m_statePreliminaryIndex = 0;
};

}  // namespace xpromo
