#pragma once

#include <functional>
#include <type_traits>
#include <vector>

namespace kit {

/// Integer-indexed states with optional enter, update and exit callbacks. A change is only requested by
/// SetState and carried out at the start of the next Update, so a whole step sees one consistent state.
class StateMachine {
public:
    using Function = std::function<void()>;

    explicit StateMachine(int nStates, bool debug = false);
    template <class E>
        requires std::is_enum_v<E>
    explicit StateMachine(E count) : StateMachine(int(count)) {}

    void RegisterState(int state, Function onEnter = nullptr, Function onUpdate = nullptr, Function onExit = nullptr);
    /// Records the next state; nothing else happens until Update. Of several requests the last counts.
    void SetState(int state);
    /// Compares with the state in force; a pending request does not count.
    bool IsState(int state) const { return m_currentState == state; }
    int GetState() const { return m_currentState; }  ///< -1 until the first change is carried out
    int GetLastState() const { return m_lastState; }
    float GetStateTime() const { return m_time; }  ///< seconds in the current state

    template <class E>
        requires std::is_enum_v<E>
    void RegisterState(E state, Function onEnter = nullptr, Function onUpdate = nullptr, Function onExit = nullptr) {
        RegisterState(int(state), std::move(onEnter), std::move(onUpdate), std::move(onExit));
    }
    template <class E>
        requires std::is_enum_v<E>
    void SetState(E state) {
        SetState(int(state));
    }
    template <class E>
        requires std::is_enum_v<E>
    bool IsState(E state) const {
        return IsState(int(state));
    }

    /// One step: adds the engine's delta of the running step or frame, carries out a pending change (exit,
    /// then enter) and calls the current state's update.
    void Update();

private:
    void Execute(const std::vector<Function>& table, int state);

    int m_currentState = -1;
    int m_NextState = -1;
    int m_lastState = -1;
    bool m_debug = false;
    std::vector<Function> m_onEnterFunc;
    std::vector<Function> m_onExitFunc;
    std::vector<Function> m_onUpdateFunc;
    float m_time = 0;
};

}  // namespace kit
