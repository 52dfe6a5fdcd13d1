#pragma once

namespace desktop {

/// Installs the desktop's stand-in store: it initialises a frame after it is asked, prices products in the
/// region's currency, confirms purchases on a sheet that says it is a test (or at once, as device.json's
/// "store" says), and keeps what was bought in the data folder, delivering owned non-consumables,
/// subscriptions and unconfirmed purchases again after every start.
void InstallStore();

}  // namespace desktop
