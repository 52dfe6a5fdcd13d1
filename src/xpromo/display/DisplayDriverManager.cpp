/*
 * Prepares an own advert's stages ahead of time and later plays them through a state machine.
 * InitializeCrossPromo must come first: it turns each element of the creative into a state and
 * collects them in order. DisplayCrossPromo then gives those states the details of the showing and
 * starts the machine on the same list.
 */
#include "xpromo/display/DisplayDriverManager.h"

#include "xpromo/display/XPromoHTMLState.h"
#include "xpromo/display/XPromoImageState.h"
#include "xpromo/display/XPromoVideoState.h"
#include "xpromo/engine/XPromoAd.h"

namespace xpromo {

using Extensions = backend::XPromoCreativeExtensions;

std::shared_ptr<XPromoState> DisplayDriverManager::CreateState(const XPromoStageParameters& parameters,
                                                               Extensions::AssetType type) {
    // A copy, because the call-to-action flag depends on the asset type and the caller's
    // parameters are constant.
    XPromoStageParameters stage = parameters;
    switch (type) {
        case Extensions::AssetType::HTML5:
            // Of the kinds that can be shown, only the playable page has this flag set.
            stage.hasCTA = true;
            return std::make_shared<XPromoHTMLState>(stage);
        case Extensions::AssetType::JPG:
        case Extensions::AssetType::PNG:
            stage.hasCTA = false;
            return std::make_shared<XPromoImageState>(stage);
        case Extensions::AssetType::MP4:
            stage.hasCTA = false;
            return std::make_shared<XPromoVideoState>(stage);
        // Leaves the switch for the null return below, which InitializeCrossPromo treats as a
        // failed load.
        case Extensions::AssetType::GIF:
            break;
    }
    return nullptr;
}

void DisplayDriverManager::InitializeCrossPromo(std::shared_ptr<XPromoAd> serverOvbject, LoadFailed xPromofailed) {
    m_serverOvbject = std::move(serverOvbject);
    m_XPromofailed = std::move(xPromofailed);
    // A fresh list replaces the old one, so stages of an earlier advert never mix with the new
    // ones, and a state machine still holding the old list is not disturbed.
    m_stateList = std::make_shared<XPromoStateMachineManager::StateList>();
    // Without an advert the list stays empty and the load callback isn't called.
    if (!m_serverOvbject) return;
    const backend::XPromoCreative& creative = m_serverOvbject->Creative();
    // An advert without a creative's stages has nothing to build: its showing fails at once.
    if (!creative.stages) return;
    const backend::XPromoCampaign* campaign = m_serverOvbject->Campaign();
    for (const auto& record : *creative.stages) {
        if (!record) continue;
        XPromoStageParameters parameters;
        parameters.assetType = record->assetType;
        parameters.url = record->url;
        parameters.skipButtonTimer = Extensions::GetTimerValue(*record, Extensions::TimerType::SKIP);
        parameters.closeButtonTimer = Extensions::GetTimerValue(*record, Extensions::TimerType::CLOSE);
        parameters.duration = Extensions::GetTimerValue(*record, Extensions::TimerType::DURATION);
        // Without a campaign, the click address and the campaign fields keep their defaults.
        if (campaign) {
            parameters.clickUrl = campaign->clickUrl;
            parameters.campaignID = campaign->campaignID;
            parameters.creativeID = campaign->creativeID;
            parameters.campaignType = campaign->type;
        }
        parameters.analyticsAdType = Extensions::GetAnalyticsAdType(creative);
        parameters.creativeTargetGameID = creative.targetGameID;
        std::shared_ptr<XPromoState> state = CreateState(parameters, Extensions::GetAssetType(*record));
        // The callback fires once for each such stage. Picture, GIF, video gives one call and a
        // list of two stages; two GIFs would give two calls.
        if (!state) {
            // A kind of stage that cannot be shown fails the advert's load; the other stages are still built.
            if (m_XPromofailed) m_XPromofailed(m_serverOvbject);
            continue;
        }
        m_stateList->push_back(std::move(state));
    }
}

void DisplayDriverManager::DisplayCrossPromo(const XPromoAdInfo& adInfo,
                                             const std::optional<analytics::CrossPromoAttributionInfo>& crossPromoInfo,
                                             Callback failed, Callback skipped, Callback finished, Callback clicked) {
    m_failed = std::move(failed);
    m_skipped = std::move(skipped);
    m_finished = std::move(finished);
    m_clicked = std::move(clicked);
    // Every stage must know its showing before Start. The list itself is never null, since it is
    // created with the object and only ever replaced by a new one.
    for (const auto& state : *m_stateList) state->SetShowing(adInfo, crossPromoInfo);
    std::string appAdId = m_serverOvbject ? m_serverOvbject->Creative().objectID : std::string();
    // The list is shared, not copied, so States() reflects what the machine takes from it.
    m_stateMachine = std::make_shared<XPromoStateMachineManager>(appAdId, adInfo.adUnitId, m_stateList, m_failed,
                                                                 m_skipped, m_finished, m_clicked);
    m_stateMachine->Start();
}

}  // namespace xpromo
