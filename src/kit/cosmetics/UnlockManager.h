#pragma once

#include "platform/scene/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace kit {

/// The player's cosmetics: which are unlocked, skipped and seen, and which is equipped. Every change is
/// saved at once under the manager's sub-key.
class UnlockManager {
public:
    using StringDelegate = void (*)(const std::string&);

    static inline eng::Event<const std::string&> CosmeticEquipped;
    static inline eng::Event<const std::string&> CosmeticUnlocked;
    static inline eng::Event<const std::string&> CosmeticSkipped;

    /// Loads the lists; on the first run the default cosmetic is unlocked, equipped, seen and saved.
    void ConfigureSystem(const std::string& defaultCosmetic, const std::string& subKey);

    bool HasUnlockedItem(std::string_view id) const;
    bool HasSkippedItem(std::string_view id) const;
    void UnlockItemWithClientID(const std::string& id, bool equip);
    void SkipItemWithClientID(const std::string& id);
    void RemoveUnlock(const std::string& id);
    /// Only an unlocked id is equipped.
    void Equip(const std::string& id);
    /// The saved equipped id, the default when none is saved.
    std::string GetCurrentCosmetic() const;
    int NumberOfCosmeticsUnlocked() const { return int(m_unlockedItems.size()); }
    int NumberOfCosmeticsSkipped() const { return int(m_skippedItems.size()); }
    int GetSeenCosmeticCount() const { return int(m_seenCosmetics.size()); }
    const std::vector<std::string>& GetUnlockedItems() const { return m_unlockedItems; }
    const std::vector<std::string>& GetSkippedItems() const { return m_skippedItems; }
    const std::vector<std::string>& GetSeenItems() const { return m_seenCosmetics; }
    void RemoveFromSeenCosmetics(const std::string& id);
    void ClearSkippedItems();
    void Save();

    static void SendCosmeticEquippedEvent(const std::string& id) { CosmeticEquipped.Raise(id); }
    static void SendCosmeticUnlockedEvent(const std::string& id) { CosmeticUnlocked.Raise(id); }
    static void SendCosmeticSkippedEvent(const std::string& id) { CosmeticSkipped.Raise(id); }

private:
    std::string m_defaultCosmetic;
    std::string m_subKey;
    std::vector<std::string> m_unlockedItems;
    std::vector<std::string> m_skippedItems;
    std::vector<std::string> m_seenCosmetics;
    std::string m_currentCosmeticItem;
};

}  // namespace kit
