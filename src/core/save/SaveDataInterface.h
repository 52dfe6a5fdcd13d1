#pragma once

#include "core/save/SaveDataManager.h"
#include "platform/scene/Component.h"

namespace core {

/// The save-data plug-in on the boot object. The game derives its own to add its buckets.
class SaveDataInterface : public eng::Component, public SaveDataManager::IDelegate {
public:
    void CreateProjectBuckets(std::vector<std::unique_ptr<BucketBase>>& buckets) override {}
};

}  // namespace core
