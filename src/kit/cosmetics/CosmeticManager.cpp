/*
 * Keeps the list of cosmetics in play and answers index, id and next-item questions over it, while
 * ownership, skips and the equipped id come from the UnlockManager it holds. The remote order and
 * the VIP entries are applied first, and only then are the player's lists loaded. Unlock and skip
 * requests are checked against the list in play, passed to the UnlockManager and followed by
 * CheckSeenCosmetics.
 */
#include "kit/cosmetics/CosmeticManager.h"

#include "core/facade/Vantrel.h"
#include "kit/save/BucketGameplaySubmodule.h"
#include "kit/utils/KitSettings.h"
#include "platform/scene/Log.h"
#include "settings/GameSettingsEvents.h"
#include "settings/records/GameplaySettingsRecords.h"

#include <algorithm>

namespace kit {

using Keys = BucketGameplaySubmodule;

void CosmeticManager::Init() {
    settings::GameSettingsEvents::GameSettingsUpdated.Add(this, &CosmeticManager::GameSettingsReceived);
    // Has to be copied before Configure: GameSettingsReceived overwrites m_cosmetics, and later
    // orders are matched against this full copy, so a cosmetic left out by one order can return
    // with the next.
    m_allCosmetics = m_cosmetics;
    // The list and the player's lists are ready as soon as the manager is: callers in the same frame
    // (the level-complete screen, the racers) must not see an empty catalogue.
    Configure();
}

void CosmeticManager::OnFirstFrame() { Configure(); }

void CosmeticManager::Configure() {
    // Init has already been through here, so the call from OnFirstFrame does not load the saved
    // lists a second time.
    if (m_configured) return;
    m_configured = true;
    GameSettingsReceived();
    Unlocks().ConfigureSystem(m_defaultCosmetic ? m_defaultCosmetic->clientID : std::string(), m_subKey);
}

void CosmeticManager::OnDestroy() {
    settings::GameSettingsEvents::GameSettingsUpdated.Remove(this, &CosmeticManager::GameSettingsReceived);
    core::MonoSingleton<CosmeticManager>::OnDestroy();
}

void CosmeticManager::GameSettingsReceived() {
    auto s = KitSettings::Cosmetics();
    if (s && s->cosmeticUnlockOrder) {
        // Follows the order's ids, not the catalogue: with A, B, C authored and the order C, A,
        // the list becomes C, A and B is out of play. Ids that match nothing are dropped.
        std::vector<CosmeticRef> inPlay;
        for (const std::string& id : *s->cosmeticUnlockOrder)
            for (const CosmeticRef& c : m_allCosmetics)
                if (c && c->clientID == id) inPlay.push_back(c);
        m_cosmetics = std::move(inPlay);
    }
    // Without an order the list stays as it is; the VIP cosmetics are appended once only.
    for (const CosmeticRef& vip : m_VIPCosmetics)
        if (std::find(m_cosmetics.begin(), m_cosmetics.end(), vip) == m_cosmetics.end()) m_cosmetics.push_back(vip);
}

std::vector<CosmeticRef> CosmeticManager::GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const {
    if (!onlyIncludeUnlocked) return m_cosmetics;
    std::vector<CosmeticRef> owned;
    for (const CosmeticRef& c : m_cosmetics)
        if (c && HasUnlockedCosmetic(c->clientID)) owned.push_back(c);
    // VIP entries count as owned without an unlock; the search keeps one that was also unlocked
    // from appearing twice.
    for (const CosmeticRef& vip : m_VIPCosmetics)
        if (std::find(owned.begin(), owned.end(), vip) == owned.end()) owned.push_back(vip);
    return owned;
}

std::string CosmeticManager::ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const {
    auto list = GetAllCosmeticsInGame(onlyIncludeUnlocked);
    if (list.empty()) return {};
    // An index outside the list falls back to the first entry, unlike
    // ClientIDFromUnlockedSkipIndex, which answers an empty id.
    if (index < 0 || size_t(index) >= list.size()) index = 0;
    return list[size_t(index)]->clientID;
}

// With the flag on, skipped cosmetics are listed beside the unlocked ones, and a VIP entry needs a
// saved unlock or skip to appear.
std::vector<CosmeticRef> CosmeticManager::GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const {
    if (!onlyIncludeUnlocked) return m_cosmetics;
    std::vector<CosmeticRef> out;
    for (const CosmeticRef& c : m_cosmetics)
        if (c && (HasUnlockedCosmetic(c->clientID) || HasSkippedCosmetic(c->clientID))) out.push_back(c);
    return out;
}

std::string CosmeticManager::ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const {
    auto list = GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked);
    if (index < 0 || size_t(index) >= list.size()) return {};
    return list[size_t(index)]->clientID;
}

