#include "DevServer.h"

namespace tools {
namespace {

eng::Table PlayerAnswer(const DevServer::Player& player, bool withKey) {
    eng::Table resources{{"hits", eng::Table{{player.id, player.record}}}, {"order", eng::List{player.id}}};
    if (withKey) resources.Set("creation_key", player.creationKey);
    resources.Set("extra_data", eng::Table{{"segment_ids", eng::List{}}});
    return resources;
}

DevAnswer CreatePlayer(DevServer& server, const DevRequest& request) {
    if (!request.playerId.empty()) return DevServer::Error(409, "The install already has a player");
    DevServer::Player& player = server.CreatePlayer();
    int64_t now = DevServer::Now();
    player.record = eng::Table{{"object_id", player.id},
                               {"object_type", "player"},
                               {"created_on", now},
                               {"updated_on", now},
                               {"player_type", "regular_player"},
                               {"country", Member(request.envelope, "locale").GetString()},
                               {"vendor_id", Member(request.envelope, "vendor_id").GetString()},
                               {"status", "active"}};
    server.RememberPlayers();
    return DevServer::Success(PlayerAnswer(player, true), 201);
}

DevServer::Player* OwnPlayer(DevServer& server, const DevRequest& request) {
    if (request.segments.size() < 2 || request.segments[1] != request.playerId) return nullptr;
    return server.FindPlayer(request.playerId);
}

DevAnswer GetPlayer(DevServer& server, const DevRequest& request) {
    DevServer::Player* player = OwnPlayer(server, request);
    if (!player) return DevServer::Error(404, "No such player");
    return DevServer::Success(PlayerAnswer(*player, false));
}

DevAnswer UpdatePlayer(DevServer& server, const DevRequest& request) {
    DevServer::Player* player = OwnPlayer(server, request);
    if (!player) return DevServer::Error(404, "No such player");
    for (const char* key : {"country", "name", "push_notification_token", "advertising_id", "vendor_id", "adjust_id",
                            "facebook_id", "acquisition"})
        if (const eng::Value* value = request.args.Find(key)) player->record.Set(key, *value);
    player->record.Set("updated_on", DevServer::Now());
    server.RememberPlayers();
    return DevServer::Success(PlayerAnswer(*player, false), 203);
}

DevAnswer GetSettings(DevServer& server, const DevRequest&) {
    eng::Table document = server.GetDocument("settings");
    document.Set("object_id", "settings");
    document.Set("object_type", "game");
    // Served copies are always newer than the packaged one, whose "updated_on" is small.
    int64_t updated = Member(document, "updated_on").GetLong();
    if (updated < DevServer::Now() - 1000) document.Set("updated_on", DevServer::Now() - 1000);
    return DevServer::Success(eng::Table{
        {"hits", eng::Table{}}, {"order", eng::List{}}, {"helper_objects", eng::Table{{"settings", document}}}});
}

DevAnswer GetLevels(DevServer& server, const DevRequest&) {
    eng::Table document = server.GetDocument("levels");
    eng::Table hits;
    eng::List order;
    if (const eng::List* levels = Member(document, "levels").AsList()) {
        for (const eng::Value& level : *levels) {
            std::string id = level["object_id"].GetString();
            if (id.empty()) continue;
            eng::Value copy = level;
            copy["object_type"] = "pellomar_level";
            hits.Set(id, copy);
            order.push_back(id);
        }
    }
    eng::Value levelOrder = Member(document, "level_order");
    levelOrder["object_type"] = "level_order";
    std::string orderId = levelOrder["object_id"].GetString("level_order");
    levelOrder["object_id"] = orderId;
    return DevServer::Success(
        eng::Table{{"hits", hits}, {"order", order}, {"helper_objects", eng::Table{{orderId, levelOrder}}}});
}

}  // namespace

void AddBackendEndpoints(DevServer& server) {
    server.AddEndpoint("POST", "users", CreatePlayer);
    server.AddEndpoint("GET", "users", GetPlayer);
    server.AddEndpoint("PUT", "users", UpdatePlayer);
    server.AddEndpoint("GET", "games-settings", GetSettings);
    server.AddEndpoint("GET", "pellomar/levels", GetLevels);
}

}  // namespace tools
