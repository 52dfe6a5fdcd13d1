#pragma once

#include "backend/objects/PlayerRecords.h"
#include "backend/requests/PlayerRequests.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace backend {

class Server;
class ClientABTestSystem;

/// Establishes the player at start-up: creates it on the backend at the first start, fetches it at later
/// ones, announces it on ServerEvents and keeps the backend's copy of the advertising id and push token.
class PlayerHandler : public PlayerServer::IDelegate {
public:
    /// What the handler needs of the device; each may be empty.
    struct Device {
        std::function<std::string()> languageCode;
        std::function<std::string()> vendorId;
        /// Asks for the advertising id; the callback gets it and the tracking answer.
        std::function<void(std::function<void(const std::string&, bool)>)> requestAdvertisingId;
        /// The analytics events of a created player and of the hashed advertising id.
        std::function<void(const std::string& country, const std::vector<std::string>& segments)> playerCreatedEvent;
        std::function<void(const std::string& hashedAdvertisingId)> advertisingIdEvent;
        /// Hands the player's consent record on.
        std::function<void(const std::shared_ptr<GDPRConsentRecord>&)> setConsentRecord;
    };

    PlayerHandler();
    ~PlayerHandler() override;

    void Initialise(Server& server, Device device, ClientABTestSystem* abTests);
    void CreateOrGetPlayer(ClientABTestSystem* abTests);

    void HandlePlayer(const std::shared_ptr<Player>& player,
                      const std::shared_ptr<ResponseObjectHandler>& answer) override;
    void PlayerCreated(const std::shared_ptr<Player>& player) override;
    void Error() override {}

    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled);
    void GotNotificationToken(const std::string& token);
    void HandleIDFAReceived(bool trackingEnabled);
    void UpdatePlayerSegments(const eng::Table& extraData);
    void SendADIDEvent(const std::string& hashedAdvertisingId);

    const std::shared_ptr<Player>& GetPlayer() const { return m_player; }
    const std::vector<std::string>& GetSegmentIDs() const { return m_segmentIDs; }

private:
    void SetPlayer(const std::shared_ptr<Player>& player);
    void RequestAdvertisingId();

    std::unique_ptr<PlayerServer> m_playerServer;
    std::shared_ptr<Player> m_player;
    bool m_requestedAdvertisingIDThisBoot = false;
    Server* m_server = nullptr;
    Device m_device;
    std::vector<std::string> m_segmentIDs;
};

}  // namespace backend
