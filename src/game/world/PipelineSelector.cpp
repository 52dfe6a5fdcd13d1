/*
 * Writes the pipeline chosen for the device into the current render settings.
 */
#include "game/world/PipelineSelector.h"

#include "game/world/GraphicsTier.h"
#include "settings/GameSettingsEvents.h"

void PipelineSelector::OnCreate() {
    settings::GameSettingsEvents::GameSettingsUpdated.Add(this, &PipelineSelector::SetQuailty);
}

void PipelineSelector::OnDestroy() {
    settings::GameSettingsEvents::GameSettingsUpdated.Remove(this, &PipelineSelector::SetQuailty);
}

void PipelineSelector::SetQuailty() {
    // Without a quality record IsLowEnd answers false and would select the high-end pipeline, so
    // the current one is kept until a record is there.
    if (!GraphicsTier::Known()) return;
    const std::optional<eng::RenderPipeline>& pipeline =
        GraphicsTier::IsLowEnd() ? m_lowEndPipeline : m_highEndPipeline;
    if (pipeline) eng::RenderSettings::Current().pipeline = *pipeline;
}
