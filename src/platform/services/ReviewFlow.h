#pragma once

#include <functional>
#include <memory>

namespace eng {

/// The store's in-app review flow: ask for it, then launch it. Without a backend the request fails.
class ReviewFlow {
public:
    /// `ready` gets whether the flow can be launched; it may come at once or in a later frame.
    static void RequestReview(std::function<void(bool ready)> ready);
    static void LaunchReview();

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void RequestReview(std::function<void(bool ready)> ready) = 0;
        virtual void LaunchReview() = 0;
    };
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
