/*
 * Checks the layer between the device's native side and the core: language tags, advertising id,
 * relayed application messages, and the log kept by the desktop services. Native answers arrive as
 * messages to objects found by name, and they are delivered in the next frame. A case therefore
 * asks or posts first, runs a frame and then looks at the results. Direct calls to the receiving
 * method stand for messages with unusual contents.
 */
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettingsManager.h"
#include "desktop/services/DesktopServices.h"
#include "desktop/services/ServiceLog.h"
#include "platform/device/DeviceInfo.h"
#include "platform/services/NativePlugins.h"
#include "platform/storage/Folders.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

using core::AndroidDeviceSettings;

class DeviceTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_folder = m_temp.Path();  // a folder of its own: the cases run side by side in separate processes
        eng::Folders::Set({m_folder / "data", m_folder / "cache", m_folder / "config"});
        desktop::InstallServices();
    }
    test::TempFolder m_temp;
    std::filesystem::path m_folder;
};

TEST(LanguageCode, NativeTagsAsTheSdkWritesThem) {
    struct Case {
        const char* native;
        const char* code;
    };
    // At most two parts remain, joined by an underscore: "en-GB-x" loses its last part, and
    // "zh-Hant-TW" keeps the script and drops the region.
    for (auto [native, code] :
         {Case{"zh-TW", "zh_Hans"}, {"zh-Hant-TW", "zh_Hant"}, {"en", "en"}, {"pt-BR", "pt_BR"}, {"en-GB-x", "en_GB"}})
        EXPECT_EQ(AndroidDeviceSettings::NormaliseLanguageCode(native), code) << native;
}

TEST_F(DeviceTest, AbsentLanguageIsPassedOn) {
    AndroidDeviceSettings settings;
    eng::DeviceInfo info;
    info.language = "pt-BR";
    info.region = "BR";
    eng::DeviceInfo::Set(info);
    EXPECT_EQ(settings.GetLanguageCode(), "pt_BR");
    EXPECT_EQ(settings.GetRegion(), "BR");
    // The device info set above is still there, so these values have to come through the plug-in.
    // Its silence is passed on as nullopt and not as an empty string.
    eng::NativePlugins::SetBackend(nullptr);  // a device whose plug-in answers nothing
    EXPECT_EQ(settings.GetLanguageCode(), std::nullopt);
    EXPECT_EQ(settings.GetRegion(), std::nullopt);
}

TEST_F(DeviceTest, AdvertisingIdAnswersEveryWaiterOnceAndIgnoresMalformedMessages) {
    eng::DeviceInfo info;
    info.advertisingId = "ad-123";
    info.trackingAllowed = false;
    eng::DeviceInfo::Set(info);
    auto& manager = eng::Object::Create("DeviceSettingsManager").Add<core::DeviceSettingsManager>();
    std::vector<std::string> answers;
    // Makes a callback that notes who was answered and with what: waiter 1, id "ad-123" and
    // tracking off give "1ad-123-".
    auto record = [&answers](int n) {
        return [&answers, n](const std::string& id, bool tracking) {
            answers.push_back(std::to_string(n) + id + (tracking ? "+" : "-"));
        };
    };
    // False means that the id is not known yet and the callback has been queued. The second
    // request joins the queue and does not replace the first.
    EXPECT_FALSE(manager.Settings().RunAdvertisingIdPlugin(record(1)));
    EXPECT_FALSE(manager.Settings().RunAdvertisingIdPlugin(record(2)));
    // One message lacks the "~", the other has a flag that is neither true nor false. Both are
    // dropped and the waiters stay queued for a proper answer.
    for (const char* bad : {"no separator", "id~maybe"}) manager._OnAdvertisingIDReceived(bad);
    EXPECT_TRUE(answers.empty());
    Frame();  // the stand-in's answers arrive as messages
    EXPECT_EQ(answers, (std::vector<std::string>{"1ad-123-", "2ad-123-"}));
    // The id is held by now, so the callback runs inside the call and true is returned; no frame
    // is needed before reading the answer.
    EXPECT_TRUE(manager.Settings().RunAdvertisingIdPlugin(record(3)));
    EXPECT_EQ(answers.back(), "3ad-123-");
    // The flag is read without regard to case, and a later message replaces the id held so far.
    manager._OnAdvertisingIDReceived("other~TRUE");
    EXPECT_EQ(manager.Settings().m_advertisingId, "other");
    EXPECT_TRUE(manager.Settings().m_isTrackingAllowed);
}

TEST_F(DeviceTest, RelayMessagesRaiseOnceWhateverTheNumberOfRelays) {
    int warnings = 0, ready = 0;
    std::vector<std::string> tokens;
    core::AppDelegateLoudspeaker::ReceivedMemoryWarning.Add(&warnings, [&warnings] { ++warnings; });
    core::AppDelegateLoudspeaker::ApplicationReadyToRecieveMessages.Add(&ready, [&ready] { ++ready; });
    core::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Add(
        &tokens, [&tokens](const std::string& t) { tokens.push_back(t); });
    // Two relays share one name. Each reports itself ready, which gives 2, but a message posted to
    // that name must raise its event once and not once per relay.
    for (int i = 0; i < 2; ++i)
        eng::Object::Create("AppDelegateLoudspeaker").Add<core::AppDelegateLoudspeaker>().SetReadyForMessages();
    EXPECT_EQ(ready, 2);
    eng::NativePlugins::PostMessage("AppDelegateLoudspeaker",
                                    "_BroadcastUIApplicationDidReceiveMemoryWarningNotification", "");
    // The empty token is still handed to the listeners, while the unknown message posted next is
    // ignored.
    eng::NativePlugins::PostMessage("AppDelegateLoudspeaker",
                                    "_BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification", "");
    eng::NativePlugins::PostMessage("AppDelegateLoudspeaker", "_NoSuchMessage", "x");
    Frame();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(tokens, (std::vector<std::string>{""}));
}

TEST_F(DeviceTest, StandInsNoteTheirCallsWithinTheCap) {
    // The padding alone comes to 4000 x 60 = 240000 characters, to press against the size limit.
    for (int i = 0; i < 4000; ++i) desktop::ServiceLog::Note("test", "call", {{"i", i}, {"pad", std::string(60, 'x')}});
    auto path = desktop::ServiceLog::Path();
    EXPECT_LE(std::filesystem::file_size(path), desktop::ServiceLog::MAX_BYTES);
    std::ifstream in(path);
    std::string first, last, line;
    std::getline(in, first);
    while (std::getline(in, line)) last = line;
    // Whatever has been dropped to stay within the limit, the file must not begin in the middle of
    // an entry, and the newest entry, number 3999, must still be in it.
    EXPECT_EQ(first.front(), '{');
    EXPECT_NE(last.find("\"i\":3999"), std::string::npos);
}
