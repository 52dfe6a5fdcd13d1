#pragma once

#include "xpromo/counters/CounterRecords.h"

#include <optional>
#include <string>

namespace xpromo {

/// The counter service's view of the player: what the last read answered, kept up to date locally with
/// every showing and click until the next read replaces it.
class LowLatencyClientReadStructure {
public:
    /// Takes the "player" and "player_creative" members of a read answer; none changes nothing.
    void SetPlayerReadDataStructure(const std::optional<eng::Table>& table);
    /// A creative read answer: creates the player first, so that a creative can arrive before any read.
    void AddCreativeDataFromReadRequest(const eng::Table& table);

    void SetMediatorImpressions(bool isRewarded) { CountFamily(false, isRewarded, false); }
    void SetMediatorClicks(bool isRewarded) { CountFamily(false, isRewarded, true); }
    void SetXpromoImpressions(bool isRewarded) { CountFamily(true, isRewarded, false); }
    void SetXpromoClicks(bool isRewarded) { CountFamily(true, isRewarded, true); }
    void AddCreativeDataImpressions(const std::string& creativeId, bool isRewarded);
    void AddCreativeDataClicks(const std::string& creativeId, bool isRewarded);
    void SetCreativeCTR(const std::string& creativeId, bool isRewarded);

    /// "player" → the player's JSON text, "player_creative" → creative id → its JSON text.
    eng::Table ReturnClientReadAndWriteStructureAsHashTable() const;
    /// None until a read answer or a local count creates the player.
    const std::optional<Player>& GetCurrentPlayerData() const { return m_playerDataStructure; }
    void SetPlayerLTV(float ltv);
    const CreativeCounters& GetPlayerCreatives() const { return m_playerCreatives; }

private:
    void CountFamily(bool own, bool isRewarded, bool click);
    void CountCreative(const std::string& creativeId, bool isRewarded, bool click);

    std::optional<Player> m_playerDataStructure;
    CreativeCounters m_playerCreatives;
};

}  // namespace xpromo
