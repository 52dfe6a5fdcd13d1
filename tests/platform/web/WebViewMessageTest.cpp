/*
 * Checks how addresses sent by a web page are split into scheme, path and arguments, how file
 * paths become addresses, and what happens without a backend.
 */
#include "platform/web/WebView.h"

#include <gtest/gtest.h>

namespace {

TEST(WebViewMessage, ReadsSchemePathAndDecodedArguments) {
    struct Case {
        const char* text;
        bool valid;
        const char* scheme;
        const char* path;
    };
    // The scheme is lowered to small letters and a trailing slash is dropped from the path. A
    // missing "://", an empty scheme or a space in the scheme gives no message at all.
    for (auto [text, valid, scheme, path] : {Case{"vantrel://close_ad", true, "vantrel", "close_ad"},
                                             {"MRAID://open?url=x", true, "mraid", "open"},
                                             {"vantrel://skip_ad/", true, "vantrel", "skip_ad"},
                                             {"vantrel:close_ad", false, "", ""},
                                             {"://close_ad", false, "", ""},
                                             {"java script://x", false, "", ""}}) {
        auto message = eng::WebViewMessage::Parse(text);
        ASSERT_EQ(message.has_value(), valid) << text;
        // An empty optional must not be dereferenced below.
        if (!valid) continue;
        EXPECT_EQ(message->scheme, scheme) << text;
        EXPECT_EQ(message->path, path) << text;
    }
    auto open = eng::WebViewMessage::Parse("mraid://open?url=https%3A%2F%2Fa.test%2Fx%3Fy%3D1&flag&n=a+b");
    ASSERT_TRUE(open);
    // The escaped "=" and "?" belong to the value and must not split it.
    EXPECT_EQ(open->arguments.at("url"), "https://a.test/x?y=1");
    EXPECT_EQ(open->arguments.at("flag"), "");
    EXPECT_EQ(open->arguments.at("n"), "a b");
}

TEST(WebViewMessage, FileAddressesArePercentEncoded) {
    // Slashes stay as separators, but a raw "#", "?" or "%" would start a fragment, a query or an
    // escape. Characters beyond ASCII are escaped byte by byte from their UTF-8 form.
    EXPECT_EQ(eng::WebViews::FileUrl("/data/Web Cache/A1#?%.html"), "file:///data/Web%20Cache/A1%23%3F%25.html");
    EXPECT_EQ(eng::WebViews::FileUrl("/tmp/\xc3\xa9.html"), "file:///tmp/%C3%A9.html");
}

TEST(WebViewMessage, NoBackendGivesNoView) {
    eng::WebViews::SetBackend(nullptr);
    EXPECT_EQ(eng::WebViews::Create({}), nullptr);
}

}  // namespace
