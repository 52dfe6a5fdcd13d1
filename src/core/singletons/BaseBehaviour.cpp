#include "core/singletons/BaseBehaviour.h"

namespace core {

void BaseBehaviour::OnDestroy() { CancelRequests(); }

void BaseBehaviour::CancelRequests() { m_imageRequests.clear(); }

}  // namespace core
