#pragma once

#include <string>
#include <vector>

namespace analytics {

/// The consent pop-up's authored texts (localisation keys) and the consent version it asks about.
struct GDPRData {
    struct BodyLink {
        std::string bodyKey;
        std::string bodyNoTrackingKey = "GDPR.BodyNoTracking";
        std::string linkKey;
        std::string link;
    };

    std::string revokeConsentIosKey;
    std::string revokeConsentIosNoTrackingKey = "GDPR.IosRevokeConsentNoTracking";
    std::string revokeConsentAndroidKey;
    std::string titleKey;
    std::string titleNoTrackingKey = "GDPR.TitleNoTracking";
    std::string footerKey;
    std::vector<BodyLink> bodyLinks;
    std::string version;  ///< the consent version, also the consent id of the data-processing answer
    std::string acceptButton;
    std::string privacyPolicyVersion;
};

}  // namespace analytics
