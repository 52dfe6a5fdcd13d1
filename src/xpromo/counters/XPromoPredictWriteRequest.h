#pragma once

#include "backend/objects/XPromoRecords.h"
#include "xpromo/counters/LowLatencyClientWriteStructure.h"
#include "xpromo/counters/XPromoRequestBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xpromo {

/// Asks the backend for predicted bids of the predicted lane, with the player's counters as the record.
/// Every request answers its callback once: the predictions, or none.
class XPromoPredictWriteRequest : public XPromoRequestBase {
public:
    using Predictions = std::vector<std::shared_ptr<backend::XPromoPredict>>;
    using StructureCallback = std::function<void(const std::optional<Predictions>&)>;

    XPromoPredictWriteRequest(StructureCallback callback, LowLatencyClientWriteStructure& writeServerStructure);

    /// Without player counters nothing is sent and the callback hears none at once.
    void DoXPromoPredictRequest(const std::string& adType, const std::optional<std::string>& adLocation, bool noFill,
                                double cost, const std::string& creativeId);
    std::optional<eng::Table> GetDataForPredictRequest(const std::string& adType,
                                                       const std::optional<std::string>& adLocation, bool noFill,
                                                       double cost, const std::string& creativeId) const;

private:
    StructureCallback m_serverDataStructureCallBack;
    LowLatencyClientWriteStructure& m_writeServerStructure;
};

}  // namespace xpromo
