#pragma once

#include "backend/objects/ServerObjectDocument.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// The player record that the player handler creates or fetches ("player").
struct Player : ServerObjectDocument {
    /// Install acquisition data; the player update writes it with all its keys.
    struct Acquisition : ServerObjectBase {
        std::string status, source, sourceHash, campaign, campaignHash;
        const KeyTable& Keys() const override;
    };

    static constexpr const char* VANTREL_PLAYER = "vantrel_player";
    static constexpr const char* REGULAR_PLAYER = "regular_player";
    static constexpr const char* GUEST_PLAYER = "guest_player";
    static constexpr const char* GHOST_PLAYER = "ghost_player";

    std::string country;
    std::string pushNotificationToken;
    std::string status;
    int64_t lastActive = 0;
    std::string playerType;
    std::optional<std::vector<std::shared_ptr<Acquisition>>> acquisition;
    bool recordAnalytics = false;
    std::string advertisingID;  ///< upper-case MD5 of the upper-cased advertising id
    std::string vendorID;
    bool pristinePlayer = false;
    std::string facebookBusinessToken;
    std::string adjustID;

    const KeyTable& Keys() const override;
};

/// The player's consent history on the backend ("gdpr_consent_record").
struct GDPRConsentRecord : ServerObjectDocument {
    /// One answered consent version; the only uploadable keys of the backend records.
    struct Element : ServerObjectBase {
        std::string consentID;
        std::string status;      ///< "consented", "refused" or "admin_revoked"
        int64_t deviceTime = 0;  ///< epoch ms on the device when answered
        const KeyTable& Keys() const override;
    };

    std::optional<std::vector<std::shared_ptr<Element>>> consents;
    const KeyTable& Keys() const override;
};

}  // namespace backend
