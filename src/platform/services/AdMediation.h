#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// The advert mediation service: one service that loads and shows interstitial, rewarded and banner adverts
/// from many networks and reports what each impression earned. Without a backend it never finishes
/// initialising, so nothing is ever ready. Callbacks arrive on the main thread.
class AdMediation {
public:
    /// The service's own names of its ad units.
    static constexpr const char* UNIT_REWARDED_VIDEO = "rewarded_video";
    static constexpr const char* UNIT_INTERSTITIAL = "interstitial";
    static constexpr const char* UNIT_BANNER = "banner";

    /// What the service tells of one loaded or paid advert.
    struct AdInfo {
        std::string adUnit;  ///< one of the UNIT_ names
        std::string auctionId;
        std::string country;
        std::string adNetwork;
        std::string precision;
        std::optional<double> revenue;  ///< US dollars
        /// The whole report as JSON text, as the service gave it.
        std::string json;

        /// An info read back from the JSON text of an impression report; fields it lacks stay empty.
        static AdInfo FromJson(const std::string& text);
        /// The JSON text of the fields above.
        std::string ToJson() const;
    };
    struct Error {
        int code = 0;
        std::string description;
        std::string ToString() const { return std::to_string(code) + ": " + description; }
    };

    /// Codes of errors the service reports.
    static constexpr int ERROR_NO_FILL = 509;
    static constexpr int ERROR_NO_INTERNET = 520;
    static constexpr int ERROR_SHOW_FAILED = 1022;

    enum class BannerPosition { Top, Bottom };

    // Set-up.
    static void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    static bool IsInitialised();
    static void SetConsent(bool consent);
    static void OnApplicationPause(bool paused);
    static void ShouldTrackNetworkState(bool track);
    /// Rewarded videos load only when asked (LoadRewardedVideo) instead of by themselves.
    static void SetManualLoadRewardedVideo(bool manual);

    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial(const std::string& placement);
    static void LoadRewardedVideo();
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(const std::string& placement);
    /// A banner of the standard size.
    static void LoadBanner(BannerPosition position);
    static void DestroyBanner();
    /// A full-screen advert of the service is on screen.
    static bool IsShowingFullScreen();

    // What the service reports.
    static inline Event<> Initialised;
    static inline Event<const AdInfo&> InterstitialReady;
    static inline Event<const Error&> InterstitialLoadFailed;
    static inline Event<const AdInfo&> InterstitialOpened;
    static inline Event<const AdInfo&> InterstitialClicked;
    static inline Event<const AdInfo&> InterstitialShowSucceeded;
    static inline Event<const Error&, const AdInfo&> InterstitialShowFailed;
    static inline Event<const AdInfo&> InterstitialClosed;
    static inline Event<const AdInfo&> RewardedReady;
    static inline Event<const Error&> RewardedLoadFailed;
    static inline Event<const AdInfo&> RewardedOpened;
    static inline Event<const Error&, const AdInfo&> RewardedShowFailed;
    static inline Event<const std::string&, const AdInfo&> RewardedClicked;   ///< placement
    static inline Event<const std::string&, const AdInfo&> RewardedRewarded;  ///< placement
    static inline Event<const AdInfo&> RewardedClosed;
    static inline Event<const AdInfo&> BannerLoaded;
    static inline Event<const Error&> BannerLoadFailed;
    static inline Event<const AdInfo&> BannerClicked;
    static inline Event<const AdInfo&> BannerScreenPresented;
    static inline Event<const AdInfo&> BannerScreenDismissed;
    static inline Event<const AdInfo&> BannerLeftApplication;
    /// Revenue of an impression of any unit.
    static inline Event<const AdInfo&> ImpressionData;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
        virtual bool IsInitialised() const = 0;
        virtual void SetConsent(bool consent) = 0;
        virtual void OnApplicationPause(bool paused) = 0;
        virtual void LoadInterstitial() = 0;
        virtual bool IsInterstitialReady() const = 0;
        virtual void ShowInterstitial(const std::string& placement) = 0;
        virtual void LoadRewardedVideo() = 0;
        virtual bool IsRewardedVideoAvailable() const = 0;
        virtual void ShowRewardedVideo(const std::string& placement) = 0;
        virtual void LoadBanner(BannerPosition position) = 0;
        virtual void DestroyBanner() = 0;
        virtual bool IsShowingFullScreen() const = 0;
    };
    static void SetBackend(std::unique_ptr<Backend> backend);
    static Backend* GetBackend();
};

}  // namespace eng
