#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/scene/Event.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace kit {

/// Named counters besides the coins, each kept in the preferences store under "Resource_" + its id.
class ResourcesManager : public core::MonoSingleton<ResourcesManager> {
public:
    using StringLongDelegate = void (*)(const std::string&, int64_t);
    static inline eng::Event<const std::string&, int64_t> ResourceValueChanged;

    /// Registering an id twice fails (std::invalid_argument); so does any use of an id never registered
    /// (std::out_of_range). Nothing is stored either way.
    void RegisterResource(const std::string& resourceId);
    int64_t GetResource(const std::string& resourceId) const;
    void Add(const std::string& resourceId, int64_t value);
    void OverrideValue(const std::string& resourceId, int64_t newValue);
    bool Purchase(const std::string& resourceId, int64_t cost);
    bool CanAfford(const std::string& resourceId, int64_t cost) const { return GetResource(resourceId) >= cost; }

protected:
    void Init() override {}

private:
    void Store(const std::string& resourceId, int64_t value);

    std::unordered_map<std::string, int64_t> m_resourcesValues;
};

}  // namespace kit
