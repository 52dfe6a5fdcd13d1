#pragma once

#include "analytics/attribution/CrossPromoAttributionInfo.h"
#include "xpromo/XPromoAdInfo.h"

#include <functional>
#include <memory>
#include <optional>

namespace xpromo {

class XPromoAd;

/// What the cross-promotion ad engine asks of the display of one own advert: build its stages once the
/// advert's files are cached, then show them once. The engine owns the driver until the showing's ending
/// callback has returned, so a driver may call back from inside its own stage's handlers.
class XPromoDisplayDriver {
public:
    using Callback = std::function<void()>;
    using LoadFailed = std::function<void(const std::shared_ptr<XPromoAd>&)>;
    virtual ~XPromoDisplayDriver() = default;

    /// Builds the stages; a stage that cannot be shown reports the advert through `xPromoFailed`, at once.
    virtual void InitializeCrossPromo(std::shared_ptr<XPromoAd> ad, LoadFailed xPromoFailed) = 0;
    /// Puts the first stage on screen before it returns, or calls `failed` when there is none. Afterwards
    /// exactly one of `failed`, `skipped` or `finished` ends the showing; `clicked` may come before that, once
    /// per press of the call to action.
    virtual void DisplayCrossPromo(const XPromoAdInfo& adInfo,
                                   const std::optional<analytics::CrossPromoAttributionInfo>& crossPromoInfo,
                                   Callback failed, Callback skipped, Callback finished, Callback clicked) = 0;
    virtual bool IsReady() const { return true; }
};

/// Makes the driver of one advert; the boot object installs the display's.
using XPromoDisplayDriverFactory = std::function<std::unique_ptr<XPromoDisplayDriver>()>;

}  // namespace xpromo
