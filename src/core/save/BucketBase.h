#pragma once

#include "platform/data/Value.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace core {

class BucketBase;
class SaveDataManager;

/// Which bucket owns each key name.
using KeyTable = std::unordered_map<std::string, BucketBase*>;

/// One group of saved values, stored as one entry of the preferences store: the bucket's whole table as
/// compressed JSON. Each bucket declares the key names it owns; values live under the full key, the key name
/// followed directly by the sub-key.
class BucketBase {
public:
    virtual ~BucketBase() = default;

    /// Enters the bucket's key names into the key table. Base: none.
    virtual void AddKeys(KeyTable& keys) {}
    /// After loading: drops keys of earlier versions. Base: nothing.
    virtual void RemoveAnyOldKeys(SaveDataManager& manager) {}
    /// After loading: moves values to other buckets. Base: nothing.
    virtual void TransferAnyKeysToAnotherBucket(SaveDataManager& manager) {}
    /// The preferences-store entry name.
    virtual std::string GetBucketKey() const = 0;
    /// After the bucket was loaded. Base: nothing.
    virtual void ProcessDataFromDisk() {}

    void SetValue(const std::string& fullKey, eng::Value value);
    /// The stored value, or `fallback` with found = false.
    const eng::Value& GetValue(std::string_view fullKey, const eng::Value& fallback, bool& found) const;
    /// True when the key was there (the bucket is then marked changed).
    bool DeleteKey(std::string_view fullKey);
    /// Empties the table, deletes the store entry and marks the bucket changed.
    void DeleteAll();
    /// Writes the record when the bucket changed since the last write.
    void SaveToDisk();
    /// Replaces the table with the stored record. A record that does not decode leaves the bucket empty;
    /// its text is logged and kept aside under the entry name with UNREADABLE_SUFFIX appended.
    void LoadFromDisk();
    /// The table of a stored record of either form (plain, or compressed inside a wrapper); throws
    /// std::exception when the record does not decode.
    static eng::Table DecodeRecord(const std::string& text);

    bool NeedsSaveToDisk() const { return m_needsSaveToDisk; }
    const eng::Table& Data() const { return m_data; }

    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

protected:
    /// For AddKeys: enters each name with this bucket as owner; a name another bucket owns keeps that owner.
    void Declare(KeyTable& keys, std::initializer_list<const char*> names);

    eng::Table m_data;
    bool m_needsSaveToDisk = false;
};

}  // namespace core
