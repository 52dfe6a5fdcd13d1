#pragma once

#include "platform/scene/Routine.h"

#include <functional>
#include <string>

namespace core {

/// The store's review flow as the SDK core knows it: a placeholder that waits a frame and shows nothing.
/// The rating prompt asks the store itself.
class NativeReviewRequest {
public:
    static eng::Routine RequestReview(std::function<void(const std::string&)> failedCallback,
                                      std::function<void()> showedCallback) {
        co_await eng::NextFrame();
    }
};

}  // namespace core
