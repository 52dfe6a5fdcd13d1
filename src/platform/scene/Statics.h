#pragma once

#include <functional>

namespace eng {

/// Process-wide state (facades, hubs, singletons, static fields) registers here how to clear itself, so that
/// tearing the engine down returns the process to its first state and a test can start the game again.
class Statics {
public:
    /// Adds a reset action; actions run in reverse order of registration. Returns its token.
    static int AtReset(std::function<void()> reset);
    static void Forget(int token);
    /// Runs every reset action. Called by the engine's teardown.
    static void ResetAll();
};

/// A static field that returns to its initial value when the engine is torn down.
template <class T>
class Resettable {
public:
    explicit Resettable(T initial = T()) : m_initial(initial), m_value(initial) {
        m_token = Statics::AtReset([this] { m_value = m_initial; });
    }
    ~Resettable() { Statics::Forget(m_token); }
    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;

    T& operator*() { return m_value; }
    const T& operator*() const { return m_value; }
    T* operator->() { return &m_value; }
    const T* operator->() const { return &m_value; }
    Resettable& operator=(T value) {
        m_value = std::move(value);
        return *this;
    }
    operator const T&() const { return m_value; }

private:
    T m_initial;
    T m_value;
    int m_token = 0;
};

}  // namespace eng
