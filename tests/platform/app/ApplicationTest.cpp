/*
 * Runs a table of addresses past the check that decides which links may be opened; nothing is
 * opened.
 */
#include "platform/app/Application.h"

#include <gtest/gtest.h>

namespace {

TEST(Application, OpensOnlyWebMailAndStoreLinks) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme decides, in capitals or not. Even an accepted scheme is refused with nothing
    // after it, with a space or line break inside, or with a character before it.
    for (auto [url, openable] : {Case{"https://example.test/privacy", true},
                                 {"HTTP://example.test", true},
                                 {"mailto:support@example.test", true},
                                 {"market://details?id=com.example", true},
                                 {"itms-apps://apps.example/id1", true},
                                 {"file:///etc/passwd", false},
                                 {"javascript:alert(1)", false},
                                 {"https://", false},
                                 {"https://a.test/ b", false},
                                 {"https://a.test/\n--help", false},
                                 {"-https://a.test", false},
                                 {"", false}}) {
        EXPECT_EQ(eng::Application::IsOpenableURL(url), openable) << url;
    }
}

}  // namespace
