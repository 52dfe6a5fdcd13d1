#pragma once

#include "platform/scene/Component.h"

/// Holds the loading screen up from its creation until the first level has been generated, then goes.
class FakeSplashScreen : public eng::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Hold();
    void LevelManager_LevelGenerated();

private:
    bool m_holding = false;
};

/// The same, set up at its first frame instead of at its creation.
class LoadScreenDelayUntilLevelLoad : public FakeSplashScreen {
protected:
    void OnCreate() override {}
    void OnFirstFrame() override { Hold(); }
};
