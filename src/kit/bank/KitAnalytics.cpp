/*
 * Turns economy happenings into analytics schema objects and passes them to the analytics access
 * through one helper, which drops them while there is no access. Offered reward adverts take
 * another path: they only raise a counter on the facade.
 */
#include "kit/bank/KitAnalytics.h"

#include "analytics/events/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Vantrel.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace kit {

namespace {

// Works on bytes. The lambda takes unsigned char because std::tolower is undefined for negative
// values, which a plain char can hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Before the analytics part has started the events of the kit have nowhere to go and are dropped.
void Deliver(std::unique_ptr<analytics::BaseSchema> event) {
    // The access gets a reference and the event is destroyed when this function returns, so the
    // object can be used only during the call.
    if (core::Zudorova::AnalyticsAccess* access = core::Zudorova::Analytics()) access->AddEvent(*event);
}

}  // namespace

void KitAnalytics::CurrencyTransaction(int64_t amount, int64_t newBalance, std::string_view description) {
    using Schema = analytics::CurrencyTransactionSchema;
    Deliver(std::make_unique<Schema>(Schema::CurrencyType::SOFT, "", amount, newBalance, std::string(description)));
}

// The name is lower-cased, so "Speed" and "speed" are reported as one upgrade.
void KitAnalytics::UpgradeProgression(std::string_view upgradeName, bool videoReward, int32_t newLevel) {
    auto event = std::make_unique<analytics::ProgressionSchema>(Lower(upgradeName));
    event->SetDescription(videoReward ? "reward" : "free");
    event->SetValue(newLevel);
    Deliver(std::move(event));
}

void KitAnalytics::PlayerInteraction(std::string_view system, int32_t action, int32_t value) {
    using Action = analytics::PlayerInteractionSchema::InteractionAction;
    // The cast does no range check: the caller must pass a number the schema's enum defines.
    Deliver(std::make_unique<analytics::PlayerInteractionSchema>(Lower(system), Action(action), value));
}

// Unlike upgrade and system names, the item id keeps its case.
void KitAnalytics::GameItem(std::string_view itemID, int32_t quantity, std::string_view context) {
    Deliver(std::make_unique<analytics::GameItemSchema>(std::string(itemID), quantity, std::string(context)));
}

void KitAnalytics::RewardAdOffered() { Vantrel::IncreaseRewardAdOfferedCount(); }

}  // namespace kit
