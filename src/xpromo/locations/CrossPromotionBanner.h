#pragma once

#include "xpromo/locations/CrossPromotion.h"

#include <functional>

namespace xpromo {

/// A promotion banner: plays one advert, reports, and removes itself.
class CrossPromotionBanner : public core::BaseBehaviour {
public:
    using Callback = std::function<void()>;

    void Init(CrossPromotionLocation* location, Callback callback, Callback failCallback);
    void PressedButton();

protected:
    void OnFirstFrame() override;

private:
    void PlayedCallback();
    void FailCallback();

    eng::Ref<CrossPromotion> m_crossPromotion;
    Callback m_playedCallback;
    Callback m_failCallback;
};

}  // namespace xpromo
