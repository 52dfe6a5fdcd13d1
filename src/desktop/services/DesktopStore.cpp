/*
 * Plays a shop that takes no money: it prices a catalogue, takes purchases and remembers them in
 * store.json. A purchase goes from InitiatePurchase, through the sheet or directly, to Charge,
 * which writes it down as pending, then to Deliver; Confirm settles it once the game accepts it.
 * Answers wait in m_due until StorePump empties that queue. The engine owns a SharedStore, which
 * forwards to the same DesktopStore the pump watches. Nothing can be bought until the work queued
 * by Initialize has run.
 */
#include "desktop/services/DesktopStore.h"

#include "desktop/services/ServiceLog.h"
#include "platform/data/Json.h"
#include "platform/device/DeviceConfig.h"
#include "platform/device/DeviceInfo.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/services/Store.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

namespace desktop {
namespace {

using eng::Store;

constexpr const char* kFileName = "store.json";
constexpr const char* kCancelled = "UserCancelled";

// What the store charges, in millionths, by kind of product.
int64_t PriceMicros(Store::ProductType type) {
    switch (type) {
        case Store::ProductType::NonConsumable:
            return 2'990'000;
        case Store::ProductType::Consumable:
            return 990'000;
        case Store::ProductType::Subscription:
            return 4'990'000;
    }
    return 0;
}

struct Currency {
    const char* code;
    const char* symbol;
    bool symbolFirst;
    char decimalMark;
};

Currency LocalCurrency() {
    static const std::set<std::string> euro{"AT", "BE", "CY", "DE", "EE", "ES", "FI", "FR", "GR", "HR",
                                            "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PT", "SI", "SK"};
    const std::string& region = eng::DeviceInfo::Current().region;
    if (euro.contains(region)) return {"EUR", "\xe2\x82\xac", false, ','};
    if (region == "GB") return {"GBP", "\xc2\xa3", true, '.'};
    return {"USD", "$", true, '.'};
}

std::string PriceText(int64_t micros, const Currency& currency) {
    // 2'990'000 millionths become 299 cents, then 2 and 99, giving "$2.99" in dollars, or "2,99"
    // followed by a space and the symbol in euros. The extra "0" writes 5 cents as "05" instead of
    // "5".
    const int64_t cents = micros / 10'000;
    std::string amount = std::to_string(cents / 100) + currency.decimalMark + (cents % 100 < 10 ? "0" : "") +
                         std::to_string(cents % 100);
    return currency.symbolFirst ? currency.symbol + amount : amount + " " + currency.symbol;
}

/// The stand-in itself. Answers reach the listener in the next frame's completion phase, never inside the
/// call that asked.
class DesktopStore : public Store::Backend {
public:
    // A product whose id is already known keeps its first description. The listener is borrowed
    // and the latest one replaces the one before; it must call RemoveListener before it goes away.
    void Initialize(Store::Listener& listener, std::vector<Store::ProductDefinition> products) override {
        m_listener = &listener;
        for (const Store::ProductDefinition& definition : products)
            if (!Find(definition.id)) m_products.push_back(Describe(definition));
        if (m_initialized || m_initialising) return;  // asked again before it is up: the products join in
        m_initialising = true;
        ServiceLog::Note("store", "initialise", {{"products", int32_t(m_products.size())}});
        Later([this] { FinishInitialising(); });
    }
    // Compares first, so that an old listener leaving late does not silence the one that replaced
    // it.
    void RemoveListener(Store::Listener& listener) override {
        if (m_listener == &listener) m_listener = nullptr;
    }
    bool IsInitialized() const override { return m_initialized; }
    std::vector<Store::Product> Products() const override {
        return m_initialized ? m_products : std::vector<Store::Product>{};
    }

