#pragma once

#include "analytics/consent/GDPRData.h"
#include "analytics/consent/GDPRManager.h"
#include "core/popups/PopUpBase.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <vector>

namespace backend {
class GDPRServer;
}
namespace eng {
class Button;
class Text;
}  // namespace eng

namespace analytics {

/// Asks for data-processing consent: the texts of the consent data with their links, a tick that unlocks
/// the agree button and, where the settings allow it, a "no thanks". After agreeing it shows how to revoke.
class PopUpGDPR : public core::PopUpBase {
public:
    // Authored.
    eng::Ref<eng::Text> m_title, m_body, m_link, m_footer, m_okText;
    eng::Ref<eng::Object> m_textGroup, m_tick, m_acceptGroup, m_revokeGroup, m_noThanks;
    eng::Ref<eng::Button> m_okButton;

    PopUpGDPR();
    ~PopUpGDPR() override;

    void Configure(const GDPRData& data);
    void OnTickPressed();
    void OnAgreePressed(bool agreed);
    /// Every link leads to the privacy policy of the settings.
    void OnLinkPressed();

protected:
    void OnCreate() override;

private:
    eng::Text& TextLike(const eng::Text& model, const std::string& name);
    void SetOkPressable(bool pressable);

    GDPRData m_data;
    std::unique_ptr<backend::GDPRServer> m_server;
    eng::Color m_okTextStartColour{1, 1, 1, 1};
    std::vector<eng::Ref<eng::Object>> m_text;  ///< texts made for the second and later links
};

/// The consent plug-in on the boot object: the consent texts and the pop-up's template.
class GDPRInterface : public eng::Component, public GDPRManager::IDelegate {
public:
    // Authored.
    GDPRData m_gdprData;
    std::string m_templateGDPR;

    const GDPRData* GetGDPRData() override { return &m_gdprData; }
    std::string GetGDPRPopUpTemplate() override { return m_templateGDPR; }
};

}  // namespace analytics
