#pragma once

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

/// The web engine needs a display. True when there is one; otherwise the current case runs again, alone,
/// under a virtual display, its outcome is this case's, and the caller returns at once.
inline bool OnADisplay() {
    if (std::getenv("DISPLAY")) return true;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    TempFolder log;
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The display's libraries keep a few allocations until exit; they are not ours, so leaks are not counted.
    std::string command = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 xvfb-run -a -s '-screen 0 1080x1920x24' '" +
                          self + "' --gtest_filter=" + info->test_suite_name() + "." + info->name() + " > '" +
                          (log / "out").string() + "' 2>&1";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log.Read("out");
    return false;
}

}  // namespace test
