#pragma once

#include "xpromo/counters/LowLatencyClientReadStructure.h"
#include "xpromo/counters/LowLatencyClientWriteStructure.h"
#include "xpromo/counters/XPromoRequestBase.h"

#include <functional>

namespace xpromo {

/// Writes the service's view of the player and this session's showing records to the counter service. A
/// write that succeeds removes the records it carried; those added while it was out, and all after a
/// failure, go with the next write.
class XPromoWriteRequest : public XPromoRequestBase {
public:
    using StructureCallback = std::function<void(const eng::Table&)>;

    XPromoWriteRequest(StructureCallback callback, LowLatencyClientReadStructure& readServerStructure,
                       LowLatencyClientWriteStructure& writeServerStructure);

    /// Nothing is sent before the service's view has a player.
    void DoServerWriteRequest();
    eng::Table GetDataForWriteRequest() const;

private:
    StructureCallback m_serverDataStructureCallBack;
    LowLatencyClientReadStructure& m_readServerStructure;
    LowLatencyClientWriteStructure& m_writeServerStructure;
};

}  // namespace xpromo
