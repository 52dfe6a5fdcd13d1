#pragma once

#include <cstdint>
#include <string>

namespace backend {

class ResponseObjectHandler;

/// The identity of the install and the player towards the backend. The signing key and the social token
/// are secrets: they live only in protected key storage, never in the preferences or any log.
struct AuthDetails {
    std::string authCreationKey;         ///< per-player signing key from the creation answer
    std::string authPlayerId;            ///< empty until the player is created
    std::string authInstallId;           ///< made at the first start
    std::string authGameEditionId;       ///< "android", or the game id after an update when asked
    std::string authGameEditionVersion;  ///< the version the details were last saved for
    std::string facebookAccessToken;     ///< nothing sets it
    std::string authResourceVariant;     ///< read from the preferences only
    bool freezeRequests = false;         ///< the backend froze requests

    void LoadFromPlayerPreferences();
    void SaveToPlayerPreferences() const;
    /// Takes the player id and the signing key of a creation answer and saves.
    void SaveAuth(const ResponseObjectHandler& answer);
    /// Base64 HMAC of the seed keyed by the current epoch ms: 44 characters.
    void initAuthInstallId(int32_t seed);
    /// Deletes every preference.
    void Logout();
};

}  // namespace backend
