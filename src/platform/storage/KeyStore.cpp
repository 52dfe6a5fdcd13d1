/*
 * Routes every secret through one current backend, which starts as an in-memory map and goes back
 * to a fresh one at reset.
 */
#include "platform/storage/KeyStore.h"

#include "platform/scene/Statics.h"

#include <map>

namespace eng {
namespace {

class MemoryKeyStore : public KeyStore::Backend {
public:
    std::optional<std::string> Get(std::string_view name) override {
        auto it = m_secrets.find(name);
        if (it == m_secrets.end()) return std::nullopt;
        return it->second;
    }
    bool Set(std::string_view name, std::string_view secret) override {
        m_secrets[std::string(name)] = std::string(secret);
        return true;
    }
    void Delete(std::string_view name) override {
        // Deleting an unknown name does nothing.
        auto it = m_secrets.find(name);
        if (it != m_secrets.end()) m_secrets.erase(it);
    }

private:
    // The transparent comparator lets `find` take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> m_secrets;
};

// Never left null by the code here, which is why Get, Set and Delete use it unchecked. Being a
// function's static, it is built on first use, whatever the order of static initialisation.
std::unique_ptr<KeyStore::Backend>& Current() {
    static std::unique_ptr<KeyStore::Backend> backend = std::make_unique<MemoryKeyStore>();
    return backend;
}

[[maybe_unused]] const int g_reset = Statics::AtReset([] { Current() = std::make_unique<MemoryKeyStore>(); });

}  // namespace

std::optional<std::string> KeyStore::Get(std::string_view name) { return Current()->Get(name); }
bool KeyStore::Set(std::string_view name, std::string_view secret) { return Current()->Set(name, secret); }
void KeyStore::Delete(std::string_view name) { Current()->Delete(name); }

void KeyStore::SetBackend(std::unique_ptr<Backend> backend) {
    // Secrets held by the replaced backend are not carried over to the new one.
    Current() = backend ? std::move(backend) : std::make_unique<MemoryKeyStore>();
}

}  // namespace eng
