#include "backend/server/AuthDetails.h"

#include "backend/cache/ResponseObjectHandler.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"

namespace backend {
namespace {

// Secrets saved by an earlier version in the preferences move into protected storage on first read.
std::string ReadSecret(const char* name) {
    if (auto secret = eng::KeyStore::Get(name)) return *secret;
    if (!eng::Preferences::HasKey(name)) return {};
    std::string legacy = eng::Preferences::GetString(name);
    if (!legacy.empty() && eng::KeyStore::Set(name, legacy)) {
        eng::Preferences::DeleteKey(name);
        eng::Preferences::Flush();
    }
    return legacy;
}

// An empty secret is one this run could not read (its store was out of reach), not one to forget: what the
// store holds stays for the run that can read it.
void WriteSecret(const char* name, const std::string& secret) {
    if (!secret.empty()) eng::KeyStore::Set(name, secret);
}

}  // namespace

void AuthDetails::LoadFromPlayerPreferences() {
    authCreationKey = ReadSecret("authCreationKey");
    facebookAccessToken = ReadSecret("facebookAccessToken");
    authPlayerId = eng::Preferences::GetString("authPlayerId");
    authInstallId = eng::Preferences::GetString("authInstallId");
    authGameEditionId = eng::Preferences::GetString("authGameEditionId");
    authGameEditionVersion = eng::Preferences::GetString("authGameEditionVersion");
    authResourceVariant = eng::Preferences::GetString("authResourceVariant");
    freezeRequests = eng::Preferences::GetInt("freezeRequests", 0) == 1;
}

void AuthDetails::SaveToPlayerPreferences() const {
    WriteSecret("authCreationKey", authCreationKey);
    WriteSecret("facebookAccessToken", facebookAccessToken);
    eng::Preferences::SetString("authPlayerId", authPlayerId);
    eng::Preferences::SetString("authInstallId", authInstallId);
    eng::Preferences::SetString("authGameEditionId", authGameEditionId);
    eng::Preferences::SetString("authGameEditionVersion", authGameEditionVersion);
    eng::Preferences::SetInt("freezeRequests", freezeRequests ? 1 : 0);
    eng::Preferences::Flush();
}

void AuthDetails::SaveAuth(const ResponseObjectHandler& answer) {
    authPlayerId = answer.GetObjectId();
    if (const auto& key = answer.GetCreationKey(); key && !key->empty()) authCreationKey = *key;
    authResourceVariant = eng::Preferences::GetString("authResourceVariant");
    SaveToPlayerPreferences();
}

void AuthDetails::initAuthInstallId(int32_t seed) {
    authInstallId = core::Crypto::GetHMAC(std::to_string(core::TimeUtils::GetEpochTimeMills()), std::to_string(seed));
}

void AuthDetails::Logout() {
    eng::Preferences::DeleteAll();
    eng::Preferences::Flush();
}

}  // namespace backend
