/*
 * Passes the request for a rating prompt to the ratings manager, which must outlive the access.
 */
#include "core/facade/RatingAccess.h"

#include "analytics/rating/RatingsManager.h"

namespace core {

void Zudorova::RatingAccess::TryShowRatingPopUp() { m_manager.TryShowRatingsPopUp(); }

void InitialiseRatingZudorova(analytics::RatingsManager& manager) {
    Zudorova::Register(std::make_unique<Zudorova::RatingAccess>(manager));
}

}  // namespace core
