#include "xpromo/counters/CounterRecords.h"

#include "core/utils/JsonSerializer.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace xpromo {
namespace {

// The counter service answers with every number as text; saved records hold numbers.
double Number(const eng::Value& value) {
    if (const std::string* text = value.AsString()) {
        char* end = nullptr;
        double parsed = std::strtod(text->c_str(), &end);
        return end != text->c_str() && std::isfinite(parsed) ? parsed : 0.0;
    }
    return value.GetDouble();
}

int32_t WholeNumber(const eng::Value& value) {
    double number = Number(value);
    return number >= INT32_MIN && number <= INT32_MAX ? int32_t(number) : 0;
}

}  // namespace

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
    return {WholeNumber(value["impressions"]), WholeNumber(value["clicks"]), float(Number(value["ctr"]))};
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
    return {Xpromo::FromValue(value["xpromo"]), Mediator::FromValue(value["mediator"]), float(Number(value["ltv"]))};
}

std::string ToJsonText(const eng::Value& value) { return core::JsonSerializer::JsonEncode(value).value_or("{}"); }

}  // namespace xpromo
