#pragma once

#include "xpromo/XPromoAdInfo.h"
#include "xpromo/counters/LowLatencyClientReadStructure.h"
#include "xpromo/counters/LowLatencyClientWriteStructure.h"
#include "xpromo/counters/XPromoPredictWriteRequest.h"
#include "xpromo/counters/XPromoReadRequest.h"
#include "xpromo/counters/XPromoWriteRequest.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace ads {
struct CoreAdImpressionData;
}

namespace xpromo {

class XPromoManager;

/// Connects the advert events to the impression counters: counts every start and first click of mediated
/// and own adverts, reads the counters from the counter service at start-up and when the analytics session
/// changes, writes them back when the application regains focus, reads a creative's counters the first time
/// it is shown on the install, and asks for predicted bids once reads, campaigns and advert loads allow.
class XPromoLowLatencyCountersManager {
public:
    static constexpr const char* INTERSTITIAL_AD_TYPE = "interstitial";
    static constexpr const char* REWARDED_AD_TYPE = "reward";
    enum class CurrentAdHasBeenClicked {
        MediatorInterstitial = 0,
        MediatorRewarded = 1,
        XPromoInterstitial = 2,
        XPromoRewarded = 3
    };

    /// Sends the first read at once.
    explicit XPromoLowLatencyCountersManager(XPromoManager& engine);
    ~XPromoLowLatencyCountersManager();
    XPromoLowLatencyCountersManager(const XPromoLowLatencyCountersManager&) = delete;
    XPromoLowLatencyCountersManager& operator=(const XPromoLowLatencyCountersManager&) = delete;

    /// `paused` is true when the application loses focus: then the counters are read when the analytics
    /// session has changed; on return they are written.
    void DoOnApplicationFocus(bool paused);
    /// The engine has campaigns (after each campaign answer).
    void SetHasReceivedXPromoCampaings();
    const CreativeCounters& GetStoredCreatives() const { return m_writeServerStructure.GetStoredCreatives(); }

    // Request answers.
    void ServerReadResponse(const std::optional<eng::Table>& table);
    void GetServerCreativeReadResponseStructure(const std::optional<eng::Table>& table);
    void ServerXPromoPredictResponse(const std::optional<XPromoPredictWriteRequest::Predictions>& predictions);

    const LowLatencyClientReadStructure& ReadStructure() const { return m_readServerStructure; }
    const LowLatencyClientWriteStructure& WriteStructure() const { return m_writeServerStructure; }
    bool PredictRequestInProgress() const { return m_predictRequestInProgress; }

private:
    const void* Key() const { return this; }
    void OnLoadAdCallback(const std::string& adUnit);
    void OnMediatorWatched(bool isRewarded);
    void OnMediatorClicked(bool isRewarded);
    void OnXPromoWatched(const XPromoAdInfo& info, bool isRewarded);
    void OnXPromoClicked(const XPromoAdInfo& info, bool isRewarded);
    /// True for the first click of the showing on screen of that kind.
    bool FirstClick(CurrentAdHasBeenClicked kind);

    XPromoManager& m_xPromoManager;
    std::array<bool, 4> m_adTypesToDisplay{};
    LowLatencyClientReadStructure m_readServerStructure;
    std::string m_currentGameSessionID;
    LowLatencyClientWriteStructure m_writeServerStructure;
    XPromoWriteRequest m_writeRequests;
    std::optional<XPromoReadRequest> m_readRequests;
    XPromoPredictWriteRequest m_writePredictRequest;
    bool m_receivedReadRequest = false;
    bool m_firstAdHasBeenLoadedAlready = false;
    bool m_predictRequestInProgress = false;
    bool m_receivedXPromoCampaings = false;
};

}  // namespace xpromo
