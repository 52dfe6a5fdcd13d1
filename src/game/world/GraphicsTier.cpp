/*
 * Compares the device's reported graphics memory with the threshold in the settings, which are
 * looked up afresh on each call.
 */
#include "game/world/GraphicsTier.h"

#include "game/race/Tuning.h"
#include "platform/device/DeviceInfo.h"

namespace {
const settings::QualityControlSettings* Quality() {
    const settings::GameSettings* document = Tuning::Document();
    return document ? document->qualityControlSettings.get() : nullptr;
}
}  // namespace

bool GraphicsTier::Known() { return Quality() != nullptr; }

int GraphicsTier::GraphicsMemoryMB() { return eng::DeviceInfo::Current().graphicsMemoryMB.value_or(0); }

bool GraphicsTier::IsLowEnd() {
    const settings::QualityControlSettings* quality = Quality();
    // The comparison is strict: at a threshold of 2048, a device with exactly 2048 MB is not low
    // end.
    return quality && GraphicsMemoryMB() < quality->minMemForLowEndPipeline;
}
