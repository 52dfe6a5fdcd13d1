#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/scene/Event.h"

#include <cstdint>
#include <string_view>

namespace kit {

/// The player's soft currency (the game's coins): a signed 64-bit balance, saved on every change and
/// announced on MoneyValueChanged.
class SimpleBank : public core::MonoSingleton<SimpleBank> {
public:
    using LongDelegate = void (*)(int64_t);

    /// The new balance after every change, and once when the bank starts.
    static inline eng::Event<int64_t> MoneyValueChanged;

    int64_t Money() const { return m_money; }
    /// Adds coins (a negative amount takes them, down to zero at most); a positive amount with a context is
    /// recorded as earned.
    void AddMoney(int64_t money, std::string_view context = {});
    /// Takes the cost when the balance covers it; false, changing nothing, otherwise.
    bool Purchase(int64_t cost);
    void OverrideMoney(int64_t money);
    bool CanAfford(int64_t cost) const { return m_money >= cost; }
    static void SendMoneyValueChanged(int64_t newValue) { MoneyValueChanged.Raise(newValue); }

protected:
    void Init() override;

private:
    void Changed(int64_t amount, std::string_view description, bool record);

    int64_t m_money = 0;
};

}  // namespace kit
