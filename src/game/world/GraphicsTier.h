#pragma once

/// Whether the device counts as weak for drawing: less graphics memory than the settings' threshold.
struct GraphicsTier {
    /// False while the settings or their quality record are missing: without a threshold nothing is weak.
    static bool IsLowEnd();
    /// True when the settings hold a quality record, so that a choice can be made at all.
    static bool Known();
    /// Megabytes of graphics memory; a device that reports none (a software rasteriser) has 0.
    static int GraphicsMemoryMB();
};
