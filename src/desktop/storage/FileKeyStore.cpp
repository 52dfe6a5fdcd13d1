/*
 * Keeps secrets by name in memory and mirrors them to one JSON object on disk. The file is read
 * once, at construction; after that lookups use the map, and a change writes the whole map back.
 */
#include "desktop/storage/FileKeyStore.h"

#include "platform/scene/Log.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace desktop {

FileKeyStore::FileKeyStore(std::filesystem::path file) : m_file(std::move(file)) {
    std::ifstream in(m_file, std::ios::binary);
    if (!in) return;
    struct stat st{};
    // The mask covers the bits of the group and of others: mode 0644 leaves 044 and is narrowed,
    // 0600 leaves 0.
    if (::stat(m_file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
        eng::Log::Warning("key store: {} was readable by others; made it owner-only", m_file.string());
        ::chmod(m_file.c_str(), 0600);
    }
    std::stringstream text;
    text << in.rdbuf();
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        eng::Log::Error("key store: {} cannot be read; its secrets are lost", m_file.string());
        return;
    }
    for (auto& [name, secret] : doc.items())
        if (secret.is_string()) m_secrets.emplace(name, secret.get<std::string>());
}

std::optional<std::string> FileKeyStore::Get(std::string_view name) {
    auto it = m_secrets.find(name);
    if (it == m_secrets.end()) return std::nullopt;
    return it->second;
}

bool FileKeyStore::Set(std::string_view name, std::string_view secret) {
    m_secrets[std::string(name)] = std::string(secret);
    return Save();
}

void FileKeyStore::Delete(std::string_view name) {
    auto it = m_secrets.find(name);
    // An unknown name ends here without a write, so DesktopKeyStore can call this after a keyring
    // store without touching the file.
    if (it == m_secrets.end()) return;
    m_secrets.erase(it);
    Save();
}

bool FileKeyStore::Save() {
    // Starts as an object so that an empty map is saved as {}; a default value would be written as
    // null, which the constructor rejects.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [name, secret] : m_secrets) doc[name] = secret;
    std::string error;
    if (m_writer.Replace(m_file, doc.dump(), error)) return true;
    eng::Log::Error("key store: {}", error);
    return false;
}

}  // namespace desktop
