/*
 * Names the debug channels, builds the set of their switches, remembers stack traces to ignore and
 * renders backend values as indented text. SystemName indexes the name table by enum value, and a
 * new settings set takes one row from each of its entries. The ignored traces sit in one static
 * set, matched as whole strings. The rendering calls itself one level deeper for each nested table
 * or list.
 */
#include "core/debug/Debugger.h"

#include "platform/scene/Statics.h"

#include <algorithm>

namespace core {
namespace {

// Listed in the order of SharedSystems, since the enum value is the index. The assertion below
// checks only the count: two swapped names would still compile and mislabel both channels.
constexpr const char* kSystemNames[] = {
    "SERVER",        "OS_MESSAGES",      "HTTP_REQUEST",    "HTTP_RESPONSE",  "SERVER_OBJECT",
    "SERVER_CACHE",  "ANALYTICS",        "UA_ANALYTICS",    "AUDIO",          "SCREEN_MANAGER",
    "POPUP_MANAGER", "DRAG_AND_DROP",    "QUEST",           "UIIMAGE_PICKER", "CAMERA_FEED",
    "CORE",          "WEB_IMAGE",        "FACEBOOK_HELPER", "MARKET",         "ADS",
    "GDPR",          "TEXT_MANAGER",     "UPGRADES_SERVER", "APPS_FLYER",     "DEBUG_UTILS",
    "MENU_MEDIATOR", "NOTIFICATIONS",    "SAVE_DATA",       "EVERYPLAY",      "CROSS_PROMOTION",
    "GAME_SETTINGS", "MUTATION_HISTORY", "SPECIAL_OFFER",   "XPSYSTEM",       "ECONOMY",
    "THEME_MANAGER", "NETWORK_MANAGER",  "SUBSCRIPTIONS",   "PLAYER",         "HAPTICS",
    "FORCE_AB_TEST", "CLIENT_AB",        "ATTRIBUTION",     "RATING",         "ANALYTICS_V2",
    "GAME_CORE",     "XPROMO",           "WEB_RESOURCES",   "LOADING",        "MAX_SYSTEMS",
};
static_assert(std::size(kSystemNames) == size_t(SharedSystems::MAX_SYSTEMS) + 1);

eng::Resettable<std::set<std::string>> s_ignoreDebug;

}  // namespace

const char* SystemName(SharedSystems system) { return kSystemNames[size_t(system)]; }

DebuggerSettingsScriptable::DebuggerSettingsScriptable() {
    for (size_t i = 0; i < std::size(kSystemNames); ++i) m_debuggerSettings.emplace_back(SharedSystems(i), false);
    // After this sort a row's index is no longer its enum value: ADS is 19 in the enum but comes
    // first here. Find a channel by DebugSystem, not by position.
    std::sort(m_debuggerSettings.begin(), m_debuggerSettings.end(),
              [](const DebuggerSetting& a, const DebuggerSetting& b) { return a.SystemName() < b.SystemName(); });
}

void DebuggerSettingsScriptable::SetAllEnabled(bool enabled) {
    for (auto& s : m_debuggerSettings) s.SetEnabled(enabled);
}

void Debugger::Init() {
    // The settings switch no channel on in this build; they are read so that a bad set is caught early.
    DebuggerSettingsScriptable settings;
    (void)settings.DebuggerSettings().size();
}

void Debugger::IgnoreStackTrace(const std::string& trace) { s_ignoreDebug->insert(trace); }

bool Debugger::IsStackTraceIgnored(const std::string& trace) { return s_ignoreDebug->contains(trace); }

const char* Debugger::GetColour(int colour) {
    static constexpr const char* kColours[] = {"C0C0C0FF", "FF0000FF", "00FFFFFF", "00FF00FF", "FFFF00FF", "000000FF"};
    return colour >= 0 && colour < 6 ? kColours[colour] : kColours[0];
}

// The test also keeps a negative level from becoming a huge size_t length.
std::string Debugger::GetTabs(int level) { return level > 0 ? std::string(size_t(level), '\t') : std::string(); }

std::string Debugger::ServerObjectAsString(const eng::Value& value, int level) {
    // The opening brace gets no tabs because the caller has already written the indent or the key;
    // only the members and the closing brace are indented here.
    if (const eng::Table* table = value.AsTable()) {
        std::string out = "{\n";
        for (const auto& [key, member] : *table)
            out += GetTabs(level + 1) + "\"" + key + "\": " + ServerObjectAsString(member, level + 1) + ",\n";
        return out + GetTabs(level) + "}";
    }
    if (const eng::List* list = value.AsList()) {
        std::string out = "[\n";
        for (const eng::Value& item : *list) out += GetTabs(level + 1) + ServerObjectAsString(item, level + 1) + ",\n";
        return out + GetTabs(level) + "]";
    }
    if (value.IsNull()) return "null";
    if (const std::string* text = value.AsString()) return "\"" + *text + "\"";
    if (value.IsBool()) return value.GetBool() ? "true" : "false";
    // Numbers get six decimals from to_string, so 5 is shown as 5.000000.
    return std::to_string(value.GetDouble());
}

}  // namespace core
