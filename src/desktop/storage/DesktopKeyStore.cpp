#include "desktop/storage/DesktopKeyStore.h"

#include "desktop/storage/FileKeyStore.h"
#include "platform/scene/Log.h"

#include <libsecret/secret.h>

#include <cstdlib>

namespace desktop {
namespace {

const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.pellomar.Secret", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}}};
    return &schema;
}

/// Secrets in the keyring, one item per name. Errors name the operation, never the secret.
class KeyringKeyStore : public eng::KeyStore::Backend {
public:
    std::optional<std::string> Get(std::string_view name) override {
        std::string key(name);
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "name", key.c_str(), nullptr);
        if (error) {
            eng::Log::Error("key store: cannot read \"{}\": {}", key, error->message);
            g_error_free(error);
            return std::nullopt;
        }
        if (!secret) return std::nullopt;
        std::string out(secret);
        secret_password_free(secret);
        return out;
    }
    bool Set(std::string_view name, std::string_view secret) override {
        std::string key(name), value(secret);
        std::string label = "Pellomar " + key;
        GError* error = nullptr;
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error,
                                   "name", key.c_str(), nullptr);
        if (!error) return true;
        eng::Log::Error("key store: cannot store \"{}\": {}", key, error->message);
        g_error_free(error);
        return false;
    }
    void Delete(std::string_view name) override {
        std::string key(name);
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "name", key.c_str(), nullptr);
        if (!error) return;
        eng::Log::Error("key store: cannot delete \"{}\": {}", key, error->message);
        g_error_free(error);
    }
};

// Without a session bus libsecret would try to start one; ask once, harmlessly, whether a keyring answers.
bool KeyringAnswers() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return false;
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "name", "pellomar.probe", nullptr);
    if (secret) secret_password_free(secret);
    if (!error) return true;
    g_error_free(error);
    return false;
}

/// The keyring when this session has one, else the file. A run without a keyring can only write the file, and
/// every run with one moves what it finds there into the keyring, so a secret in the file is always newer
/// than one in the keyring: it is read first and moved. Each secret thus lives in one place, and a player
/// whose sessions come with and without a keyring keeps the key that signs their requests.
class DesktopKeyStore : public eng::KeyStore::Backend {
public:
    DesktopKeyStore(std::unique_ptr<eng::KeyStore::Backend> keyring, const std::filesystem::path& file)
        : m_keyring(std::move(keyring)), m_file(file) {}

    std::optional<std::string> Get(std::string_view name) override {
        std::optional<std::string> secret = m_file.Get(name);
        if (!m_keyring) return secret;
        if (!secret) return m_keyring->Get(name);
        if (m_keyring->Set(name, *secret)) {
            m_file.Delete(name);
            eng::Log::Info("key store: moved \"{}\" into the keyring", name);
        }
        return secret;
    }
    bool Set(std::string_view name, std::string_view secret) override {
        if (m_keyring && m_keyring->Set(name, secret)) {
            m_file.Delete(name);
            return true;
        }
        return m_file.Set(name, secret);
    }
    void Delete(std::string_view name) override {
        if (m_keyring) m_keyring->Delete(name);
        m_file.Delete(name);
    }

private:
    std::unique_ptr<eng::KeyStore::Backend> m_keyring;
    FileKeyStore m_file;
};

}  // namespace

std::unique_ptr<eng::KeyStore::Backend> OpenKeyStore(const std::filesystem::path& dataFolder) {
    std::unique_ptr<eng::KeyStore::Backend> keyring;
    if (KeyringAnswers()) keyring = std::make_unique<KeyringKeyStore>();
    return std::make_unique<DesktopKeyStore>(std::move(keyring), dataFolder / "keys.json");
}

}  // namespace desktop
