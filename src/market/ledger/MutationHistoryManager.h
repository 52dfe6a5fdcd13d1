#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace market {

/// The market's local ledger: every change of a currency balance (bank) or of an item count (inventory) is
/// booked as a numbered mutation, stored at once in the preferences, and uploaded in batches until the
/// backend confirms it. Balances and counts are the sums of the mutations it still holds.
class MutationHistoryManager {
public:
    enum class ObjectType { BANK = 0, INVENTORY = 1 };

    struct Mutation {
        int32_t mutationIndex = 0;
        int32_t amount = 0;
        std::string type;
        std::optional<std::string> description;  ///< bank: "none" plus ";" and each merged description
        ObjectType objectType = ObjectType::BANK;
        std::string objectKey;  ///< currency or item code
    };

    static constexpr int32_t DEFAULT_TIMEOUT = 10000;  ///< ms
    static constexpr int32_t DEFAULT_POSITIVE_MUTATIONS_COUNT = 10;
    static constexpr const char* TRANSACTION = "transhist_transaction_";
    static constexpr const char* MUTATION_INDEX = "transhist_transaction_id";
    static constexpr const char* LAST_MUTATION_INDEX = "last_transhist_transaction_id";
    static constexpr const char* TYPE_TRANSACTION = "transaction";

    /// Limits from the settings, the stored ledger, then an upload of whatever it holds.
    void Initialise();

    bool DoBankTransaction(const std::string& currencyCode, int32_t amount, const std::string& description);
    bool DoInventoryTransaction(const std::string& itemCode, int32_t amount);
    /// Books one change; false when refused.
    bool AddMutation(ObjectType objectType, const std::string& mutationType, const std::string& key, int32_t amount,
                     const std::optional<std::string>& description);

    int32_t GetBankMutation(const std::string& currencyCode);
    int32_t GetInventoryMutation(const std::string& itemCode);
    int32_t GetInventoryItemBalance(const std::string& itemCode) const;
    int32_t CalculateMutation(const std::string& key, ObjectType objectType);
    int32_t GetMutationCap(const std::string& key, ObjectType objectType) const;
    void SetMutationCap(const std::string& key, ObjectType objectType, int32_t cap);

    /// Makes `mutation`, which must be in its tree, the one a following bank amount may merge into.
    void SetLastMutation(const Mutation& mutation);
    void RequestSendToServer(bool force);
    bool TimeOut() const;
    /// Deletes every mutation up to the confirmed index.
    void ClearQueue(int32_t untilIndex);

    int32_t CurrentMutationIndex() const { return m_currentMutationIndex; }
    int32_t LastMutationIndexSent() const { return m_lastMutationIndexSent; }
    int32_t TimeOutMax() const { return m_timeOutMax; }
    /// Every unconfirmed mutation, by index.
    std::vector<Mutation> PendingMutations() const;

    static bool CompareMutations(const Mutation& a, const Mutation& b) { return a.mutationIndex < b.mutationIndex; }

private:
    using Tree = std::map<std::string, std::vector<Mutation>>;
    Tree& TreeOf(ObjectType type) { return type == ObjectType::BANK ? m_bankMutationTree : m_inventoryMutationTree; }
    const Tree& TreeOf(ObjectType type) const {
        return type == ObjectType::BANK ? m_bankMutationTree : m_inventoryMutationTree;
    }
    void Load();
    Mutation* LastMutation();
    void Store(const Mutation& mutation) const;

    std::map<std::string, int32_t> m_bankCapTree, m_inventoryCapTree;
    Tree m_bankMutationTree, m_inventoryMutationTree;
    // The newest mutation made by this process, found again in its tree: merging changes the stored one.
    std::optional<std::pair<ObjectType, std::string>> m_lastMutationKey;
    int32_t m_lastMutationIndex = 0;
    bool m_lastMutationIsValid = false;
    std::map<std::string, int32_t> m_bankMutationValue, m_inventoryMutationValue;
    int32_t m_lastMutationIndexSent = 0;
    int32_t m_currentMutationIndex = 1;
    int64_t m_timeStamp = 0;
    bool m_canSendToServer = false;
    int32_t m_positiveMutationCount = 0;
    int32_t m_timeOutMax = DEFAULT_TIMEOUT;
    int32_t m_mutationCountMax = DEFAULT_POSITIVE_MUTATIONS_COUNT;
};

}  // namespace market
