/*
 * Runs a number on screen towards its target in ticks. StartCounting sets target and shown value
 * alike and starts the Count routine, which closes the gap whenever SetValue moves the target.
 * Each change of the shown number is followed by Refresh, which the coin and resource widgets
 * implement to write their text. Both subscribe to a change event at their start and unsubscribe
 * in OnDestroy.
 */
#include "kit/widgets/CountingWidget.h"

#include "core/utils/TextFormat.h"
#include "kit/bank/ResourcesManager.h"
#include "kit/bank/SimpleBank.h"
#include "kit/services/KitServices.h"
#include "platform/scene/Time.h"

#include <stdexcept>

namespace kit {

void CountingWidget::StartCounting(int64_t value) {
    m_value = m_followValue = value;
    Refresh();
    StartRoutine(Count());
}

void CountingWidget::SetValue(int64_t newValue, bool animate) {
    if (!animate) {
        m_followValue = m_value = newValue;
    } else if (newValue != m_value) {
        // A count still running jumps to its old target and counts on from there.
        m_followValue = m_value;
        // The target moves only after the old one was copied above; the reverse order would leave
        // no gap to count through.
        m_value = newValue;
    }
    Refresh();
}

eng::Routine CountingWidget::Count() {
    for (;;) {
        if (m_followValue != m_value) {
            // Integer division shrinks the step with the gap: at speed 4, a gap of 100 gives 25,
            // then 75 gives 18. A gap under 4 gives 0, which the next line turns into 1 or -1 so
            // that the count still reaches its target.
            int64_t step = (m_value - m_followValue) / std::max(m_valueInterpSpeed, 1);
            if (step == 0) step = m_value > m_followValue ? 1 : -1;
            m_followValue += step;
            TickHaptics();
            Refresh();
        }
        co_await eng::Seconds(m_valueDelay);
    }
}

void CountingWidget::TickHaptics() {
    if (!m_hapticsEnabled) return;
    m_hapticTimer += eng::Time::Delta();
    if (m_hapticTimer >= m_timeBetweenHaptics) {
        KitServices::TriggerHaptics(m_hapticType);
        // Subtracting instead of zeroing carries the excess over to the next pulse: 0.23 against
        // 0.2 leaves 0.03.
        m_hapticTimer -= m_timeBetweenHaptics;
    }
}

void CoinWidget::OnFirstFrame() {
    SimpleBank::MoneyValueChanged.Add(this, &CoinWidget::Bank_MoneyValueChanged);
    SimpleBank* bank = SimpleBank::Instance();
    if (m_valueInterpSpeed < 1) m_valueInterpSpeed = 1;
    StartCounting(bank ? bank->Money() : 0);
}

void CoinWidget::OnDestroy() { SimpleBank::MoneyValueChanged.Remove(this, &CoinWidget::Bank_MoneyValueChanged); }

void CoinWidget::Refresh() {
    eng::Text* text = m_currentMoney.Get();
    if (!text) return;
    if (m_localised)
        text->SetText(core::TextFormat::FormatNumber(m_followValue, KitServices::Localised(MONEY_FORMAT)));
    else
        text->SetText(m_currencyPrefix + std::to_string(m_followValue) + m_currencySuffix);
}

void ResourcesWidget::OnCreate() {
    ResourcesManager::ResourceValueChanged.Add(this, &ResourcesWidget::ResourcesManager_ResourceValueChanged);
    int64_t value = 0;
    if (ResourcesManager* m = ResourcesManager::Instance()) {
        try {
            value = m->GetResource(m_resource);
        } catch (const std::out_of_range&) {
            value = 0;  // registered later: the first change event brings it
        }
    }
    StartCounting(value);
}

void ResourcesWidget::OnDestroy() {
    ResourcesManager::ResourceValueChanged.Remove(this, &ResourcesWidget::ResourcesManager_ResourceValueChanged);
}

void ResourcesWidget::ResourcesManager_ResourceValueChanged(const std::string& id, int64_t value) {
    if (id == m_resource) SetValue(value, true);
}

void ResourcesWidget::Refresh() {
    if (eng::Text* text = m_currentValue.Get())
        text->SetText(m_resourcePrefix + core::TextFormat::Format("{0:n0}", {core::TextFormat::Of(m_followValue)}) +
                      m_resourceSuffix);
}

}  // namespace kit
