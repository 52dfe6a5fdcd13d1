/*
 * Starts an engine before each test, steps it on a virtual clock and turns surplus error lines
 * into a failure.
 */
#include "support/EngineFixture.h"

namespace test {

void EngineFixture::SetUp() {
    eng::Clock::Set(&m_clock);
    eng::Log::SetObserver([this](eng::Log::Level level, std::string_view line) {
        if (level == eng::Log::Level::Error) m_errors.emplace_back(line);
    });
    eng::Engine::Start(m_options);
}

void EngineFixture::TearDown() {
    // The observer is still attached here, so errors logged during shutdown count too.
    eng::Engine::Shutdown();
    eng::Log::SetObserver(nullptr);
    eng::Clock::Set(nullptr);
    if (int(m_errors.size()) > m_allowedErrors) {
        std::string all;
        for (auto& e : m_errors) all += "\n  " + e;
        ADD_FAILURE() << "unexpected error lines:" << all;
    }
}

void EngineFixture::Frame(double seconds) {
    m_clock.Advance(seconds);
    eng::Engine::Get().Frame();
}

void EngineFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void EngineFixture::RunFor(double seconds) {
    // Rounds to the nearest frame: 0.99 s is 59.4 and runs 59.
    int frames = int(seconds * 60.0 + 0.5);
    Frames(frames);
}

}  // namespace test
