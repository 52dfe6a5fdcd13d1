#include "xpromo/counters/Impression.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace xpromo {
namespace {

constexpr std::array<const char*, 5> kScopeSuffix = {"", "_game", "_game_day", "_session", "_creative"};
constexpr std::array<Scope, 4> kWideScopes = {Scope::All, Scope::Game, Scope::GameDay, Scope::Session};

std::string Who(Family family, bool isRewarded) {
    return std::string(family == Family::Tovrik ? "tovrik" : "mopub") + (isRewarded ? "_reward" : "_interstitial");
}

std::vector<CounterBlock::Key> BuildKeys() {
    std::vector<CounterBlock::Key> keys;
    for (bool click : {false, true}) {
        for (Scope scope : kWideScopes)
            for (Family family : {Family::Tovrik, Family::Mopub})
                for (bool rewarded : {false, true})
                    keys.push_back({CounterBlock::CountKey(family, rewarded, click, scope), false});
        for (bool rewarded : {false, true})
            keys.push_back({CounterBlock::CountKey(Family::Tovrik, rewarded, click, Scope::Creative), false});
    }
    for (Scope scope : kWideScopes) {
        for (Family family : {Family::Tovrik, Family::Mopub}) {
            keys.push_back({CounterBlock::RateKey(family, false, scope), true});
            keys.push_back({CounterBlock::RateKey(family, true, scope), true});
            keys.push_back({CounterBlock::RateKey(family, std::nullopt, scope), true});
        }
        keys.push_back({CounterBlock::RateKey(std::nullopt, std::nullopt, scope), true});
    }
    keys.push_back({CounterBlock::RateKey(Family::Tovrik, false, Scope::Creative), true});
    keys.push_back({CounterBlock::RateKey(Family::Tovrik, true, Scope::Creative), true});
    keys.push_back({CounterBlock::RateKey(Family::Tovrik, std::nullopt, Scope::Creative), true});
    return keys;
}

size_t IndexOf(std::string_view key) {
    const auto& keys = CounterBlock::Keys();
    auto it = std::find_if(keys.begin(), keys.end(), [&](const CounterBlock::Key& k) { return k.name == key; });
    if (it == keys.end()) throw std::out_of_range("no counter named " + std::string(key));
    return size_t(it - keys.begin());
}

std::tm Local(int64_t epochMs) {
    std::time_t t = std::time_t(epochMs / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

eng::Value Optional(const std::optional<std::string>& text) { return text ? eng::Value(*text) : eng::Value(); }

}  // namespace

const std::vector<CounterBlock::Key>& CounterBlock::Keys() {
    static const std::vector<Key> keys = BuildKeys();
    return keys;
}

std::string CounterBlock::CountKey(Family family, bool isRewarded, bool click, Scope scope) {
    return "previous_" + Who(family, isRewarded) + (click ? "_clicks" : "_impressions") + kScopeSuffix[size_t(scope)];
}

std::string CounterBlock::RateKey(std::optional<Family> family, std::optional<bool> isRewarded, Scope scope) {
    std::string who;
    if (family && isRewarded)
        who = Who(*family, *isRewarded) + "_";
    else if (family)
        who = std::string(*family == Family::Tovrik ? "tovrik" : "mopub") + "_";
    return "previous_" + who + "ctr" + kScopeSuffix[size_t(scope)];
}

CounterBlock::CounterBlock() : m_values(Keys().size(), 0.0) {}

double& CounterBlock::operator[](std::string_view key) { return m_values[IndexOf(key)]; }
double CounterBlock::operator[](std::string_view key) const { return m_values[IndexOf(key)]; }

int32_t CounterBlock::Count(Family family, bool isRewarded, bool click, Scope scope) const {
    return int32_t((*this)[CountKey(family, isRewarded, click, scope)]);
}

void CounterBlock::WriteTo(eng::Table& table) const {
    const auto& keys = Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        table.Set(keys[i].name, keys[i].isRate ? eng::Value(float(m_values[i])) : eng::Value(int32_t(m_values[i])));
}

void CounterBlock::ReadFrom(const eng::Value& table) {
    const auto& keys = Keys();
    for (size_t i = 0; i < keys.size(); ++i) m_values[i] = table[keys[i].name].GetDouble();
}

eng::Value Impression::ToValue() const {
    eng::Table t;
    t.Set("ad_unit", adUnit);
    t.Set("app_creative_id", appCreativeId);
    t.Set("app_campaign_id", appCampaignId);
    t.Set("event_timestamp_utc", eventTimestampUtc);
    t.Set("day", day);
    t.Set("minute", minute);
    t.Set("app_ad_location", appAdLocation);
    t.Set("app_creative_target_game_id", appCreativeTargetGameId);
    t.Set("app_user_ltv", appUserLtv);
    t.Set("clicked", clicked);
    t.Set("app_ad_no_fill", appAdNoFill);
    t.Set("cost", cost);
    t.Set("model_bid", Optional(modelBid));
    t.Set("applied_bid", appliedBid);
    t.Set("pLTV", Optional(pLTV));
    t.Set("app_ad_impressions_count", appAdImpressionsCount);
    t.Set("app_ad_unique_id", appAdUniqueId);
    counters.WriteTo(t);
    return eng::Value(std::move(t));
}

Impression Impression::FromValue(const eng::Value& v) {
    Impression r;
    r.adUnit = v["ad_unit"].GetString();
    r.appCreativeId = v["app_creative_id"].GetString();
    r.appCampaignId = v["app_campaign_id"].GetString();
    r.eventTimestampUtc = v["event_timestamp_utc"].GetString();
    r.day = v["day"].GetInt();
    r.minute = v["minute"].GetInt();
    r.appAdLocation = v["app_ad_location"].GetString();
    r.appCreativeTargetGameId = v["app_creative_target_game_id"].GetString();
    r.appUserLtv = v["app_user_ltv"].GetDouble();
    r.clicked = v["clicked"].GetBool();
    r.appAdNoFill = v["app_ad_no_fill"].GetBool();
    r.cost = v["cost"].GetFloat();
    if (v["model_bid"].IsString()) r.modelBid = v["model_bid"].GetString();
    r.appliedBid = v["applied_bid"].GetFloat();
    if (v["pLTV"].IsString()) r.pLTV = v["pLTV"].GetString();
    r.appAdImpressionsCount = v["app_ad_impressions_count"].GetInt();
    r.appAdUniqueId = v["app_ad_unique_id"].GetString();
    r.counters.ReadFrom(v);
    return r;
}

std::string Impression::FormatTimestamp(int64_t epochMs) {
    std::time_t t = std::time_t(epochMs / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%d-%02d %02d:%02d:%02d:%03d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  hour12, tm.tm_min, tm.tm_sec, int(epochMs % 1000));
    return text;
}

int32_t Impression::LocalDay(int64_t epochMs) { return Local(epochMs).tm_wday; }
int32_t Impression::LocalMinute(int64_t epochMs) { return Local(epochMs).tm_hour * 60; }

std::string Impression::FormatBid(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(value));  // the C locale is never changed in this program
    return text;
}

}  // namespace xpromo
