/*
 * Starts the mediation service and hands requests to one helper per advert format. Init registers
 * for the ready signal and starts the service; OnSDKInitialised then creates helpers for the
 * formats dealt by that time. Before that, readiness checks answer no and shows do nothing, while
 * a banner request is remembered. Finished impression records go to analytics through
 * SendCustomImpressionData, which needs no provider instance.
 */
#include "ads/providers/AdsProviderIS.h"

#include "ads/Listen.h"
#include "ads/manager/AdsAnswers.h"
#include "analytics/events/AdSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "settings/document/GameSettingsRecord.h"

namespace ads {

// The listener captures this object, so it must come off before the object goes; a later signal
// would otherwise call into freed memory.
AdsProviderIS::~AdsProviderIS() { eng::AdMediation::Initialised.RemoveKey(this); }

void AdsProviderIS::Init(eng::Object&) {
    // Registered before the service is started, so a ready signal raised during Init is not
    // missed.
    Listen(eng::AdMediation::Initialised, this, [this] { OnSDKInitialised(); });
    eng::AdMediation::ShouldTrackNetworkState(true);
    eng::AdMediation::SetManualLoadRewardedVideo(true);
    // The false is not a refusal: the argument is ignored and the stored answer, if there is one,
    // is passed on before the service starts.
    SetConsent(false);
    eng::AdMediation::Init(
        GetAppKey().value_or(""),
        {eng::AdMediation::UNIT_REWARDED_VIDEO, eng::AdMediation::UNIT_INTERSTITIAL, eng::AdMediation::UNIT_BANNER});
}

// Empty when there are no settings or they have no section for this service; Init then passes an
// empty key.
std::optional<std::string> AdsProviderIS::GetAppKey() {
    auto document = core::CurrentGameSettings();
    if (!document || !document->adSettingsIronSource) return std::nullopt;
    return document->adSettingsIronSource->appKeyAndroid;
}

// Runs its body once, however often the service signals. The dealt flags are read only here, so a
// format dealt afterwards gets no helper.
void AdsProviderIS::OnSDKInitialised() {
    if (m_initialised) return;
    m_initialised = true;
    if (m_providingInt) m_interstitialsProvider = std::make_unique<ISInterstitialsProvider>(*this);
    if (m_providingRV) m_rewardVideosProvider = std::make_unique<ISRewardVideosProvider>(*this);
    if (m_providingBanner) {
        m_bannersProvider = std::make_unique<ISBannersProvider>(*this);
        // The banner system counts a request made before the service was ready as loading: it is kept and
        // made now, or that banner would never come.
        if (m_bannerWanted) m_bannersProvider->ShowAds();
    }
}

// The parameter is unnamed because it decides nothing: with a stored refusal, SetConsent(true)
// still passes false to the service.
void AdsProviderIS::SetConsent(bool) {
    // The answer is read where it is kept; before the player has answered nothing is passed on.
    if (std::optional<bool> consent = AdsAnswers::Consent()) eng::AdMediation::SetConsent(*consent);
}

void AdsProviderIS::ClearInterstitial() {
    if (m_interstitialsProvider) m_interstitialsProvider->ClearCurrentAd();
}

bool AdsProviderIS::IsInterstitialReady() const {
    return m_initialised && m_interstitialsProvider && m_interstitialsProvider->IsAdReady();
}

bool AdsProviderIS::IsRewardedVideoAvailable(const std::string&) const {
    return m_rewardVideosProvider && m_initialised && m_rewardVideosProvider->IsAdReady();
}

// Without a ready advert this returns silently, running no callback. Otherwise the callback comes
// after the show call, so anything ShowAd raises at once is heard before it.
void AdsProviderIS::ShowInterstitial(const std::string& location, Callback adShowCalledCallback) {
    if (!IsInterstitialReady()) return;
    m_interstitialsProvider->ShowAd(location);
    if (adShowCalledCallback) adShowCalledCallback();
}

// Here the callback comes before the show call, the reverse of ShowInterstitial, so the caller's
// own preparation is done before ShowAd can report anything.
void AdsProviderIS::ShowRewardedVideo(const std::string& location, Callback adShowCalledCallback) {
    if (!IsRewardedVideoAvailable(location)) return;
    if (adShowCalledCallback) adShowCalledCallback();
    m_rewardVideosProvider->ShowAd(location);
}

// The service hears of the pause even before it is initialised; the helpers follow once they
// exist.
void AdsProviderIS::NotifyPause(bool isPaused) {
    eng::AdMediation::OnApplicationPause(isPaused);
    if (m_interstitialsProvider) m_interstitialsProvider->NotifyPause(isPaused);
    if (m_rewardVideosProvider) m_rewardVideosProvider->NotifyPause(isPaused);
}

// The wish is remembered while there is no banner helper, and OnSDKInitialised acts on it.
void AdsProviderIS::LoadBanner() {
    if (m_initialised && m_bannersProvider)
        m_bannersProvider->ShowAds();
    else
        m_bannerWanted = true;
}

void AdsProviderIS::DestroyBanner() {
    // Withdraws a remembered request too; otherwise a banner destroyed before the service was
    // ready would still appear once it was.
    m_bannerWanted = false;
    if (m_initialised && m_bannersProvider) m_bannersProvider->StopAds();
}

// Nothing is stored here, so a position reaches the banner only once its helper exists.
void AdsProviderIS::SetBannerPosition(BannerPosition position) {
    if (m_bannersProvider) m_bannersProvider->SetBannerPosition(position);
}

void AdsProviderIS::SetBannerBackgroundColor(eng::Color) {
    if (m_bannersProvider) m_bannersProvider->SetBackgroundColor();
}

// Points into the helper, which keeps ownership. Null until the service is ready, and also
// afterwards if the format was not dealt.
ISImpressionDataWrapper* AdsProviderIS::PendingIntImpressionData() const {
    return m_interstitialsProvider ? &m_interstitialsProvider->PendingImpressionData : nullptr;
}

ISImpressionDataWrapper* AdsProviderIS::PendingRVImpressionData() const {
    return m_rewardVideosProvider ? &m_rewardVideosProvider->PendingImpressionData : nullptr;
}

// The rewarded unit name becomes "reward"; any other format, such as the interstitial unit, keeps
// its name.
std::string AdsProviderIS::GetAdFormatStandard(const std::string& adFormat) {
    if (adFormat == eng::AdMediation::UNIT_REWARDED_VIDEO) return "reward";
    return adFormat;
}

template <class T>
void AdsProviderIS::SendCustomImpressionData(const ISImpressionDataWrapper& record, bool sendInstantly) {
    const auto& info = record.GetImpressionData();
    // Without ad info there is nothing to describe, so no record is sent and no flush happens.
    if (!info) return;
    analytics::AdImpressionData data;
    data.mediatorName = PROVIDER_NAME;
    data.adUnitFormat = GetAdFormatStandard(info->adUnit);
    data.impressionID = info->auctionId;
    // A fixed currency: the revenue is reported in US dollars whatever country the record names.
    data.currency = "USD";
    data.publisherRevenue = record.GetRevenue();
    data.country = info->country;
    data.precision = info->precision;
    data.networkName = info->adNetwork;
    data.jsonRepresentation = record.GetJsonRepresentation();
    data.adUniqueId = record.GetAdUniqueID();
    data.loadTime = record.GetLoadDuration();
    auto* analytics = core::Zudorova::Analytics();
    // With no analytics part the record is dropped, not kept for later.
    if (!analytics) return;
    T schema(data);
    analytics->AddEvent(schema);
    // Flushing sends the session's events now, for records that should not wait for the next
    // regular send.
    if (sendInstantly) analytics->FlushSession();
}

// The template's body is in this source file, so each schema class used elsewhere needs an
// explicit instantiation here; a new one without it fails at link time.
template void AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionEarlySchema>(
    const ISImpressionDataWrapper&, bool);
template void AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionLoadedSchema>(
    const ISImpressionDataWrapper&, bool);
template void AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionStandardSchema>(
    const ISImpressionDataWrapper&, bool);
template void AdsProviderIS::SendCustomImpressionData<analytics::AdImpressionErrorSchema>(
    const ISImpressionDataWrapper&, bool);

}  // namespace ads
