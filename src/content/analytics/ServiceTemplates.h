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

/// Registers the consent pop-up's template.
void RegisterServiceTemplates();
/// Puts the player services' plug-ins (consent) on the boot object.
void AddServicePlugins(eng::Object& boot, core::Bootstrap& bootstrap);

}  // namespace content
