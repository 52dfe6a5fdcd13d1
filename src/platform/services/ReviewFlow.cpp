/*
 * Forwards the review request and launch to the installed backend, which is kept alive by a local
 * copy during each call.
 */
#include "platform/services/ReviewFlow.h"

#include "platform/scene/Statics.h"

namespace eng {

namespace {
Resettable<std::shared_ptr<ReviewFlow::Backend>> s_backend{nullptr};
}

void ReviewFlow::RequestReview(std::function<void(bool ready)> ready) {
    if (std::shared_ptr<Backend> backend = *s_backend) {
        backend->RequestReview(std::move(ready));
    } else if (ready) {
        // Without a backend the answer comes before RequestReview returns, so callers must be
        // ready for that.
        ready(false);
    }
}

void ReviewFlow::LaunchReview() {
    if (std::shared_ptr<Backend> backend = *s_backend) backend->LaunchReview();
}

void ReviewFlow::SetBackend(std::unique_ptr<Backend> backend) {
    s_backend = std::shared_ptr<Backend>(std::move(backend));
}

}  // namespace eng
