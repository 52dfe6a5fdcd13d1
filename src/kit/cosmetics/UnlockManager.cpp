/*
 * Holds the player's cosmetic lists in memory and writes them back whole. ConfigureSystem must
 * come first, since it sets the sub-key and the default that saving and GetCurrentCosmetic use.
 * After that a change edits the lists and Save stores all of them together; the equipped id is
 * read back from the save, not from the member.
 */
#include "kit/cosmetics/UnlockManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Vantrel.h"
#include "kit/save/BucketGameplaySubmodule.h"

#include <algorithm>

namespace kit {

using Keys = BucketGameplaySubmodule;

namespace {

std::vector<std::string> LoadList(const char* key, const std::string& subKey) {
    core::Zudorova::CoreAccess* access = core::Zudorova::Core();
    return access ? access->GetList<std::string>(key, subKey) : std::vector<std::string>();
}

void SaveList(const char* key, const std::string& subKey, const std::vector<std::string>& list) {
    if (core::Zudorova::CoreAccess* access = core::Zudorova::Core()) access->SetList(key, subKey, list);
}

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void UnlockManager::ConfigureSystem(const std::string& defaultCosmetic, const std::string& subKey) {
    m_defaultCosmetic = defaultCosmetic;
    m_subKey = subKey;
    m_seenCosmetics = LoadList(Keys::SEEN_COSMETICS, subKey);
    m_unlockedItems = LoadList(Keys::UNLOCKED_ITEMS, subKey);
    if (!m_unlockedItems.empty()) {
        m_currentCosmeticItem = GetCurrentCosmetic();
    } else {
        // Nothing unlocked marks a first run. The skipped list is cleared before Save so that the
        // load below reads back an empty one.
        m_unlockedItems = {defaultCosmetic};
        m_currentCosmeticItem = defaultCosmetic;
        m_seenCosmetics.push_back(defaultCosmetic);
        m_skippedItems.clear();
        Save();
    }
    m_skippedItems = LoadList(Keys::SKIPPED_ITEMS, subKey);
}

bool UnlockManager::HasUnlockedItem(std::string_view id) const { return !id.empty() && Contains(m_unlockedItems, id); }
bool UnlockManager::HasSkippedItem(std::string_view id) const { return !id.empty() && Contains(m_skippedItems, id); }

void UnlockManager::UnlockItemWithClientID(const std::string& id, bool equip) {
    // An id already owned is left alone, even when equip is true.
    if (id.empty() || HasUnlockedItem(id)) return;
    m_unlockedItems.push_back(id);
    // Equip refuses ids that are not unlocked, so the push has to come first. Equipped listeners
    // are therefore called before unlocked ones.
    if (equip) Equip(id);
    m_seenCosmetics.push_back(id);
    SendCosmeticUnlockedEvent(id);
    Save();
}

void UnlockManager::SkipItemWithClientID(const std::string& id) {
    if (!id.empty() && !HasUnlockedItem(id)) {
        m_skippedItems.push_back(id);
        m_seenCosmetics.push_back(id);
        SendCosmeticSkippedEvent(id);
    }
    Save();
}

void UnlockManager::RemoveUnlock(const std::string& id) {
    auto it = std::find(m_unlockedItems.begin(), m_unlockedItems.end(), id);
    if (it == m_unlockedItems.end()) return;
    m_unlockedItems.erase(it);
    Save();
}

void UnlockManager::Equip(const std::string& id) {
    if (!HasUnlockedItem(id)) return;
    m_currentCosmeticItem = id;
    // Saved before the event because GetCurrentCosmetic reads the save: a listener that asks for
    // it gets the new id.
    Save();
    SendCosmeticEquippedEvent(id);
}

std::string UnlockManager::GetCurrentCosmetic() const {
    return Vantrel::GetString(Keys::CURRENT_COSMETIC_ITEM, m_defaultCosmetic, m_subKey);
}

void UnlockManager::RemoveFromSeenCosmetics(const std::string& id) {
    auto it = std::find(m_seenCosmetics.begin(), m_seenCosmetics.end(), id);
    // Changes memory only; CosmeticManager::CheckSeenCosmetics relies on the Save in
    // ClearSkippedItems to store it.
    if (it != m_seenCosmetics.end()) m_seenCosmetics.erase(it);
}

void UnlockManager::ClearSkippedItems() {
    m_skippedItems.clear();
    Save();
}

void UnlockManager::Save() {
    SaveList(Keys::UNLOCKED_ITEMS, m_subKey, m_unlockedItems);
    Vantrel::SetString(Keys::CURRENT_COSMETIC_ITEM, m_currentCosmeticItem, m_subKey);
    SaveList(Keys::SKIPPED_ITEMS, m_subKey, m_skippedItems);
    SaveList(Keys::SEEN_COSMETICS, m_subKey, m_seenCosmetics);
    Vantrel::Save();
}

}  // namespace kit
