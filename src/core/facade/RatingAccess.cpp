#include "core/facade/RatingAccess.h"

#include "analytics/rating/RatingsManager.h"

namespace core {

void Zudorova::RatingAccess::TryShowRatingPopUp() { m_manager.TryShowRatingsPopUp(); }

}  // namespace core
