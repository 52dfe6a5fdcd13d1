#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// The crash-reporting service: a collection switch, the user id, custom keys, log lines and non-fatal
/// errors. Without a backend everything is dropped.
class CrashReports {
public:
    static void SetCollectionEnabled(bool enabled);
    static void SetUserId(std::string_view id);
    static void SetCustomKey(std::string_view key, std::string_view value);
    static void Log(std::string_view line);
    static void RecordException(std::string_view what);

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void SetCollectionEnabled(bool enabled) = 0;
        virtual void SetUserId(std::string_view id) = 0;
        virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
        virtual void Log(std::string_view line) = 0;
        virtual void RecordException(std::string_view what) = 0;
    };
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
