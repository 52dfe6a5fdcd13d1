#include "ads/ui/ClearInterstitialPopUp.h"

namespace ads {

void ClearInterstitialPopUp::OnCreate() {
    ClosePopUp();
    *s_thisPopup = eng::Ref<ClearInterstitialPopUp>(this);
}

void ClearInterstitialPopUp::ClosePopUp() {
    if (ClearInterstitialPopUp* open = s_thisPopup->Get()) open->OnClosePressed();
}

void ClearInterstitialPopUp::OnClosePressed() {
    if (s_thisPopup->Get() == this) s_thisPopup->Reset();
    Close(true);
}

void ClearInterstitialPopUp::OnDestroy() {
    core::PopUpBase::OnDestroy();
    // One replaced by a newer pop-up must not forget the newer one.
    if (s_thisPopup->Get() == this) s_thisPopup->Reset();
}

}  // namespace ads
