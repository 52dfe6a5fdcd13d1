#pragma once

#include "backend/player/ClientABTestSystem.h"
#include "backend/server/Server.h"
#include "backend/ui/PopupForceUpgrade.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace backend {

/// The backend client's plug-in component on the boot object: the game derives from it to register its
/// record types first, and sets the forced-update pop-up and the A/B tests.
class ServerInterface : public eng::Component, public Server::IDelegate {
public:
    bool m_overwriteGameIdOnUpdate = false;
    ClientABTestScriptable m_clientAB;
    /// Template of the forced-update pop-up; empty when the game has none.
    std::string m_forceUpgradePopUpTemplate;
    /// Replaces showing the template (tests).
    std::function<void()> m_forceUpgradePopUp;

    bool OverwriteGameIdOnUpdate() override { return m_overwriteGameIdOnUpdate; }
    void RegisterServerObjects() override {}
    bool ShowForceUpgradePopUp() override {
        if (m_forceUpgradePopUp) {
            m_forceUpgradePopUp();
            return true;
        }
        // Every such answer shows one more pop-up, as each one means the same.
        return !m_forceUpgradePopUpTemplate.empty() &&
               core::PopUpBase::ShowPopup<PopupForceUpgrade>(m_forceUpgradePopUpTemplate) != nullptr;
    }
    const ClientABTestScriptable* GetClientAB() const { return &m_clientAB; }
};

}  // namespace backend
