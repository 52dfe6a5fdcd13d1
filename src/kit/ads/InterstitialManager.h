#pragma once

#include "core/popups/PopUpBase.h"
#include "core/singletons/MonoSingleton.h"
#include "platform/scene/Statics.h"

#include <functional>
#include <string>

namespace kit {

class PopupClearInterstitial;

/// The one way the game asks for an interstitial advert at a named location: one request at a time, handed
/// to the advertising part, and the requester told once the advert flow is over, shown or not.
class InterstitialManager : public core::MonoSingleton<InterstitialManager> {
public:
    using Callback = std::function<void()>;
    /// Shows an interstitial and calls `finished` once when it is over.
    using Interstitial = std::function<void(const std::string& location, Callback finished)>;

    static constexpr float AD_POP_UP_WAIT_TIME = 0.5f;

    /// The advertising part connects its interstitials here; without it every request ends at once.
    static void SetInterstitial(Interstitial interstitial);

    /// Starts a request unless one is in progress; a request made meanwhile is dropped uncalled.
    void TryShowAd(const std::string& location, Callback callBack);
    /// The end of the advert flow; public for the advertising part and the clear pop-up.
    void ShowInterstitialAdFinished();
    bool IsBusy() const { return bool(m_closed); }
    /// Offers the player a way out of a stuck advert after a short wait.
    void OnInterstitialShown();

protected:
    void Init() override {}

private:
    eng::Routine PopUpDelay();

    eng::RoutineHandle m_delay;
    Callback m_closed;
    eng::Ref<PopupClearInterstitial> m_initPopup;
    uint64_t m_request = 0;
};

/// Lets the player dismiss a stuck interstitial flow; at most one is open.
class PopupClearInterstitial : public core::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/PopUps/PopupClearInterstitial";

    /// Closes the open clear pop-up, whichever it is.
    static void ClosePopUp();
    void OnClosePressed();
    static PopupClearInterstitial* Current() { return s_thisPopup->Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline eng::Resettable<eng::Ref<PopupClearInterstitial>> s_thisPopup;
};

}  // namespace kit
