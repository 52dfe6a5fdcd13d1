#include "xpromo/counters/CounterRecords.h"

#include "core/utils/JsonSerializer.h"

namespace xpromo {

void Interstitial::Count(bool click) {
    (click ? clicks : impressions) += 1;
    if (impressions > 0) ctr = float(clicks) / float(impressions);
}

eng::Value Interstitial::ToValue() const {
    eng::Table t;
    t.Set("impressions", eng::Value(impressions));
    t.Set("clicks", eng::Value(clicks));
    t.Set("ctr", eng::Value(ctr));
    return eng::Value(std::move(t));
}

Interstitial Interstitial::FromValue(const eng::Value& value) {
    return {value["impressions"].GetInt(), value["clicks"].GetInt(), value["ctr"].GetFloat()};
}

eng::Value Xpromo::ToValue() const {
    eng::Table t;
    t.Set("interstitial", interstitial.ToValue());
    t.Set("reward", reward.ToValue());
    return eng::Value(std::move(t));
}

Xpromo Xpromo::FromValue(const eng::Value& value) {
    return {Interstitial::FromValue(value["interstitial"]), Reward::FromValue(value["reward"])};
}

eng::Value Player::ToValue() const {
    eng::Table t;
    t.Set("xpromo", xpromo.ToValue());
    t.Set("mediator", mediator.ToValue());
    t.Set("ltv", eng::Value(ltv));
    return eng::Value(std::move(t));
}

Player Player::FromValue(const eng::Value& value) {
    return {Xpromo::FromValue(value["xpromo"]), Mediator::FromValue(value["mediator"]), value["ltv"].GetFloat()};
}

std::string ToJsonText(const eng::Value& value) { return core::JsonSerializer::JsonEncode(value).value_or("{}"); }

}  // namespace xpromo
