#pragma once

#include <functional>
#include <optional>

namespace ads {

/// The answers of other parts that the adverts depend on: the player's consent, from the consent part's
/// access, and whether the no-ads product is owned, which the market connects when it starts (until then it
/// reads as not owned). Cleared with the engine.
class AdsAnswers {
public:
    /// Empty until the player has answered the consent question; then whether consent was given.
    static std::optional<bool> Consent();
    static bool HasPurchasedNoAds();

    static void SetNoAdsSource(std::function<bool()> source);
};

}  // namespace ads
