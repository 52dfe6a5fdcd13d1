/*
 * Books balance and item changes as numbered entries, mirrors each one in the preferences and
 * uploads them in batches. AddMutation either merges an amount into the newest bank entry or
 * appends a new one, then decides whether the batch is ready to send. RequestSendToServer uploads
 * all pending entries, and its answer handler passes the confirmed index to ClearQueue, which
 * deletes what the backend has taken over. Two persisted numbers frame the queue: the last
 * confirmed index and the next free one. Initialise has to run before any booking, because Load
 * restores those numbers and rebuilds the trees from them. Cached sums per key are refreshed
 * whenever entries of that key change.
 */
#include "market/ledger/MutationHistoryManager.h"

#include "backend/requests/ServiceRequests.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Vantrel.h"
#include "core/utils/TimeUtils.h"
#include "market/MarketEvents.h"
#include "platform/data/Json.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"
#include "settings/document/GameSettingsRecord.h"

#include <algorithm>
#include <limits>

namespace market {

namespace {

// Preference key of one entry; index 7 gives "transhist_transaction_7".
std::string EntryKey(int32_t index) { return MutationHistoryManager::TRANSACTION + std::to_string(index); }

// Sums saturate: a balance pinned at the limit is wrong, one that wrapped round is nonsense.
int32_t Saturate(int64_t sum) {
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Reads back the text written by Store. Any missing or mistyped field except the description makes
// the whole entry unreadable and yields nullopt.
std::optional<MutationHistoryManager::Mutation> Parse(std::string_view text) {
    std::optional<eng::Value> value = eng::Json::Decode(text);
    const eng::Table* table = value ? value->AsTable() : nullptr;
    if (!table) return std::nullopt;
    auto integer = [&](std::string_view key) -> std::optional<int64_t> {
        const eng::Value* member = table->Find(key);
        return member ? member->AsLong() : std::nullopt;
    };
    auto text_ = [&](std::string_view key) -> std::optional<std::string> {
        const eng::Value* member = table->Find(key);
        const std::string* string = member ? member->AsString() : nullptr;
        return string ? std::optional(*string) : std::nullopt;
    };
    std::optional<int64_t> index = integer("mutationIndex"), amount = integer("amount"), type = integer("objectType");
    std::optional<std::string> kind = text_("type"), key = text_("objectKey"), description = text_("description");
    // The object type is checked here because it is cast to the enum below, which has just the
    // values 0 and 1.
    if (!index || !amount || !type || !kind || !key || (*type != 0 && *type != 1)) return std::nullopt;
    // Tested before the narrowing cast, so a stored 2147483648 is rejected and does not turn into
    // a negative amount.
    if (*amount < std::numeric_limits<int32_t>::min() || *amount > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    MutationHistoryManager::Mutation mutation{.mutationIndex = int32_t(*index),
                                              .amount = int32_t(*amount),
                                              .type = *kind,
                                              .objectType = MutationHistoryManager::ObjectType(*type),
                                              .objectKey = *key};
    // Store writes a missing description as an empty string, so an empty one is read back as
    // missing.
    if (description && !description->empty()) mutation.description = *description;
    return mutation;
}

}  // namespace

// Settings can raise the two limits but not lower them below the defaults: a configured timeout of
// 5000 stays at 10000, while 30000 is taken as it is.
void MutationHistoryManager::Initialise() {
    if (auto settings = core::CurrentGameSettings(); settings && settings->mutationHistorySettings) {
        m_timeOutMax = std::max(settings->mutationHistorySettings->defaultTimeOut, DEFAULT_TIMEOUT);
        m_mutationCountMax = std::max(settings->mutationHistorySettings->defaultPositiveMutationsCount,
                                      DEFAULT_POSITIVE_MUTATIONS_COUNT);
    }
    Load();
    // Forced because the ready flag is not persisted; entries left over from an earlier run would
    // otherwise wait until a new batch is closed.
    RequestSendToServer(true);
}

void MutationHistoryManager::Load() {
    m_lastMutationIndexSent = eng::Preferences::GetInt(LAST_MUTATION_INDEX, 0);
    m_currentMutationIndex = eng::Preferences::GetInt(MUTATION_INDEX, 1);
    m_bankMutationTree.clear();
    m_inventoryMutationTree.clear();
    // The cached sums belong to the old trees; once cleared, they are worked out again on the next
    // query.
    m_bankMutationValue.clear();
    m_inventoryMutationValue.clear();
    // Covers the indices after the last confirmed one and before the next free one. With 4
    // confirmed and 8 free, entries 5, 6 and 7 are read. The ascending order also keeps every list
    // in the trees sorted by index.
    for (int32_t index = m_lastMutationIndexSent + 1; index < m_currentMutationIndex; ++index) {
        const std::string key = EntryKey(index);
        if (!eng::Preferences::HasKey(key)) continue;
        std::optional<Mutation> mutation = Parse(eng::Preferences::GetString(key));
        if (!mutation) {
            eng::Log::Warning("Ledger entry {} is unreadable and left out", key);
            continue;
        }
        if (mutation->type.empty()) continue;
        TreeOf(mutation->objectType)[mutation->objectKey].push_back(*mutation);
    }
}

// The key depends on the index alone, so storing a merged mutation again overwrites its earlier
// text.
void MutationHistoryManager::Store(const Mutation& mutation) const {
    eng::Table table{{"mutationIndex", mutation.mutationIndex},
                     {"amount", mutation.amount},
                     {"type", mutation.type},
                     {"description", mutation.description.value_or("")},
                     {"objectType", int32_t(mutation.objectType)},
                     {"objectKey", mutation.objectKey}};
    if (auto text = eng::Json::Encode(eng::Value(std::move(table))))
        eng::Preferences::SetString(EntryKey(mutation.mutationIndex), *text);
}

// A zero amount changes nothing and is refused before it can use up an index. The description
// argument is ignored, so a new bank entry gets "none".
bool MutationHistoryManager::DoBankTransaction(const std::string& currencyCode, int32_t amount, const std::string&) {
    if (amount == 0) return false;
    return AddMutation(ObjectType::BANK, TYPE_TRANSACTION, currencyCode, amount, std::nullopt);
}

bool MutationHistoryManager::DoInventoryTransaction(const std::string& itemCode, int32_t amount) {
    if (amount == 0) return false;
    return AddMutation(ObjectType::INVENTORY, TYPE_TRANSACTION, itemCode, amount, std::nullopt);
}

// Looks the entry up by key and index each time, because a kept pointer would dangle once its
// vector grows or ClearQueue erases from it. Use the result before the list changes again; it is
// null if the entry has been confirmed and deleted.
MutationHistoryManager::Mutation* MutationHistoryManager::LastMutation() {
    if (!m_lastMutationKey) return nullptr;
    auto list = TreeOf(m_lastMutationKey->first).find(m_lastMutationKey->second);
    if (list == TreeOf(m_lastMutationKey->first).end()) return nullptr;
    for (Mutation& mutation : list->second)
        if (mutation.mutationIndex == m_lastMutationIndex) return &mutation;
    return nullptr;
}

void MutationHistoryManager::SetLastMutation(const Mutation& mutation) {
    m_lastMutationKey = {mutation.objectType, mutation.objectKey};
    m_lastMutationIndex = mutation.mutationIndex;
    m_lastMutationIsValid = true;
}

// Runs in a fixed order: cap check when offline, merge or append, closing of the batch, upload,
// then the refreshed sum and the currency event. Offline bookings are still stored, and the ready
// flag stays set until a later online booking sends them.
bool MutationHistoryManager::AddMutation(ObjectType objectType, const std::string& mutationType, const std::string& key,
                                         int32_t amount, const std::optional<std::string>& description) {
    const bool online = !Vantrel::IsInAirplaneMode();
    if (!online) {
        const int32_t cap = GetMutationCap(key, objectType);
        if (cap != 0 && int64_t(CalculateMutation(key, objectType)) + amount <= cap) return false;
    }

    // Merging keeps a run of small credits in one entry: 50 booked as index 5 followed by 20 of
    // the same currency and type leaves index 5 with 70. Debits, item changes and sums beyond the
    // 32-bit maximum get an entry of their own.
    Mutation* last = m_lastMutationIsValid ? LastMutation() : nullptr;
    const bool merge = objectType == ObjectType::BANK && amount >= 0 && last && last->objectType == ObjectType::BANK &&
                       last->objectKey == key && last->type == mutationType &&
                       int64_t(last->amount) + amount <= std::numeric_limits<int32_t>::max();
    if (merge) {
        last->amount += amount;
        // Merging without a description still appends the separator, so "none" becomes "none;".
        last->description = last->description.value_or("") + ";" + description.value_or("");
        Store(*last);
    } else {
        Mutation mutation{.mutationIndex = m_currentMutationIndex,
                          .amount = amount,
                          .type = mutationType,
                          .objectType = objectType,
                          .objectKey = key};
        // Inventory entries keep no description, even if the caller passed one.
        if (objectType == ObjectType::BANK) mutation.description = description.value_or("none");
        TreeOf(objectType)[key].push_back(mutation);
        Store(mutation);
        // The counter is advanced and saved after the entry is stored. Load reads just the indices
        // below the saved counter, so the entry becomes part of the ledger with this write.
        ++m_currentMutationIndex;
        eng::Preferences::SetInt(MUTATION_INDEX, m_currentMutationIndex);
        SetLastMutation(mutation);
        // Counts new entries, not merges, so ten credits merged into one entry move the batch
        // limit by one.
        ++m_positiveMutationCount;
    }
    // A debit, a full batch or an elapsed timeout closes the batch: the counter restarts, sending
    // is allowed and the newest entry no longer accepts merges. With the default limit of 10, the
    // tenth new entry closes it.
    if (amount < 0 || m_positiveMutationCount >= m_mutationCountMax || TimeOut()) {
        m_positiveMutationCount = 0;
        m_canSendToServer = true;
        m_lastMutationIsValid = false;
    }
    if (online) RequestSendToServer(false);

    // Renews the cached sum before the event, so listeners calling GetBankMutation get the new
    // value and not the one from before this booking.
    CalculateMutation(key, objectType);
    if (objectType == ObjectType::BANK) MarketEvents::SendEventCurrencyUpdate();
    return true;
}

// The cached value can be trusted to match the tree because AddMutation and ClearQueue recalculate
// it and Load empties the cache.
int32_t MutationHistoryManager::GetBankMutation(const std::string& currencyCode) {
    auto cached = m_bankMutationValue.find(currencyCode);
    return cached != m_bankMutationValue.end() ? cached->second : CalculateMutation(currencyCode, ObjectType::BANK);
}

int32_t MutationHistoryManager::GetInventoryMutation(const std::string& itemCode) {
    auto cached = m_inventoryMutationValue.find(itemCode);
    return cached != m_inventoryMutationValue.end() ? cached->second
                                                    : CalculateMutation(itemCode, ObjectType::INVENTORY);
}

// Adds up the entries itself because it is const, while CalculateMutation writes to the cache. An
// item without entries gives 0.
int32_t MutationHistoryManager::GetInventoryItemBalance(const std::string& itemCode) const {
    auto list = m_inventoryMutationTree.find(itemCode);
    if (list == m_inventoryMutationTree.end()) return 0;
    int64_t sum = 0;
    for (const Mutation& mutation : list->second) sum += mutation.amount;
    return Saturate(sum);
}

// Sums the entries of one key in 64 bits, saturates the result and stores it in the cache for that
// kind. A key without entries is cached as 0.
int32_t MutationHistoryManager::CalculateMutation(const std::string& key, ObjectType objectType) {
    int64_t sum = 0;
    auto list = TreeOf(objectType).find(key);
    if (list != TreeOf(objectType).end())
        for (const Mutation& mutation : list->second) sum += mutation.amount;
    auto& cache = objectType == ObjectType::BANK ? m_bankMutationValue : m_inventoryMutationValue;
    return cache[key] = Saturate(sum);
}

// Zero stands for no cap, since AddMutation skips its check on that value.
int32_t MutationHistoryManager::GetMutationCap(const std::string& key, ObjectType objectType) const {
    const auto& caps = objectType == ObjectType::BANK ? m_bankCapTree : m_inventoryCapTree;
    auto cap = caps.find(key);
    return cap == caps.end() ? 0 : cap->second;
}

// Replaces any earlier cap for the key. Caps are held in memory and are not written to the
// preferences, so they have to be set again in each process.
void MutationHistoryManager::SetMutationCap(const std::string& key, ObjectType objectType, int32_t cap) {
    (objectType == ObjectType::BANK ? m_bankCapTree : m_inventoryCapTree)[key] = cap;
}

// Measures from the last upload attempt that had indices left to send. Before the first one the
// stamp is 0, so the current epoch time counts as elapsed and the first booking closes its batch
// at once.
bool MutationHistoryManager::TimeOut() const {
    return core::TimeUtils::GetEpochTimeMills() - m_timeStamp > m_timeOutMax;
}

std::vector<MutationHistoryManager::Mutation> MutationHistoryManager::PendingMutations() const {
    std::vector<Mutation> all;
    for (const Tree* tree : {&m_bankMutationTree, &m_inventoryMutationTree})
        for (const auto& [key, list] : *tree) all.insert(all.end(), list.begin(), list.end());
    // The trees group entries by kind and key, so the collected list is out of index order: bank
    // entries 1 and 4 followed by inventory entries 2 and 3 become 1, 2, 3, 4.
    std::sort(all.begin(), all.end(), CompareMutations);
    return all;
}

// Without force, it sends just when AddMutation has closed a batch. The upload still takes every
// pending entry, not merely those of the closed batch.
void MutationHistoryManager::RequestSendToServer(bool force) {
    if (!force && !m_canSendToServer) return;
    // Cleared before the upload, so a flag found set in the answer handler means another batch was
    // closed in the meantime.
    m_canSendToServer = false;
    // No index lies between the confirmed one and the next free one, for example 4 confirmed and 5
    // free, so there is nothing to upload.
    if (m_lastMutationIndexSent + 1 >= m_currentMutationIndex) return;
    m_timeStamp = core::TimeUtils::GetEpochTimeMills();
    std::vector<Mutation> pending = PendingMutations();
    if (pending.empty()) return;
    // What is sent is final: a later amount merged into it would be deleted unsent by its confirmation.
    m_lastMutationIsValid = false;

    backend::PartialOnlineData::PartialOnlineDataOptions options;
    options.cacheTimeOut = 0;
    options.returnedTypes = std::vector<std::string>{"bank", "base_inventory"};
    for (const Mutation& mutation : pending)
        options.data.push_back({.index = mutation.mutationIndex,
                                .currency = mutation.objectType == ObjectType::BANK,
                                .type = mutation.type,
                                .amount = mutation.amount,
                                .description = mutation.description.value_or(""),
                                .objectKey = mutation.objectKey});
    // An error changes nothing here: the entries stay in the trees and preferences and go out with
    // a later upload. The answer handler captures this, so the ledger has to live until the answer
    // arrives.
    backend::PartialOnlineData::SendPartialOnlineData(
        options, [](const backend::ErrorTable&) {},
        [this](const backend::Answer& answer) {
            if (auto* server = core::Zudorova::Server()) server->WriteOutCache();
            auto data = answer ? answer->GetHitFromIndex<backend::MutationHistoryData>(0) : nullptr;
            // Without history data in the answer nothing counts as confirmed, and the queue stays
            // as it is.
            if (data) ClearQueue(data->currentMutationIndex);
            // Sends a batch that was closed while this upload was under way; otherwise the unset
            // flag ends the chain here.
            RequestSendToServer(false);
        });
}

// Saves the confirmed index first, so the next Load starts after it, then removes the entries it
// covers from both trees and the preferences.
void MutationHistoryManager::ClearQueue(int32_t untilIndex) {
    m_lastMutationIndexSent = untilIndex;
    eng::Preferences::SetInt(LAST_MUTATION_INDEX, untilIndex);
    for (ObjectType type : {ObjectType::BANK, ObjectType::INVENTORY}) {
        for (auto& [key, list] : TreeOf(type)) {
            for (auto it = list.rbegin(); it != list.rend();) {
                if (it->mutationIndex <= untilIndex) {
                    eng::Preferences::DeleteKey(EntryKey(it->mutationIndex));
                    // The base of the next reverse iterator points at the current element. Erasing
                    // it returns the element after it, and wrapping that result continues with the
                    // one before. In a list of 3, 4, 5 confirmed up to 4, erasing 4 returns 5 and
                    // the loop goes on with 3.
                    it = std::reverse_iterator(list.erase(std::next(it).base()));
                } else {
                    ++it;
                }
            }
            // Recalculated for every key, so a list that is now empty brings its cached sum to 0.
            // The emptied list itself stays in the tree, which keeps this loop over the map valid.
            CalculateMutation(key, type);
        }
    }
}

}  // namespace market
