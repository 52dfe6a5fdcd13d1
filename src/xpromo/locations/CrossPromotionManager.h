#pragma once

#include "backend/requests/ServiceRequests.h"
#include "xpromo/locations/CrossPromotionCache.h"
#include "xpromo/locations/CrossPromotionLocation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace backend {
struct Player;
}

namespace xpromo {

/// The location-based promotions: asks the backend for the list of promotion adverts at start-up and for
/// each new player, keeps one location per name for the whole run, and owns the video cache they share.
class CrossPromotionManager : public backend::CrossPromotionServer::IDelegate {
public:
    CrossPromotionManager();
    ~CrossPromotionManager() override;

    void Initialise();
    void HandleNewPlayer(std::shared_ptr<backend::Player> player);

    void GetCrossPromotionSuccess(const backend::Answer& answer) override;
    void GetCrossPromotionCache(const backend::Answer& answer) override;
    void GetCrossPromotionFailed() override {}

    /// The location of that name, or null.
    CrossPromotionLocation* GetLocationSettings(const std::string& name);
    bool CanShowCrossPromotionAtLocation(const std::string& name);
    /// Seconds a video may take to prepare, or an image to download; 0 until the settings say.
    static int64_t MaxWaitTime();

    CrossPromotionCache& Cache() { return m_cache; }

private:
    void HandleCrossPromotionResponse(const backend::Answer& answer);
    CrossPromotionLocation* AddLocation(const std::string& name,
                                        std::shared_ptr<backend::CrossPromotionLocationInfo> info,
                                        CrossPromotionLocation::Ad ad);
    void ClearLocationAds();

    std::map<std::string, std::unique_ptr<CrossPromotionLocation>> m_locationInfo;
    CrossPromotionCache m_cache;
    std::unique_ptr<backend::CrossPromotionServer> m_server;
};

}  // namespace xpromo
