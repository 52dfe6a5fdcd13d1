#pragma once

#include "backend/objects/XPromoRecords.h"
#include "xpromo/XPromoDisplayDriver.h"
#include "xpromo/display/XPromoStateMachineManager.h"

#include <memory>

namespace xpromo {

/// Turns one cached own advert into its stages (picture, video or playable page, in the creative's order)
/// and, when the engine shows the advert, runs them through a stage state machine. Shown at most once: the
/// stages are used up as they start.
class DisplayDriverManager : public XPromoDisplayDriver {
public:
    DisplayDriverManager() = default;

    void InitializeCrossPromo(std::shared_ptr<XPromoAd> serverOvbject, LoadFailed xPromofailed) override;
    void DisplayCrossPromo(const XPromoAdInfo& adInfo,
                           const std::optional<analytics::CrossPromoAttributionInfo>& crossPromoInfo, Callback failed,
                           Callback skipped, Callback finished, Callback clicked) override;
    bool IsReady() const override { return true; }

    /// The stages not yet started.
    const XPromoStateMachineManager::StateList& States() const { return *m_stateList; }
    const std::shared_ptr<XPromoStateMachineManager>& StateMachine() const { return m_stateMachine; }

    /// A stage of one element of a creative, from its asset type; none for a kind that cannot be shown.
    static std::shared_ptr<XPromoState> CreateState(const XPromoStageParameters& parameters,
                                                    backend::XPromoCreativeExtensions::AssetType type);

private:
    std::shared_ptr<XPromoStateMachineManager> m_stateMachine;
    std::shared_ptr<XPromoStateMachineManager::StateList> m_stateList =
        std::make_shared<XPromoStateMachineManager::StateList>();
    std::shared_ptr<XPromoAd> m_serverOvbject;
    LoadFailed m_XPromofailed;
    Callback m_failed, m_clicked, m_skipped, m_finished;
};

}  // namespace xpromo
