#pragma once

#include "xpromo/counters/Impression.h"

#include <optional>

namespace xpromo {

/// The install's persistent counters of both advert families in every scope but the service's, and their
/// click-through rates, kept in save data as one record.
class XPromoStoreAndReturnImpressionData {
public:
    /// Loads the saved record; an empty or unreadable one gives all zeros.
    XPromoStoreAndReturnImpressionData();

    /// Adds one to the install, day and session counters of a family, ad type and event, then saves.
    void Add(Family family, bool isRewarded, bool click);
    /// Clicks ÷ impressions in a scope for one family and ad type; without `isRewarded` the family's two ad
    /// types together, and without a family the sum of both families' combined rates. Zero without impressions.
    float Rate(std::optional<Family> family, std::optional<bool> isRewarded, Scope scope) const;
    void ResetDayCounters() { Reset(Scope::GameDay); }
    void ResetSessionCounters() { Reset(Scope::Session); }
    void SavePersistentImpressionsCounter() const;

    /// The counters, with the creative counts of the last own showing.
    CounterBlock& Counters() { return m_persistentImpressionData.counters; }
    const CounterBlock& Counters() const { return m_persistentImpressionData.counters; }

    static constexpr const char* SAVE_KEY = "impressions_counter";

private:
    void Reset(Scope scope);

    Impression m_persistentImpressionData;
};

}  // namespace xpromo
