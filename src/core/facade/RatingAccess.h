#pragma once

#include "core/facade/Zudorova.h"

namespace analytics {
class RatingsManager;
}

namespace core {

/// The rating prompt.
class Zudorova::RatingAccess {
public:
    explicit RatingAccess(analytics::RatingsManager& manager) : m_manager(manager) {}
    void TryShowRatingPopUp();

private:
    analytics::RatingsManager& m_manager;
};

/// Registers the rating access (first registration wins).
void InitialiseRatingZudorova(analytics::RatingsManager& manager);

}  // namespace core
