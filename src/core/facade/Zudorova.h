#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

namespace core {

/// The SDK facade: one access object per SDK part, each forwarding to that part's managers. An access object
/// is null until the boot object's start-up step for its part has registered it, and never changes after.
/// The boot object owns the managers; access objects only refer to them. Main thread.
///
/// Adding a part: declare its access class below, add its property and its registration, and define both
/// in the part's own file (facade/<Part>Access.h and .cpp).
class Zudorova {
public:
    class AdsAccess;
    class AnalyticsAccess;
    class AttributionAccess;
    class AudioAccess;
    class CoreAccess;
    class CrossPromotionAccess;
    class GameCoreAccess;
    class GameSettingsAccess;
    class GDPRAccess;
    class HapticsAccess;
    class LocalisationAccess;
    class LegacyAccess;
    class MarketAccess;
    class RatingAccess;
    class ServerAccess;

    /// The facade, created empty on first use and cleared when the engine is torn down.
    static Zudorova& Instance();

    // The access objects, null before registration.
    static AdsAccess* Ads() { return Get<AdsAccess>(); }
    static AnalyticsAccess* Analytics() { return Get<AnalyticsAccess>(); }
    static AttributionAccess* Attribution() { return Get<AttributionAccess>(); }
    static AudioAccess* Audio() { return Get<AudioAccess>(); }
    static CoreAccess* Core() { return Get<CoreAccess>(); }
    static CrossPromotionAccess* CrossPromotion() { return Get<CrossPromotionAccess>(); }
    static GameCoreAccess* GameCore() { return Get<GameCoreAccess>(); }
    static GameSettingsAccess* GameSettings() { return Get<GameSettingsAccess>(); }
    static GDPRAccess* GDPR() { return Get<GDPRAccess>(); }
    static HapticsAccess* Haptics() { return Get<HapticsAccess>(); }
    static LocalisationAccess* Localisation() { return Get<LocalisationAccess>(); }
    static MarketAccess* Market() { return Get<MarketAccess>(); }
    static RatingAccess* Rating() { return Get<RatingAccess>(); }
    static ServerAccess* Server() { return Get<ServerAccess>(); }

    /// An access object of the given class, or null.
    template <class Access>
    static Access* Get() {
        return static_cast<Access*>(Instance().Find(&Slot<Access>::key));
    }
    /// Registers an access object unless its part has one; a repeated registration changes nothing and the
    /// new object is dropped. Returns the object in force.
    template <class Access>
    static Access* Register(std::unique_ptr<Access> access) {
        if (Access* held = Get<Access>()) return held;
        Access* raw = access.get();
        Instance().Insert(&Slot<Access>::key, std::shared_ptr<void>(std::move(access)));
        return raw;
    }

private:
    template <class Access>
    struct Slot {
        static inline const char key = 0;
    };
    void* Find(const void* slot) const;
    void Insert(const void* slot, std::shared_ptr<void> access);

    std::unordered_map<const void*, std::shared_ptr<void>> m_access;
};

}  // namespace core
