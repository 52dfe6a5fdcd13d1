#pragma once

#include "core/save/BucketBase.h"
#include "platform/data/Json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Every value that the SDK, the kit and the game keep between runs: typed values under a key name plus an
/// optional sub-key, routed to the bucket that declares the key name. Changed buckets are written to the
/// preferences store at pause, at quit and on request. Main thread.
class SaveDataManager {
public:
    /// The save-data plug-in: supplies the game's buckets.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void CreateProjectBuckets(std::vector<std::unique_ptr<BucketBase>>& buckets) = 0;
    };

    virtual ~SaveDataManager() = default;

    /// Creates the SDK's buckets and then the game's, builds the key table and loads every bucket.
    void Initialise(IDelegate* delegate);

    // Typed values. An undeclared key name reads as the default and is not written. A whole number reads in
    // any of its forms (12, 12.0, " 12"); a value that does not read as the asked kind gives the default.
    int32_t GetInt(std::string_view keyName, std::string_view subKey, int32_t fallback) const;
    int64_t GetLong(std::string_view keyName, std::string_view subKey, int64_t fallback) const;
    float GetFloat(std::string_view keyName, std::string_view subKey, float fallback) const;
    bool GetBool(std::string_view keyName, std::string_view subKey, bool fallback) const;
    std::string GetString(std::string_view keyName, std::string_view subKey, std::string_view fallback) const;
    void SetInt(std::string_view keyName, std::string_view subKey, int32_t value);
    /// Stored as decimal text, so a small value does not come back as a 32-bit integer.
    void SetLong(std::string_view keyName, std::string_view subKey, int64_t value);
    /// A value that is not finite is ignored, and one of 1E+15 or more in magnitude is clamped below it:
    /// the writer puts such numbers in exponent form, which the reader would refuse with the whole bucket.
    void SetFloat(std::string_view keyName, std::string_view subKey, float value);
    void SetBool(std::string_view keyName, std::string_view subKey, bool value);
    void SetString(std::string_view keyName, std::string_view subKey, std::string_view value);

    /// Lists and dictionaries are kept as JSON text; what does not read back gives an empty (or partial) one.
    template <class T>
    std::vector<T> GetList(std::string_view keyName, std::string_view subKey) const;
    template <class T>
    void SetList(std::string_view keyName, std::string_view subKey, const std::vector<T>& list);
    template <class K, class V>
    std::map<K, V> GetDictionary(std::string_view keyName, std::string_view subKey) const;
    template <class K, class V>
    void SetDictionary(std::string_view keyName, std::string_view subKey, const std::map<K, V>& dictionary);

    void DeleteKey(std::string_view keyName, std::string_view subKey);
    /// Writes every changed bucket and flushes the preferences store.
    void Save();
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit();
    /// Empties every bucket and deletes its store entry.
    void DeleteAll();

    const std::vector<std::unique_ptr<BucketBase>>& Buckets() const { return m_buckets; }
    /// The bucket that owns a key name, or null.
    BucketBase* FindBucket(std::string_view keyName) const;

    /// Largest magnitude SetFloat stores.
    static constexpr float MAX_FLOAT = 999999986991104.0f;

protected:
    virtual void CreateBuckets();
    virtual void TransferAnyDataBetweenBuckets();
    /// Adds a bucket; one whose storage key is held already is dropped unless `replace`.
    void AddBucket(std::unique_ptr<BucketBase> bucket, bool replace = false);

private:
    void CreateBucketDictionary();
    void LoadFromDisk();
    void RemoveAnyOldKeys();
    /// The stored value under the full key, or null when the key name is undeclared or the full key absent.
    const eng::Value* Find(std::string_view keyName, std::string_view subKey) const;
    void Store(std::string_view keyName, std::string_view subKey, eng::Value value);
    /// Before a setter replaces a value that its kind's getter could not read, copies that value to the full
    /// key followed by BucketBase::UNREADABLE_SUFFIX, so that a damaged entry is never lost to the default.
    void KeepUnreadable(std::string_view keyName, std::string_view subKey, bool (*readable)(const eng::Value&));

    IDelegate* m_delegate = nullptr;
    KeyTable m_keyBucketDict;
    std::unordered_map<std::string, BucketBase*> m_storageKeyBucketDict;
    std::vector<std::unique_ptr<BucketBase>> m_buckets;
};

namespace detail {
eng::Value ToSaveValue(const std::string& v);
eng::Value ToSaveValue(int32_t v);
eng::Value ToSaveValue(int64_t v);
eng::Value ToSaveValue(float v);
eng::Value ToSaveValue(bool v);
bool FromSaveValue(const eng::Value& v, std::string& out);
bool FromSaveValue(const eng::Value& v, int32_t& out);
bool FromSaveValue(const eng::Value& v, int64_t& out);
bool FromSaveValue(const eng::Value& v, float& out);
bool FromSaveValue(const eng::Value& v, bool& out);
}  // namespace detail

template <class T>
std::vector<T> SaveDataManager::GetList(std::string_view keyName, std::string_view subKey) const {
    std::vector<T> out;
    auto holder = eng::Json::Decode(GetString(keyName, subKey, ""));
    const eng::List* items = holder ? (*holder)["savedList"].AsList() : nullptr;
    if (!items) return out;
    for (const eng::Value& item : *items) {
        T value{};
        if (!detail::FromSaveValue(item, value)) return {};
        out.push_back(std::move(value));
    }
    return out;
}

template <class T>
void SaveDataManager::SetList(std::string_view keyName, std::string_view subKey, const std::vector<T>& list) {
    eng::List items;
    for (const T& item : list) items.push_back(detail::ToSaveValue(item));
    eng::Table holder{{"savedList", eng::Value(std::move(items))}};
    if (auto text = eng::Json::Encode(eng::Value(std::move(holder)))) SetString(keyName, subKey, *text);
}

template <class K, class V>
std::map<K, V> SaveDataManager::GetDictionary(std::string_view keyName, std::string_view subKey) const {
    std::map<K, V> out;
    auto holder = eng::Json::Decode(GetString(keyName, subKey, ""));
    if (!holder) return out;
    const eng::List* keys = (*holder)["key"].AsList();
    const eng::List* values = (*holder)["value"].AsList();
    if (!keys || !values) return out;
    for (size_t i = 0; i < keys->size(); ++i) {
        K key{};
        V value{};
        if (i >= values->size() || !detail::FromSaveValue((*keys)[i], key) ||
            !detail::FromSaveValue((*values)[i], value) || out.contains(key))
            return out;
        out.emplace(std::move(key), std::move(value));
    }
    return out;
}

template <class K, class V>
void SaveDataManager::SetDictionary(std::string_view keyName, std::string_view subKey,
                                    const std::map<K, V>& dictionary) {
    eng::List keys, values;
    for (const auto& [k, v] : dictionary) {
        keys.push_back(detail::ToSaveValue(k));
        values.push_back(detail::ToSaveValue(v));
    }
    eng::Table holder{{"key", eng::Value(std::move(keys))}, {"value", eng::Value(std::move(values))}};
    if (auto text = eng::Json::Encode(eng::Value(std::move(holder)))) SetString(keyName, subKey, *text);
}

}  // namespace core
