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

    /// Answers no-ads in place of the market; an empty function gives the market its say again.
    static void SetNoAdsSource(std::function<bool()> source);
};

}  // namespace ads
