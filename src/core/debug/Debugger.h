#pragma once

#include "platform/data/Value.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// The debug channels of the SDK's systems.
enum class SharedSystems {
    SERVER,
    OS_MESSAGES,
    HTTP_REQUEST,
    HTTP_RESPONSE,
    SERVER_OBJECT,
    SERVER_CACHE,
    ANALYTICS,
    UA_ANALYTICS,
    AUDIO,
    SCREEN_MANAGER,
    POPUP_MANAGER,
    DRAG_AND_DROP,
    QUEST,
    UIIMAGE_PICKER,
    CAMERA_FEED,
    CORE,
    WEB_IMAGE,
    FACEBOOK_HELPER,
    MARKET,
    ADS,
    GDPR,
    TEXT_MANAGER,
    UPGRADES_SERVER,
    APPS_FLYER,
    DEBUG_UTILS,
    MENU_MEDIATOR,
    NOTIFICATIONS,
    SAVE_DATA,
    EVERYPLAY,
    CROSS_PROMOTION,
    GAME_SETTINGS,
    MUTATION_HISTORY,
    SPECIAL_OFFER,
    XPSYSTEM,
    ECONOMY,
    THEME_MANAGER,
    NETWORK_MANAGER,
    SUBSCRIPTIONS,
    PLAYER,
    HAPTICS,
    FORCE_AB_TEST,
    CLIENT_AB,
    ATTRIBUTION,
    RATING,
    ANALYTICS_V2,
    GAME_CORE,
    XPROMO,
    WEB_RESOURCES,
    LOADING,
    MAX_SYSTEMS,
};
const char* SystemName(SharedSystems system);

/// One channel's switch.
class DebuggerSetting {
public:
    DebuggerSetting(SharedSystems system, bool enabled) : m_debugSystem(system), m_isEnabled(enabled) {}
    SharedSystems DebugSystem() const { return m_debugSystem; }
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled) { m_isEnabled = enabled; }
    std::string SystemName() const { return core::SystemName(m_debugSystem); }
    DebuggerSetting Clone() const { return *this; }

private:
    SharedSystems m_debugSystem;
    bool m_isEnabled;
};

/// The channels' switches, one per system, sorted by name, all off in a new set.
class DebuggerSettingsScriptable {
public:
    static constexpr const char* RESOURCE_PATH = "DebuggerSettings/DebuggerSettings";
    DebuggerSettingsScriptable();
    explicit DebuggerSettingsScriptable(std::vector<DebuggerSetting> settings)
        : m_debuggerSettings(std::move(settings)) {}
    const std::vector<DebuggerSetting>& DebuggerSettings() const { return m_debuggerSettings; }
    bool DebugConsoleEnabled() const { return m_debugConsoleEnabled; }
    void SetAllEnabled(bool enabled);

private:
    std::vector<DebuggerSetting> m_debuggerSettings;
    bool m_debugConsoleEnabled = true;
};

/// The SDK's logging facade. Its output is switched off in this build: the calls return at once and write
/// nothing; diagnostics of the system go to the engine log instead.
class Debugger {
public:
    enum class Colour { WHITE = 0, RED = 1, BLUE = 2, GREEN = 3, YELLOW = 4, BLACK = 5 };
    enum class Severity { MESSAGE = 1, WARNING = 16, ERROR = 256 };

    /// Reads the channel settings (they switch nothing on in this build).
    static void Init();
    static void Log(std::string_view, SharedSystems = SharedSystems::CORE, Colour = Colour::WHITE) {}
    static void Warning(std::string_view, SharedSystems = SharedSystems::CORE) {}
    static void Error(std::string_view) {}
    static void Assert(bool, std::string_view) {}
    static void IgnoreStackTrace(const std::string& trace);
    static bool IsStackTraceIgnored(const std::string& trace);
    /// Red, green, blue, alpha in hexadecimal; the white's for any other value.
    static const char* GetColour(int colour);
    static std::string GetTabs(int level);
    /// A readable, JSON-like rendering of a backend table: one tab a nesting level.
    static std::string ServerObjectAsString(const eng::Value& table, int level = 0);
};

}  // namespace core
