#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ads {

/// Walks a list of provider names and reports the first that can be used, or nothing.
class AdsProviderChecker {
public:
    using Found = std::function<void(const std::optional<std::string>&)>;

    void GetAvailableProvider(std::vector<std::string> providers, Found providerAvailableCallback);

private:
    void CheckProvider(const std::string& provider);
    void ProviderCanUseCallback(bool canUse);

    int m_index = 0;
    Found m_providerAvailableCallback;
    std::vector<std::string> m_providers;
};

}  // namespace ads
