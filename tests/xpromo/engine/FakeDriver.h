#pragma once

#include "xpromo/XPromoDisplayDriver.h"
#include "xpromo/engine/XPromoAd.h"

#include <algorithm>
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

}  // namespace test
