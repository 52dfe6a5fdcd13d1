/*
 * Appends two new buckets to the caller's list, which then owns them: the kit's, then the game's.
 */
#include "game/hooks/ProjectSaveDataInterface.h"

#include "game/hooks/BucketGameplay.h"
#include "kit/save/BucketGameplaySubmodule.h"

void ProjectSaveDataInterface::CreateProjectBuckets(std::vector<std::unique_ptr<core::BucketBase>>& buckets) {
    buckets.push_back(std::make_unique<kit::BucketGameplaySubmodule>());
    buckets.push_back(std::make_unique<BucketGameplay>());
}
