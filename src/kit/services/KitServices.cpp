#include "kit/services/KitServices.h"

#include "core/audio/UiSound.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/LocalisedText.h"
#include "core/facade/Vantrel.h"
#include "kit/bank/KitAnalytics.h"
#include "platform/net/Http.h"
#include "platform/scene/Log.h"
#include "platform/scene/Statics.h"

#include <exception>
#include <memory>

namespace kit {

namespace {
eng::Resettable<KitServices::RewardAdvert> g_rewardAdvert;

// Advert callbacks that throw are written to the log and go no further.
void Guarded(const KitServices::Callback& f, const char* what) {
    if (!f) return;
    try {
        f();
    } catch (const std::exception& e) {
        eng::Log::Error("{} callback failed: {}", what, e.what());
    }
}
}  // namespace

void KitServices::SetRewardAdvert(RewardAdvert advert) { g_rewardAdvert = std::move(advert); }

bool KitServices::HasNetwork() { return eng::Http::IsReachable(); }

void KitServices::ShowPopUpInfo(const std::string& bodyKey) {
    core::Zudorova::CoreAccess* access = core::Zudorova::Core();
    if (!access) return;
    if (bodyKey.empty())
        access->ShowPopUpInfo();
    else
        access->ShowPopUpInfo({}, core::LocalisedText::Get(bodyKey));
}

void KitServices::ShowRewardAd(const std::string& location, Callback success, Callback fail) {
    // An advert that cannot even be asked for is a failure too: the control that asked stays usable, so the
    // player can try again once the network is back.
    if (!HasNetwork()) {
        ShowPopUpInfo();
        Guarded(fail, "advert failure");
        return;
    }
    if (!*g_rewardAdvert) {
        Guarded(fail, "advert failure");
        return;
    }
    // The outcome may arrive after the asker is gone: the callbacks own what they pay, and run once.
    auto answered = std::make_shared<bool>(false);
    (*g_rewardAdvert)(location, [success, fail, answered](VideoResult result) {
        if (*answered) return;
        *answered = true;
        switch (result) {
            case VideoResult::Finished:
                Guarded(success, "advert success");
                break;
            case VideoResult::Failed:
                ShowPopUpInfo("PopupNoConnection.NoAdToShow");
                Guarded(fail, "advert failure");
                break;
            case VideoResult::FailedNoInternet:
                ShowPopUpInfo();
                Guarded(fail, "advert failure");
                break;
            case VideoResult::Skipped:
                Guarded(fail, "advert failure");
                break;
        }
    });
}

void KitServices::IncreaseRewardAdOfferedCount() { KitAnalytics::RewardAdOffered(); }

void KitServices::PlaySound(std::string_view clip) { core::UiSound::Play(clip); }

void KitServices::TriggerHaptics(analytics::HapticType type) { Vantrel::TriggerHaptics(type); }

void KitServices::TriggerHapticsBurst(int count, float secondsBetween, analytics::HapticType type) {
    Vantrel::TriggerHapticsBurst(count, secondsBetween, type, true);
}

std::string KitServices::Localised(const std::string& key) { return core::LocalisedText::Get(key); }

}  // namespace kit
