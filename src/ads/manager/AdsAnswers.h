#pragma once

#include <functional>
#include <optional>

namespace ads {

/// The answers of other parts that the adverts depend on: the player's consent, from the consent part's
/// access, and whether the no-ads product is owned, from the market's access (not owned while there is no
/// market). A host may put its own no-ads answer in place of the market's. Cleared with the engine.
class AdsAnswers {
public:
    /// Empty until the player has answered the consent question; then whether consent was given.
    static std::optional<bool> Consent();
    static bool HasPurchasedNoAds();
    /// Save key (advertising bucket): set once the no-ads product has been seen owned, so that what is decided
    /// at a start, before the store hands its purchases back, knows of it.
    static constexpr const char* HAS_PURCHASED_NO_ADS = "has_purchased_no_ads";

    /// Answers no-ads in place of the market; an empty function gives the market its say again.
    static void SetNoAdsSource(std::function<bool()> source);
};

}  // namespace ads
