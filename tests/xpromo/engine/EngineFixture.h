/*
 * Gives tests an XPromoManager whose displays are FakeDriver objects writing to one shared
 * DisplayLog. A test sets its settings and cached files, passes campaigns and creatives to Answer,
 * and asks for a showing. The showing then stays open until the test calls one of the callbacks
 * kept in m_log.
 */
#pragma once

#include "backend/server/Server.h"
#include "xpromo/CountersFixture.h"
#include "xpromo/engine/FakeDriver.h"
#include "xpromo/engine/XPromoManager.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

/// Campaign answers built in code, settings switched on, and an engine over fake displays.
class XPromoEngineFixture : public CountersFixture {
protected:
    using AdType = xpromo::AdType;
    using Lane = xpromo::XPromoLaneType;

    void SetUp() override {
        CountersFixture::SetUp();
        m_settings = std::make_shared<settings::GameSettings>();
        m_settings->xPromoSettings = std::make_shared<settings::XPromoSettings>();
    }
    void TearDown() override {
        // The engine goes before the base class takes down what the engine was built on.
        m_engine.reset();
        CountersFixture::TearDown();
    }
    // Needs m_settings to be set; a test that resets it must not call this afterwards.
    settings::XPromoSettings& XSettings() { return *m_settings->xPromoSettings; }

    // Built on the first call, so a test can change settings before the engine exists. The factory
    // holds its own share of the log, and each display it makes writes to that same log.
    xpromo::XPromoManager& Engine() {
        if (!m_engine)
            m_engine = std::make_unique<xpromo::XPromoManager>(
                m_server, [log = m_log] { return std::make_unique<FakeDriver>(log); });
        return *m_engine;
    }

    static std::shared_ptr<backend::XPromoCreative> Creative(const std::string& id, const std::string& adType,
                                                             std::vector<std::string> urls) {
        auto creative = std::make_shared<backend::XPromoCreative>();
        creative->objectID = id;
        // Cache answers are addressed by this name: creative \"A\" is reported as \"name-A\".
        creative->name = "name-" + id;
        creative->adType = adType;
        creative->targetGameID = "game-" + id;
        // Creates the list even when there are no addresses, so the creative has an empty list and
        // not a missing one.
        creative->stages.emplace();
        for (const std::string& url : urls) {
            auto stage = std::make_shared<backend::XPromoCreative::Stage>();
            stage->url = url;
            stage->assetType = "png";
            creative->stages->push_back(stage);
        }
        return creative;
    }
    // The defaults describe a testing campaign that is certain to be drawn and takes bids from 0
    // to 1, so a test names only what it is about.
    struct CampaignRow {
        std::string campaignID, creativeID, type = "testing";
        int32_t impressionIndex = 0;
        float probability = 1, minBid = 0, maxBid = 1, minLtv = 0;
    };
    static std::shared_ptr<backend::XPromoCampaign> Campaign(const CampaignRow& row) {
        auto campaign = std::make_shared<backend::XPromoCampaign>();
        campaign->campaignID = row.campaignID;
        campaign->creativeID = row.creativeID;
        campaign->type = row.type;
        campaign->impressionIndex = row.impressionIndex;
        campaign->probability = row.probability;
        campaign->minBid = row.minBid;
        campaign->maxBid = row.maxBid;
        campaign->minLtv = row.minLtv;
        return campaign;
    }
    /// Gives the engine a campaign answer, as a fresh backend answer would.
    void Answer(const std::vector<CampaignRow>& campaigns,
                const std::vector<std::shared_ptr<backend::XPromoCreative>>& creatives, float currentLtv = 0) {
        // The engine receives a bare pointer, so the fixture keeps the answer; tests also change
        // it and hand it over again.
        m_struct = std::make_shared<backend::XPromoStruct>();
        m_struct->currentLtv = currentLtv;
        m_struct->weightedCampaigns.emplace();
        for (const auto& row : campaigns) m_struct->weightedCampaigns->push_back(Campaign(row));
        Engine().InitializeXPromoAds(m_struct.get(), creatives);
        // Only the testing lane is preselected here. A test that wants a predicted advert calls
        // PreselectMLAd or SetXPromoPredictResponse itself.
        Engine().PreselectTestingAdForAllTypes();
    }
    void ShowInterstitial(const std::string& unit = "unit-1", bool noFill = false) {
        Engine().ShowInterstitialAd(unit, "completeStage", nullptr, noFill, nullptr);
    }

    backend::Server m_server;
    std::shared_ptr<DisplayLog> m_log = std::make_shared<DisplayLog>();
    std::shared_ptr<backend::XPromoStruct> m_struct;
    std::unique_ptr<xpromo::XPromoManager> m_engine;
};

}  // namespace test
