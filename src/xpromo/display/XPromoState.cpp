#include "xpromo/display/XPromoState.h"

#include "analytics/events/AdSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AttributionAccess.h"
#include "core/facade/Vantrel.h"
#include "core/singletons/CoroutineHelper.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/web/WebViewHost.h"
#include "settings/document/GameSettingsRecord.h"
#include "xpromo/XPromoDisplayDriverEvents.h"
#include "xpromo/display/StageTimers.h"

#include "core/utils/TimeUtils.h"

#include <algorithm>
#include <cctype>

namespace xpromo {

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

XPromoState::XPromoState(const XPromoStageParameters& parameters)
    : m_parameters(parameters),
      m_isPortrait(false),
      m_hasCTA(parameters.hasCTA),
      // Whole seconds: 1999 ms is 1 s, and a missing timer (-1) is none.
      m_closeButtonTimer(parameters.closeButtonTimer / 1000),
      m_duration(parameters.duration / 1000),
      m_skipButtonTimer(parameters.skipButtonTimer / 1000),
      m_click_url(parameters.clickUrl == parameters.url ? std::string() : parameters.clickUrl),
      m_url(parameters.url),
      m_campaignID(parameters.campaignID),
      m_creativeID(parameters.creativeID),
      m_assetType(parameters.assetType) {}

XPromoState::~XPromoState() {
    *m_alive = false;
    // A stage dropped before its end leaves nothing behind that could call it.
    if (m_pauseSubscribed)
        core::CoreEvents::highPriorityOnApplicationPause.Remove(this, &XPromoState::OnApplicationPause);
    if (m_durationSubscribed)
        XPromoDisplayDriverEvents::OnDurationTimerEndedEvent.Remove(this, &XPromoState::OnDurationEnded);
    if (m_durationCounter) eng::Object::Destroy(*m_durationCounter);
    if (m_webView) eng::Object::Destroy(*m_webView);
}

void XPromoState::SetShowing(const XPromoAdInfo& adInfo,
                             const std::optional<analytics::CrossPromoAttributionInfo>& info) {
    m_adInfo = adInfo;
    m_crossPromoInfo = info;
}

void XPromoState::OnStart() {
    m_started = true;
    m_appAdData.clear();
    if (!m_pauseSubscribed)
        core::CoreEvents::highPriorityOnApplicationPause.Add(this, &XPromoState::OnApplicationPause);
    m_pauseSubscribed = true;
}

void XPromoState::OnExit() { EndStage(false); }
void XPromoState::OnSkipped() { EndStage(true); }
void XPromoState::OnDurationEnded() { OnSkipped(); }

void XPromoState::EndStage(bool skipped) {
    if (m_ended) return;
    m_ended = true;
    // The report may end the showing and with it whoever holds this stage.
    std::shared_ptr<XPromoState> keep = shared_from_this();
    if (m_pauseSubscribed)
        core::CoreEvents::highPriorityOnApplicationPause.Remove(this, &XPromoState::OnApplicationPause);
    m_pauseSubscribed = false;
    if (IDelegate* delegate = m_delegate) {
        if (skipped)
            delegate->OnStageSkipped(m_appAdData);
        else
            delegate->OnStageExit(m_appAdData);
    }
    if (m_durationSubscribed)
        XPromoDisplayDriverEvents::OnDurationTimerEndedEvent.Remove(this, &XPromoState::OnDurationEnded);
    m_durationSubscribed = false;
    if (m_durationCounter) eng::Object::Destroy(*m_durationCounter);
    m_durationCounter.Reset();
    if (m_webView) eng::Object::Destroy(*m_webView);
    m_webView.Reset();
    m_delegate = nullptr;
    m_appAdData.clear();
}

void XPromoState::CreateDurationCounter() {
    if (m_duration <= 0) return;
    // Made once: a second call (a playable page that finished loading) gives the stage its whole time again.
    if (!m_durationCounter) {
        eng::Object& counter = eng::Object::Create("DurationCounter");
        counter.Add<DurationTimer>();
        m_durationCounter = &counter;
    }
    if (!m_durationSubscribed)
        XPromoDisplayDriverEvents::OnDurationTimerEndedEvent.Add(this, &XPromoState::OnDurationEnded);
    m_durationSubscribed = true;
    auto* timer = m_durationCounter->Get<DurationTimer>();
    timer->SetTotalTime(m_duration);
    timer->StartTimer();
}

void XPromoState::StopDurationTimer() {
    if (m_durationCounter)
        if (auto* timer = m_durationCounter->Get<DurationTimer>()) timer->EnableTimer(false);
}

void XPromoState::ResumeDurationTimer() {
    if (m_durationCounter)
        if (auto* timer = m_durationCounter->Get<DurationTimer>()) timer->EnableTimer(true);
}

void XPromoState::OnUrlOpened(const std::string& url, bool isInfo) { OpenAddress(url, isInfo); }

bool XPromoState::OpenAddress(const std::string& url, bool isInfo) {
    if (url.empty() || m_ended) return false;
    if (!isInfo && m_delegate) m_delegate->OnUrlOpened(m_appAdData);
    if (m_ended) return false;  // the click ended the showing
    if (isInfo) {
        if (IsBlank(url) || !eng::Application::OpenURL(url)) return false;
        m_onURLOpened = true;
        AwaitLeaving(NOTHING_OPENED_WAIT);
        return true;
    }
    if (!m_crossPromoInfo || !core::Zudorova::Attribution()) {
        OnAttributionUrlReceived(url);
        return true;
    }
    // Waiting for the attribution service: the stage counts as away from here on, so that a late answer
    // still finds its countdowns stopped and the player's return resumes them.
    m_onURLOpened = true;
    AwaitLeaving(STORE_PAGE_WAIT);
    std::weak_ptr<bool> alive = m_alive;
    core::Zudorova::Attribution()->AttributeCrossPromoClick(
        m_crossPromoInfo, [this, alive, url](bool success, const std::string* link) {
            if (alive.expired() || !*alive.lock()) return;
            // An answer without a link still leads to the store, by the address the press started from.
            OnAttributionUrlReceived(success && link && !link->empty() ? *link : url);
        });
    return true;
}

void XPromoState::OnAttributionUrlReceived(const std::string& url) {
    if (url.empty() || m_ended) return;
    m_storeUrl = url;
    CreateWebView();
    m_onURLOpened = true;
    auto* host = m_webView ? m_webView->Get<eng::WebViewHost>() : nullptr;
    if (host && host->View()) {
        AwaitLeaving(STORE_PAGE_WAIT);
        host->View()->Load(url);
        return;
    }
    // No web view here: the system follows the address itself.
    HandToSystem(url);
}

void XPromoState::HandToSystem(const std::string& url) {
    // The player leaves for the system's page and the stage waits for the return; when the system opens
    // nothing, there is nothing to wait for.
    if (!eng::Application::OpenURL(url)) {
        DestroyWebView();
        return;
    }
    AwaitLeaving(NOTHING_OPENED_WAIT);
}

void XPromoState::AwaitLeaving(float seconds) {
    if (core::CoroutineHelper* host = core::CoroutineHelper::Instance())
        host->Run(GoOnUnlessLeft(m_alive, this, ++m_leavingSerial, seconds));
}

eng::Routine XPromoState::GoOnUnlessLeft(std::weak_ptr<bool> alive, XPromoState* self, uint64_t serial, float seconds) {
    co_await eng::RealSeconds(seconds);
    if (alive.expired() || !*alive.lock()) co_return;
    // A page that opened nowhere: the player never left, so the countdowns go on as after a return.
    if (self->m_leavingSerial == serial && self->m_onURLOpened && !self->m_away && !self->m_ended)
        self->DestroyWebView();
}

void XPromoState::CreateWebView() {
    if (m_webView) eng::Object::Destroy(*m_webView);
    eng::Object& object = eng::Object::Create("Store Web View");
    m_webView = &object;
    eng::Vec2 screen = eng::Input::ScreenSize();
    eng::WebViewOptions options;
    options.size = eng::Vec2(float(int(screen.x) / 4), float(int(screen.y) / 4));
    options.loadingText = STORE_LOADING_TEXT;
    auto& host = object.Add<eng::WebViewHost>();
    if (!host.Create(options)) return;
    eng::WebView* view = host.View();
    // The page is never shown: once it has led through its redirects, its address goes to the system, as a
    // store or mail link met on the way already has. One that cannot be loaded goes to the system as it is.
    std::weak_ptr<bool> alive = m_alive;
    view->onPageFinished = [this, alive](const std::string& url) {
        if (!alive.expired() && *alive.lock()) HandToSystem(url);
    };
    view->onLoadError = [this, alive](const std::string& url, const std::string&) {
        if (!alive.expired() && *alive.lock()) HandToSystem(url.empty() ? m_storeUrl : url);
    };
    view->onCloseRequested = [this, alive] {
        if (!alive.expired() && *alive.lock()) DestroyWebView();
    };
}

void XPromoState::DestroyWebView() {
    if (m_webView) eng::Object::Destroy(*m_webView);
    m_webView.Reset();
    m_onURLOpened = false;
    XPromoDisplayDriverEvents::SendOnDestroyedWebViewURLEvent();
}

void XPromoState::OnApplicationPause(bool paused) {
    if (paused) {
        m_away = m_onURLOpened;
        return;
    }
    m_away = false;
    if (m_onURLOpened) DestroyWebView();
}

void XPromoState::GoToPrivateURL() {
    auto document = Vantrel::GetGameSettings();
    if (!document || !document->xPromoSettings || document->xPromoSettings->privacyURL.empty()) return;
    OnUrlOpened(document->xPromoSettings->privacyURL, true);
}

void XPromoState::SendStageLoadedEvent(int64_t loadDuration) {
    auto* analytics = core::Zudorova::Analytics();
    if (!analytics) return;
    analytics::XPromoStageLoadedSchema event(m_parameters.analyticsAdType, m_adInfo.adUnitId, m_creativeID,
                                             m_parameters.creativeTargetGameID, m_campaignID, m_parameters.campaignType,
                                             m_assetType, m_url, loadDuration);
    analytics->AddEvent(event);
}

}  // namespace xpromo