namespace {
int IndexOf(const std::vector<CosmeticRef>& list, const std::string& id) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->clientID == id) return int(i);
    return -1;
}
}  // namespace

int CosmeticManager::GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const {
    return IndexOf(GetAllCosmeticsInGame(onlyIncludeUnlocked), GetClientIDOfCurrentCosmetic());
}

int CosmeticManager::GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const {
    return IndexOf(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked), GetClientIDOfCurrentCosmetic());
}

std::string CosmeticManager::GetNextCosmeticID() const {
    auto owned = GetAllCosmeticsInGame(true);
    if (owned.empty()) return GetClientIDOfCurrentCosmetic();
    int i = IndexOf(owned, GetClientIDOfCurrentCosmetic());
    // An equipped id missing from the owned list gives i = -1, so the cycle starts at entry 0.
    // With three owned, i = 1 leads to 2, and i = 2 wraps to 0.
    size_t next = size_t(i + 1) < owned.size() ? size_t(i + 1) : 0;
    return owned[next]->clientID;
}

int CosmeticManager::NumberOfUnlocks() const {
    return std::min(Unlocks().NumberOfCosmeticsUnlocked(), int(m_cosmetics.size()));
}

int CosmeticManager::NumberOfCosmetics() const { return std::max(int(m_cosmetics.size()) - 1, 1); }

std::string CosmeticManager::GetEquipped() const {
    CosmeticRef c = GetEquippedCosmetic();
    return c ? c->gameObject : std::string();
}

CosmeticRef CosmeticManager::GetCosmeticFromClientID(const std::string& id) const {
    for (const CosmeticRef& c : m_cosmetics)
        if (c && c->clientID == id) return c;
    return m_defaultCosmetic;
}

bool CosmeticManager::IsClientIDValid(const std::string& id) const {
    return !id.empty() && IndexOf(m_cosmetics, id) >= 0;
}

void CosmeticManager::UnlockItemWithClientID(const std::string& id, bool equip) {
    if (!IsClientIDValid(id)) {
        eng::Log::Error("{}  is not a valid unlock id", id);
        return;
    }
    Unlocks().UnlockItemWithClientID(id, equip);
    CheckSeenCosmetics();
}

void CosmeticManager::SkipItemWithClientID(const std::string& id) {
    if (!IsClientIDValid(id)) {
        eng::Log::Error("{}  is not a valid client id to skip", id);
        return;
    }
    Unlocks().SkipItemWithClientID(id);
    CheckSeenCosmetics();
}

void CosmeticManager::CheckSeenCosmetics() {
    UnlockManager& u = Unlocks();
    // Goes on only when as many ids are seen as there are cosmetics in play. With five in play,
    // five seen and two of them skipped, that pair leaves the seen list, three stay seen and both
    // can be offered again.
    if (u.GetSeenCosmeticCount() == 0 || u.GetSeenCosmeticCount() != int(m_cosmetics.size())) return;
    for (const CosmeticRef& c : m_cosmetics)
        if (c && u.HasSkippedItem(c->clientID)) u.RemoveFromSeenCosmetics(c->clientID);
    // Must follow the loop, which reads the skipped list; its Save also stores the seen removals,
    // which were made in memory only.
    u.ClearSkippedItems();
}

CosmeticRef CosmeticManager::GetNextUnlock(bool ignoreAnyItemWithProgress) const {
    int index = std::max(Vantrel::GetInt(Keys::COSMETIC_UNLOCK_INDEX, 0), 0);
    CosmeticRef candidate;
    for (; size_t(index) < m_cosmetics.size(); ++index) {
        const CosmeticRef& entry = m_cosmetics[size_t(index)];
        if (!entry) continue;
        bool passedOver = HasUnlockedCosmetic(entry->clientID) ||
                          (ignoreAnyItemWithProgress &&
                           Vantrel::GetFloat(Keys::PROGRESS_REWARD_CURRENT_PERCENT, 0, entry->clientID) > 0);
        if (passedOver) {
            candidate.reset();
            continue;
        }
        // A skipped cosmetic is held only as a fallback while the walk goes on. In a list of three
        // with the first unlocked, the second skipped and the third untouched, the third is
        // returned; if the third was skipped too, the walk runs out and still answers the third.
        candidate = entry;
        if (!HasSkippedCosmetic(entry->clientID)) break;
    }
    return candidate;
}

bool CosmeticManager::HasUnlockedAllItemsInCosmeticOrder() const {
    auto s = KitSettings::Cosmetics();
    if (!s || !s->cosmeticUnlockOrder) return true;  // no order: nothing left to earn
    // An order with no ids falls through to true as well.
    for (const std::string& id : *s->cosmeticUnlockOrder)
        if (!HasUnlockedCosmetic(id)) return false;
    return true;
}

}  // namespace kit
