#pragma once

#include "core/singletons/MonoSingleton.h"
#include "kit/cosmetics/CosmeticData.h"
#include "kit/cosmetics/UnlockManager.h"

#include <memory>
#include <string>
#include <vector>

namespace kit {

/// The cosmetics in play: the authored catalogue ordered by the remote unlock order, followed by the VIP
/// cosmetics. The player's state (unlocked, skipped, seen, equipped) is its UnlockManager's.
class CosmeticManager : public core::MonoSingleton<CosmeticManager> {
public:
    // Authored.
    std::string m_subKey;                     ///< save sub-key of this manager's lists
    std::vector<CosmeticRef> m_cosmetics;     ///< the catalogue; after each settings pass, the list in play
    CosmeticRef m_defaultCosmetic;            ///< owned by every player; the answer for unknown ids
    std::vector<CosmeticRef> m_VIPCosmetics;  ///< follow the list and always count as owned

    /// Rebuilds the list in play from the remote unlock order.
    void GameSettingsReceived();

    bool HasUnlockedCosmetic(const std::string& id) const { return Unlocks().HasUnlockedItem(id); }
    bool HasSkippedCosmetic(const std::string& id) const { return Unlocks().HasSkippedItem(id); }
    void RemoveUnlock(const std::string& id) { Unlocks().RemoveUnlock(id); }
    void EquipCosmetic(const std::string& id) { Unlocks().Equip(id); }
    void CycleForwardsThroughCosmetics() { EquipCosmetic(GetNextCosmeticID()); }

    /// The owned cosmetic after the equipped one, wrapping round.
    std::string GetNextCosmeticID() const;
    CosmeticRef GetNextCosmetic() const { return GetCosmeticFromClientID(GetNextCosmeticID()); }
    CosmeticRef GetNextSkippableCosmetic() const { return GetNextCosmetic(); }
    int NumberOfUnlocks() const;
    int NumberOfCosmetics() const;  ///< the list's size less one, at least 1
    /// The list in play, only the unlocked ones (and every VIP cosmetic) with the flag on.
    std::vector<CosmeticRef> GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const;
    std::vector<CosmeticRef> GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const;
    int GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const;
    int GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const;
    CosmeticRef GetEquippedCosmetic() const { return GetCosmeticFromClientID(Unlocks().GetCurrentCosmetic()); }
    std::string GetEquipped() const;  ///< the equipped cosmetic's model template
    std::string GetClientIDOfCurrentCosmetic() const { return Unlocks().GetCurrentCosmetic(); }
    /// The first cosmetic in play with that id, else the default one.
    CosmeticRef GetCosmeticFromClientID(const std::string& id) const;
    bool IsClientIDValid(const std::string& id) const;
    void UnlockItemWithClientID(const std::string& id, bool equip);
    void SkipItemWithClientID(const std::string& id);
    /// Once every cosmetic in play has been seen, the skipped ones come back into the offer.
    void CheckSeenCosmetics();
    /// The next cosmetic to award from the saved start index, or none.
    CosmeticRef GetNextUnlock(bool ignoreAnyItemWithProgress) const;
    bool HasUnlockedAllItemsInCosmeticOrder() const;
    const std::vector<CosmeticRef>& GetAllCosmetics() const { return m_cosmetics; }
    UnlockManager& Unlocks() const { return *m_cosmeticManager; }

protected:
    void Init() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Configure();

    std::vector<CosmeticRef> m_allCosmetics;
    std::unique_ptr<UnlockManager> m_cosmeticManager = std::make_unique<UnlockManager>();
    bool m_configured = false;
};

}  // namespace kit
