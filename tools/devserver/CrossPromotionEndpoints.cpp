#include "DevServer.h"

namespace tools {
namespace {

// Every text of the document with "{content}" standing for the content host's address.
eng::Value WithContentAddress(const eng::Value& value, const std::string& address) {
    if (const std::string* text = value.AsString()) {
        std::string out = *text;
        for (size_t at; (at = out.find("{content}")) != std::string::npos;) out.replace(at, 9, address);
        return out;
    }
    if (const eng::Table* table = value.AsTable()) {
        eng::Table out;
        for (const auto& [key, member] : *table) out.Set(key, WithContentAddress(member, address));
        return out;
    }
    return value;
}

// The adverts are the hits, in rotation order; the locations they name come along as helper objects under
// their object ids.
DevAnswer GetCrossPromotion(DevServer& server, const DevRequest&) {
    eng::Table document = server.GetDocument("cross-promotion");
    std::string address = server.ContentAddress();
    eng::Table hits, helpers;
    eng::List order;
    if (const eng::List* locations = Member(document, "locations").AsList()) {
        for (const eng::Value& location : *locations) {
            eng::Value copy = WithContentAddress(location, address);
            copy["object_type"] = "cross_promotion_location";
            helpers.Set(copy["object_id"].GetString(), copy);
        }
    }
    if (const eng::List* ads = Member(document, "ads").AsList()) {
        for (const eng::Value& ad : *ads) {
            eng::Value copy = WithContentAddress(ad, address);
            copy["object_type"] = "cross_promotion_ad";
            std::string id = copy["object_id"].GetString();
            hits.Set(id, copy);
            order.push_back(id);
        }
    }
    return DevServer::Success(eng::Table{{"hits", hits}, {"order", order}, {"helper_objects", helpers}});
}

}  // namespace

void AddCrossPromotionEndpoints(DevServer& server) { server.AddEndpoint("GET", "cross-promotion", GetCrossPromotion); }

}  // namespace tools
