#pragma once

#include "DevServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace test {

/// Turns the stand-in server hostile: every answer it would give, to every request of the game (the backend's,
/// the analytics', the market's, the own adverts', the counters' and the content host's), can go out changed:
/// values of the wrong type, keys missing or added, the answer format's own keys used as ids and values, huge
/// and negative numbers and times, deep nesting, a body cut short, the statuses the client treats apart, a
/// late answer, a dropped connection. The changes are made on the decoded answer (the backend's inner
/// answer too), so they reach past the outer format into the objects. Seeded; `History` tells what was done
/// to which request, so that a failure can be followed.
class HostileBackend {
public:
    enum class Kind {
        WrongType,
        MissingKey,
        ExtraKey,
        StandardKeyAsId,
        StandardKeyAsValue,
        HugeNumber,
        DeepNesting,
        Truncated,
        Status202,
        Status401,
        Status421,
        Status426,
        Status500,
        Status503,
        InnerCode,
        Delay,
        Dropped,
        COUNT
    };
    static const char* Name(Kind kind);
    static std::vector<Kind> AllKinds();

    /// `kinds` are the changes to choose from, `chance` how many answers are changed (0 to 1), `paths` the
    /// requests whose answers may be changed, by the start of their path ("users", "read"); all when empty.
    HostileBackend(tools::DevServer& server, uint64_t seed, std::vector<Kind> kinds, double chance = 1,
                   std::vector<std::string> paths = {});
    ~HostileBackend();
    HostileBackend(const HostileBackend&) = delete;
    HostileBackend& operator=(const HostileBackend&) = delete;

    /// The server answers well again (and hostile again after `Resume`).
    void Pause();
    void Resume();

    std::string History() const;
    /// "METHOD path" of every request answered, changed or not, with how many times.
    std::map<std::string, int> Requests() const;
    int Changed() const;

    /// One change on an answer, as the filter makes it; public for the format tests.
    static tools::DevServer::Delivery Change(Kind kind, std::mt19937_64& random, tools::DevAnswer& answer,
                                             std::string* what);

private:
    tools::DevServer::Delivery Filter(const tools::DevRequest& request, tools::DevAnswer& answer);

    tools::DevServer& m_server;
    mutable std::mutex m_mutex;
    std::mt19937_64 m_random;
    std::vector<Kind> m_kinds;
    double m_chance;
    std::vector<std::string> m_paths;
    bool m_paused = false;
    int m_changed = 0;
    std::vector<std::string> m_history;
    std::map<std::string, int> m_requests;
};

}  // namespace test
