#pragma once

#include "platform/render/RenderSettings.h"
#include "platform/scene/Component.h"

#include <optional>

/// Picks the lighter drawing pipeline on devices with little graphics memory, again at each settings update.
class PipelineSelector : public eng::Component {
public:
    // Authored; an unset one leaves the pipeline as it is.
    std::optional<eng::RenderPipeline> m_lowEndPipeline;
    std::optional<eng::RenderPipeline> m_highEndPipeline;

    void SetQuailty();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { SetQuailty(); }
    void OnDestroy() override;
};
