#pragma once

namespace content {

/// Template paths of the core's screens and pop-ups.
inline constexpr const char* LOADING_SCREEN = "Prefabs/LoadingScreen";
inline constexpr const char* SPLASH_SCREEN = "Prefabs/Popups/SplashScreen";
inline constexpr const char* POPUP_INFO = "Prefabs/Popups/PopUpInfo";
inline constexpr const char* POPUP_FORCE_CONNECTION = "Prefabs/Popups/PopUpForceConnection";
inline constexpr const char* LOADING_SPINNER = "Prefabs/LoadingSpinner";
inline constexpr const char* POPUP_FORCE_UPGRADE = "Prefabs/Popups/PopupForceUpgrade";
// The settings pop-up's path is core::PopUpSettings::PATH.

/// Registers the loading screen, splash, information, force-connection, forced-update, spinner and settings
/// templates.
void RegisterCoreTemplates();

}  // namespace content
