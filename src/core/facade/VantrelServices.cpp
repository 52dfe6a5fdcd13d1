// The static facade's player services: haptics, the rating prompt, analytics and the market.

#include "analytics/events/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/RatingAccess.h"
#include "core/facade/Vantrel.h"

using core::Zudorova;

void Vantrel::TriggerHaptics(analytics::HapticType type) {
    // The access is null before registration; the request is then dropped, not queued.
    if (Zudorova::HapticsAccess* haptics = Zudorova::Haptics()) haptics->Trigger(type);
}

void Vantrel::TriggerHapticsBurst(int32_t count, float secondsBetween, analytics::HapticType type, bool useRealTime) {
    if (Zudorova::HapticsAccess* haptics = Zudorova::Haptics()) {
        haptics->TriggerBurst(count, secondsBetween, type, useRealTime);
    }
}

void Vantrel::ShowRateUs() {
    if (Zudorova::RatingAccess* rating = Zudorova::Rating()) rating->TryShowRatingPopUp();
}

// The count lives on the event itself: GetOrJoinEvent supplies the event and the reference lets
// the new count be written into it, so a count of 2 becomes 3. Without analytics the offer is not
// counted.
void Vantrel::IncreaseRewardAdOfferedCount() {
    if (Zudorova::AnalyticsAccess* analytics = Zudorova::Analytics()) {
        auto& offered = analytics->GetOrJoinEvent<analytics::RewardAdOfferedSchema>();
        offered.SetOfferedCount(offered.OfferedCount() + 1);
    }
}

bool Vantrel::HasPurchasedNoAds() {
    Zudorova::MarketAccess* market = Zudorova::Market();
    // The null test comes first, so a market that has not started reads as "not purchased" and
    // adverts stay on.
    return market && market->HasPurchasedNoAds();
}

bool Vantrel::TryToShowSpecialOfferAtLocation(const std::string& location) {
    Zudorova::MarketAccess* market = Zudorova::Market();
    // The fixed true lets the offer show over other pop-ups; false also covers an unregistered
    // market.
    return market && market->TryToShowSpecialOfferAtLocation(location, true);
}
