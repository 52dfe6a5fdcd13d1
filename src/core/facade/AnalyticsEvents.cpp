#include "core/facade/AnalyticsEvents.h"

#include "analytics/events/BaseSchema.h"
#include "platform/scene/Statics.h"

namespace core {
namespace {
eng::Resettable<AnalyticsEvents::Sink> s_sink;
}

void AnalyticsEvents::SetSink(Sink sink) { *s_sink = std::move(sink); }

void AnalyticsEvents::Add(std::unique_ptr<analytics::BaseSchema> event) {
    if (*s_sink && event) (*s_sink)(std::move(event));
}

}  // namespace core
