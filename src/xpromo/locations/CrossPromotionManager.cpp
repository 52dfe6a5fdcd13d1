/*
 * Requests the promotion list from the backend and turns each answer into per-location adverts. A
 * fresh answer and a cached one take the same path: the adverts held so far are dropped, each hit
 * is matched to the location it names, and only then are the cache and the named locations
 * initialised. Locations are created on first sight and kept afterwards, so a later answer changes
 * their adverts and not the objects. The wait limit is static, shared by all users of the class
 * and filled in by Initialise.
 */
#include "xpromo/locations/CrossPromotionManager.h"

#include "backend/server/ServerEvents.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vantrel.h"
#include "core/facade/Zudorova.h"
#include "platform/device/DeviceConfig.h"
#include "platform/scene/Log.h"
#include "platform/scene/Statics.h"
#include "settings/document/GameSettingsRecord.h"

#include <algorithm>
#include <vector>

namespace xpromo {

namespace {
eng::Resettable<int64_t> s_maxWaitTime(0);
}

CrossPromotionManager::CrossPromotionManager() = default;

CrossPromotionManager::~CrossPromotionManager() {
    // Pairs with the Add in Initialise, so that the event does not call into a destroyed manager.
    backend::ServerEvents::NewPlayer.Remove(this, &CrossPromotionManager::HandleNewPlayer);
}

void CrossPromotionManager::Initialise() {
    // Backup images come from the device's content host.
    const auto& hosts = eng::DeviceConfig::Current().hosts;
    // Without a content host the base address keeps whatever value it had.
    if (hosts && !hosts->content.empty()) CrossPromotionLocation::s_imageBaseUrl = "https://" + hosts->content + "/";
    backend::ServerEvents::NewPlayer.Add(this, &CrossPromotionManager::HandleNewPlayer);
    // The manager is the server's delegate, so the request on the next line is answered through
    // the GetCrossPromotion callbacks of this class.
    m_server = std::make_unique<backend::CrossPromotionServer>(*this);
    m_server->GetCrossPromotion(0);
    auto document = core::Zudorova::GameSettings() ? Vantrel::GetGameSettings() : nullptr;
    // The fraction is dropped: 2500 becomes 2, and 999 becomes 0. Without the settings the old
    // value stays.
    if (document && document->crossPromotionSettings)
        s_maxWaitTime = document->crossPromotionSettings->maxAdDownloadTime / 1000;
}

void CrossPromotionManager::HandleNewPlayer(std::shared_ptr<backend::Player>) {
    if (m_server) m_server->GetCrossPromotion(0);
}

void CrossPromotionManager::GetCrossPromotionSuccess(const backend::Answer& answer) {
    HandleCrossPromotionResponse(answer);
}

void CrossPromotionManager::GetCrossPromotionCache(const backend::Answer& answer) {
    HandleCrossPromotionResponse(answer);
}

CrossPromotionLocation* CrossPromotionManager::GetLocationSettings(const std::string& name) {
    auto it = m_locationInfo.find(name);
    // The map keeps ownership; callers get a plain pointer.
    return it == m_locationInfo.end() ? nullptr : it->second.get();
}

bool CrossPromotionManager::CanShowCrossPromotionAtLocation(const std::string& name) {
    CrossPromotionLocation* location = GetLocationSettings(name);
    return location && location->CanShow();
}

int64_t CrossPromotionManager::MaxWaitTime() { return *s_maxWaitTime; }

void CrossPromotionManager::HandleCrossPromotionResponse(const backend::Answer& answer) {
    // An empty answer leaves the present adverts in place.
    if (!answer) return;
    ClearLocationAds();
    // Holds each location once, in order of first mention: hits for A, B, A give A, B, so A is
    // initialised once, with both adverts already added.
    std::vector<CrossPromotionLocation*> named;
    for (int i = 0; i < answer->GetNumHits(); ++i) {
        auto ad = answer->GetHitFromIndex<backend::CrossPromotionAd>(i);
        if (!ad) continue;
        auto info = answer->GetHelperObject<backend::CrossPromotionLocationInfo>(ad->locationId);
        if (!info) {
            // An advert of a location the answer does not describe cannot be placed anywhere.
            eng::Log::Warning("promotion advert {} names no known location", ad->name);
            continue;
        }
        CrossPromotionLocation* location = AddLocation(info->name, info, ad);
        if (std::find(named.begin(), named.end(), location) == named.end()) named.push_back(location);
    }
    m_cache.Init();
    for (CrossPromotionLocation* location : named) location->Init();
}

CrossPromotionLocation* CrossPromotionManager::AddLocation(const std::string& name,
                                                           std::shared_ptr<backend::CrossPromotionLocationInfo> info,
                                                           CrossPromotionLocation::Ad ad) {
    // A known name keeps its object and only gains the advert; the info is used just when a
    // location is created.
    if (CrossPromotionLocation* location = GetLocationSettings(name)) {
        location->AddAd(std::move(ad));
        return location;
    }
    auto location = std::make_unique<CrossPromotionLocation>(
        name, std::move(info), std::vector<CrossPromotionLocation::Ad>{std::move(ad)}, m_cache);
    return m_locationInfo.emplace(name, std::move(location)).first->second.get();
}

void CrossPromotionManager::ClearLocationAds() {
    for (auto& [name, location] : m_locationInfo) location->ClearAds();
}

}  // namespace xpromo
