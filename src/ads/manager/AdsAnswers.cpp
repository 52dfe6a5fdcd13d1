/*
 * Looks up both answers at the moment of asking and stores nothing but the host's replacement for
 * the no-ads answer.
 */
#include "ads/manager/AdsAnswers.h"

#include "core/facade/GDPRAccess.h"
#include "core/facade/MarketAccess.h"
#include "platform/scene/Statics.h"

namespace ads {

namespace {
eng::Resettable<std::function<bool()>> s_noAds;
}  // namespace

std::optional<bool> AdsAnswers::Consent() {
    core::Zudorova::GDPRAccess* gdpr = core::Zudorova::GDPR();
    // Empty covers both a missing consent part and an unanswered question, so callers can tell
    // "not known yet" from a refusal.
    if (!gdpr || !gdpr->HasAnsweredGDPR()) return std::nullopt;
    return gdpr->HasGivenConsent();
}

bool AdsAnswers::HasPurchasedNoAds() {
    // A source that is set decides alone: if it says false, the market is not asked.
    if (*s_noAds) return (*s_noAds)();
    core::Zudorova::MarketAccess* market = core::Zudorova::Market();
    return market && market->HasPurchasedNoAds();
}

void AdsAnswers::SetNoAdsSource(std::function<bool()> source) { s_noAds = std::move(source); }

}  // namespace ads
