#pragma once

namespace content {

/// Registers the controls of an own advert's stages: call to action, skip and close countdowns, sound and
/// information buttons.
void RegisterXPromoStageTemplates();

}  // namespace content
