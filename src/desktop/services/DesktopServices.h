#pragma once

namespace desktop {

/// Installs the desktop's stand-ins for the native plug-ins, permissions, local notifications, crash
/// reports, the location recorder and the vibration motor, the review flow, attribution, mobile analytics and
/// the advert mediation, and delivers native messages in each frame's completion phase. Each notes its calls in
/// the service log. Call once the engine has started.
void InstallServices();

}  // namespace desktop
