/*
 * Keeps the install's advert counters in one record, loaded at construction and saved as a whole
 * after each event or reset. Add raises counts, Rate derives a click-through rate from them on
 * request, and Reset clears a single scope.
 */
#include "xpromo/counters/XPromoStoreAndReturnImpressionData.h"

#include "core/facade/Vantrel.h"
#include "core/utils/JsonSerializer.h"
#include "xpromo/counters/CounterRecords.h"

namespace xpromo {

XPromoStoreAndReturnImpressionData::XPromoStoreAndReturnImpressionData() {
    eng::Value saved = core::JsonSerializer::JsonDecode(Vantrel::GetString(SAVE_KEY));
    if (saved.IsTable()) m_persistentImpressionData = Impression::FromValue(saved);
}

void XPromoStoreAndReturnImpressionData::Add(Family family, bool isRewarded, bool click) {
    // One event raises four counters, one per scope, and the record is saved once after the loop.
    for (Scope scope : {Scope::All, Scope::Game, Scope::GameDay, Scope::Session})
        Counters()[CounterBlock::CountKey(family, isRewarded, click, scope)] += 1;
    SavePersistentImpressionsCounter();
}

float XPromoStoreAndReturnImpressionData::Rate(std::optional<Family> family, std::optional<bool> isRewarded,
                                               Scope scope) const {
    // The two rates are added, not pooled: 1 / 10 and 1 / 20 give 0.15, not 2 / 30. `isRewarded`
    // plays no part on this path.
    if (!family) return Rate(Family::Tovrik, std::nullopt, scope) + Rate(Family::Mopub, std::nullopt, scope);
    int32_t clicks = 0, impressions = 0;
    for (bool rewarded : {false, true}) {
        if (isRewarded && *isRewarded != rewarded) continue;
        clicks += Counters().Count(*family, rewarded, true, scope);
        impressions += Counters().Count(*family, rewarded, false, scope);
    }
    return impressions > 0 ? float(clicks) / float(impressions) : 0.0f;
}

void XPromoStoreAndReturnImpressionData::Reset(Scope scope) {
    for (Family family : {Family::Tovrik, Family::Mopub}) {
        for (bool rewarded : {false, true}) {
            Counters()[CounterBlock::CountKey(family, rewarded, false, scope)] = 0;
            Counters()[CounterBlock::CountKey(family, rewarded, true, scope)] = 0;
            // Rate never stores its result, so the rate entries in the record are cleared
            // separately from the counts.
            Counters()[CounterBlock::RateKey(family, rewarded, scope)] = 0;
        }
        Counters()[CounterBlock::RateKey(family, std::nullopt, scope)] = 0;
    }
    Counters()[CounterBlock::RateKey(std::nullopt, std::nullopt, scope)] = 0;
    SavePersistentImpressionsCounter();
}

// Changes made directly through Counters() reach save data only when this is called or a later Add
// or Reset saves.
void XPromoStoreAndReturnImpressionData::SavePersistentImpressionsCounter() const {
    Vantrel::SetString(SAVE_KEY, ToJsonText(m_persistentImpressionData.ToValue()));
}

}  // namespace xpromo
