#pragma once

#include "platform/scene/Component.h"

/// Places the scenery of the current level's world around the level, as its own child.
class EnvironmentPicker : public eng::Component {
protected:
    /// A level outside every known world keeps a bare backdrop.
    void OnFirstFrame() override;
};
