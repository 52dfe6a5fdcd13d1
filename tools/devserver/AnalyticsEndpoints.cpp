// The stand-in server's player services: the analytics collector and the consent answers.

#include "DevServer.h"
#include "platform/data/Json.h"

namespace tools {

namespace {

// A batch is JSON objects back to back ("}{" at each seam); each is one event.
std::vector<eng::Table> SplitBatch(const std::string& body) {
    std::vector<eng::Table> events;
    size_t start = 0;
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') inString = true;
        if (c == '{' && depth++ == 0) start = i;
        if (c == '}' && --depth == 0) {
            auto event = eng::Json::Decode(std::string_view(body).substr(start, i - start + 1));
            if (event && event->IsTable()) events.push_back(*event->AsTable());
        }
    }
    return events;
}

}  // namespace

void AddAnalyticsEndpoints(DevServer& server) {
    // The packaged settings leave the upload off, so that a game without a server collects nothing; the
    // server's own copy switches it on and names this collector.
    eng::Table settings = server.GetDocument("settings");
    if (!settings.Empty()) {
        settings.Set("firehoseSettings", eng::Table{{"enabled", true},
                                                    {"countToSend", 5},
                                                    {"apiEndPoint", "https://live.test:743/analytics/collect"},
                                                    {"debugMode", false}});
        server.SetDocument("settings", std::move(settings));
    }

    // The player's consent answers: kept on the player, whose record the game reads back at its next start.
    server.AddEndpoint("PUT", "gdpr", [](DevServer& server, const DevRequest& request) -> DevAnswer {
        DevServer::Player* player = server.FindPlayer(request.playerId);
        if (!player) return DevServer::Error(401, "Consent needs a player");
        player->record.Set("consent_list", Member(request.args, "consent_list"));
        server.RememberPlayers();
        return DevServer::Success(eng::Table{});
    });
    server.AddPlainEndpoint("POST", "analytics/collect", [](DevServer&, const DevRequest& request) -> DevAnswer {
        std::vector<eng::Table> events = SplitBatch(request.body);
        if (events.empty()) return DevServer::Error(400, "No events in the batch");
        return {200, eng::Json::Encode(eng::Table{{"status", 200}, {"received", int32_t(events.size())}}).value()};
    });
}

}  // namespace tools
