#pragma once

#include "analytics/manager/AnalyticsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/save/SaveDataManager.h"
#include "core/web/WebResourcesManager.h"
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/storage/Folders.h"
#include "support/BackendRig.h"
#include "xpromo/CountersFixture.h"
#include "xpromo/XPromoEvents.h"
#include "xpromo/counters/XPromoLowLatencyCountersManager.h"
#include "xpromo/engine/FakeDriver.h"
#include "xpromo/engine/XPromoManager.h"

#include <gtest/gtest.h>

#include <fstream>

namespace test {

/// The engine against the stand-in server over TLS: campaigns, predicted bids and the counter service. The
/// files of the promoted title are in the cache already, as after an earlier download.
class OverTlsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        tools::AddXPromoEndpoints(m_rig.Remote());
        m_rig.Start();
        m_save.Initialise(nullptr);
        PutInCache(m_web, {"promo/kitewake.mp4", "promo/kitewake.png", "playable/index.html"});
        core::InitialiseCoreZudorova({.saveData = &m_save, .webResources = &m_web});
        core::InitialiseServerZudorova(m_rig.Client(), &m_rig.Players(), nullptr);
        core::InitialiseGameSettingsZudorova([this] { return m_rig.Settings().GetGameSettings(); });
        *analytics::AnalyticsManager::SESSION_ID = "session-1";
        m_engine = std::make_unique<xpromo::XPromoManager>(m_rig.Client(),
                                                           [log = m_log] { return std::make_unique<FakeDriver>(log); });
    }
    void TearDown() override {
        m_engine.reset();
        m_rig.Stop();
    }
    /// The bodies the counter service received on one of its calls, in order.
    std::vector<eng::Value> Received(const std::string& call) {
        std::vector<eng::Value> bodies;
        for (const eng::Table& line : m_rig.Remote().RequestLog())
            if (tools::Member(line, "path").GetString() == call)
                bodies.push_back(
                    eng::Json::Decode(tools::Member(line, "requestData").GetString()).value_or(eng::Value()));
        return bodies;
    }

    BackendRig m_rig;
    core::SaveDataManager m_save;
    core::WebResourcesManager m_web;
    std::shared_ptr<DisplayLog> m_log = std::make_shared<DisplayLog>();
    std::unique_ptr<xpromo::XPromoManager> m_engine;
};

}  // namespace test
