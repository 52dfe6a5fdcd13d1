#pragma once

namespace core {

/// Connects the core's own moments to the parts that started after it: its analytics moments to the
/// analytics access, the use statistics to the analytics session, and the crash-report bridge to the
/// player once the backend knows them.
void ConnectCoreToAnalytics();
void ConnectCrashReportsToPlayer();

}  // namespace core
