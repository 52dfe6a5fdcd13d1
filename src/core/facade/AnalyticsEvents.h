#pragma once

#include <functional>
#include <memory>

namespace analytics {
class BaseSchema;
}

namespace core {

/// Where the core's own analytics events go: the analytics access, whose start-up step connects it. Events
/// raised before that (or without an analytics part) are dropped, as they would be without analytics.
class AnalyticsEvents {
public:
    using Sink = std::function<void(std::unique_ptr<analytics::BaseSchema>)>;
    static void SetSink(Sink sink);
    static void Add(std::unique_ptr<analytics::BaseSchema> event);
};

}  // namespace core
