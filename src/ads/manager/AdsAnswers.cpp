#include "ads/manager/AdsAnswers.h"

#include "platform/scene/Statics.h"

namespace ads {

namespace {
eng::Resettable<std::function<std::optional<bool>()>> s_consent;
eng::Resettable<std::function<bool()>> s_noAds;
}  // namespace

std::optional<bool> AdsAnswers::Consent() { return *s_consent ? (*s_consent)() : std::nullopt; }
bool AdsAnswers::HasPurchasedNoAds() { return *s_noAds && (*s_noAds)(); }
void AdsAnswers::SetConsentSource(std::function<std::optional<bool>()> source) { s_consent = std::move(source); }
void AdsAnswers::SetNoAdsSource(std::function<bool()> source) { s_noAds = std::move(source); }

}  // namespace ads
