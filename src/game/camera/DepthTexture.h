#pragma once

#include "platform/scene/Component.h"

/// Keeps the depth of each frame that the camera on its object draws, for the effects that read it.
class DepthTexture : public eng::Component {
protected:
    void OnFirstFrame() override;
};
