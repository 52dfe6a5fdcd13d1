/*
 * Declares events for performance data collection and the frame-rate display, each with a static
 * function that raises it, and a list of sorting layer names. The events are inline statics, so
 * every source file that includes them shares the same four objects. A caller passes its value to
 * a Send function, which hands it unchanged to the event; no state is kept in between.
 */
#pragma once

#include "platform/scene/Event.h"

#include <string>

namespace core {

/// Performance data collection and the frame-rate display; nothing in the game raises or hears them.
class PerformanceEvents {
public:
    // The file name travels as a reference to the sender's string, so a listener that needs it
    // later must keep its own copy.
    static inline eng::Event<const std::string&> StartPerformanceDataCollectionEvent;
    static inline eng::Event<> StopPerformanceDataCollectionEvent;
    static inline eng::Event<bool> ActivateFPSEvent;
    static inline eng::Event<float> FPSValuesEvent;

    static void SendStartPerformanceDataCollectionEvent(const std::string& fileName) {
        StartPerformanceDataCollectionEvent.Raise(fileName);
    }
    static void SendStopPerformanceDataCollectionEvent() { StopPerformanceDataCollectionEvent.Raise(); }
    static void SendActivateFPSEvent(bool isFPSActivated) { ActivateFPSEvent.Raise(isFPSActivated); }
    static void SendFPSValuesEvent(float fpsValue) { FPSValuesEvent.Raise(fpsValue); }
};

/// The SDK's sorting layers, in drawing order; nothing at run time reads them.
struct SortingLayerAttribute {
    // The position in the list carries the drawing order, so a new layer has to go in at its place
    // rather than at the end.
    static constexpr const char* SORTING_LAYERS[] = {"RateUsPopUp",
                                                     "PopUpForceConnection",
                                                     "ForceUpgradePopup",
                                                     "BannerAdBlocker",
                                                     "CrossPromotionBanner",
                                                     "SpecialOffer",
                                                     "RewardAdBlocker",
                                                     "PopUpClearInterstitial",
                                                     "PopUpInfo",
                                                     "PopUpGDPR",
                                                     "FakeSplashScreen",
                                                     "CrossPromoInterstitial",
                                                     "LoadingScreen",
                                                     "IDFAPopUp"};
    // Free text: nothing here checks it against SORTING_LAYERS.
    std::string m_layerName;
};

}  // namespace core
