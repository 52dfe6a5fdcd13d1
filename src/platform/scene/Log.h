#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace eng {

/// The engine log. Lines go to standard error; a test can watch them, and any error line fails a test
/// that did not expect it. Debug lines, the routine detail of lookups, reach standard error only when asked for.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
    }
    /// An exception that left a callback or a routine, with the name of the object it ran on.
    static void Exception(std::string_view where, std::string_view what);

    static void Write(Level level, std::string_view line);
    /// Observes every line (the rig counts errors). Replaces the previous observer; empty to remove.
    static void SetObserver(std::function<void(Level, std::string_view)> observer);
    /// Silences standard error (benchmarks, the driver's quiet mode).
    static void SetQuiet(bool quiet);
    /// Lets debug lines through to standard error; off at start. An observer sees them either way.
    static void SetDebug(bool debug);
    /// Exceptions logged since the process started or the counter was reset.
    static int ExceptionCount();
    static void ResetExceptionCount();
};

}  // namespace eng
