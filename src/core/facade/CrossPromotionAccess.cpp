#include "core/facade/CrossPromotionAccess.h"

#include <memory>

namespace core {

Zudorova::CrossPromotionAccess& InitialiseCrossPromotionZudorova() {
    return *Zudorova::Register(std::make_unique<Zudorova::CrossPromotionAccess>());
}

}  // namespace core
