/*
 * Forwards advert calls to the backend that SetBackend installed. With none, the actions do
 * nothing and the queries return false, so callers need no check of their own. AdInfo separately
 * turns the JSON text of a report into fields and writes fields back as JSON.
 */
#include "platform/services/AdMediation.h"

#include "platform/data/Json.h"
#include "platform/scene/Statics.h"

namespace eng {

namespace {
// A shared_ptr because Resettable copies the initial value back on reset, which a unique_ptr would
// not allow. The first dereference gives this pointer, the second the backend.
Resettable<std::shared_ptr<AdMediation::Backend>> s_backend{nullptr};

std::string TextOf(const Table& table, const char* key) {
    const Value* v = table.Find(key);
    return v ? v->GetString() : std::string();
}
}  // namespace

// The raw text is kept even when it does not decode to a table; the info then has only json set. A
// report holding just country leaves the other texts empty and revenue unset.
AdMediation::AdInfo AdMediation::AdInfo::FromJson(const std::string& text) {
    AdInfo info;
    info.json = text;
    std::optional<Value> decoded = Json::Decode(text);
    const Table* table = decoded ? decoded->AsTable() : nullptr;
    if (!table) return info;
    info.adUnit = TextOf(*table, "adUnit");
    info.auctionId = TextOf(*table, "auctionId");
    info.country = TextOf(*table, "country");
    info.adNetwork = TextOf(*table, "adNetwork");
    info.precision = TextOf(*table, "precision");
    if (const Value* revenue = table->Find("revenue")) info.revenue = revenue->AsDouble();
    return info;
}

// Built from the separate fields, not from json, so keys without a field are left out. An unset
// revenue is omitted, which keeps it apart from 0.
std::string AdMediation::AdInfo::ToJson() const {
    Table table{{"adUnit", adUnit},
                {"auctionId", auctionId},
                {"country", country},
                {"adNetwork", adNetwork},
                {"precision", precision}};
    if (revenue) table.Set("revenue", *revenue);
    return Json::Encode(Value(std::move(table))).value_or("{}");
}

void AdMediation::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    if (*s_backend) (*s_backend)->Init(appKey, adUnits);
}
bool AdMediation::IsInitialised() { return *s_backend && (*s_backend)->IsInitialised(); }
void AdMediation::SetConsent(bool consent) {
    if (*s_backend) (*s_backend)->SetConsent(consent);
}
void AdMediation::OnApplicationPause(bool paused) {
    if (*s_backend) (*s_backend)->OnApplicationPause(paused);
}
// The network state is always tracked and rewarded videos always load when asked: both calls are kept for
// the callers' order of set-up and change nothing.
void AdMediation::ShouldTrackNetworkState(bool) {}
void AdMediation::SetManualLoadRewardedVideo(bool) {}

void AdMediation::LoadInterstitial() {
    if (*s_backend) (*s_backend)->LoadInterstitial();
}
bool AdMediation::IsInterstitialReady() { return *s_backend && (*s_backend)->IsInterstitialReady(); }
void AdMediation::ShowInterstitial(const std::string& placement) {
    if (*s_backend) (*s_backend)->ShowInterstitial(placement);
}
void AdMediation::LoadRewardedVideo() {
    if (*s_backend) (*s_backend)->LoadRewardedVideo();
}
bool AdMediation::IsRewardedVideoAvailable() { return *s_backend && (*s_backend)->IsRewardedVideoAvailable(); }
void AdMediation::ShowRewardedVideo(const std::string& placement) {
    if (*s_backend) (*s_backend)->ShowRewardedVideo(placement);
}
void AdMediation::LoadBanner(BannerPosition position) {
    if (*s_backend) (*s_backend)->LoadBanner(position);
}
void AdMediation::DestroyBanner() {
    if (*s_backend) (*s_backend)->DestroyBanner();
}
bool AdMediation::IsShowingFullScreen() { return *s_backend && (*s_backend)->IsShowingFullScreen(); }

void AdMediation::SetBackend(std::unique_ptr<Backend> backend) {
    // Drops the previous backend; a null argument leaves the service without one.
    s_backend = std::shared_ptr<Backend>(std::move(backend));
}
// The pointer does not own the backend: it is null when none is set, and must not be kept past the
// next SetBackend or Statics::ResetAll.
AdMediation::Backend* AdMediation::GetBackend() { return s_backend->get(); }

}  // namespace eng
