#pragma once

#include "core/save/BucketBase.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace core {

/// The SDK's buckets: each owns a fixed set of key names and one preferences-store entry. Names ending in
/// "_" take a sub-key (a consent version, a product, a campaign index).
enum class SdkBucket {
    Device,
    UseStats,
    Debug,
    GameCore,
    Core,
    Ads,
    GDPR,
    Products,
    SpecialOffer,
    Subscription,
    CrossPromotion,
    XPromo,
    XPromoLLE,
    Audio,
    Rating,
    Haptic,
    ClientAB,
    AnalyticsProviderLocalStorage,
    Analytics,
    Attribution,
    // Not created by the save-data manager: their keys read as defaults unless a game adds the bucket.
    Bank,
    Mission,
    Palette,
    Quests,
};

struct BucketEntry {
    const char* storageKey;
    std::initializer_list<const char*> keyNames;
};

/// The storage key and key names of an SDK bucket.
const BucketEntry& GetBucketEntry(SdkBucket bucket);

/// A bucket of the catalogue.
template <SdkBucket Which>
class CatalogueBucket : public BucketBase {
public:
    std::string GetBucketKey() const override { return GetBucketEntry(Which).storageKey; }
    void AddKeys(KeyTable& keys) override { Declare(keys, GetBucketEntry(Which).keyNames); }
};

using BucketDevice = CatalogueBucket<SdkBucket::Device>;
using BucketUseStats = CatalogueBucket<SdkBucket::UseStats>;
using BucketDebug = CatalogueBucket<SdkBucket::Debug>;
using BucketGameCore = CatalogueBucket<SdkBucket::GameCore>;
using BucketCore = CatalogueBucket<SdkBucket::Core>;
using BucketAds = CatalogueBucket<SdkBucket::Ads>;
using BucketGDPR = CatalogueBucket<SdkBucket::GDPR>;
using BucketProducts = CatalogueBucket<SdkBucket::Products>;
using BucketEntryialOffer = CatalogueBucket<SdkBucket::SpecialOffer>;
using BucketSubscription = CatalogueBucket<SdkBucket::Subscription>;
using BucketCrossPromotion = CatalogueBucket<SdkBucket::CrossPromotion>;
using BucketXPromo = CatalogueBucket<SdkBucket::XPromo>;
using XPromoBucketLLE = CatalogueBucket<SdkBucket::XPromoLLE>;
using BucketAudio = CatalogueBucket<SdkBucket::Audio>;
using BucketRating = CatalogueBucket<SdkBucket::Rating>;
using BucketHaptic = CatalogueBucket<SdkBucket::Haptic>;
using BucketClientAB = CatalogueBucket<SdkBucket::ClientAB>;
using BucketAnalyticsProviderLocalStorage = CatalogueBucket<SdkBucket::AnalyticsProviderLocalStorage>;
using BucketAnalytics = CatalogueBucket<SdkBucket::Analytics>;
using BucketAttribution = CatalogueBucket<SdkBucket::Attribution>;
using BucketBank = CatalogueBucket<SdkBucket::Bank>;
using BucketMission = CatalogueBucket<SdkBucket::Mission>;
using BucketPalette = CatalogueBucket<SdkBucket::Palette>;
using BucketQuests = CatalogueBucket<SdkBucket::Quests>;

/// The buckets the save-data manager creates, in creation order (Device to Attribution).
std::vector<std::unique_ptr<BucketBase>> CreateSdkBuckets();

}  // namespace core
