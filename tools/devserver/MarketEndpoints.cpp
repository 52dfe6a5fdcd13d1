// The market's side of the stand-in: the product catalogue (the packaged one, plus a subscription pair and a
// special offer that only a served game sees), the item catalogue, each player's inventory, and the ledger
// upload, which applies every change once however often the game sends it.

#include "DevServer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace tools {
namespace {

constexpr const char* kAppliedIndex = "ledger_applied_index";  // on the player: highest ledger index applied
constexpr const char* kBank = "ledger_bank";                   // currency code to balance
constexpr const char* kInventory = "ledger_inventory";         // item code to count

eng::Table Typed(eng::Value document, const char* objectType, int64_t updatedOn) {
    eng::Table table = document.IsTable() ? *document.AsTable() : eng::Table();
    table.Set("object_type", objectType);
    // Served copies are newer than the packaged ones, whose "updated_on" is small.
    if (Member(table, "updated_on").GetLong() < updatedOn) table.Set("updated_on", updatedOn);
    return table;
}

eng::List Entries(const eng::Table& catalogue, const char* list) {
    const eng::List* entries = Member(catalogue, list).AsList();
    return entries ? *entries : eng::List();
}

eng::Table SideEffect(const char* itemCode) {
    return eng::Table{{"related_object_type", "inventory_item"}, {"related_code", itemCode}, {"quantity", 1}};
}

eng::Table Subscription(const char* id, const char* name) {
    return eng::Table{{"object_id", std::string("product-") + id},
                      {"client_id", id},
                      {"code", id},
                      {"name", name},
                      {"product_type", "subscription"},
                      {"requires_store_receipt", true},
                      {"consumable", false},
                      {"active", true},
                      {"show_in_shop", true},
                      {"side_effects", eng::List{SideEffect("no_ads")}}};
}

// Shown on the start screen from the first start on, three times at most, an hour apart; never to an owner.
eng::Table NoAdsOffer() {
    return eng::Table{{"object_id", "offer-no-ads"},
                      {"product_code", "no_ads"},
                      {"old_product_code", ""},
                      {"image_url", ""},
                      // Keys of the game's language files, so that the offer reads in the player's language.
                      {"title", "SpecialOffer.NoAdsTitle"},
                      {"subtitle", "SpecialOffer.NoAdsSubtitle"},
                      {"body", "SpecialOffer.NoAdsBody"},
                      {"current_pricing_descriptor", "SpecialOffer.Only"},
                      {"previous_pricing_descriptor", ""},
                      {"locations", eng::List{"home"}},
                      {"triggers", eng::List{eng::Table{{"condition_type", "boot_count"}, {"value", 1}}}},
                      {"repeat_count", 2},
                      {"cooldown_timer", 3600000},
                      {"cooldown_sessions", 0},
                      {"cooldown_boots", 0}};
}

eng::Table Catalogue(DevServer& server) { return server.GetDocument("products"); }

DevAnswer GetProducts(DevServer& server, const DevRequest&) {
    const int64_t now = DevServer::Now() - 1000;
    const eng::Table catalogue = Catalogue(server);
    eng::Table hits, helpers;
    eng::List order;
    eng::List products = Entries(catalogue, "products");
    products.push_back(Subscription("vip_weekly", "VIP, weekly"));
    products.push_back(Subscription("vip_monthly", "VIP, monthly"));
    for (const eng::Value& product : products) {
        const std::string id = product["object_id"].GetString();
        if (id.empty()) continue;
        hits.Set(id, Typed(product, "product", now));
        order.push_back(id);
    }
    for (const eng::Value& category : Entries(catalogue, "categories"))
        helpers.Set(category["object_id"].GetString(), Typed(category, "product_category", now));
    helpers.Set("offer-no-ads", Typed(NoAdsOffer(), "product_special_offer", now));
    return DevServer::Success(eng::Table{{"hits", hits}, {"order", order}, {"helper_objects", helpers}});
}

DevAnswer GetInventoryItems(DevServer& server, const DevRequest&) {
    const int64_t now = DevServer::Now() - 1000;
    eng::Table hits;
    eng::List order;
    for (const eng::Value& item : Entries(Catalogue(server), "items")) {
        const std::string id = item["object_id"].GetString();
        if (id.empty()) continue;
        hits.Set(id, Typed(item, "inventory_item", now));
        order.push_back(id);
    }
    return DevServer::Success(eng::Table{{"hits", hits}, {"order", order}});
}

eng::Table Balances(const DevServer::Player& player, const char* key) {
    const eng::Table* balances = Member(player.record, key).AsTable();
    return balances ? *balances : eng::Table();
}

eng::Table InventoryRecord(const DevServer::Player& player) {
    return eng::Table{{"object_id", "inventory-" + player.id},
                      {"object_type", "base_inventory"},
                      {"updated_on", DevServer::Now()},
                      {"player_id", player.id},
                      {"balances", Balances(player, kInventory)}};
}

eng::Table BankRecord(const DevServer::Player& player) {
    return eng::Table{{"object_id", "bank-" + player.id},
                      {"object_type", "bank"},
                      {"updated_on", DevServer::Now()},
                      {"balances", Balances(player, kBank)}};
}

DevAnswer GetInventory(DevServer& server, const DevRequest& request) {
    DevServer::Player* player = server.FindPlayer(request.playerId);
    if (!player) return DevServer::Error(401, "The inventory needs a player");
    eng::Table record = InventoryRecord(*player);
    const std::string id = record["object_id"].GetString();
    return DevServer::Success(eng::Table{{"hits", eng::Table{{id, record}}}, {"order", eng::List{id}}});
}

// Adds to a balance without passing the 32-bit range the game reads it in.
int32_t Add(int64_t balance, int64_t amount) {
    return int32_t(std::clamp<int64_t>(balance + amount, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// Applies the ledger entries above the player's applied index, in index order, and answers with the index it
// has reached, then the bank and the inventory. An entry it cannot read is refused with the whole upload,
// so that nothing after it is applied out of order.
DevAnswer PartialOnlineData(DevServer& server, const DevRequest& request) {
    DevServer::Player* player = server.FindPlayer(request.playerId);
    if (!player) return DevServer::Error(401, "The ledger needs a player");
    const eng::List* queue = Member(request.args, "queue").AsList();
    if (!queue) return DevServer::Error(400, "No \"queue\"");

    std::vector<const eng::Table*> entries;
    for (const eng::Value& entry : *queue) {
        const eng::Table* table = entry.AsTable();
        if (!table || !Member(*table, "mutation_index").AsLong() || !Member(*table, "parameters").IsTable())
            return DevServer::Error(400, "A ledger entry without an index or parameters");
        entries.push_back(table);
    }
    std::sort(entries.begin(), entries.end(), [](const eng::Table* a, const eng::Table* b) {
        return Member(*a, "mutation_index").GetLong() < Member(*b, "mutation_index").GetLong();
    });

    int64_t applied = Member(player->record, kAppliedIndex).GetLong();
    eng::Table bank = Balances(*player, kBank), inventory = Balances(*player, kInventory);
    for (const eng::Table* entry : entries) {
        const int64_t index = Member(*entry, "mutation_index").GetLong();
        if (index <= applied) continue;  // sent again while its confirmation was on its way
        const eng::Table& parameters = *Member(*entry, "parameters").AsTable();
        const bool currency = Member(*entry, "object_type").GetString() == "bank";
        const std::string code = Member(parameters, currency ? "currency_code" : "item_code").GetString();
        if (code.empty()) return DevServer::Error(400, "A ledger entry without a code");
        eng::Table& balances = currency ? bank : inventory;
        balances.Set(code, Add(Member(balances, code).GetLong(), Member(parameters, "amount").GetLong()));
        applied = index;
    }
    player->record.Set(kAppliedIndex, applied);
    player->record.Set(kBank, bank);
    player->record.Set(kInventory, inventory);
    server.RememberPlayers();

    const std::string ledgerId = "mutations-" + player->id;
    eng::Table hits{{ledgerId, eng::Table{{"object_id", ledgerId},
                                          {"object_type", "mutation_history_data"},
                                          {"updated_on", DevServer::Now()},
                                          {"current_mutation_index", int32_t(applied)}}}};
    eng::List order{ledgerId};
    for (eng::Table record : {BankRecord(*player), InventoryRecord(*player)}) {
        const std::string id = record["object_id"].GetString();
        hits.Set(id, std::move(record));
        order.push_back(id);
    }
    return DevServer::Success(eng::Table{{"hits", hits}, {"order", order}});
}

}  // namespace

void AddMarketEndpoints(DevServer& server) {
    // The served settings offer the subscriptions that the packaged ones leave off.
    eng::Table settings = server.GetDocument("settings");
    if (!settings.Empty()) {
        settings.Set("subscriptionSettings", eng::Table{{"subscriptionEnabledAndroid", true},
                                                        {"subscriptionEnabledIOS", false},
                                                        {"subscriptionProductClientIDWeekly", "vip_weekly"},
                                                        {"subscriptionProductClientIDMonthly", "vip_monthly"},
                                                        {"firstShowAfterXBoots", 2},
                                                        {"firstShowAfterXBootsThisVersion", 1},
                                                        {"loopShowAfterXBoots", 3},
                                                        {"firstShowAfterXGames", 3},
                                                        {"loopShowAfterXGames", 5},
                                                        {"trialPeriodLength", 3},
                                                        {"privacyAndTermsLink", "https://example.com/terms"},
                                                        {"subscriptionLink", "https://example.com/subscriptions"}});
        server.SetDocument("settings", std::move(settings));
    }
    server.AddEndpoint("GET", "products", GetProducts);
    server.AddEndpoint("GET", "inventory-items", GetInventoryItems);
    server.AddEndpoint("GET", "inventory", GetInventory);
    server.AddEndpoint("POST", "partial-online-data", PartialOnlineData);
}

}  // namespace tools
