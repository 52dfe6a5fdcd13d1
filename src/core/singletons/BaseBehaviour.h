#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace core {

/// Base of the SDK's scene components: it remembers the web-image requests a component started and
/// cancels them when the component is destroyed, so no callback reaches a component that is gone.
class BaseBehaviour : public eng::Component {
protected:
    /// Derived components that override it call this too.
    void OnDestroy() override;
    /// Cancels every image request started through this component.
    void CancelRequests();

    std::vector<std::string> m_imageRequests;  ///< cancel keys
};

}  // namespace core
