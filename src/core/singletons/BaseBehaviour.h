#pragma once

#include "core/web/WebImage.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace core {

/// Base of the SDK's scene components: it remembers the web-image requests a component started and
/// cancels them when the component is destroyed, so no callback reaches a component that is gone.
class BaseBehaviour : public eng::Component {
protected:
    /// Starts an image request under the cancel key, which this component then cancels when destroyed.
    void ImageRequest(const std::string& url, WebImage::Success success, WebImage::Failure failed,
                      WebImage::Progress progress, const std::string& cancelKey, float requestTimeout = -1);
    /// Derived components that override it call this too.
    void OnDestroy() override;
    /// Cancels every image request started through this component.
    void CancelRequests();

    std::vector<std::string> m_imageRequests;  ///< cancel keys
};

}  // namespace core
