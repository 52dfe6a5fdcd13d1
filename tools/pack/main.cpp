// Packs the authored settings document, level list and market catalogue into the packaged backend snapshot
// and the settings asset, so that a first launch without any backend plays and sells. Refuses documents that
// would block or hide later downloads, and products that could be paid for and never owned.

#include "backend/cache/ServerCache.h"
#include "backend/objects/EconomyRecords.h"
#include "backend/objects/ProductRecords.h"
#include "backend/objects/ServerObjectFactory.h"
#include "platform/data/Json.h"
#include "settings/document/GameSettingsRecord.h"
#include "settings/levels/LevelRecords.h"
#include "settings/manager/GameSettingsInterface.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Packaged documents must lose against any download, whose "updated_on" is the backend's clock.
constexpr int64_t kLargestPackagedUpdate = 86400000;

// A reason to refuse the input or give up. main catches it as a std::exception, together with
// those the file system library throws, prints the text and returns 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws rather than returning an empty table, so callers can go straight to the keys. The message
// carries the path, since three documents are read this way.
eng::Table ReadDocument(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure(path.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    auto value = eng::Json::Decode(text.str());
    if (!value || !value->IsTable()) throw Failure(path.string() + ": not a JSON object");
    // Copies the table out, because value dies with this function.
    return *value->AsTable();
}

// The temporary file lies beside the target, since a rename is atomic only within one file system.
// Its name ends in the process id, so two packers running at once do not write into each other's
// file.
void WriteAtomically(const fs::path& path, const std::string& bytes) {
    fs::path temporary = path;
    temporary += ".tmp" + std::to_string(::getpid());
    {
        // The block closes the stream, and so flushes it, before the rename makes the file visible
        // under its real name.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) throw Failure(temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, path);
}

// The limit itself still passes: 86400000 is accepted and 86400001 is refused.
void CheckSmallUpdate(const std::string& where, const backend::ServerObjectDocument& document) {
    if (document.updatedOn > kLargestPackagedUpdate)
        throw Failure(where + ": \"updated_on\" " + std::to_string(document.updatedOn) +
                      " would keep downloads from replacing the packaged copy");
}

// The order of steps matters: unknown keys are refused first, while the table holds only what the
// file says, then the identity is added and the whole is parsed, and the rules on values are
// checked on the parsed object.
std::shared_ptr<settings::GameSettings> ReadSettings(const fs::path& path) {
    eng::Table table = ReadDocument(path);
    auto document = std::make_shared<settings::GameSettings>();
    std::set<std::string> known;
    for (const std::string& key : document->Keys().GetKeys()) known.insert(key);
    // Stops a misspelt key by name, against the list of keys that the document type itself
    // declares.
    for (const auto& [key, value] : table)
        if (!known.contains(key)) throw Failure(path.string() + ": unknown key \"" + key + "\"");
    // Set after the key check and over whatever the table held, so the document's identity does
    // not depend on the file.
    table.Set("object_id", "settings");
    table.Set("object_type", "game");
    document->ParseResponse(table, true);
    if (document->gameID != settings::GameSettings::GAME_ID)
        throw Failure(path.string() + ": \"gameID\" must be \"pellomar\", or no download could replace it");
    CheckSmallUpdate(path.string(), *document);
    // The section is optional: a document without it passes, as does one that has it switched off.
    if (document->forceConnectionSettings && document->forceConnectionSettings->enabled)
        throw Failure(path.string() + ": the packaged document must not force a connection");
    if (document->firehoseSettings && document->firehoseSettings->enabled)
        throw Failure(path.string() + ": the packaged document must not upload analytics");
    return document;
}

/// Reads every entry of a list of `document` as a record of `objectType`, each needing an object id.
template <class T>
std::vector<std::shared_ptr<T>> ReadRecords(const eng::Value& document, const char* list, const char* objectType) {
    std::vector<std::shared_ptr<T>> records;
    const eng::List* entries = document[list].AsList();
    // A key that is missing or holds no list counts as an empty list, so the document may leave
    // out "items", say; an entry that is not an object is refused.
    if (!entries) return records;
    for (const eng::Value& entry : *entries) {
        if (!entry.IsTable())
            throw Failure(std::string("Products.json: an entry of \"") + list + "\" is not an object");
        auto record = std::make_shared<T>();
        record->ParseResponse(*entry.AsTable(), true);
        // Overwrites what the entry says of its own type, so the record matches the name its class
        // is registered under in main.
        record->objectType = objectType;
        if (record->objectID.empty())
            throw Failure(std::string("Products.json: every entry of \"") + list + "\" needs \"object_id\"");
        CheckSmallUpdate("Products.json " + record->objectID, *record);
        records.push_back(std::move(record));
    }
    return records;
}

// The client grants nothing for a consumable or a soft-currency product, and owns a store product only
// through the item codes of its side effects: such products would take money and give nothing.
void CheckProduct(const backend::Product& product) {
    // The object id can name the product in each message, as ReadRecords has already refused
    // records without one.
    const std::string where = "Products.json " + product.objectID;
    if (product.code.empty() || product.clientID.empty()) throw Failure(where + ": needs \"code\" and \"client_id\"");
    if (!product.requiresStoreReceipt) throw Failure(where + ": soft-currency products grant nothing here");
    if (product.consumable) throw Failure(where + ": consumable products grant nothing here");
    if (backend::ProductExtensions::GetInventoryItemCodes(product).empty())
        throw Failure(where + ": without side effects it can be bought but never owned");
}

// Ties the two documents together: a no-ads client id that the settings name must belong to a
// product in the catalogue. An empty id is skipped, and settings without a market section need no
// product at all.
void CheckNoAdsProducts(const settings::GameSettings& document,
                        const std::vector<std::shared_ptr<backend::Product>>& products) {
    if (!document.marketSettings) return;
    for (const std::string& clientID :
         {document.marketSettings->noAdsClientID, document.marketSettings->noAdsCloseBannerClientID}) {
        if (clientID.empty()) continue;
        bool sold = false;
        for (const auto& product : products) sold = sold || product->clientID == clientID;
        if (!sold) throw Failure("Products.json: no product sells the no-ads client id \"" + clientID + "\"");
    }
}

}  // namespace

// Everything is read and checked before the first of the two writes at the end, so a refused
// document leaves the packaged files as they were. The settings come first because the no-ads
// check on the products needs them.
int main(int argc, char** argv) {
    CLI::App app{"Packs the authored settings and level list into the packaged snapshot and settings asset."};
    std::string assets = "assets";
    app.add_option("--assets", assets, "the assets folder, read and written");
    CLI11_PARSE(app, argc, argv);

    try {
        const fs::path configs = fs::path(assets) / "Configs";
        // These six names are also the objectType values of the records packed below; a name
        // changed here must change there as well.
        backend::ServerObjectFactory::RegisterType<settings::Level>("pellomar_level");
        backend::ServerObjectFactory::RegisterType<settings::LevelOrder>("level_order");
        backend::ServerObjectFactory::RegisterType<settings::GameSettings>("game");
        backend::ServerObjectFactory::RegisterType<backend::Product>("product");
        backend::ServerObjectFactory::RegisterType<backend::ProductCategory>("product_category");
        backend::ServerObjectFactory::RegisterType<backend::InventoryItem>("inventory_item");

        backend::ServerCache cache(nullptr);
        // Every record goes through here, so that none enters the cache without being marked for
        // writing to disk.
        auto keep = [&cache](const std::string& id, std::shared_ptr<backend::ServerObjectDocument> document) {
            document->SetWriteToDisk();
            cache.SetObject(id, std::move(document));
        };

        auto document = ReadSettings(configs / "GameSettings.json");
        // The packaged values stand in for served ones that are out of range, so they must be in range.
        if (document->KeepBuiltInValues(nullptr) > 0)
            throw Failure("GameSettings.json: values outside their ranges, as logged above");
        // The pointer is copied, not moved, because the document is read again for the no-ads
        // check and for the settings asset.
        keep("settings", document);

        const eng::Value list = ReadDocument(configs / "Levels.json");
        const eng::List* levels = list["levels"].AsList();
        if (!levels || levels->empty()) throw Failure("Levels.json: no \"levels\"");
        std::set<std::string> ids;
        for (const eng::Value& entry : *levels) {
            auto level = std::make_shared<settings::Level>();
            if (!entry.IsTable()) throw Failure("Levels.json: a level is not an object");
            level->ParseResponse(*entry.AsTable(), true);
            level->objectType = "pellomar_level";
            if (level->objectID.empty() || level->clientID.empty())
                throw Failure("Levels.json: every level needs \"object_id\" and \"client_id\"");
            CheckSmallUpdate("Levels.json " + level->objectID, *level);
            // Collects object ids, not client ids, because the level order refers to levels by
            // object id.
            ids.insert(level->objectID);
            keep(level->objectID, level);
        }
        auto order = std::make_shared<settings::LevelOrder>();
        const eng::Value& orderTable = list["level_order"];
        if (!orderTable.IsTable()) throw Failure("Levels.json: no \"level_order\"");
        order->ParseResponse(*orderTable.AsTable(), true);
        order->objectType = "level_order";
        // A fallback id, because the order is kept in the cache under its object id.
        if (order->objectID.empty()) order->objectID = "level-order";
        CheckSmallUpdate("Levels.json level_order", *order);
        if (!order->orderedLevelIDs || order->orderedLevelIDs->empty())
            throw Failure("Levels.json: the level order is empty");
        // Checked one way: each id in the order must be a level, while a level that the order
        // leaves out is packed without complaint.
        for (const std::string& id : *order->orderedLevelIDs)
            if (!ids.contains(id)) throw Failure("Levels.json: the order names \"" + id + "\", which is no level");
        keep(order->objectID, order);

        const eng::Value market = ReadDocument(configs / "Products.json");
        auto products = ReadRecords<backend::Product>(market, "products", "product");
        for (const auto& product : products) CheckProduct(*product);
        CheckNoAdsProducts(*document, products);
        for (auto& product : products) keep(product->objectID, product);
        for (auto& category : ReadRecords<backend::ProductCategory>(market, "categories", "product_category"))
            keep(category->objectID, category);
        for (auto& item : ReadRecords<backend::InventoryItem>(market, "items", "inventory_item"))
            keep(item->objectID, item);

        WriteAtomically(configs / backend::ServerCache::SAVE_BAKED_CACHE_SERIALIZED_RESOURCES,
                        backend::ServerCache::EncodeCompressed(cache.BuildRecord()));
        WriteAtomically(fs::path(assets) / (std::string(settings::GameSettingsInterface::ASSET)),
                        settings::GameSettingsInterface::EncodeAsset(*document));
    } catch (const std::exception& e) {
        std::cerr << "pellomar-pack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
