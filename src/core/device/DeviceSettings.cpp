/*
 * Answers questions about language, region, keyboards, advertising id and storage permission, with
 * fixed values in the base class and through native plug-in calls in the Android class. Keyboards
 * are read once and then served from a cache. Advertising id requests wait in a queue until
 * SetAdvertisingInfo supplies the id. Country codes are not returned by RequestProductLocale but
 * sent out as an event.
 */
#include "core/device/DeviceSettings.h"

#include "platform/services/NativePlugins.h"

namespace core {
namespace {

// The native name of a language tag's language, for the keyboards list.
std::optional<std::string> NativeLanguageName(const std::string& tag) {
    struct Name {
        const char* language;
        const char* name;
    };
    // Names are UTF-8 bytes. Two literals are split because a hex escape takes in every hex digit
    // that follows: without the break, the "a" of "ais" and the final "e" would be read as part of
    // the escape.
    static const Name kNames[] = {
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr",
         "Fran\xC3\xA7"
         "ais"},
        {"es", "Espa\xC3\xB1ol"},
        {"it", "Italiano"},
        {"pt", "Portugu\xC3\xAAs"},
        {"nl", "Nederlands"},
        {"pl", "Polski"},
        {"tr",
         "T\xC3\xBCrk\xC3\xA7"
         "e"},
        {"ru", "\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"},
        {"ja", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {"zh", "\xE4\xB8\xAD\xE6\x96\x87"},
        {"ko", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
    };
    // "pt-BR" gives "pt"; a tag without a dash is used whole, since find then returns npos.
    std::string language = tag.substr(0, tag.find('-'));
    for (const auto& n : kNames)
        if (language == n.language) return std::string(n.name);
    return std::nullopt;
}

std::optional<std::string> AsText(const eng::Value& v) {
    if (const std::string* s = v.AsString()) return *s;
    return std::nullopt;
}

}  // namespace

const std::vector<InstalledKeyboard>& DeviceSettings::GetKeyboards() {
    if (!m_keyboards) m_keyboards = std::vector<InstalledKeyboard>{{"en_GB", "English"}};
    return *m_keyboards;
}

bool DeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback) {
    // An empty id means not known yet, so an empty string can't be stored as a real answer.
    if (!m_advertisingId.empty()) {
        if (callback) callback(m_advertisingId, m_isTrackingAllowed);
        return true;
    }
    advertisingIdCallback.push_back(std::move(callback));
    return false;
}

std::optional<std::string> DeviceSettings::GetLanguageCode() { return std::string("en_GB"); }

void DeviceSettings::RequestProductLocale(const std::string&) { SendRecievedCountryCodeEvent("GB"); }

void DeviceSettings::SetAdvertisingInfo(const std::string& id, bool isTrackingAllowed) {
    m_advertisingId = id;
    m_isTrackingAllowed = isTrackingAllowed;
    // The queue is emptied before any callback runs, because a callback may ask for the id again.
    // If the id is still empty, that request joins the fresh queue instead of changing the list
    // being walked.
    auto waiting = std::move(advertisingIdCallback);
    advertisingIdCallback.clear();
    for (auto& callback : waiting)
        if (callback) callback(id, isTrackingAllowed);
}

const std::vector<InstalledKeyboard>& AndroidDeviceSettings::GetKeyboards() {
    if (m_keyboards) return *m_keyboards;
    // Creating the list before asking the device means that even an empty result is cached and the
    // plug-in isn't queried again.
    m_keyboards.emplace();
    int64_t count = eng::NativePlugins::CallStatic(LOCATION_CLASS, "GetNumKeyboards").GetLong(0);
    for (int64_t i = 0; i < count; ++i) {
        std::string code =
            AsText(eng::NativePlugins::CallStatic(LOCATION_CLASS, "GetKeyboardLanguage", {i})).value_or("");
        // NativeLanguageName cuts at a dash, so "pt_BR" must become "pt-BR" first; the dashed form
        // is also what gets stored.
        for (char& c : code)
            if (c == '_') c = '-';
        if (code.empty()) continue;
        // Keyboards whose language is not in the name table are left out of the list.
        if (auto name = NativeLanguageName(code)) m_keyboards->push_back({code, *name});
    }
    return *m_keyboards;
}

bool AndroidDeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback) {
    // The base class queues the callback before the plug-in is called, so an answer arriving
    // during that call already finds it waiting. The callback has been moved from and must not be
    // used below.
    if (DeviceSettings::RunAdvertisingIdPlugin(std::move(callback))) return true;
    eng::NativePlugins::CallStatic(ADVERTISING_ID_CLASS, "getInstance");
    eng::NativePlugins::CallStatic(ADVERTISING_ID_CLASS, "methodName", {"activity"});
    return false;
}

std::string AndroidDeviceSettings::NormaliseLanguageCode(const std::string& code) {
    // Chinese is decided by script alone: "zh-Hant-TW" gives "zh_Hant", while "zh-CN" and plain
    // "zh" give "zh_Hans".
    if (code.find("zh") != std::string::npos) return code.find("Hant") != std::string::npos ? "zh_Hant" : "zh_Hans";
    size_t dash = code.find('-');
    if (dash == std::string::npos) return code;
    size_t second = code.find('-', dash + 1);
    // Keeps the first two parts: "sr-Latn-RS" has dashes at 2 and 7, so four characters from 3 are
    // taken, giving "sr_Latn". With one dash, npos takes the rest.
    return code.substr(0, dash) + "_" + code.substr(dash + 1, second == std::string::npos ? second : second - dash - 1);
}

std::optional<std::string> AndroidDeviceSettings::GetLanguageCode() {
    auto code = AsText(eng::NativePlugins::CallStatic(LOCATION_CLASS, "GetLanguageCode"));
    if (!code) return std::nullopt;  // the device gave none: the absence is passed on
    return NormaliseLanguageCode(*code);
}

std::optional<std::string> AndroidDeviceSettings::GetRegion() {
    return AsText(eng::NativePlugins::CallStatic(LOCATION_CLASS, "GetCountry"));
}

void AndroidDeviceSettings::RequestProductLocale(const std::string&) {
    // If the device gives no country, no event is raised, so a listener must not count on an
    // answer.
    if (auto country = GetRegion()) SendRecievedCountryCodeEvent(*country);
}

void AndroidDeviceSettings::RequestStoragePermision(const std::string& title, const std::string& body,
                                                    const std::string& okay) {
    eng::NativePlugins::CallStatic(LOCATION_CLASS, "RequestWriteExternalStoragePermission", {title, body, okay});
}

bool AndroidDeviceSettings::HasStoragePermission() {
    return eng::NativePlugins::CallStatic(LOCATION_CLASS, "CheckWriteExternalPermission").GetBool(false);
}

}  // namespace core
