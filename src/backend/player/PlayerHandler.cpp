/*
 * Carries the start-up exchange about the player and reacts to device and server events
 * afterwards. Initialise stores its dependencies, subscribes and then sends either a create or a
 * get request; PlayerCreated and HandlePlayer take the answer, store the record through SetPlayer
 * and then announce it. SetPlayer also starts the request for the advertising id if none was made
 * yet. The server is kept as a plain pointer, so it must outlive its use here.
 */
#include "backend/player/PlayerHandler.h"

#include "backend/cache/ResponseObjectHandler.h"
#include "backend/player/ClientABTestSystem.h"
#include "backend/server/Server.h"
#include "backend/server/ServerEvents.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettings.h"
#include "core/utils/Crypto.h"
#include "core/utils/VendorID.h"

#include <algorithm>
#include <cctype>

namespace backend {

PlayerHandler::PlayerHandler() = default;

// The three subscriptions hold this object's address, so they are taken back before it goes.
PlayerHandler::~PlayerHandler() {
    ServerEvents::ExtraData.Remove(this, &PlayerHandler::UpdatePlayerSegments);
    core::DeviceSettings::IDFAReceived.Remove(this, &PlayerHandler::HandleIDFAReceived);
    core::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Remove(this, &PlayerHandler::GotNotificationToken);
}

void PlayerHandler::Initialise(Server& server, Device device, ClientABTestSystem* abTests) {
    m_server = &server;
    m_device = std::move(device);
    m_playerServer = std::make_unique<PlayerServer>(*this);
    core::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Add(this, &PlayerHandler::GotNotificationToken);
    core::DeviceSettings::IDFAReceived.Add(this, &PlayerHandler::HandleIDFAReceived);
    ServerEvents::ExtraData.Add(this, &PlayerHandler::UpdatePlayerSegments);
    // Comes last because it uses the server, the device functions and m_playerServer set above.
    CreateOrGetPlayer(abTests);
}

void PlayerHandler::CreateOrGetPlayer(ClientABTestSystem* abTests) {
    const std::string& playerId = m_server->GetAuthPlayer().authPlayerId;
    if (playerId.empty()) {
        // Groups are drawn only on this branch, so a player who already has an id is not drawn
        // into a test here.
        std::optional<eng::Table> groups = abTests ? abTests->AssignGroups() : std::nullopt;
        m_playerServer->CreatePlayer(*m_server, groups, m_device.languageCode ? m_device.languageCode() : "en",
                                     m_device.vendorId ? m_device.vendorId() : core::VendorID::Get());
    } else {
        m_playerServer->GetPlayer(*m_server, playerId);
    }
}

void PlayerHandler::PlayerCreated(const std::shared_ptr<Player>& player) {
    // Sent before SetPlayer, which may request the advertising id, so the created event precedes
    // the advertising event that request can lead to.
    if (m_device.playerCreatedEvent) m_device.playerCreatedEvent(player->country, m_segmentIDs);
    SetPlayer(player);
    ServerEvents::SendNewPlayerEvent(player);
}

void PlayerHandler::HandlePlayer(const std::shared_ptr<Player>& player,
                                 const std::shared_ptr<ResponseObjectHandler>& answer) {
    SetPlayer(player);
    if (m_device.setConsentRecord && answer)
        if (auto consent = answer->GetHelperObject<GDPRConsentRecord>()) m_device.setConsentRecord(consent);
    ServerEvents::SendGotPlayerEvent(player);
}

void PlayerHandler::SetPlayer(const std::shared_ptr<Player>& player) {
    if (!player) return;
    m_player = player;
    if (!m_requestedAdvertisingIDThisBoot) {
        // Set before the request goes out, so a later player update does not ask again.
        // HandleIDFAReceived asks whatever the flag says.
        m_requestedAdvertisingIDThisBoot = true;
        RequestAdvertisingId();
    }
}

void PlayerHandler::RequestAdvertisingId() {
    if (m_device.requestAdvertisingId)
        m_device.requestAdvertisingId(
            [this](const std::string& id, bool tracking) { GotAdvertisingIdentifier(id, tracking); });
}

void PlayerHandler::HandleIDFAReceived(bool trackingEnabled) {
    m_requestedAdvertisingIDThisBoot = true;
    RequestAdvertisingId();
}

void PlayerHandler::GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled) {
    // Upper case first, so the same id gives the same hash in whichever case the device reports
    // it.
    std::string upper = advertisingId;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    std::string hash = core::Encryption::CalculateMD5Hash(upper);
    if (m_player && m_player->advertisingID == hash) return;
    // An id of zeros and dashes alone is not written to the player, and an empty one counts as
    // such because all_of is true for an empty range. The analytics event below still goes out.
    bool allZero = std::all_of(advertisingId.begin(), advertisingId.end(), [](char c) { return c == '0' || c == '-'; });
    if (m_player && !allZero) m_playerServer->UpdatePlayerAdvertisingID(m_player->objectID, hash);
    SendADIDEvent(hash);
}

void PlayerHandler::SendADIDEvent(const std::string& hashedAdvertisingId) {
    if (m_device.advertisingIdEvent) m_device.advertisingIdEvent(hashedAdvertisingId);
}

void PlayerHandler::GotNotificationToken(const std::string& token) {
    if (m_player && m_player->pushNotificationToken != token)
        m_playerServer->UpdatePlayerNotificationToken(m_player->objectID, token);
}

void PlayerHandler::UpdatePlayerSegments(const eng::Table& extraData) {
    const eng::Value* segments = extraData.Find("segment_ids");
    // Without a list the previous segments stay; an empty list clears them.
    if (!segments || !segments->IsList()) return;
    std::vector<std::string> ids;
    for (const eng::Value& v : *segments->AsList())
        if (v.IsString()) ids.push_back(*v.AsString());
    m_segmentIDs = std::move(ids);
}

}  // namespace backend
