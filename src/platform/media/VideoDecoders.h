#pragma once

#include "platform/media/VideoDecoder.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

/// Where video players get their decoders: the host installs how to open a file (on the desktop, through a
/// module loaded on first use). Without an opener every video fails to open, with a reason.
class VideoDecoders {
public:
    using Opener = std::function<std::unique_ptr<VideoDecoder>(const std::string& path, std::string& error)>;

    static void SetOpener(Opener opener);
    /// Opens a local file; null, with the reason in `error`. Safe from any thread.
    static std::unique_ptr<VideoDecoder> Open(const std::string& path, std::string& error);
};

}  // namespace eng
