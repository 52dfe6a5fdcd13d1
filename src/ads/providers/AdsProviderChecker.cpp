/*
 * Tries the names in order, moving m_index on after each refusal, until one is accepted or the
 * list runs out.
 */
#include "ads/providers/AdsProviderChecker.h"

#include "ads/providers/AdsProviderIS.h"

namespace ads {

// An empty list returns without calling back at all, whereas a list with no usable name reports
// nothing found.
void AdsProviderChecker::GetAvailableProvider(std::vector<std::string> providers, Found providerAvailableCallback) {
    m_providers = std::move(providers);
    m_providerAvailableCallback = std::move(providerAvailableCallback);
    m_index = 0;
    if (m_providers.empty()) return;
    CheckProvider(m_providers[0]);
}

// A name with no check of its own counts as unusable, so the walk moves past it.
void AdsProviderChecker::CheckProvider(const std::string& provider) {
    if (provider == AdsProviderIS::PROVIDER_NAME)
        AdsProviderIS::CanUseProvider([this](bool canUse) { ProviderCanUseCallback(canUse); });
    else
        ProviderCanUseCallback(false);
}

void AdsProviderChecker::ProviderCanUseCallback(bool canUse) {
    // Each answer comes before the check returns, so the walk is a loop in disguise and ends here.
    if (canUse) {
        if (m_providerAvailableCallback) m_providerAvailableCallback(m_providers[size_t(m_index)]);
        return;
    }
    // With two names of which only the second is usable, the index goes from 0 to 1 and the second
    // is checked; had it failed too, 2 reaches the size and the search ends empty.
    if (size_t(++m_index) >= m_providers.size()) {
        if (m_providerAvailableCallback) m_providerAvailableCallback(std::nullopt);
        return;
    }
    CheckProvider(m_providers[size_t(m_index)]);
}

}  // namespace ads
