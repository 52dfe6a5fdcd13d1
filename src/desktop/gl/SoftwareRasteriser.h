#pragma once

namespace desktop {

/// What the desktop chooses for itself when it draws on the CPU, as CI and machines without a GPU do.

/// Whether the current GL context draws on the CPU.
bool DrawsOnCpu();

}  // namespace desktop
