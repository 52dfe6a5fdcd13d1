#include "platform/storage/Preferences.h"

#include "platform/scene/Log.h"
#include "platform/scene/Statics.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <variant>

namespace eng {
namespace {

namespace fs = std::filesystem;
using Entry = std::variant<std::string, int32_t, float>;
using Entries = std::map<std::string, Entry, std::less<>>;

struct Store {
    std::mutex mutex;
    Entries entries;
    std::optional<fs::path> folder;
    std::unique_ptr<FileWriter> writer;
    bool dirty = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

void CloseLocked(Store& s) {
    s.entries.clear();
    s.folder.reset();
    s.writer.reset();
    s.dirty = false;
}

[[maybe_unused]] const int g_reset = Statics::AtReset([] {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
});

// Floats always carry a decimal point or an exponent, so that 2.0 reads back as a float and not an integer.
std::string FloatText(float f) {
    std::string text = fmt::format("{}", f);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string Serialize(const Entries& entries) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, entry] : entries) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += nlohmann::json(key).dump();
        out += ": ";
        if (auto* s = std::get_if<std::string>(&entry)) {
            out += nlohmann::json(*s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } else if (auto* i = std::get_if<int32_t>(&entry)) {
            out += std::to_string(*i);
        } else {
            out += FloatText(std::get<float>(entry));
        }
    }
    out += first ? "}\n" : "\n}\n";
    return out;
}

/// The entry a JSON value makes, or none for a kind the store never writes.
std::optional<Entry> ToEntry(const nlohmann::json& value) {
    if (value.is_string()) return Entry(value.get<std::string>());
    if (value.is_number_integer()) {
        // The reader gives non-negative numbers as unsigned.
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                              : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                    value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits) return std::nullopt;
        return Entry(int32_t(value.get<int64_t>()));
    }
    if (value.is_number_float() && std::isfinite(value.get<double>()) &&
        std::abs(value.get<double>()) <= double(std::numeric_limits<float>::max()))
        return Entry(float(value.get<double>()));
    return std::nullopt;
}

/// The entries of a file, or none when it is not one flat JSON object. An entry of a kind the store never
/// writes (true, null, an object, an integer past 32 bits) is left out with a log line and counted in
/// `dropped`: one bad value costs that value, not every other one beside it.
std::optional<Entries> Parse(const fs::path& path, std::string& problem, int& dropped) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problem = "is not a JSON object";
        return std::nullopt;
    }
    Entries entries;
    for (auto& [key, value] : doc.items()) {
        if (std::optional<Entry> entry = ToEntry(value)) {
            entries.emplace(key, std::move(*entry));
        } else {
            Log::Warning("preferences: {} holds {} under \"{}\", which is not a string or a 32-bit number; left out",
                         path.filename().string(),
                         value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 40), key);
            ++dropped;
        }
    }
    return entries;
}

// The first free name beside the file that no later flush writes.
fs::path FreeAsideName(const fs::path& path) {
    for (int n = 1;; ++n) {
        fs::path aside = path;
        aside += ".unreadable-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(aside, ec)) return aside;
    }
}

// An unreadable file is kept for whoever wants to look at it.
void SetAside(const fs::path& path, FileWriter& writer) {
    const fs::path aside = FreeAsideName(path);
    std::string error;
    if (writer.Rename(path, aside, error))
        Log::Warning("preferences: kept the unreadable {} as {}", path.filename().string(), aside.filename().string());
    else
        Log::Error("preferences: {}", error);
}

// A copy of a file that lost entries, for whoever wants them back.
void KeepCopy(const fs::path& path, FileWriter& writer) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const fs::path aside = FreeAsideName(path);
    std::string error;
    if (writer.Write(aside, text.str(), error))
        Log::Warning("preferences: kept a copy of {} as {}", path.filename().string(), aside.filename().string());
    else
        Log::Warning("preferences: no copy kept: {}", error);
}

std::optional<Entries> ReadOrSetAside(const fs::path& path, FileWriter& writer) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::string problem;
    int dropped = 0;
    auto entries = Parse(path, problem, dropped);
    if (!entries) {
        Log::Error("preferences: {} {}", path.string(), problem);
        SetAside(path, writer);
    } else if (dropped > 0) {
        KeepCopy(path, writer);
    }
    return entries;
}

template <class T>
T Read(std::string_view key, T fallback) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return fallback;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

void Write(std::string_view key, Entry entry) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it == s.entries.end())
        s.entries.emplace(std::string(key), std::move(entry));
    else
        it->second = std::move(entry);
    s.dirty = true;
}

}  // namespace

void Preferences::Open(const fs::path& folder, std::unique_ptr<FileWriter> writer) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
    s.folder = folder;
    s.writer = writer ? std::move(writer) : std::make_unique<FileWriter>();
    auto entries = ReadOrSetAside(folder / FILE_NAME, *s.writer);
    if (!entries) {
        entries = ReadOrSetAside(folder / PREVIOUS_FILE_NAME, *s.writer);
        if (entries) Log::Warning("preferences: using the previous version");
    }
    if (entries) s.entries = std::move(*entries);
}

void Preferences::Close() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Read<std::string>(key, std::string(fallback));
}
int32_t Preferences::GetInt(std::string_view key, int32_t fallback) { return Read<int32_t>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Read<float>(key, fallback); }

void Preferences::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
void Preferences::SetInt(std::string_view key, int32_t value) { Write(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("preferences: refused {} for \"{}\"", value, key);
        return;
    }
    Write(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.entries.find(key) != s.entries.end();
}

void Preferences::DeleteKey(std::string_view key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return;
    s.entries.erase(it);
    s.dirty = true;
}

void Preferences::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
    s.dirty = true;
}

bool Preferences::Flush() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (!s.folder || !s.dirty) return true;
    const fs::path newest = *s.folder / FILE_NAME;
    const fs::path previous = *s.folder / PREVIOUS_FILE_NAME;
    fs::path temporary = newest;
    temporary += ".tmp";
    // The new content is on disk before the newest file becomes the previous one, so that at every moment
    // one complete version is found by Open.
    std::string error;
    bool ok = s.writer->Write(temporary, Serialize(s.entries), error);
    std::error_code ec;
    if (ok && fs::exists(newest, ec)) {
        // A second name for the newest file keeps it in place until the new one replaces it; where links are
        // not possible it moves aside instead, and Open then finds the previous version.
        fs::remove(previous, ec);
        fs::create_hard_link(newest, previous, ec);
        if (ec) ok = s.writer->Rename(newest, previous, error);
    }
    if (ok) ok = s.writer->Rename(temporary, newest, error);
    if (!ok) {
        fs::remove(temporary, ec);
        Log::Error("preferences: not saved, will try again at the next save: {}", error);
        return false;
    }
    s.dirty = false;
    return true;
}

}  // namespace eng