    // An unknown id, or a call before the store is up, is dropped without any answer to the
    // listener.
    void InitiatePurchase(const std::string& id) override {
        const Store::Product* product = Find(id);
        if (!m_initialized || !product) return;
        // Copied because m_products may grow, and so move its elements, before the queued work or
        // the sheet uses the product.
        Store::Product bought = *product;
        ServiceLog::Note("store", "purchase", {{"product", id}});
        if (m_sheet) {
            Later([this, bought] { Fail(bought, "ExistingPurchasePending"); });
            return;
        }
        switch (eng::DeviceConfig::Current().store) {
            case eng::DeviceConfig::Store::Approve:
                // Charged at once and delivered later, so the purchase is recorded before the
                // frame in which the game hears of it.
                Charge(bought);
                Later([this, bought] { Deliver(bought); });
                break;
            case eng::DeviceConfig::Store::Decline:
                Later([this, bought] { Fail(bought, kCancelled); });
                break;
            case eng::DeviceConfig::Store::Ask:
                ShowSheet(bought);
                break;
        }
    }

    void ConfirmPendingPurchase(const std::string& id) override {
        if (const Store::Product* product = Find(id)) Confirm(*product);
    }

    // Takes the whole queue before running it. Work may call back into the store and queue more;
    // that lands in m_due and waits for the next Pump, instead of growing the deque while the loop
    // walks it.
    void Pump() {
        std::deque<std::function<void()>> due;
        due.swap(m_due);
        for (auto& work : due) work();
    }

private:
    Store::Product Describe(const Store::ProductDefinition& definition) const {
        const Currency currency = LocalCurrency();
        const int64_t micros = PriceMicros(definition.type);
        return {.id = definition.id,
                .type = definition.type,
                .availableToPurchase = true,
                .localizedPriceString = PriceText(micros, currency),
                .isoCurrencyCode = currency.code,
                .localizedPriceMicros = micros};
    }
    const Store::Product* Find(const std::string& id) const {
        auto found = std::find_if(m_products.begin(), m_products.end(), [&](const auto& p) { return p.id == id; });
        return found == m_products.end() ? nullptr : &*found;
    }
    // Queued work captures this without owning the store, so it may run only from Pump, while
    // StorePump holds the store.
    void Later(std::function<void()> work) { m_due.push_back(std::move(work)); }

    void FinishInitialising() {
        m_initialising = false;
        // Set before the listener is told, so that Products and InitiatePurchase already work
        // inside OnInitialized. Load can clear both sets because no purchase is accepted before
        // this point.
        m_initialized = true;
        Load();
        if (m_listener) m_listener->OnInitialized();
        // What the player owns, and what was never confirmed, comes again as every start's deliveries do.
        std::vector<std::string> again(m_owned.begin(), m_owned.end());
        // The ids are copied out first because Deliver may confirm, which changes m_owned and
        // m_pending; walking the sets themselves could follow an erased entry.
        again.insert(again.end(), m_pending.begin(), m_pending.end());
        // Ids that this run's catalogue does not list are skipped but stay in their sets, so later
        // saves keep them. Passing false leaves these repeats out of the "delivered" notes.
        for (const std::string& id : again)
            if (const Store::Product* product = Find(id)) Deliver(*product, false);
    }

    // The moment the player has paid: from here on the purchase is the player's, and one that the game has not
    // confirmed is delivered again at the next start, even when the process ends before the delivery below.
    void Charge(const Store::Product& product) {
        m_pending.insert(product.id);
        Save();
    }

    void Deliver(const Store::Product& product, bool fresh = true) {
        if (fresh) ServiceLog::Note("store", "delivered", {{"product", product.id}});
        // True from the listener settles the purchase now. With false, or with no listener, a new
        // purchase stays in m_pending until ConfirmPendingPurchase or the next start.
        if (m_listener && m_listener->ProcessPurchase(product)) Confirm(product);
    }

    void Confirm(const Store::Product& product) {
        m_pending.erase(product.id);
        // A consumable is forgotten once confirmed, so the next start does not bring it back; the
        // other types move to m_owned and do return.
        if (product.type != Store::ProductType::Consumable) m_owned.insert(product.id);
        Save();
    }

