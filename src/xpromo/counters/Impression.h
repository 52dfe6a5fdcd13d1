#pragma once

#include "platform/data/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xpromo {

/// Whose adverts a counter counts: "tovrik" for our own, "mopub" for mediated ones.
enum class Family { Tovrik, Mopub };
/// How far back a counter reaches: as the service counts, on this install, since the weekday changed, since
/// the analytics session changed, or for one creative.
enum class Scope { All, Game, GameDay, Session, Creative };

/// The counters of every family, ad type and scope, under their wire names, in the order they are sent. The
/// same block ends each showing record, the persistent counters and the predict request.
class CounterBlock {
public:
    struct Key {
        std::string name;
        bool isRate;
    };
    /// Every key, in wire order: the counts first, then the rates.
    static const std::vector<Key>& Keys();
    static std::string CountKey(Family family, bool isRewarded, bool click, Scope scope);
    /// The rate of one family and ad type; without `isRewarded` the family's combined rate, and without a
    /// family as well the sum over both families.
    static std::string RateKey(std::optional<Family> family, std::optional<bool> isRewarded, Scope scope);

    CounterBlock();
    double& operator[](std::string_view key);
    double operator[](std::string_view key) const;
    int32_t Count(Family family, bool isRewarded, bool click, Scope scope) const;

    void WriteTo(eng::Table& table) const;
    void ReadFrom(const eng::Value& table);

private:
    std::vector<double> m_values;
};

/// One showing of an own advert as the counter service records it, and the layout of the persistent counters.
struct Impression {
    std::string adUnit;  ///< "interstitial" or "reward"
    std::string appCreativeId;
    std::string appCampaignId;
    std::string eventTimestampUtc;  ///< see FormatTimestamp
    int32_t day = 0;                ///< local weekday, 0 Sunday
    int32_t minute = 0;             ///< local hour × 60
    std::string appAdLocation;
    std::string appCreativeTargetGameId;
    double appUserLtv = 0;
    bool clicked = false;
    bool appAdNoFill = false;
    float cost = 0;
    std::optional<std::string> modelBid;
    float appliedBid = 0;
    std::optional<std::string> pLTV;
    int32_t appAdImpressionsCount = 0;
    std::string appAdUniqueId;
    CounterBlock counters;

    eng::Value ToValue() const;
    static Impression FromValue(const eng::Value& value);

    /// UTC as the service expects it, "yyyy-M-dd hh:mm:ss:fff" with the hour of a 12-hour clock and no AM/PM.
    static std::string FormatTimestamp(int64_t epochMs);
    /// The local weekday (0 Sunday) and the local hour × 60 of a moment.
    static int32_t LocalDay(int64_t epochMs);
    static int32_t LocalMinute(int64_t epochMs);
    /// A bid as invariant decimal text.
    static std::string FormatBid(float value);
};

}  // namespace xpromo
