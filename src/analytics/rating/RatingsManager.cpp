/*
 * Runs a chain of gates (stored flag, rating settings, play statistics) and then starts one of two
 * prompts. A failed gate returns before the flag is written, so a later call gets another try.
 * Past the gates the settings pick the store's review flow, run as a coroutine, or the pop-up
 * built from the delegate's template path.
 */
#include "analytics/rating/RatingsManager.h"

#include "analytics/rating/RatePopUp.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vantrel.h"
#include "core/singletons/CoroutineHelper.h"
#include "core/stats/UseStatsManager.h"
#include "platform/services/ReviewFlow.h"
#include "settings/document/GameSettingsRecord.h"

namespace analytics {

namespace {

// The store's own review flow: ask for the review information, then launch the flow with it. Errors end it
// without a word.
eng::Routine StoreReview() {
    // Empty while the request is pending, then true or false. The wait tests for an answer, not
    // for success, so a failed request ends it too.
    std::optional<bool> ready;
    eng::ReviewFlow::RequestReview([&ready](bool ok) { ready = ok; });
    co_await eng::Until([&ready] { return ready.has_value(); });
    if (*ready) eng::ReviewFlow::LaunchReview();
}

}  // namespace

void RatingsManager::TryShowRatingsPopUp() {
    if (Vantrel::GetBool(RATING_SHOWN_KEY, false)) return;
    std::shared_ptr<settings::GameSettings> current = core::CurrentGameSettings();
    if (!current || !current->ratingsSettings || !current->ratingsSettings->enabled) return;
    core::Zudorova::CoreAccess* coreAccess = core::Zudorova::Core();
    core::UseStatsManager* stats = coreAccess ? coreAccess->GetUseStats() : nullptr;
    if (!stats || stats->GetHasBeenUpdated()) return;
    // With showAfterXGames at 5, a total of 4 plays stops here and 5 goes on.
    if (stats->GetTotalNumberOfPlays() < current->ratingsSettings->showAfterXGames) return;

    if (current->ratingsSettings->native) {
        if (core::CoroutineHelper* helper = core::CoroutineHelper::Instance()) helper->Run(StoreReview());
    } else if (m_delegate) {
        std::string path = m_delegate->GetRatingTemplateObject();
        if (!path.empty()) core::PopUpBase::ShowPopup<RatePopUp>(path);
    }
    Vantrel::SetBool(RATING_SHOWN_KEY, true);
}

}  // namespace analytics
