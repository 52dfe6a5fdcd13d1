#pragma once

#include "platform/device/DeviceConfig.h"
#include "platform/scene/Handle.h"
#include "platform/services/AdMediation.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Object;
class Text;
class Image;
}  // namespace eng

namespace desktop {

/// Stands in for the advert mediation service: it finishes initialising a moment after it is asked, loads
/// adverts with a delay and reports what they earned. A shown advert is a short full-screen card labelled as
/// a test, with a countdown and a "Dismiss" control; it takes the game's focus, time and input while it is up, as
/// a real one does, and rewards only when watched to the end. The banner is a labelled strip along the bottom.
/// How it answers comes from the device configuration's `adverts`, or from a test. Calls are noted in the
/// service log.
class AdvertStandIn : public eng::AdMediation::Backend {
public:
    struct Timing {
        float initSeconds = 0.2f;
        float loadSeconds = 1.0f;
        float advertSeconds = 5.0f;  ///< how long an advert runs before it rewards and closes
        float lateRewardSeconds = 0.3f;
    };
    using Adverts = eng::DeviceConfig::Adverts;

    AdvertStandIn() = default;
    explicit AdvertStandIn(Timing timing) : m_timing(timing) {}
    ~AdvertStandIn() override;

    /// The stand-in in use, or null.
    static AdvertStandIn* Current();
    /// A test's choice of behaviour over the device configuration's; nothing returns to it.
    void SetBehaviour(std::optional<Adverts> adverts) { m_behaviour = adverts; }
    /// Runs due deliveries and the countdown; the installed engine system calls it each frame.
    void Tick(double realSeconds);
    /// Closes the advert on screen early, as its "Dismiss" control does.
    void Dismiss();
    bool IsBannerShowing() const { return m_banner.Get() != nullptr; }
    /// The advert's drawing on screen, or null.
    eng::Object* AdvertObject() const { return m_advert.Get(); }

    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    bool IsInitialised() const override { return m_initialised; }
    void SetConsent(bool consent) override;
    void OnApplicationPause(bool paused) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return m_interstitial.ready; }
    void ShowInterstitial(const std::string& placement) override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return m_rewarded.ready; }
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadBanner(eng::AdMediation::BannerPosition position) override;
    void DestroyBanner() override;
    bool IsShowingFullScreen() const override { return m_showing.has_value(); }

private:
    struct Slot {
        bool loading = false;
        bool ready = false;
        int serial = 0;
    };
    struct Showing {
        bool rewarded = false;
        std::string placement;
        eng::AdMediation::AdInfo info;
        double remaining = 0;
        float savedTimeScale = 1;
        bool tookFocus = false;  ///< the game had the focus when the advert opened, and gets it back at the close
    };

    Adverts Behaviour() const;
    void After(double seconds, std::function<void()> action);
    void Load(Slot& slot, const char* unit);
    eng::AdMediation::AdInfo Info(const char* unit, int serial) const;
    void Open(bool rewarded, const std::string& placement);
    void Close(bool watched);
    void BuildAdvert(const Showing& showing);
    void BuildBanner(eng::AdMediation::BannerPosition position);

    Timing m_timing;
    std::optional<Adverts> m_behaviour;
    bool m_initialised = false;
    double m_now = 0;
    std::vector<std::pair<double, std::function<void()>>> m_due;
    Slot m_interstitial, m_rewarded;
    int m_serial = 0;
    std::optional<Showing> m_showing;
    eng::Ref<eng::Object> m_advert;
    eng::Ref<eng::Text> m_countdown;
    eng::Ref<eng::Image> m_progress;
    eng::Ref<eng::Object> m_banner;
    int m_bannerRequest = 0;
};

/// Installs the stand-in and the engine system that moves it on.
void InstallAdvertStandIn();

}  // namespace desktop
