#pragma once

#include "platform/scene/Component.h"

namespace market {

/// Shows its object only to players who own a no-ads product, or only to the others. It keeps listening
/// while its object is hidden, so a later purchase can show it again.
class NoAdsController : public eng::Component {
public:
    // Authored.
    bool m_enableOnPurchase = false;  ///< true: shown to owners only; false: shown to the others only

    void HandleMarketUpdated();
    void CheckVisibility();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    bool m_listening = false;
};

}  // namespace market
