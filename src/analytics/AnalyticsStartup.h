#pragma once

#include <optional>
#include <string>

namespace analytics {

/// Points the facts that every event carries at the facades: time, identities, session, device, progress.
/// Called by the analytics start-up step, before the first event.
void ConnectSchemaContext();

}  // namespace analytics
