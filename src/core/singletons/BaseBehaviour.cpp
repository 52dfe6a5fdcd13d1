/*
 * Ties web image requests to the life of a component: keys are noted as requests start, and
 * destruction cancels them.
 */
#include "core/singletons/BaseBehaviour.h"

namespace core {

void BaseBehaviour::OnDestroy() { CancelRequests(); }

void BaseBehaviour::ImageRequest(const std::string& url, WebImage::Success success, WebImage::Failure failed,
                                 WebImage::Progress progress, const std::string& cancelKey, float requestTimeout) {
    // A request without a key is not noted, so CancelRequests does not reach it.
    if (!cancelKey.empty()) m_imageRequests.push_back(cancelKey);
    WebImage::Request(url, std::move(success), std::move(failed), std::move(progress), cancelKey, requestTimeout);
}

void BaseBehaviour::CancelRequests() {
    for (const std::string& key : m_imageRequests) WebImage::CancelRequest(key);
    m_imageRequests.clear();
}

}  // namespace core
