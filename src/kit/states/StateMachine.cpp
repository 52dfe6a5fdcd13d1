/*
 * Runs integer states through three callback tables of equal size, indexed by state. SetState only
 * stores a request, and Update later compares it with the current state to run exit, enter and
 * update in that order.
 */
#include "kit/states/StateMachine.h"

#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace kit {

StateMachine::StateMachine(int nStates, bool debug)
    : m_debug(debug),
      m_onEnterFunc(size_t(std::max(nStates, 0))),
      m_onExitFunc(size_t(std::max(nStates, 0))),
      m_onUpdateFunc(size_t(std::max(nStates, 0))) {}

void StateMachine::RegisterState(int state, Function onEnter, Function onUpdate, Function onExit) {
    if (state < 0 || size_t(state) >= m_onEnterFunc.size()) return;
    m_onEnterFunc[size_t(state)] = std::move(onEnter);
    m_onUpdateFunc[size_t(state)] = std::move(onUpdate);
    m_onExitFunc[size_t(state)] = std::move(onExit);
}

void StateMachine::SetState(int state) {
    m_NextState = state;
    if (m_debug) eng::Log::Info("SET From {} to {}", m_currentState, m_NextState);
}

void StateMachine::Update() {
    m_time += eng::Time::Delta();
    if (m_NextState != m_currentState) {
        // Exit runs before m_NextState is read, so a SetState made inside it redirects this very
        // change. One made inside enter waits for the next Update.
        if (m_currentState >= 0) Execute(m_onExitFunc, m_currentState);
        if (m_debug) eng::Log::Info("From {} to {}", m_currentState, m_NextState);
        m_lastState = m_currentState;
        m_currentState = m_NextState;
        Execute(m_onEnterFunc, m_currentState);
        // Reset after enter, so the enter callback still reads the previous state's time and the
        // first update reads 0.
        m_time = 0;
    }
    Execute(m_onUpdateFunc, m_currentState);
}

// A state outside the registered range has no callbacks; before the first request the current state is -1.
void StateMachine::Execute(const std::vector<Function>& table, int state) {
    if (state < 0 || size_t(state) >= table.size()) return;
    if (const Function& f = table[size_t(state)]) f();
}

}  // namespace kit
