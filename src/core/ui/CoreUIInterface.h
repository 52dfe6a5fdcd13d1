#pragma once

#include "core/ui/CoreUI.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace core {

/// The core UI plug-in on the boot object: the SDK's pop-up templates and the current core canvas (authored
/// as the boot scene's, replaced by a later scene's canvas that overrides it).
class CoreUIInterface : public eng::Component, public CoreUI::IDelegate {
public:
    // Authored: template paths and the boot scene's canvas.
    std::string m_infoPopUp;
    std::string m_forceConnectionPopUp;
    std::string m_idfaPopUp;
    std::string m_vantrelIdfaPopUp;
    eng::Ref<eng::Canvas> m_canvas;

    std::string GetInfoPopUp() override { return m_infoPopUp; }
    std::string GetForceConnectionPopUp() override { return m_forceConnectionPopUp; }
    eng::Canvas* GetCanvas() override { return m_canvas.Get(); }
    void SetCanvas(eng::Canvas* canvas) override;
    void SetCanvasToDontDestroy() override;
    std::string GetIDFAPopUp() override { return m_idfaPopUp; }
    std::string GetVantrelIDFAPopUp() override { return m_vantrelIdfaPopUp; }
};

}  // namespace core
