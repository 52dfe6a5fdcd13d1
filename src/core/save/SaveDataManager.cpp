/*
 * Routes typed values to the bucket that declares their key name, and converts between the stored
 * form and the type asked for. Initialise must run first: it collects the buckets, builds the
 * table from key name to bucket and loads the data. From then on getters and setters look up the
 * bucket by key name alone, and address the value inside it by key name plus sub-key. Getters are
 * lenient about the stored form, while setters first put aside a value their getter could not
 * read. Changes reach the preferences store through Save, which pause and quit also call.
 */
#include "core/save/SaveDataManager.h"

#include "core/save/Buckets.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace core {
namespace {

std::string FullKey(std::string_view keyName, std::string_view subKey) {
    std::string key(keyName);
    // Key name "Level" with sub-key "3" gives "Level3". Adding a separator here would make
    // existing records impossible to find.
    key += subKey;  // no separator, as the stored records have it
    return key;
}

std::optional<int64_t> ParseLong(std::string_view text) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up, so "12abc" is refused rather than read as 12. Empty text and
    // numbers beyond 64 bits fail as well.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A whole number in any form a hand, an older version or another tool may have left: an integer, a float
// without a fraction (4.0) or a text holding an optionally signed whole number with blanks around it (" 1234").
std::optional<int64_t> ReadWhole(const eng::Value& v) {
    if (v.IsInteger()) return v.AsLong();
    if (const std::string* text = v.AsString()) {
        std::string_view digits = Trimmed(*text);
        // std::from_chars accepts a minus sign but no plus sign, so the plus is dropped by hand.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        return ParseLong(digits);
    }
    // 4.0 gives 4, while 4.5 is refused. The limits are -2^63, which fits, and 2^63, which is the
    // first value that does not; casting a double outside them to int64_t would be undefined
    // behaviour.
    if (std::optional<double> d = v.AsDouble();
        d && std::isfinite(*d) && std::trunc(*d) == *d && *d >= -9.2233720368547758e18 && *d < 9.2233720368547758e18)
        return int64_t(*d);
    return std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

namespace detail {
eng::Value ToSaveValue(const std::string& v) { return eng::Value(v); }
eng::Value ToSaveValue(int32_t v) { return eng::Value(v); }
// Goes out as decimal text, the same form SetLong uses, and ReadWhole turns it back into a number.
eng::Value ToSaveValue(int64_t v) { return eng::Value(std::to_string(v)); }
// JSON has no form for infinity or NaN. Writing 0 keeps the element, so a list keeps its length
// and the values of a dictionary stay lined up with its keys.
eng::Value ToSaveValue(float v) { return std::isfinite(v) ? eng::Value(v) : eng::Value(0.0f); }
eng::Value ToSaveValue(bool v) { return eng::Value(v); }
bool FromSaveValue(const eng::Value& v, std::string& out) {
    // Strict on purpose of type: a number is not turned into text, and `out` stays untouched on
    // failure, as in the other overloads.
    if (!v.IsString()) return false;
    out = *v.AsString();
    return true;
}
bool FromSaveValue(const eng::Value& v, int32_t& out) {
    auto l = ReadWhole(v);
    // "3000000000" passes ReadWhole but is above 2147483647, so it is refused here instead of
    // being cut down to a wrong 32-bit number.
    if (!l || *l < std::numeric_limits<int32_t>::min() || *l > std::numeric_limits<int32_t>::max()) return false;
    out = int32_t(*l);
    return true;
}
bool FromSaveValue(const eng::Value& v, int64_t& out) {
    auto l = ReadWhole(v);
    if (!l) return false;
    out = *l;
    return true;
}
bool FromSaveValue(const eng::Value& v, float& out) {
    if (v.IsNumber()) {
        out = v.GetFloat();
        return true;
    }
    const std::string* text = v.AsString();
    std::optional<float> parsed = text ? ParseFloat(Trimmed(*text)) : std::nullopt;
    if (!parsed) return false;
    out = *parsed;
    return true;
}
bool FromSaveValue(const eng::Value& v, bool& out) {
    if (!v.IsBool()) return false;
    out = *v.AsBool();
    return true;
}
}  // namespace detail

// The order matters. Both dictionaries hold raw pointers into m_buckets, so they are emptied along
// with it, and the key table can be built only once the buckets are in place. Loading comes last
// because the transfers and clean-up in it work through this manager.
void SaveDataManager::Initialise(IDelegate* delegate) {
    m_delegate = delegate;
    m_buckets.clear();
    m_keyBucketDict.clear();
    m_storageKeyBucketDict.clear();
    CreateBuckets();
    CreateBucketDictionary();
    LoadFromDisk();
}

void SaveDataManager::CreateBuckets() {
    // SDK buckets go in first, and AddBucket keeps the first holder of a storage key. A project
    // bucket that reuses an SDK storage key is therefore dropped.
    for (auto& bucket : CreateSdkBuckets()) AddBucket(std::move(bucket));
    if (m_delegate) {
        std::vector<std::unique_ptr<BucketBase>> project;
        m_delegate->CreateProjectBuckets(project);
        for (auto& bucket : project) AddBucket(std::move(bucket));
    }
}

void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket, bool replace) {
    if (!bucket) return;
    std::string key = bucket->GetBucketKey();
    auto held = m_storageKeyBucketDict.find(key);
    if (held != m_storageKeyBucketDict.end()) {
        if (!replace) return;
        // m_buckets owns the bucket, so this erase destroys the old one. The dictionary entry is
        // pointed at the new bucket straight after, before its ownership moves into the vector.
        std::erase_if(m_buckets, [old = held->second](const auto& b) { return b.get() == old; });
        held->second = bucket.get();
        m_buckets.push_back(std::move(bucket));
        return;
    }
    m_storageKeyBucketDict.emplace(key, bucket.get());
    m_buckets.push_back(std::move(bucket));
}

void SaveDataManager::CreateBucketDictionary() {
    for (auto& bucket : m_buckets) bucket->AddKeys(m_keyBucketDict);
}

void SaveDataManager::LoadFromDisk() {
    // Each step is a full pass over the buckets. A transfer may write to another bucket, so all
    // are loaded before the first transfer, and old keys go only after the transfers have had
    // their chance to read them.
    for (auto& bucket : m_buckets) bucket->LoadFromDisk();
    TransferAnyDataBetweenBuckets();
    RemoveAnyOldKeys();
}

void SaveDataManager::TransferAnyDataBetweenBuckets() {
    for (auto& bucket : m_buckets) bucket->TransferAnyKeysToAnotherBucket(*this);
}

void SaveDataManager::RemoveAnyOldKeys() {
    for (auto& bucket : m_buckets) bucket->RemoveAnyOldKeys(*this);
}

BucketBase* SaveDataManager::FindBucket(std::string_view keyName) const {
    auto it = m_keyBucketDict.find(std::string(keyName));
    return it == m_keyBucketDict.end() ? nullptr : it->second;
}

// Null lets a getter tell "nothing stored" from "stored but unreadable", which GetInt, GetFloat
// and GetString treat differently.
const eng::Value* SaveDataManager::Find(std::string_view keyName, std::string_view subKey) const {
    BucketBase* bucket = FindBucket(keyName);
    if (!bucket) return nullptr;
    bool found = false;
    const eng::Value& v = bucket->GetValue(FullKey(keyName, subKey), eng::Value::Null(), found);
    return found ? &v : nullptr;
}

void SaveDataManager::Store(std::string_view keyName, std::string_view subKey, eng::Value value) {
    // A value for an undeclared key name is dropped here without a message.
    if (BucketBase* bucket = FindBucket(keyName)) bucket->SetValue(FullKey(keyName, subKey), std::move(value));
}

int32_t SaveDataManager::GetInt(std::string_view keyName, std::string_view subKey, int32_t fallback) const {
    // Checked apart from Find so that an undeclared key name gives the default without reaching
    // the Preferences lookup below.
    if (!FindBucket(keyName)) return fallback;
    if (const eng::Value* v = Find(keyName, subKey)) {
        int32_t out = fallback;
        // A 64-bit integer that fits is the 32-bit value whose text was too long for the reader's rule.
        return detail::FromSaveValue(*v, out) ? out : fallback;
    }
    // Reached only when the bucket has no entry. An entry that exists but cannot be read has
    // already returned the default above.
    if (eng::Preferences::HasKey(keyName)) return eng::Preferences::GetInt(keyName, fallback);
    return fallback;
}

int64_t SaveDataManager::GetLong(std::string_view keyName, std::string_view subKey, int64_t fallback) const {
    const eng::Value* v = Find(keyName, subKey);
    if (!v) return fallback;
    int64_t out = 0;
    if (detail::FromSaveValue(*v, out)) return out;
    return v->IsString() ? 0 : fallback;
}

float SaveDataManager::GetFloat(std::string_view keyName, std::string_view subKey, float fallback) const {
    if (!FindBucket(keyName)) return fallback;
    if (const eng::Value* v = Find(keyName, subKey)) {
        float out = fallback;
        return detail::FromSaveValue(*v, out) ? out : fallback;
    }
    if (eng::Preferences::HasKey(keyName)) return eng::Preferences::GetFloat(keyName, fallback);
    return fallback;
}

bool SaveDataManager::GetBool(std::string_view keyName, std::string_view subKey, bool fallback) const {
    // Booleans are kept as 0 or 1. Exactly 1 is true, so a stored 2 reads as false, and the
    // default takes the same route as a number.
    return GetInt(keyName, subKey, fallback ? 1 : 0) == 1;
}

std::string SaveDataManager::GetString(std::string_view keyName, std::string_view subKey,
                                       std::string_view fallback) const {
    if (!FindBucket(keyName)) return std::string(fallback);
    if (const eng::Value* v = Find(keyName, subKey)) {
        if (const std::string* text = v->AsString()) return *text;
        return std::string(fallback);
    }
    if (eng::Preferences::HasKey(keyName)) return eng::Preferences::GetString(keyName, fallback);
    return std::string(fallback);
}

// Has to run before Store, while the old value is still in the bucket. For example, SetInt on a
// key holding "abc" first copies "abc" to the suffixed key, then writes the new number. Nothing is
// copied when the key is undeclared, absent or readable.
void SaveDataManager::KeepUnreadable(std::string_view keyName, std::string_view subKey,
                                     bool (*readable)(const eng::Value&)) {
    BucketBase* bucket = FindBucket(keyName);
    const eng::Value* held = Find(keyName, subKey);
    if (!bucket || !held || readable(*held)) return;
    // The caller read its default in place of this value; writing over it would lose it for good.
    const std::string aside = FullKey(keyName, subKey) + BucketBase::UNREADABLE_SUFFIX;
    bool found = false;
    bucket->GetValue(aside, eng::Value::Null(), found);
    if (found) return;  // the first value that could not be read is the one worth keeping
    eng::Log::Warning("save key {}{} held a value that does not read as its kind; kept as {}", keyName, subKey, aside);
    bucket->SetValue(aside, *held);
}

namespace {
template <class T>
bool Reads(const eng::Value& v) {
    // Tries the same conversion the getter uses and throws the result away, so the setter and
    // getter agree on what counts as readable.
    T out{};
    return detail::FromSaveValue(v, out);
}
// A null holds no text that could be lost, so SetString may overwrite it without a copy.
bool ReadsAsText(const eng::Value& v) { return v.IsString() || v.IsNull(); }
}  // namespace

void SaveDataManager::SetInt(std::string_view keyName, std::string_view subKey, int32_t value) {
    KeepUnreadable(keyName, subKey, &Reads<int32_t>);
    Store(keyName, subKey, value);
}

void SaveDataManager::SetLong(std::string_view keyName, std::string_view subKey, int64_t value) {
    KeepUnreadable(keyName, subKey, &Reads<int64_t>);
    Store(keyName, subKey, std::to_string(value));
}

void SaveDataManager::SetFloat(std::string_view keyName, std::string_view subKey, float value) {
    // Returns before KeepUnreadable and Store, so the value held so far stays as it was.
    if (!std::isfinite(value)) {
        eng::Log::Warning("save key {}{}: ignored a value that is not finite", keyName, subKey);
        return;
    }
    KeepUnreadable(keyName, subKey, &Reads<float>);
    Store(keyName, subKey, std::clamp(value, -MAX_FLOAT, MAX_FLOAT));
}

void SaveDataManager::SetBool(std::string_view keyName, std::string_view subKey, bool value) {
    // Checked as int32_t, not bool, because GetBool reads through GetInt.
    KeepUnreadable(keyName, subKey, &Reads<int32_t>);
    Store(keyName, subKey, value ? 1 : 0);
}

void SaveDataManager::SetString(std::string_view keyName, std::string_view subKey, std::string_view value) {
    KeepUnreadable(keyName, subKey, &ReadsAsText);
    Store(keyName, subKey, std::string(value));
}

void SaveDataManager::DeleteKey(std::string_view keyName, std::string_view subKey) {
    if (BucketBase* bucket = FindBucket(keyName)) bucket->DeleteKey(FullKey(keyName, subKey));
}

void SaveDataManager::Save() {
    for (auto& bucket : m_buckets) bucket->SaveToDisk();
    // Comes after the loop so that the flush covers what the buckets have just written.
    eng::Preferences::Flush();
}

void SaveDataManager::DoOnApplicationPause(bool pause) {
    // Resuming calls this with false and writes nothing.
    if (pause) Save();
}

void SaveDataManager::DoOnApplicationQuit() { Save(); }

void SaveDataManager::DeleteAll() {
    // The buckets and the key table stay in place, so declared keys accept new values right away.
    for (auto& bucket : m_buckets) bucket->DeleteAll();
}

}  // namespace core
