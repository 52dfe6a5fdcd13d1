/*
 * Keeps named counters in a map that mirrors the preferences store. An id has to be registered
 * first, which loads its saved value; later changes all go through one private method that updates
 * the map, saves and then notifies.
 */
#include "kit/bank/ResourcesManager.h"

#include "kit/utils/PreferencesExtension.h"

#include <stdexcept>

namespace kit {

namespace {
std::string Key(const std::string& id) { return "Resource_" + id; }
}  // namespace

void ResourcesManager::RegisterResource(const std::string& resourceId) {
    if (m_resourcesValues.contains(resourceId)) throw std::invalid_argument("resource registered twice: " + resourceId);
    // An id that was never saved starts at 0. Registering only reads the preferences, but it does
    // raise the event, so listeners get the starting value.
    int64_t value = PreferencesExtension::GetLong(Key(resourceId), 0);
    m_resourcesValues.emplace(resourceId, value);
    ResourceValueChanged.Raise(resourceId, value);
}

int64_t ResourcesManager::GetResource(const std::string& resourceId) const { return m_resourcesValues.at(resourceId); }

void ResourcesManager::Store(const std::string& resourceId, int64_t value) {
    // The order matters: at() throws for an unknown id before anything is saved, and handlers that
    // read the counter back already see the new value.
    m_resourcesValues.at(resourceId) = value;
    PreferencesExtension::SetLong(Key(resourceId), value);
    ResourceValueChanged.Raise(resourceId, value);
}

void ResourcesManager::Add(const std::string& resourceId, int64_t value) {
    Store(resourceId, GetResource(resourceId) + value);
}

void ResourcesManager::OverrideValue(const std::string& resourceId, int64_t newValue) { Store(resourceId, newValue); }

bool ResourcesManager::Purchase(const std::string& resourceId, int64_t cost) {
    int64_t held = GetResource(resourceId);
    // A cost equal to the holding is accepted: 5 held and 5 asked leaves 0. A refusal saves
    // nothing and raises no event.
    if (held < cost) return false;
    Store(resourceId, held - cost);
    return true;
}

}  // namespace kit
