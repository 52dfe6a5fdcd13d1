#pragma once

#include "platform/data/Value.h"

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// A member of a table, or null.
inline const eng::Value& Member(const eng::Table& table, std::string_view key) {
    const eng::Value* value = table.Find(key);
    return value ? *value : eng::Value::Null();
}

/// A backend request as the stand-in sees it, after its envelope was read and its signature checked.
struct DevRequest {
    std::string method;
    std::string path;                   ///< without the leading "/" and the query: "users/p1"
    std::vector<std::string> segments;  ///< the path split at "/"
    eng::Table envelope;                ///< the query of a GET, the JSON body otherwise
    eng::Table args;                    ///< "args" of the envelope's request data
    std::string playerId;               ///< the signed-in player, or empty
    std::string body;                   ///< the raw body, for endpoints that take a plain one
};

struct DevAnswer {
    int status = 200;
    std::string body;
};

/// A small stand-in for the services outside the game, over TLS on the loopback address: it checks the
/// envelope and signature of every backend request, answers from endpoint handlers, remembers players, logs
/// one JSON line per request, and lets tests replace the answer of a path. Endpoints are added by topic.
class DevServer {
public:
    struct Options {
        std::string assets;     ///< the folder of the authored documents
        std::string statePath;  ///< where players are remembered; empty keeps them in memory
        std::vector<std::string> hosts{"live.test", "uat.test", "counters.test", "counters-uat.test", "content.test"};
        std::ostream* log = nullptr;  ///< request lines; none when null
        /// One line when the state file cannot be read or written; none when null.
        std::ostream* errors = &std::cerr;
        /// Folders whose files the content host serves as they are, the first that has a path winning;
        /// a document the assets lack is looked up in them too, as NAME.json.
        std::vector<std::string> content;
        std::string contentHost = "content.test";
    };
    struct Player {
        std::string id;
        std::string creationKey;
        eng::Table record;
    };
    /// A test's answer for a path (prefix of segments), used `times` times (-1: until cleared).
    struct Override {
        std::string path;
        int status = 200;
        std::string body;
        int delayMs = 0;
        int times = -1;
    };
    using Handler = std::function<DevAnswer(DevServer&, const DevRequest&)>;
    /// What a filter does to the way an answer goes out, besides changing it.
    struct Delivery {
        enum class Drop {
            None,
            AfterHeaders,  ///< the status line and headers, then the connection closes
            MidBody,       ///< the first half of a body of the announced length, then the connection closes
        };
        int delayMs = 0;
        Drop drop = Drop::None;
    };
    /// Sees every answer before it goes out (the content host's too) and may change its status and body.
    /// It runs on the server's thread without the server's lock.
    using AnswerFilter = std::function<Delivery(const DevRequest&, DevAnswer&)>;

    explicit DevServer(Options options);
    ~DevServer();

    /// Listens on 127.0.0.1 in a thread of its own; port 0 picks a free one. Returns the port, or -1.
    int Start(int port);
    void Stop();
    std::string AuthorityPem() const;

    /// Serves `method` requests whose path starts with the segments of `path`; the longest match wins.
    void AddEndpoint(const std::string& method, const std::string& path, Handler handler);
    /// The same for requests that carry a plain body instead of the backend's envelope (the analytics upload).
    void AddPlainEndpoint(const std::string& method, const std::string& path, Handler handler);
    void SetOverride(Override override);
    /// One filter at a time; an empty one ends filtering.
    void SetAnswerFilter(AnswerFilter filter);
    void ClearOverrides();
    /// Replaces an authored document ("settings", "levels", "products") for later answers.
    void SetDocument(const std::string& name, eng::Table document);
    eng::Table GetDocument(const std::string& name);
    /// The log lines so far, as tables.
    std::vector<eng::Table> RequestLog();

    // For endpoint handlers; the server's lock is held while they run.
    Player& CreatePlayer();
    Player* FindPlayer(const std::string& id);
    size_t PlayerCount();
    /// Writes the players and the kept parts to the state file, when there is one.
    void RememberPlayers();
    /// A part of the state that endpoints keep besides the players (the counter service's numbers), by name;
    /// it is written with them.
    eng::Table& Kept(const std::string& name);
    static int64_t Now();
    /// The base address of the content host, ending in "/".
    std::string ContentAddress() const;
    /// A successful backend answer around these resources.
    static DevAnswer Success(eng::Table resources, int status = 200);
    static DevAnswer Error(int status, const std::string& message);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// The endpoints of the backend client: players, the settings document and the level list.
void AddBackendEndpoints(DevServer& server);
/// The analytics collector (POST "analytics/collect" takes a run of JSON objects, one event each) and the
/// consent answers (PUT "gdpr/...").
void AddAnalyticsEndpoints(DevServer& server);
/// The market: "products", "inventory-items", "inventory" and the ledger upload "partial-online-data".
void AddMarketEndpoints(DevServer& server);
/// The own-advert campaigns ("xpromo/query"), predicted bids ("xpromo/predict") and the counter service (PUT
/// "read", "creative-read" and "write" on the counter hosts, answering with text values).
void AddXPromoEndpoints(DevServer& server);
/// The location-based promotions (GET "cross-promotion"), from the document "cross-promotion", in which
/// "{content}" stands for the content host's address.
void AddCrossPromotionEndpoints(DevServer& server);

}  // namespace tools
