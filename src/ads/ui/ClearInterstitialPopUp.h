#pragma once

#include "core/popups/PopUpBase.h"
#include "platform/scene/Statics.h"

namespace ads {

/// Lets the player give up waiting for an interstitial that has not come and carry on. At most one is on
/// screen; a new one closes the old.
class ClearInterstitialPopUp : public core::PopUpBase {
public:
    /// Closes the pop-up on screen, when there is one.
    static void ClosePopUp();
    /// Also the action of its button.
    void OnClosePressed();
    static ClearInterstitialPopUp* Current() { return s_thisPopup->Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline eng::Resettable<eng::Ref<ClearInterstitialPopUp>> s_thisPopup;
};

}  // namespace ads
