#include "kit/ads/InterstitialManager.h"

#include "platform/scene/Log.h"

#include <exception>

namespace kit {

namespace {
eng::Resettable<InterstitialManager::Interstitial> g_interstitial;
}

void InterstitialManager::SetInterstitial(Interstitial interstitial) { g_interstitial = std::move(interstitial); }

void InterstitialManager::TryShowAd(const std::string& location, Callback callBack) {
    if (m_closed) return;
    // An empty callback still marks the manager busy until the flow ends.
    m_closed = callBack ? std::move(callBack) : Callback([] {});
    const uint64_t request = ++m_request;
    if (!*g_interstitial) {
        // No advertising part: nothing will ever call back, so the flow is over at once.
        ShowInterstitialAdFinished();
        return;
    }
    eng::Ref<InterstitialManager> self(this);
    try {
        (*g_interstitial)(location, [self, request] {
            InterstitialManager* manager = self.Get();
            // A late answer to an earlier request must not end the one in progress.
            if (manager && manager->m_request == request) manager->ShowInterstitialAdFinished();
        });
    } catch (const std::exception& e) {
        eng::Log::Error("interstitial request failed: {}", e.what());
        if (m_request == request) ShowInterstitialAdFinished();
    }
}

void InterstitialManager::ShowInterstitialAdFinished() {
    StopRoutine(m_delay);
    m_delay = {};
    if (m_initPopup) {
        PopupClearInterstitial::ClosePopUp();
        m_initPopup.Reset();
    }
    if (!m_closed) return;
    Callback closed = std::move(m_closed);
    // Busy while the requester hears: a request made from inside the callback is refused, and the manager is
    // free again however the callback ends.
    m_closed = [] {};
    try {
        closed();
    } catch (...) {
        m_closed = nullptr;
        throw;
    }
    m_closed = nullptr;
}

void InterstitialManager::OnInterstitialShown() { m_delay = StartRoutine(PopUpDelay()); }

eng::Routine InterstitialManager::PopUpDelay() {
    co_await eng::Seconds(AD_POP_UP_WAIT_TIME);
    eng::Ref<InterstitialManager> self(this);
    m_initPopup = core::PopUpBase::ShowPopup<PopupClearInterstitial>(PopupClearInterstitial::TEMPLATE_PATH, [self] {
        if (InterstitialManager* manager = self.Get()) manager->ShowInterstitialAdFinished();
    });
}

void PopupClearInterstitial::OnCreate() {
    ClosePopUp();
    *s_thisPopup = eng::Ref<PopupClearInterstitial>(this);
}

void PopupClearInterstitial::ClosePopUp() {
    if (PopupClearInterstitial* open = s_thisPopup->Get()) open->OnClosePressed();
}

void PopupClearInterstitial::OnClosePressed() {
    if (s_thisPopup->Get() == this) s_thisPopup->Reset();
    Close(true);
}

void PopupClearInterstitial::OnDestroy() {
    core::PopUpBase::OnDestroy();
    // A pop-up replaced by a newer one must not forget the newer one.
    if (s_thisPopup->Get() == this) s_thisPopup->Reset();
}

}  // namespace kit
