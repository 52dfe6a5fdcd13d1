#pragma once

#include "backend/server/Server.h"
#include "xpromo/CountersFixture.h"
#include "xpromo/XPromoDisplayDriver.h"
#include "xpromo/engine/XPromoManager.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

/// What the displays of the engine under test were asked, and the callbacks of their showings.
struct DisplayLog {
    struct Shown {
        std::shared_ptr<xpromo::XPromoAd> ad;  ///< the advert the display was built for
        xpromo::XPromoAdInfo info;
        xpromo::XPromoDisplayDriver::Callback failed, skipped, finished, clicked;
    };
    int built = 0;
    std::vector<Shown> shown;
    /// Stage addresses that fail when their display is built, as an unsupported stage does.
    std::vector<std::string> failingStages;
};

/// A display that shows nothing and lets the test end its showing.
class FakeDriver : public xpromo::XPromoDisplayDriver {
public:
    explicit FakeDriver(std::shared_ptr<DisplayLog> log) : m_log(std::move(log)) {}
    void InitializeCrossPromo(std::shared_ptr<xpromo::XPromoAd> ad, LoadFailed failed) override {
        ++m_log->built;
        m_ad = ad;
        for (const std::string& url : ad->StageUrls())
            if (std::find(m_log->failingStages.begin(), m_log->failingStages.end(), url) != m_log->failingStages.end())
                failed(ad);
    }
    void DisplayCrossPromo(const xpromo::XPromoAdInfo& info, const std::optional<analytics::CrossPromoAttributionInfo>&,
                           Callback failed, Callback skipped, Callback finished, Callback clicked) override {
        m_log->shown.push_back({m_ad, info, failed, skipped, finished, clicked});
    }

private:
    std::shared_ptr<DisplayLog> m_log;
    std::shared_ptr<xpromo::XPromoAd> m_ad;
};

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
        m_engine.reset();
        CountersFixture::TearDown();
    }
    settings::XPromoSettings& XSettings() { return *m_settings->xPromoSettings; }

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
        creative->name = "name-" + id;
        creative->adType = adType;
        creative->targetGameID = "game-" + id;
        creative->stages.emplace();
        for (const std::string& url : urls) {
            auto stage = std::make_shared<backend::XPromoCreative::Stage>();
            stage->url = url;
            stage->assetType = "png";
            creative->stages->push_back(stage);
        }
        return creative;
    }
    struct CampaignSpec {
        std::string campaignID, creativeID, type = "testing";
        int32_t impressionIndex = 0;
        float probability = 1, minBid = 0, maxBid = 1, minLtv = 0;
    };
    static std::shared_ptr<backend::XPromoCampaign> Campaign(const CampaignSpec& spec) {
        auto campaign = std::make_shared<backend::XPromoCampaign>();
        campaign->campaignID = spec.campaignID;
        campaign->creativeID = spec.creativeID;
        campaign->type = spec.type;
        campaign->impressionIndex = spec.impressionIndex;
        campaign->probability = spec.probability;
        campaign->minBid = spec.minBid;
        campaign->maxBid = spec.maxBid;
        campaign->minLtv = spec.minLtv;
        return campaign;
    }
    /// Gives the engine a campaign answer, as a fresh backend answer would.
    void Answer(const std::vector<CampaignSpec>& campaigns,
                const std::vector<std::shared_ptr<backend::XPromoCreative>>& creatives, float currentLtv = 0) {
        m_struct = std::make_shared<backend::XPromoStruct>();
        m_struct->currentLtv = currentLtv;
        m_struct->weightedCampaigns.emplace();
        for (const auto& spec : campaigns) m_struct->weightedCampaigns->push_back(Campaign(spec));
        Engine().InitializeXPromoAds(m_struct.get(), creatives);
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
