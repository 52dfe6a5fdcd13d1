#pragma once

#include <functional>
#include <optional>

namespace ads {

/// The two answers of other parts that the adverts depend on: the player's consent (from the consent part)
/// and whether the no-ads product is owned (from the market). Each part connects its answer when it starts;
/// until then consent reads as not yet answered and the product as not owned. Cleared with the engine.
class AdsAnswers {
public:
    /// Empty until the player has answered the consent question; then whether consent was given.
    static std::optional<bool> Consent();
    static bool HasPurchasedNoAds();

    static void SetConsentSource(std::function<std::optional<bool>()> source);
    static void SetNoAdsSource(std::function<bool()> source);
};

}  // namespace ads
