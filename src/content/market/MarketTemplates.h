#pragma once

namespace eng {
class Object;
}
namespace core {
class Bootstrap;
}

namespace content {

/// Template paths of the market's pop-ups.
inline constexpr const char* POPUP_SPECIAL_OFFER = "Prefabs/Popups/SpecialOfferPopup";
inline constexpr const char* POPUP_SUBSCRIPTION = "Prefabs/Popups/SubscriptionFullScreenPopUp";

/// Registers the special-offer and the full-screen subscription pop-ups.
void RegisterMarketTemplates();
/// Puts the market's plug-in, with those templates and subscriptions switched on, on the boot object.
void AddMarketPlugin(eng::Object& boot, core::Bootstrap& bootstrap);

}  // namespace content
