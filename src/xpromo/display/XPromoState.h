#pragma once

#include "analytics/attribution/CrossPromoAttributionInfo.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "xpromo/XPromoAdInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace xpromo {

/// What one stage of an own advert is built from: its record, the campaign's click address and ids, and what
/// the stage-loaded event tells of the creative.
struct XPromoStageParameters {
    std::string assetType;          ///< as the creative names it
    std::string url;                ///< the asset's address, the key of the web-resource cache
    int32_t skipButtonTimer = -1;   ///< milliseconds; -1 when the stage has none
    int32_t closeButtonTimer = -1;  ///< milliseconds; -1 when the stage has none
    int32_t duration = -1;          ///< milliseconds; -1 when the stage has none
    bool isPortrait = false;
    bool hasCTA = false;  ///< the creative draws its own call-to-action
    std::string clickUrl, campaignID, creativeID;
    std::string analyticsAdType, creativeTargetGameID, campaignType;
};

/// One screen of an own advert: a picture, a looping video or a playable page. The base carries the stage's
/// parameters, opens the promoted title's store address on a call-to-action (with click attribution) and the
/// privacy page from the information button, and reports the stage's end to the stage state machine. A stage
/// is started once and ends once; it keeps itself alive while it reports, since its report may end the
/// showing that holds it.
class XPromoState : public std::enable_shared_from_this<XPromoState> {
public:
    /// How a stage reports to the state machine. appData is the stage's touch heat map as Base64 text;
    /// playable pages pass an empty text.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnStageSkipped(const std::string& appData) = 0;
        virtual void OnStageExit(const std::string& appData) = 0;
        virtual void OnUrlOpened(const std::string& appData) = 0;
    };

    /// Template paths of the stage controls.
    static constexpr const char* TEMPLATE_CTA = "Prefabs/XPromo/CTA_prefab";
    static constexpr const char* TEMPLATE_SKIP = "Prefabs/XPromo/SkipButton";
    static constexpr const char* TEMPLATE_CLOSE = "Prefabs/XPromo/CloseButton";
    static constexpr const char* TEMPLATE_AUDIO = "Prefabs/XPromo/AudioButton";
    static constexpr const char* TEMPLATE_INFO = "Prefabs/XPromo/InfoButton";
    static constexpr const char* STORE_LOADING_TEXT = "Loading Store";
    /// Real seconds that a stage waits for an address handed to the system to take the player away; after
    /// that nothing opened, and the stage goes on as if the player were back.
    static constexpr float NOTHING_OPENED_WAIT = 3.0f;
    /// The same for a click address still on its way (attribution, the hidden page's redirects).
    static constexpr float STORE_PAGE_WAIT = 10.0f;

    explicit XPromoState(const XPromoStageParameters& parameters);
    virtual ~XPromoState();
    XPromoState(const XPromoState&) = delete;
    XPromoState& operator=(const XPromoState&) = delete;

    void SetDelegate(IDelegate* delegate) { m_delegate = delegate; }
    /// The showing this stage belongs to: its ad info, and the attribution of its clicks when there is one.
    void SetShowing(const XPromoAdInfo& adInfo, const std::optional<analytics::CrossPromoAttributionInfo>& info);

    virtual void OnStart();
    virtual void OnPlay() {}
    /// The stage ends closed.
    virtual void OnExit();
    /// The stage ends skipped.
    virtual void OnSkipped();
    /// A call-to-action (isInfo false) or the privacy page (isInfo true).
    virtual void OnUrlOpened(const std::string& url, bool isInfo);
    void GoToPrivateURL();
    void SendStageLoadedEvent(int64_t loadDuration);

    bool HasEnded() const { return m_ended; }
    bool IsWaitingForReturn() const { return m_onURLOpened; }
    const XPromoStageParameters& Parameters() const { return m_parameters; }
    int32_t SkipButtonTimer() const { return m_skipButtonTimer; }    ///< whole seconds
    int32_t CloseButtonTimer() const { return m_closeButtonTimer; }  ///< whole seconds
    int32_t Duration() const { return m_duration; }                  ///< whole seconds
    const std::string& ClickUrl() const { return m_click_url; }

protected:
    /// The body of OnUrlOpened; true when an address is being opened, for which the stage waits.
    bool OpenAddress(const std::string& url, bool isInfo);
    void CreateDurationCounter();
    void OnAttributionUrlReceived(const std::string& url);
    void CreateWebView();
    void DestroyWebView();
    void HandToSystem(const std::string& url);
    /// Algorithms of every stage's end: report, then let go of the counter and the store page.
    void EndStage(bool skipped);
    void StopDurationTimer();
    void ResumeDurationTimer();

    XPromoStageParameters m_parameters;
    bool m_isPortrait = false;
    bool m_hasCTA = false;
    int32_t m_closeButtonTimer = 0;  ///< seconds
    int32_t m_duration = 0;          ///< seconds
    int32_t m_skipButtonTimer = 0;   ///< seconds
    std::string m_appAdData;
    std::string m_click_url;
    std::string m_url;
    std::string m_campaignID, m_creativeID;
    std::string m_assetType;
    eng::Ref<eng::Object> m_durationCounter;
    bool m_onURLOpened = false;
    std::optional<analytics::CrossPromoAttributionInfo> m_crossPromoInfo;
    XPromoAdInfo m_adInfo;
    int64_t m_stageStartLoadTimestamp = 0;
    eng::Ref<eng::Object> m_webView;  ///< the hidden page that follows a click address
    std::string m_storeUrl;           ///< the address it follows
    IDelegate* m_delegate = nullptr;

private:
    void OnApplicationPause(bool paused);
    void OnDurationEnded();
    /// The stage now waits for the player to leave for an address; if nobody leaves within `seconds`, it
    /// goes on. A later wait replaces an earlier one.
    void AwaitLeaving(float seconds);
    static eng::Routine GoOnUnlessLeft(std::weak_ptr<bool> alive, XPromoState* self, uint64_t serial, float seconds);

    bool m_started = false;
    bool m_ended = false;
    bool m_pauseSubscribed = false;
    bool m_durationSubscribed = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_away = false;           ///< the application lost its focus while an address was open
    uint64_t m_leavingSerial = 0;  ///< which wait for the player's leaving counts
};

}  // namespace xpromo
