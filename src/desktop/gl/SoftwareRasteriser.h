#pragma once

namespace desktop {

/// What the desktop chooses for itself when it draws on the CPU, as CI and machines without a GPU do.

/// Caps the CPU rasteriser's threads, unless the user has chosen a number; call before the first GL context.
void PrepareSoftwareRasteriser();
/// Whether the current GL context draws on the CPU.
bool DrawsOnCpu();

}  // namespace desktop
