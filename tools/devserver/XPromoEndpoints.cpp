// The stand-in server's own-advert services: the campaigns of the cross-promotion ad engine, its predicted
// bids, and the low-latency counter service that keeps each player's impression counters.

#include "DevServer.h"
#include "platform/data/Json.h"

namespace tools {

namespace {

// The promoted title: one invented game with a video, an end card and a playable page on the content host.
constexpr const char* kTargetGame = "kitewake";
constexpr const char* kClickUrl =
    "https://attribution.example.com/com.pellomar.kitewake?c=kitewake_launch&pid=pellomar";
constexpr const char* kVideo = "promo/kitewake.mp4";
constexpr const char* kPicture = "promo/kitewake.png";
constexpr const char* kPage = "playable/index.html";

eng::Table Stage(const std::string& url, const std::string& assetType, eng::List timers) {
    return eng::Table{{"url", url}, {"asset_type", assetType}, {"timers", std::move(timers)}};
}

eng::Table Timer(const std::string& key, int32_t ms) { return eng::Table{{"key", key}, {"value", ms}}; }

eng::Table Creative(const std::string& id, const std::string& name, const std::string& adType, eng::List stages) {
    return eng::Table{{"object_id", id},
                      {"object_type", "xpromo_creative"},
                      {"name", name},
                      {"ad_type", adType},
                      {"target_game_id", kTargetGame},
                      {"orientation", "portrait"},
                      {"stages", std::move(stages)}};
}

eng::Table Campaign(const std::string& campaign, const std::string& creative, const std::string& type, int32_t index,
                    double maxBid) {
    return eng::Table{{"xpromo_creative_id", creative},
                      {"xpromo_campaign_id", campaign},
                      {"campaign_type", type},
                      {"click_url", kClickUrl},
                      {"tenjin_campaign_name", campaign + "_" + std::to_string(index)},
                      {"xpromo_campaign_impression_index", index},
                      {"probability", 1.0},
                      {"min_ltv", 0.0},
                      {"max_bid", maxBid},
                      {"min_bid", 0.005}};
}

// The trailer and its end card as an interstitial, in a testing campaign of two steps; the end card alone as a
// predicted interstitial; the playable page as a rewarded advert. The mediated stand-in's adverts earn 0.01,
// inside the campaigns' ranges, so own adverts take their place while one is ready; a mediated advert that
// has not loaded bids nothing, below every range, and own adverts then fill in when mediation has none.
DevAnswer Query(DevServer&, const DevRequest&) {
    eng::Table hits{
        {"xp-trailer",
         Creative("xp-trailer", "kitewake-trailer", "int",
                  eng::List{Stage(kVideo, "mp4", eng::List{Timer("skip", 5000), Timer("duration", 15000)}),
                            Stage(kPicture, "png", eng::List{Timer("close", 2000)})})},
        {"xp-endcard", Creative("xp-endcard", "kitewake-endcard", "int",
                                eng::List{Stage(kPicture, "png", eng::List{Timer("close", 1000)})})},
        {"xp-playable",
         Creative("xp-playable", "kitewake-playable", "rv",
                  eng::List{Stage(kPage, "html5", eng::List{Timer("close", 8000), Timer("duration", 30000)})})}};
    eng::List order{"xp-trailer", "xp-endcard", "xp-playable"};
    eng::Table campaigns{
        {"object_id", "xpromo_struct"},
        {"object_type", "xpromo_struct"},
        {"current_ltv", 0.0},
        {"ordered_campaigns", eng::List{Campaign("kitewake_trailer", "xp-trailer", "testing", 0, 0.02),
                                        Campaign("kitewake_trailer", "xp-trailer", "testing", 1, 0.02)}},
        {"weighted_campaigns", eng::List{Campaign("kitewake_endcard", "xp-endcard", "ml", 0, 0.0),
                                         Campaign("kitewake_playable", "xp-playable", "testing", 0, 0.05)}}};
    return DevServer::Success(
        eng::Table{{"hits", hits}, {"order", order}, {"helper_objects", eng::Table{{"xpromo_struct", campaigns}}}});
}

// A bid above the testing campaign's for the predicted end card: it shows next, then the trailer again until
// the next prediction.
DevAnswer Predict(DevServer&, const DevRequest&) {
    eng::Table prediction{{"object_id", "xp-predict-endcard"},
                          {"object_type", "xpromo_predict_creative"},
                          {"app_creative_campaign_id", "kitewake_endcard"},
                          {"app_creative_target_game_id", kTargetGame},
                          {"bid", 0.03},
                          {"ad_type", "int"},
                          {"ad_unit", "interstitial"},
                          {"model_bid", 0.025},
                          {"ltv", 0.4}};
    return DevServer::Success(eng::Table{{"hits", eng::Table{{"xp-predict-endcard", prediction}}},
                                         {"order", eng::List{"xp-predict-endcard"}}});
}

// The counter service keeps numbers and answers with every value as text.
eng::Value AsTexts(const eng::Value& value) {
    if (const eng::Table* table = value.AsTable()) {
        eng::Table texts;
        for (const auto& [key, inner] : *table) texts.Set(key, AsTexts(inner));
        return eng::Value(std::move(texts));
    }
    if (value.IsString()) return value;
    if (value.IsNull()) return eng::Value(eng::Table{});
    return eng::Value(eng::Json::Encode(value).value_or("0"));
}

eng::Value ZeroPlayer() {
    eng::Table part{{"impressions", 0}, {"clicks", 0}, {"ctr", 0.0}};
    eng::Table family{{"interstitial", part}, {"reward", part}};
    return eng::Value(eng::Table{{"xpromo", family}, {"mediator", family}, {"ltv", 0.0}});
}

// Each player's counters, kept with the server's state: "player", "player_creative" and "impressions".
eng::Table& CountersOf(DevServer& server, const eng::Table& body) {
    std::string id = Member(body, "player_id").GetString();
    eng::Value& counters = server.Kept("counters")[id.empty() ? Member(body, "player_idfv").GetString() : id];
    if (!counters.IsTable()) counters = eng::Table();
    return *counters.AsTable();
}

std::optional<eng::Table> Body(const DevRequest& request) {
    auto body = eng::Json::Decode(request.body);
    if (!body || !body->IsTable()) return std::nullopt;
    return *body->AsTable();
}

eng::Table Creatives(const eng::Table& counters) {
    const eng::Table* creatives = Member(counters, "player_creative").AsTable();
    return creatives ? *creatives : eng::Table();
}

DevAnswer Text(const eng::Table& answer) { return {200, eng::Json::Encode(eng::Value(answer)).value_or("{}")}; }

}  // namespace

void AddXPromoEndpoints(DevServer& server) {
    // The packaged settings leave own adverts off; the server's copy switches them on, as their backup for
    // mediated adverts that have no fill too.
    eng::Table settings = server.GetDocument("settings");
    if (!settings.Empty()) {
        eng::Table xpromo =
            Member(settings, "xPromoSettings").IsTable() ? *Member(settings, "xPromoSettings").AsTable() : eng::Table{};
        xpromo.Set("enableXPromo", true);
        xpromo.Set("interstitialNoFillAllowed", true);
        xpromo.Set("rewardNoFillAllowed", true);
        settings.Set("xPromoSettings", std::move(xpromo));
        server.SetDocument("settings", std::move(settings));
    }
    server.AddEndpoint("GET", "xpromo/query", Query);
    server.AddEndpoint("POST", "xpromo/predict", Predict);

    server.AddPlainEndpoint("PUT", "read", [](DevServer& server, const DevRequest& request) -> DevAnswer {
        auto body = Body(request);
        if (!body) return DevServer::Error(400, "A read needs a JSON body");
        eng::Table& counters = CountersOf(server, *body);
        // A player the service has not seen yet has zero counters.
        if (Member(counters, "player").IsNull()) counters.Set("player", ZeroPlayer());
        eng::Table answer;
        answer.Set("player", AsTexts(Member(counters, "player")));
        answer.Set("player_creative", AsTexts(eng::Value(Creatives(counters))));
        return Text(answer);
    });
    server.AddPlainEndpoint("PUT", "creative-read", [](DevServer& server, const DevRequest& request) -> DevAnswer {
        auto body = Body(request);
        if (!body) return DevServer::Error(400, "A read needs a JSON body");
        const eng::Table creatives = Creatives(CountersOf(server, *body));
        eng::Table known;
        if (const eng::Table* asked = Member(*body, "creative_ids").AsTable())
            for (const auto& [id, zero] : *asked)
                if (const eng::Value* kept = creatives.Find(id)) known.Set(id, *kept);
        return Text(eng::Table{{"player_creative", AsTexts(eng::Value(known))}});
    });
    server.AddPlainEndpoint("PUT", "write", [](DevServer& server, const DevRequest& request) -> DevAnswer {
        auto body = Body(request);
        const eng::Table* data = body ? Member(*body, "low_latency_data").AsTable() : nullptr;
        if (!data) return DevServer::Error(400, "A write needs the counters as an object");
        eng::Table& counters = CountersOf(server, *body);
        counters.Set("player", Member(*data, "player"));
        if (const eng::Table* creatives = Member(*data, "player_creative").AsTable())
            counters.Set("player_creative", *creatives);
        int64_t impressions = Member(counters, "impressions").GetLong();
        if (const eng::List* shown = Member(*body, "impressions").AsList()) impressions += int64_t(shown->size());
        counters.Set("impressions", impressions);
        server.RememberPlayers();
        return Text(eng::Table{{"status", "ok"}, {"impressions", eng::Value(impressions)}});
    });
}

}  // namespace tools
