#pragma once

#include "core/save/SaveDataInterface.h"

/// The game's save-data plug-in: adds the kit's bucket and the game's own to the framework's.
class ProjectSaveDataInterface : public core::SaveDataInterface {
public:
    void CreateProjectBuckets(std::vector<std::unique_ptr<core::BucketBase>>& buckets) override;
};
