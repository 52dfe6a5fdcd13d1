#pragma once

#include "platform/net/Http.h"

#include <filesystem>
#include <memory>
#include <string>

namespace desktop {

struct CurlOptions {
    std::string connectTo;         ///< "host:port" every connection goes to; URLs and checks stay as they are
    std::filesystem::path caFile;  ///< an extra certificate authority to trust; empty for the system's
    long connectTimeoutSeconds = 15;
    long stallSeconds = 30;                  ///< a connection that moves no byte for this long is given up
    size_t maxBodyBytes = size_t(64) << 20;  ///< a longer answer is cut off and fails, rather than filling memory
};

/// The desktop's HTTP client over libcurl's multi interface, on one worker thread. Only https, with verified
/// certificates and no redirects.
class CurlTransport : public eng::HttpTransport {
public:
    explicit CurlTransport(CurlOptions options = {});
    ~CurlTransport() override;

    void Start(eng::HttpRequest request, std::function<void(eng::HttpResponse)> done) override;
    void WaitIdle() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace desktop
