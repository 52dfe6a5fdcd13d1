#include "kit/bank/SimpleBank.h"

#include "core/facade/Vantrel.h"
#include "kit/bank/KitAnalytics.h"
#include "kit/save/BucketGameplaySubmodule.h"

#include <algorithm>
#include <limits>

namespace kit {

namespace {
// Amounts are meant to stay far inside 64 bits; a sum past them holds at the end instead of wrapping sign.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}
}  // namespace

void SimpleBank::Init() {
    m_money = Vantrel::GetLong(BucketGameplaySubmodule::SIMPLE_BANK_MONEY, 0);
    // Handlers may ask for the bank's instance: it is already set when Init runs.
    SendMoneyValueChanged(m_money);
}

void SimpleBank::Changed(int64_t amount, std::string_view description, bool record) {
    Vantrel::SetLong(BucketGameplaySubmodule::SIMPLE_BANK_MONEY, m_money);
    if (record) KitAnalytics::CurrencyTransaction(amount, m_money, description);
    SendMoneyValueChanged(m_money);
}

void SimpleBank::AddMoney(int64_t money, std::string_view context) {
    // Every caller pays out: a negative amount (a mistake in the tuning) may take what is there, never more.
    if (money < 0) money = std::max(money, -std::max<int64_t>(m_money, 0));
    m_money = SaturatingAdd(m_money, money);
    Changed(money, context, money > 0 && !context.empty());
}

bool SimpleBank::Purchase(int64_t cost) {
    if (m_money < cost) return false;
    m_money = SaturatingAdd(m_money, cost == std::numeric_limits<int64_t>::min() ? 0 : -cost);
    Changed(-cost, "purchase", true);
    return true;
}

void SimpleBank::OverrideMoney(int64_t money) {
    m_money = money;
    Changed(money, "override", true);
}

}  // namespace kit
