#pragma once

#include "platform/scene/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

/// Runs a fresh engine on a virtual clock at 60 frames a second. Any error line that the test did not
/// declare with ExpectErrors fails it.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Advances the clock by one frame's time and runs the frame.
    void Frame(double seconds = 1.0 / 60.0);
    void Frames(int count);
    /// Runs frames until this much clock time has passed.
    void RunFor(double seconds);
    /// Allows up to `count` error lines; the test sees them in Errors().
    void ExpectErrors(int count) { m_allowedErrors = count; }
    const std::vector<std::string>& Errors() const { return m_errors; }

    eng::VirtualClock m_clock;
    eng::EngineOptions m_options;

private:
    std::vector<std::string> m_errors;
    int m_allowedErrors = 0;
};

}  // namespace test
