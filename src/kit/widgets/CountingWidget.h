#pragma once

#include "analytics/haptics/HapticTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace kit {

/// A counter on screen that counts towards its value a share of the gap at a time, with a haptic tick while
/// it counts. The coin and resource counters differ only in what they follow and how they write the number.
class CountingWidget : public eng::Component {
public:
    // Authored.
    int m_valueInterpSpeed = 4;  ///< the share of the gap covered per tick is 1 / this
    float m_valueDelay = 0.03f;  ///< seconds of game time between ticks
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    analytics::HapticType m_hapticType = analytics::HapticType::LIGHT;

    /// With animate the count runs on from what it was aiming at; without it jumps.
    void SetValue(int64_t newValue, bool animate);
    int64_t Value() const { return m_value; }
    int64_t Shown() const { return m_followValue; }

protected:
    void StartCounting(int64_t value);
    virtual void Refresh() = 0;

    int64_t m_value = 0;
    int64_t m_followValue = 0;

private:
    eng::Routine Count();
    void TickHaptics();

    float m_hapticTimer = 0;
};

/// Shows the coins of the bank.
class CoinWidget : public CountingWidget {
public:
    static constexpr const char* MONEY_FORMAT = "Generic.MoneyFormat";

    // Authored.
    eng::Ref<eng::Text> m_currentMoney;
    std::string m_currencyPrefix, m_currencySuffix;
    bool m_localised = false;  ///< the number pattern is the localised text of MONEY_FORMAT

    void Bank_MoneyValueChanged(int64_t money) { SetValue(money, true); }
    /// Writes the number shown into the text.
    void SetMoney() { Refresh(); }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Refresh() override;
};

/// Shows one resource of the resources manager.
class ResourcesWidget : public CountingWidget {
public:
    // Authored.
    eng::Ref<eng::Text> m_currentValue;
    std::string m_resource;
    std::string m_resourcePrefix, m_resourceSuffix;

    void ResourcesManager_ResourceValueChanged(const std::string& id, int64_t value);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Refresh() override;
};

}  // namespace kit
