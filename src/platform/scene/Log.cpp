/*
 * Sends a line to standard error, subject to the quiet and debug switches, and to one replaceable
 * observer, which neither switch affects.
 */
#include "platform/scene/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex g_mutex;
std::function<void(Log::Level, std::string_view)> g_observer;
std::atomic<bool> g_quiet{false};
std::atomic<bool> g_debug{false};
std::atomic<int> g_exceptions{0};
}  // namespace

void Log::Write(Level level, std::string_view line) {
    // The observer is copied under the lock and called after it, so it can itself log or replace
    // the observer without deadlocking on g_mutex.
    std::function<void(Level, std::string_view)> observer;
    {
        std::lock_guard lock(g_mutex);
        observer = g_observer;
        // Quiet wins over debug: with both set, nothing is printed.
        if (!g_quiet && (level != Level::Debug || g_debug)) {
            const char* prefix = level == Level::Error     ? "error: "
                                 : level == Level::Warning ? "warning: "
                                 : level == Level::Debug   ? "debug: "
                                                           : "";
            // A string_view need not end in a null, so the length is passed as the precision.
            std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
        }
    }
    if (observer) observer(level, line);
}

void Log::Exception(std::string_view where, std::string_view what) {
    ++g_exceptions;
    Write(Level::Error, fmt::format("exception in {}: {}", where, what));
}

void Log::SetObserver(std::function<void(Level, std::string_view)> observer) {
    std::lock_guard lock(g_mutex);
    g_observer = std::move(observer);
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }
void Log::SetDebug(bool debug) { g_debug = debug; }
int Log::ExceptionCount() { return g_exceptions; }
void Log::ResetExceptionCount() { g_exceptions = 0; }

}  // namespace eng