    void Fail(const Store::Product& product, const std::string& reason) {
        ServiceLog::Note("store", "failed", {{"product", product.id}, {"reason", reason}});
        if (m_listener) m_listener->OnPurchaseFailed(product, reason);
    }

    // An empty path stands for no data folder; Load and Save then do nothing, and purchases last
    // for this run only.
    std::filesystem::path FilePath() const {
        const std::filesystem::path& data = eng::Folders::Data();
        return data.empty() ? std::filesystem::path() : data / kFileName;
    }

    void Load() {
        m_owned.clear();
        m_pending.clear();
        const std::filesystem::path path = FilePath();
        if (path.empty() || !std::filesystem::exists(path)) return;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::optional<eng::Value> value = eng::Json::Decode(text.str());
        const eng::Table* table = value ? value->AsTable() : nullptr;
        if (!table) {
            eng::Log::Warning("{} is unreadable; the store starts without purchases", path.string());
            return;
        }
        // The file has the form {"owned": ["a"], "pending": ["b"]}. A missing key, a value that is
        // not a list or an id that is not a string is passed over, and the rest still loads.
        for (auto [key, into] : {std::pair{"owned", &m_owned}, std::pair{"pending", &m_pending}}) {
            const eng::Value* list = table->Find(key);
            if (const eng::List* ids = list ? list->AsList() : nullptr)
                for (const eng::Value& id : *ids)
                    if (const std::string* text_ = id.AsString()) into->insert(*text_);
        }
    }

    // Writes both sets whole each time, so a write that fails is made good by the next one that
    // succeeds. The sets in memory count for this run either way.
    void Save() const {
        const std::filesystem::path path = FilePath();
        if (path.empty()) return;
        eng::Table table;
        for (auto [key, from] : {std::pair{"owned", &m_owned}, std::pair{"pending", &m_pending}}) {
            eng::List ids;
            for (const std::string& id : *from) ids.push_back(id);
            table.Set(key, std::move(ids));
        }
        std::string error;
        std::optional<std::string> text = eng::Json::Encode(eng::Value(std::move(table)), true);
        eng::FileWriter writer;
        if (text && !writer.Replace(path, *text, error)) eng::Log::Warning("Purchases not kept: {}", error);
    }

    void ShowSheet(const Store::Product& product) {
        using eng::Color;
        using eng::Vec2;
        eng::Object& root = eng::Object::Create("TestStoreSheet");
        root.KeepAcrossScenes();
        m_sheet = &root;
        auto& canvas = root.Add<eng::Canvas>();
        canvas.m_sortingOrder = 30000;  // over pop-ups and adverts alike
        root.Add<eng::RectTransform>().Stretch();

        auto box = [](eng::Object& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at) -> eng::Object& {
            eng::Object& o = eng::Object::Create(name, &parent);
            o.Add<eng::RectTransform>().Place(anchor, size, at);
            return o;
        };
        auto label = [&](eng::Object& parent, const char* name, std::string text, Vec2 at, float size) {
            // A height of 2.6 times the font size leaves room for the two lines of the notice: at
            // size 22 it is 57.2.
            auto& t = box(parent, name, {0.5f, 0.5f}, {440, size * 2.6f}, at).Add<eng::Text>();
            t.SetText(std::move(text));
            t.m_fontSize = size;
            t.m_color = Color::Hex(0x233045);
        };
        eng::Object& veil = eng::Object::Create("Veil", &root);
        veil.Add<eng::RectTransform>().Stretch();
        veil.Add<eng::Image>().m_color = Color{0, 0, 0, 0.55f};

        eng::Object& sheet = box(root, "Sheet", {0.5f, 0}, {500, 420}, {0, 230});
        auto& face = sheet.Add<eng::Image>();
        face.m_color = Color::Hex(0xffffff);
        face.m_cornerRadius = 28;
        label(sheet, "Title", "Test store", {0, 160}, 34);
        label(sheet, "Product", product.id, {0, 100}, 26);
        label(sheet, "Price", product.localizedPriceString, {0, 55}, 30);
        label(sheet, "Notice", "This is a test purchase.\nNo money is taken.", {0, -10}, 22);

        auto button = [&](const char* name, const char* text, float x, uint32_t colour) -> eng::Button& {
            eng::Object& o = box(sheet, name, {0.5f, 0.5f}, {200, 80}, {x, -130});
            auto& image = o.Add<eng::Image>();
            image.m_color = Color::Hex(colour);
            image.m_cornerRadius = 36;
            auto& t = box(o, "Label", {0.5f, 0.5f}, {190, 70}, {0, 0}).Add<eng::Text>();
            t.SetText(text);
            t.m_fontSize = 30;
            t.m_color = Color::Hex(0xffffff);
            return o.Add<eng::Button>();
        };
        // The handlers run after this method has returned, so they hold their own copy of the
        // product.
        button("Buy", "Buy", 110, 0x3fd07a).m_onClick.Add(&m_sheet, [this, product] { CloseSheet(product, true); });
        button("Dismiss", "Cancel", -110, 0xff6b6b).m_onClick.Add(&m_sheet, [this, product] {
            CloseSheet(product, false);
        });
    }

