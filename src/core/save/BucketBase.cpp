/*
 * Holds one bucket's values in memory and moves them to and from a single preferences entry.
 * Changes touch just the table and set a flag; SaveToDisk writes the whole table when the flag is
 * set, and LoadFromDisk reads it back in either the compressed or the plain form. Key ownership is
 * recorded separately, in the table passed to Declare.
 */
#include "core/save/BucketBase.h"

#include "core/utils/Application.h"
#include "core/utils/JsonSerializer.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"

#include <stdexcept>

namespace core {

void BucketBase::Declare(KeyTable& keys, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // emplace leaves an existing entry alone, so the first owner stays; the same bucket
        // declaring a name again passes without a warning.
        auto [it, added] = keys.emplace(name, this);
        if (!added && it->second != this)
            eng::Log::Warning("save key {} of {} is already owned by {}", name, GetBucketKey(),
                              it->second->GetBucketKey());
    }
}

void BucketBase::SetValue(const std::string& fullKey, eng::Value value) {
    m_data.Set(fullKey, std::move(value));
    m_needsSaveToDisk = true;
}

// The result refers to the stored value or to the caller's fallback, so a temporary passed as
// fallback must not be used through it after the full expression ends.
const eng::Value& BucketBase::GetValue(std::string_view fullKey, const eng::Value& fallback, bool& found) const {
    const eng::Value* v = m_data.Find(fullKey);
    found = v != nullptr;
    return v ? *v : fallback;
}

bool BucketBase::DeleteKey(std::string_view fullKey) {
    if (!m_data.Erase(fullKey)) return false;
    m_needsSaveToDisk = true;
    return true;
}

void BucketBase::DeleteAll() {
    m_data = eng::Table();
    eng::Preferences::DeleteKey(GetBucketKey());
    // The next SaveToDisk therefore writes a record of an empty table.
    m_needsSaveToDisk = true;
}

void BucketBase::SaveToDisk() {
    if (!m_needsSaveToDisk) return;
    std::optional<std::string> record;
    if (auto table = JsonSerializer::JsonEncode(eng::Value(m_data))) {
        eng::Table normal;
        normal.Set("version", Application::GetApplicationVersion());
        normal.Set("compressed", true);
        normal.Set("data", Compression::CompressStringGZip(*table));
        record = JsonSerializer::JsonEncode(eng::Value(std::move(normal)));
        if (!record) record = table;  // the plain table, which readers also accept
    }
    if (!record) {
        eng::Log::Warning("bucket {} holds a value that cannot be written; kept in memory", GetBucketKey());
        // The flag stays set, so the next SaveToDisk tries again.
        return;
    }
    eng::Preferences::SetString(GetBucketKey(), *record);
    m_needsSaveToDisk = false;
}

eng::Table BucketBase::DecodeRecord(const std::string& text) {
    bool ok = false;
    eng::Value record = JsonSerializer::JsonDecode(text, ok);
    if (!ok || !record.IsTable()) throw std::runtime_error("not a JSON object");
    const eng::Value* compressed = record.AsTable()->Find("compressed");
    // Without a true "compressed" field the record is itself the table.
    if (!compressed || compressed->AsBool() != true) return *record.AsTable();
    const std::string* data = record["data"].AsString();
    if (!data) throw std::runtime_error("no data text");
    eng::Value table = JsonSerializer::JsonDecode(Compression::DecompressStringGZip(*data), ok);
    if (!ok || !table.IsTable()) throw std::runtime_error("data is not a JSON object");
    return std::move(*table.AsTable());
}

void BucketBase::LoadFromDisk() {
    std::string key = GetBucketKey();
    std::string text = eng::Preferences::GetString(key);
    // An empty text is not an error: decoding is skipped and the table stays as it was.
    if (!text.empty()) {
        try {
            m_data = DecodeRecord(text);
        } catch (const std::exception& e) {
            // Start empty, but keep what was there: the player's progress is worth more than a clean store.
            eng::Log::Warning("bucket {} does not decode ({}); starting empty, its text kept as {}{}", key, e.what(),
                              key, UNREADABLE_SUFFIX);
            // For BUCKET_ADS the copy goes to "BUCKET_ADS.unreadable". The flag is not set here,
            // so the original entry also stays until a change leads to a save.
            eng::Preferences::SetString(key + UNREADABLE_SUFFIX, text);
            m_data = eng::Table();
        }
    }
    // Runs in every case, also after a failed decode, so overrides must cope with an empty table.
    ProcessDataFromDisk();
}

}  // namespace core
