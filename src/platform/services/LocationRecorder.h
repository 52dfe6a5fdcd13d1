#pragma once

#include <memory>
#include <string_view>

namespace eng {

/// The outside location-data recorder, started with the service's API key. Without a backend it never
/// starts.
class LocationRecorder {
public:
    /// True when recording started.
    static bool StartRecording(std::string_view apiKey);
    static bool IsRecording();

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool StartRecording(std::string_view apiKey) = 0;
    };
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
