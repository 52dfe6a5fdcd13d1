#pragma once

#include "platform/storage/FileWriter.h"
#include "platform/storage/KeyStore.h"

#include <filesystem>
#include <map>

namespace desktop {

/// Secrets in a file only its owner may read (0600), for machines without a keyring (no session bus).
class FileKeyStore : public eng::KeyStore::Backend {
public:
    explicit FileKeyStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view name) override;
    bool Set(std::string_view name, std::string_view secret) override;
    void Delete(std::string_view name) override;

private:
    bool Save();

    std::filesystem::path m_file;
    std::map<std::string, std::string, std::less<>> m_secrets;
    eng::FileWriter m_writer;
};

}  // namespace desktop
