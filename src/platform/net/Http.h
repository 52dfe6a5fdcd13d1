#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct HttpRequest {
    std::string method = "GET";
    std::string url;  ///< https only; any other scheme fails without a connection
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpResponse {
    int32_t status = 0;      ///< 0 when no answer arrived
    std::string statusText;  ///< the transport's error text, else "OK"
    std::string body;        ///< empty when no answer arrived
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

/// What a device's HTTP client implements. Transfers verify certificates and give up on dead connections.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    /// Starts a transfer; `done` is called exactly once, on any thread.
    virtual void Start(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
    /// Blocks until every transfer started so far has called back.
    virtual void WaitIdle() = 0;
};

/// The asynchronous HTTP client of the game. Completions run on the main thread, in the frame's phase for
/// HTTP and service completions, in the order the transfers finished. Without a transport every request
/// completes with status 0, so the layers above need no special case for a device without network.
class Http {
public:
    static void Send(HttpRequest request, HttpCompletion completion);

    /// Installs the device's client; null leaves none. Cleared at the engine's teardown.
    static void SetTransport(std::unique_ptr<HttpTransport> transport);
    static bool HasTransport();

    /// Whether any network is reachable; true unless a test or the driver says otherwise.
    static bool IsReachable();
    static void SetReachable(bool reachable);

    /// Blocks until the transfers in flight have finished; their completions still wait for the next
    /// frame's completions phase. The rig calls this before each frame so that runs repeat.
    static void FinishInFlight();
    /// Runs the completions that have arrived; the engine does this in its completions phase.
    static void DeliverCompletions();
    /// Transfers started whose completions have not run yet.
    static size_t Pending();
};

}  // namespace eng
