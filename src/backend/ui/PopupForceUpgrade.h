#pragma once

#include "core/popups/PopUpBase.h"

namespace backend {

/// The pop-up of a forced update: the backend refuses this version until the store's newer one is
/// installed. It has no way out; its button opens the store page that the settings name.
class PopupForceUpgrade : public core::PopUpBase {
public:
    /// Bound to the pop-up's button in its template.
    void OnUpgradePressed();
};

}  // namespace backend
