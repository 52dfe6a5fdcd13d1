/*
 * Keeps the shared settings in a function-local static, created on first call.
 */
#include "platform/render/RenderSettings.h"

#include "platform/scene/Statics.h"

namespace eng {

RenderSettings& RenderSettings::Current() {
    static Resettable<RenderSettings> current;
    return *current;
}

}  // namespace eng
