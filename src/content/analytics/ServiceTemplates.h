#pragma once

namespace eng {
class Object;
}
namespace core {
class Bootstrap;
}

namespace content {

/// Template paths of the player services' pop-ups.
inline constexpr const char* POPUP_GDPR = "Prefabs/Popups/PopUpGDPR";
inline constexpr const char* POPUP_RATING = "Prefabs/Popups/RatePopUp";

/// Registers the consent and rating pop-ups' templates.
void RegisterServiceTemplates();
/// Puts the player services' plug-ins (consent, rating) on the boot object.
void AddServicePlugins(eng::Object& boot, core::Bootstrap& bootstrap);

}  // namespace content
