// The static facade's player services: haptics, the rating prompt and analytics.

#include "analytics/events/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/RatingAccess.h"
#include "core/facade/Vantrel.h"

using core::Zudorova;

void Vantrel::TriggerHaptics(analytics::HapticType type) {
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

void Vantrel::IncreaseRewardAdOfferedCount() {
    if (Zudorova::AnalyticsAccess* analytics = Zudorova::Analytics()) {
        auto& offered = analytics->GetOrJoinEvent<analytics::RewardAdOfferedSchema>();
        offered.SetOfferedCount(offered.OfferedCount() + 1);
    }
}
