/*
 * Starts the game against a local server that answers the settings request with 426, waits for the
 * forced-update pop-up, and checks that its button opens the store link. The override and device
 * file are in place before the rig starts, so even the first request meets the refusal.
 */
#include "core/facade/GameSettingsAccess.h"
#include "platform/app/Application.h"
#include "platform/ui/UiSystem.h"
#include "settings/document/GameSettingsRecord.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Matches whole strings, so "UPDATE NEEDED" can't stand in for the button's "UPDATE".
bool Shows(const std::vector<std::string>& all, const std::string& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
}

// A backend that takes this version no more answers 426: the game stops asking it and says why, with one way
// on, to the store.
TEST(ForcedUpdate, AnAnswerOfUpdateRequiredShowsThePopUpWhoseButtonOpensTheStore) {
    test::TempFolder home;
    test::LocalServer server(home / "server");
    home.Write("config/pellomar/device.json", "{" + server.DeviceJsonMembers() + "}");
    server.Server().SetOverride({"games-settings", 426, R"({"message": "update required", "status": 426})", 0, -1});
    test::GameRigOptions options;
    options.home = home.Path();
    test::GameRig rig(options);
    bool shown = false;
    // Polls in quarter seconds and stops once the pop-up is listed, giving up after 40 × 0.25 = 10
    // seconds of waiting.
    for (int i = 0; i < 40 && !shown; ++i) {
        rig.Wait(0.25);
        eng::Table state = rig.State();
        if (const eng::List* popups = state.Find("popups")->AsList())
            for (const eng::Value& popup : *popups) shown = shown || popup.GetString() == "PopupForceUpgrade";
    }
    ASSERT_TRUE(shown);
    const std::vector<std::string> texts = eng::UiSystem::Get().VisibleTexts();
    EXPECT_TRUE(Shows(texts, "UPDATE NEEDED"));
    EXPECT_TRUE(Shows(texts, "UPDATE"));
    EXPECT_FALSE(Shows(eng::UiSystem::Get().PressableControls(), "Dismiss")) << "no way past it";

    EXPECT_EQ(rig.Tap("Update"), std::nullopt);
    // The expected link comes from the settings the game holds, which must exist even though the
    // request for them was refused.
    auto document = core::CurrentGameSettings();
    ASSERT_TRUE(document && document->links);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(eng::Application::OpenedURLs().empty());
    EXPECT_EQ(eng::Application::OpenedURLs().back(), document->links->appstoreAndroidURL);
}

}  // namespace