    void CloseSheet(const Store::Product& product, bool bought) {
        // Both buttons lead here. After the first press m_sheet is null, so a second press that
        // still arrives neither charges again nor destroys the sheet twice.
        if (!m_sheet) return;
        eng::Object::Destroy(*m_sheet);
        m_sheet = nullptr;
        ServiceLog::Note("store", bought ? "confirmed" : "dismissed", {{"product", product.id}});
        if (bought) {
            Charge(product);
            Later([this, product] { Deliver(product); });
        } else
            Later([this, product] { Fail(product, kCancelled); });
    }

    Store::Listener* m_listener = nullptr;
    std::vector<Store::Product> m_products;
    // Ids only, and the part of the state that store.json keeps. Pending means paid but not yet
    // confirmed; owned holds confirmed products other than consumables.
    std::set<std::string> m_owned, m_pending;
    bool m_initialising = false, m_initialized = false;
    // Non-null while a sheet is open, which is what makes a second purchase fail until the first
    // is answered.
    eng::Object* m_sheet = nullptr;
    std::deque<std::function<void()>> m_due;
};

/// Delivers the store's answers in each frame's completion phase, while the store is installed.
class StorePump : public eng::EngineSystem {
public:
    explicit StorePump(std::weak_ptr<DesktopStore> store) : m_store(std::move(store)) {}
    void OnPhase(eng::FramePhase phase) override {
        if (phase != eng::FramePhase::Completions) return;
        // The locked pointer holds the store for the whole Pump, even if work run there drops the
        // backend.
        if (std::shared_ptr<DesktopStore> store = m_store.lock()) store->Pump();
    }

private:
    std::weak_ptr<DesktopStore> m_store;
};

/// The installed backend; the pump only borrows the store, so it stops when the engine drops the backend.
class SharedStore : public Store::Backend {
public:
    explicit SharedStore(std::shared_ptr<DesktopStore> store) : m_store(std::move(store)) {}
    void Initialize(Store::Listener& l, std::vector<Store::ProductDefinition> p) override {
        m_store->Initialize(l, std::move(p));
    }
    void RemoveListener(Store::Listener& l) override { m_store->RemoveListener(l); }
    bool IsInitialized() const override { return m_store->IsInitialized(); }
    std::vector<Store::Product> Products() const override { return m_store->Products(); }
    void InitiatePurchase(const std::string& id) override { m_store->InitiatePurchase(id); }
    void ConfirmPendingPurchase(const std::string& id) override { m_store->ConfirmPendingPurchase(id); }

private:
    std::shared_ptr<DesktopStore> m_store;
};

}  // namespace

void InstallStore() {
    auto store = std::make_shared<DesktopStore>();
    // Copied here and moved on the next line; the other way round the pump would get an empty
    // pointer.
    eng::Engine::Get().AddSystem<StorePump>(store);
    Store::SetBackend(std::make_unique<SharedStore>(std::move(store)));
}

}  // namespace desktop
