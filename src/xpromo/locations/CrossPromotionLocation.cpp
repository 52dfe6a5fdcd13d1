/*
 * Steps through a location's adverts by an index and answers whether the location may show. Init
 * has to come first: it loads the index, picks the current advert and asks the cache for its
 * video. BumpIndex moves and saves the index, but the current advert changes only when UpdateAd
 * follows, so the getters keep answering for the advert last chosen. Counters and flags are saved
 * under the location's name, while the session count and the boot answer live in the object.
 */
#include "xpromo/locations/CrossPromotionLocation.h"

#include "core/facade/Vantrel.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "platform/data/Json.h"
#include "platform/scene/Time.h"
#include "xpromo/locations/CrossPromotionCache.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace xpromo {

namespace {
using Params = backend::CrossPromotionLocationExtension;

// Saved values, under the location's name.
constexpr const char* LOC_INDEX = "CrossPromotionLocIndex";
constexpr const char* LOC_HASH = "CrossPromotionLocHash";
constexpr const char* LOC_DAY = "CrossPromotionLocDay";
constexpr const char* BOOT_COUNTER = "interstitial_boot_counter";
// True once the boot gate has opened for the first time; it selects which of the two boot
// thresholds applies.
constexpr const char* BOOT_FIRST = "interstitial_boot_first";
// Used by any location asked through CanShow_AdsBetween, pop-up ones included; the location's name
// keeps the counts apart.
constexpr const char* BANNER_COUNTER = "banner_counter";
constexpr const char* BANNER_FIRST = "banner_first";

// 1 January gives 1, so a real day never equals the -1 that stands for no stored day.
int LocalDayOfYear() {
    std::time_t now = std::time_t(core::TimeUtils::GetEpochTimeSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_yday + 1;
}
}  // namespace

// Has to end with a slash, because GetImage joins the image path straight onto it.
std::string CrossPromotionLocation::s_imageBaseUrl = "https://content.test/";

CrossPromotionLocation::CrossPromotionLocation(std::string name,
                                               std::shared_ptr<backend::CrossPromotionLocationInfo> info,
                                               std::vector<Ad> ads, CrossPromotionCache& cache)
    : m_ads(std::move(ads)), m_locationInfo(std::move(info)), m_name(std::move(name)), m_cache(cache) {}

void CrossPromotionLocation::Init() {
    // Read back from the preferences, where a damaged file can leave anything: below zero starts over.
    m_index = std::max(Vantrel::GetInt(LOC_INDEX, 0, m_name), 0);
    // With 3 looping adverts a saved 5 becomes 0; without looping it stays 5, out of limits, and
    // CanShow refuses.
    TryWrapIndexInLimits();
    SaveIndex();
    CheckExpiracy();
    if (IsIndexInLimits()) {
        // A repeated Init keeps the advert already chosen, and the video requested is that
        // advert's, not the one at the index.
        if (!m_currentAd) m_currentAd = m_ads[size_t(m_index)];
        m_cache.CacheVideo(m_currentAd->videoUrl);
    }
}

void CrossPromotionLocation::SaveIndex() { Vantrel::SetInt(LOC_INDEX, m_index, m_name); }

void CrossPromotionLocation::UpdateAd() {
    if (IsIndexInLimits()) m_currentAd = m_ads[size_t(m_index)];
}

std::optional<std::string> CrossPromotionLocation::GetVideoPath() {
    if (!m_currentAd || m_currentAd->videoUrl.empty()) return std::nullopt;
    return m_cache.GetCachedVideo(m_currentAd->videoUrl);
}

std::optional<std::string> CrossPromotionLocation::GetImage() const {
    if (!m_currentAd || m_currentAd->backupImageUrl.empty()) return std::nullopt;
    return s_imageBaseUrl + m_currentAd->backupImageUrl;
}

// With 3 adverts and the index at 2, a looping list fetches advert 0 and any other list fetches
// nothing.
void CrossPromotionLocation::CacheNext() {
    int next = m_index + 1;
    if (next >= AdsCount() && GetBoolParam(Params::LOOP_LIST)) next = 0;
    if (next >= 0 && next < AdsCount()) m_cache.CacheVideo(m_ads[size_t(next)]->videoUrl);
}

// Three looping adverts run 0, 1, 2, 0. Without looping the index goes on to 3, which is saved and
// closes CanShow. The limit check prevents signed overflow.
int CrossPromotionLocation::BumpIndex() {
    if (m_index < std::numeric_limits<int32_t>::max()) ++m_index;
    TryWrapIndexInLimits();
    SaveIndex();
    return m_index;
}

void CrossPromotionLocation::TryWrapIndexInLimits() {
    if (GetBoolParam(Params::LOOP_LIST) && m_index >= AdsCount()) m_index = 0;
}

bool CrossPromotionLocation::GetBoolParam(const std::string& key) const {
    return m_locationInfo && Params::GetParam<bool>(*m_locationInfo, key, false);
}

int32_t CrossPromotionLocation::GetIntParam(const std::string& key) const {
    return m_locationInfo ? Params::GetParam<int32_t>(*m_locationInfo, key, 0) : 0;
}

bool CrossPromotionLocation::CanShow_TimeBefore() const {
    return eng::Time::RealTime() * 1000.0 > double(GetIntParam(Params::TIME_BEFORE));
}

float CrossPromotionLocation::GetDelayBeforeClose() const {
    return float(GetIntParam(Params::DELAY_BEFORE_CLOSE)) / 1000.f;
}

// With 2 boots before the first, the first two runs answer no and the third opens, clears the
// counter and switches to the between threshold. The answer is kept so that repeated calls do not
// count one boot twice.
bool CrossPromotionLocation::CanShow_BootsBetween() {
    if (s_hasCounterIncreased) return s_canShowCrossPromotionBootsBetween;
    int32_t counter = Vantrel::GetInt(BOOT_COUNTER, 0, m_name);
    bool first = Vantrel::GetBool(BOOT_FIRST, false, m_name);
    bool open;
    if (counter < GetIntParam(first ? Params::BOOTS_BETWEEN : Params::BOOTS_BEFORE_FIRST)) {
        ++counter;
        open = false;
    } else {
        if (!first) Vantrel::SetBool(BOOT_FIRST, true, m_name);
        open = true;
        counter = 0;
    }
    Vantrel::SetInt(BOOT_COUNTER, counter, m_name);
    s_hasCounterIncreased = true;
    s_canShowCrossPromotionBootsBetween = open;
    return open;
}

void CrossPromotionLocation::IncreaseAdsBetweenCounter() {
    Vantrel::SetInt(BANNER_COUNTER, Vantrel::GetInt(BANNER_COUNTER, 0, m_name) + 1, m_name);
    IncreaseAdsThisSession();
}

// A yes resets the counter and, the first time, switches to the stricter pair of conditions, so
// call it only when ready to show.
bool CrossPromotionLocation::CanShow_AdsBetween() {
    int32_t counter = Vantrel::GetInt(BANNER_COUNTER, 0, m_name);
    if (Vantrel::GetBool(BANNER_FIRST, false, m_name)) {
        if (counter < GetIntParam(Params::ADS_BETWEEN) ||
            s_adsThisSession < GetIntParam(Params::MINIMUM_ADS_BEFORE_PER_SESSION))
            return false;
    } else {
        if (counter < GetIntParam(Params::ADS_BEFORE_FIRST)) return false;
        Vantrel::SetBool(BANNER_FIRST, true, m_name);
    }
    Vantrel::SetInt(BANNER_COUNTER, 0, m_name);
    return true;
}

void CrossPromotionLocation::CheckExpiracy() {
    eng::List list;
    for (const Ad& ad : m_ads) list.push_back(ad->GenerateHashTable(false));
    // Adverts are hashed in order, so a mere reordering also counts as a change.
    std::string hash = core::Encryption::CalculateMD5Hash(eng::Json::Encode(eng::Value(list)).value_or(""));
    bool changed = Vantrel::GetString(LOC_HASH, {}, m_name) != hash;
    if (changed || (m_locationInfo && m_locationInfo->dailyReset && IsNewDay())) {
        Vantrel::SetString(LOC_HASH, hash, m_name);
        Vantrel::SetInt(LOC_INDEX, 0, m_name);
    }
}

// Asking uses up the answer: with 41 stored, the first call on day 42 stores 42 and returns true,
// and the next returns false.
bool CrossPromotionLocation::IsNewDay() {
    int today = LocalDayOfYear();
    int stored = Vantrel::GetInt(LOC_DAY, -1, m_name);
    if (stored != -1 && stored == today) return false;
    Vantrel::SetInt(LOC_DAY, today, m_name);
    return stored != -1;
}

}  // namespace xpromo
