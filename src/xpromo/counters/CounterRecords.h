#pragma once

#include "platform/data/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace xpromo {

/// Impressions, clicks and click-through rate of one ad type, as the counter service keeps them.
struct Interstitial {
    int32_t impressions = 0;
    int32_t clicks = 0;
    float ctr = 0;

    /// Adds one impression or click and recomputes the rate, which stays as it was without impressions.
    void Count(bool click);
    eng::Value ToValue() const;
    /// Missing or mistyped fields read as zero.
    static Interstitial FromValue(const eng::Value& value);
};
using Reward = Interstitial;

/// The counters of one advert family, or of one creative: both ad types.
struct Xpromo {
    Interstitial interstitial;
    Reward reward;

    Interstitial& Part(bool isRewarded) { return isRewarded ? reward : interstitial; }
    const Interstitial& Part(bool isRewarded) const { return isRewarded ? reward : interstitial; }
    eng::Value ToValue() const;
    static Xpromo FromValue(const eng::Value& value);
};
using Mediator = Xpromo;

/// The player's counters as the service keeps them: own adverts, mediated adverts and lifetime value.
struct Player {
    Xpromo xpromo;
    Mediator mediator;
    float ltv = 0;

    eng::Value ToValue() const;
    static Player FromValue(const eng::Value& value);
};

/// Per-creative counters, by creative id.
using CreativeCounters = std::map<std::string, Xpromo>;

/// The JSON text of a value, as the save data and the counter service read it.
std::string ToJsonText(const eng::Value& value);

}  // namespace xpromo
