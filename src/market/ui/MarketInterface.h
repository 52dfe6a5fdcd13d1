#pragma once

#include "market/MarketManager.h"
#include "platform/scene/Component.h"

#include <string>

namespace market {

/// The market's plug-in on the boot object: the two pop-up templates and the build's switch for subscriptions.
class MarketInterface : public eng::Component, public MarketManager::IDelegate {
public:
    // Authored.
    std::string m_templateSpecialOffer;  ///< template path; empty: no special offers
    std::string m_templateSubscriptionFullScreen;
    bool m_subscriptionsClientSwitchEnabled = false;

    std::string GetSpecialOfferTemplate() override { return m_templateSpecialOffer; }
    std::string GetSubscriptionFullScreenTemplate() override { return m_templateSubscriptionFullScreen; }
    bool GetSubscriptionsClientSwitchEnabled() override { return m_subscriptionsClientSwitchEnabled; }
};

}  // namespace market
