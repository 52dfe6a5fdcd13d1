/*
 * Feeds small tables through the record classes and checks what ends up in their fields, then does
 * the same for saving, creation by name and the helper functions that read records. The Sample
 * fixture covers the conversion rules: Read parses a single key into a fresh Sample, so a field
 * that still holds its default shows that the input was refused. Later cases parse twice into the
 * same object to tell merging from replacing. The factory case works on static registrations,
 * which outlive the objects of the case.
 */
#include "backend/objects/CrossPromotionRecords.h"
#include "backend/objects/EconomyRecords.h"
#include "backend/objects/PlayerRecords.h"
#include "backend/objects/ProductRecords.h"
#include "backend/objects/ServerObjectFactory.h"
#include "backend/objects/XPromoRecords.h"

#include <gtest/gtest.h>

using namespace backend;
using eng::List;
using eng::Table;
using eng::Value;

namespace {

// A record with one field of every plain kind, as a test fixture.
struct Sample : ServerObjectBase {
    // No input in these cases converts to -7, so finding it afterwards means the field was left
    // untouched. A default of 0 could not be told from a conversion that yielded 0.
    int32_t i = -7;
    int64_t l = -7;
    float f = -7;
    std::string s = "keep";
    bool b = false;
    // The optional keeps "no such key yet" apart from "an empty list arrived", a difference the
    // empty-list case depends on.
    std::optional<std::vector<int32_t>> list;
    std::shared_ptr<Product::Cost> cost;
    std::optional<std::map<std::string, int32_t>> dict;
    const KeyTable& Keys() const override {
        // Built on the first call and shared from then on. The entries are pointers to members,
        // not addresses inside one object, so the same table serves each Sample.
        static const KeyTable keys{{Key("i", &Sample::i), Key("l", &Sample::l), Key("f", &Sample::f),
                                    Key("s", &Sample::s), Key("b", &Sample::b), Key("list", &Sample::list),
                                    Key("cost", &Sample::cost), Key("dict", &Sample::dict)}};
        return keys;
    }
};

Sample Read(const std::string& key, Value value) {
    Sample sample;
    sample.ParseResponse(Table{{key, std::move(value)}}, true);
    return sample;
}

}  // namespace

TEST(RecordReading, ConvertsNumbersAndTextByFixedRules) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Cutting off the
    // fraction would give 3 for 3.5, and rounding halves away from zero would give 3 for 2.5.
    EXPECT_EQ(Read("i", 2.5f).i, 2);
    EXPECT_EQ(Read("i", 3.5f).i, 4);
    EXPECT_EQ(Read("i", -2.5f).i, -2);
    // 2^40 does not fit into 32 bits. The field keeps its old value; a plain narrowing would store
    // the low 32 bits, which are 0.
    EXPECT_EQ(Read("i", int64_t(1) << 40).i, -7);
    EXPECT_EQ(Read("i", "12").i, 12);
    // Text may have blanks around the number, but it must be a whole number for an integer field:
    // "12.5" is refused although the float 2.5 converts.
    EXPECT_EQ(Read("i", " -12 ").i, -12);
    EXPECT_EQ(Read("i", "12.5").i, -7);
    EXPECT_EQ(Read("i", "abc").i, -7);
    EXPECT_EQ(Read("i", Value()).i, -7);
    EXPECT_EQ(Read("l", 7).l, 7);
    EXPECT_EQ(Read("l", 2.5f).l, 2);
    EXPECT_FLOAT_EQ(Read("f", 3).f, 3.0f);
    EXPECT_FLOAT_EQ(Read("f", "1.5e2").f, 150.0f);
    EXPECT_FLOAT_EQ(Read("f", "1,5").f, -7.0f);  // the same everywhere, whatever the device's locale
    EXPECT_EQ(Read("s", 42).s, "42");
    // A number becomes text, but a table has no text form and leaves the field as it was.
    EXPECT_EQ(Read("s", Table{}).s, "keep");
    // A flag takes neither the number 1 nor the text "true"; a real boolean is needed to set it.
    EXPECT_FALSE(Read("b", 1).b);
    EXPECT_FALSE(Read("b", "true").b);
    EXPECT_TRUE(Read("b", true).b);
}

TEST(RecordReading, EmptyListKeepsAnArrayUnlessAskedToInitialise) {
    Sample sample;
    sample.list = std::vector<int32_t>{1, 2};
    // With false as the last argument an empty list counts as no news, so the two old elements
    // stay. With true the same input replaces them by an empty list.
    sample.ParseResponseInternal(Table{{"list", List{}}}, false);
    EXPECT_EQ(sample.list->size(), 2u);
    sample.ParseResponseInternal(Table{{"list", List{}}}, true);
    ASSERT_TRUE(sample.list);
    EXPECT_TRUE(sample.list->empty());
    // An element that cannot be converted becomes 0 and keeps its place, unlike a single field,
    // which keeps its old value. Here 1.5 rounds to the even 2, while "x" and the null value each
    // give 0.
    sample.ParseResponseInternal(Table{{"list", List{Value(1.5f), Value("x"), Value()}}}, false);
    EXPECT_EQ(*sample.list, (std::vector<int32_t>{2, 0, 0}));
}

TEST(RecordReading, NestedRecordAndDictionaryUpdateOnlyWhatTheyCarry) {
    Sample sample;
    sample.ParseResponse(Table{{"cost", Table{{"value", 5}, {"related_code", "gems"}}}}, true);
    // This second answer carries the value alone. "gems" must survive it, so the nested record is
    // updated in place and not swapped for a new one.
    sample.ParseResponse(Table{{"cost", Table{{"value", 9}}}}, true);
    ASSERT_TRUE(sample.cost);
    EXPECT_EQ(sample.cost->value, 9);
    EXPECT_EQ(sample.cost->relatedCode, "gems");
    // A number where a table is expected leaves the nested record standing, with its 9.
    sample.ParseResponse(Table{{"cost", 3}}, true);
    EXPECT_EQ(sample.cost->value, 9);

    sample.ParseResponse(Table{{"dict", Table{{"a", 1}, {"b", 2}}}}, true);
    // Dictionaries merge key by key: "a" goes from 1 to 5, "b" is missing from the update and
    // stays 2, and "c" is not added because "x" is no number.
    sample.ParseResponse(Table{{"dict", Table{{"a", 5}, {"c", "x"}}}}, true);
    EXPECT_EQ(*sample.dict, (std::map<std::string, int32_t>{{"a", 5}, {"b", 2}}));
}

TEST(RecordWriting, UploadableKeysOnlyReachDeepIntoElements) {
    GDPRConsentRecord record;
    record.ParseResponse(
        Table{{"object_id", "c"},
              {"consents", List{Table{{"consent_id", "v1"}, {"status", "consented"}, {"device_time", int64_t(5)}}}}},
        true);
    // With true passed, neither the parsed object_id nor the list of consents comes out of the
    // record itself. An element that is asked directly does give its three keys, so a caller has
    // to go down to the elements.
    EXPECT_TRUE(record.GenerateHashTable(true).Empty());
    Table element = (*record.consents)[0]->GenerateHashTable(true);
    EXPECT_EQ(element.Size(), 3u);
    EXPECT_EQ(element["consent_id"].GetString(), "v1");
    EXPECT_EQ(element["device_time"].GetLong(), 5);
}

TEST(RecordSaving, KeepsUnmappedFieldsAndAbsentRecords) {
    Product product;
    product.ParseResponse(Table{{"object_id", "p"}, {"costs", List{Table{{"value", 3}}}}}, true);
    // These two fields are set by hand and not by a parse, yet Save and Load have to carry them as
    // well.
    product.localizedPrice = "1,99 €";
    product.priceMicros = 1990000;
    Product loaded;
    loaded.Load(product.Save());
    EXPECT_EQ(loaded.objectID, "p");
    EXPECT_EQ(loaded.localizedPrice, "1,99 €");
    EXPECT_EQ(loaded.priceMicros, 1990000);
    EXPECT_EQ(ProductExtensions::GetCost(loaded), 3);
    // Parts that were not set come back unset, not as empty records, so a test for their presence
    // gives the same answer before and after saving.
    EXPECT_FALSE(loaded.extraData);
    EXPECT_FALSE(loaded.sideEffects);
}

TEST(ServerObjectFactoryTest, FirstRegistrationOfANameStays) {
    ServerObjectFactory::RegisterType<Bank>("bank");
    // The name is taken, so this call changes nothing and "bank" goes on creating a Bank.
    ServerObjectFactory::RegisterType<Inventory>("bank");
    // A second name for a known type is accepted for creation, but GetObjectType keeps answering
    // with the first one, "bank".
    ServerObjectFactory::RegisterType<Bank>("bank_copy");
    EXPECT_TRUE(std::dynamic_pointer_cast<Bank>(ServerObjectFactory::CreateInstance("bank")));
    EXPECT_EQ(ServerObjectFactory::GetObjectType(Bank()), "bank");
    EXPECT_FALSE(ServerObjectFactory::CreateInstance("nothing"));
    EXPECT_FALSE(ServerObjectFactory::CreateInstance(""));
}

TEST(DocumentNewerRule, EqualUpdateKeepsTheCachedCopy) {
    Bank cached, download;
    cached.updatedOn = 10;
    // Newer means strictly greater: 10 against 10 is not newer, 11 is. With no cached copy to
    // compare with, the download wins.
    download.updatedOn = 10;
    EXPECT_FALSE(download.IsNewer(&cached));
    download.updatedOn = 11;
    EXPECT_TRUE(download.IsNewer(&cached));
    EXPECT_TRUE(download.IsNewer(nullptr));
}

TEST(BackendRecords, ProductAndInventoryReads) {
    Product product;
    product.ParseResponse(Table{{"costs", List{}},
                                {"side_effects", List{Table{{"related_code", "gems"}, {"quantity", 5}},
                                                      Table{{"related_code", "coins"}, {"quantity", 10}},
                                                      Table{{"related_code", "gems"}, {"quantity", 3}}}}},
                          true);
    // An empty cost list is answered with -1 and an empty currency code, which keeps "no cost"
    // apart from a cost of 0.
    EXPECT_EQ(ProductExtensions::GetCost(product), -1);
    EXPECT_EQ(ProductExtensions::GetCostCurrency(product), "");
    // Quantities of the same code are added up, 5 + 3 = 8, whereas the list of codes keeps the
    // order and the repeats.
    EXPECT_EQ(ProductExtensions::GetCurrencyQuantity(product, "gems"), 8);
    EXPECT_EQ(ProductExtensions::GetInventoryItemCodes(product), (std::vector<std::string>{"gems", "coins", "gems"}));

    Currency currency;
    currency.ParseResponse(Table{{"purchase_rules", List{Table{{"object_id", "r"}, {"multiplier", 2}}}}}, true);
    // The rule's object_id was in the table but is not read into objectID; the multiplier beside
    // it is.
    EXPECT_EQ((*currency.purchaseRules)[0]->objectID, "");
    EXPECT_EQ((*currency.purchaseRules)[0]->multiplier, 2);

    Inventory inventory;
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(inventory, "x"), 0);
}

TEST(CrossPromotionRecordsTest, CodesAndParams) {
    struct Case {
        const char* adType;
        XPromoCreativeExtensions::AdType type;
        const char* analytics;
    };
    // Codes are matched with their case. "RV" therefore matches nothing, and the two helpers fall
    // back differently: the type becomes BANNER, the analytics name "unknown".
    for (auto [code, type, analytics] : {Case{"bigban", XPromoCreativeExtensions::AdType::BIG_BANNER, "banner"},
                                         {"rv", XPromoCreativeExtensions::AdType::REWARD, "reward"},
                                         {"RV", XPromoCreativeExtensions::AdType::BANNER, "unknown"}}) {
        XPromoCreative creative;
        creative.adType = code;
        EXPECT_EQ(XPromoCreativeExtensions::GetAdType(creative), type) << code;
        EXPECT_EQ(XPromoCreativeExtensions::GetAnalyticsAdType(creative), analytics) << code;
    }
    XPromoCreative::Stage stage;
    EXPECT_EQ(XPromoCreativeExtensions::GetTimerValue(stage, XPromoCreativeExtensions::TimerType::CLOSE), -1);
    // "skip" stands before "close" here, so the right answers show that timers are found by key
    // and not by position. DURATION has no entry and gives -1, as did the stage without timers.
    stage.ParseResponse(
        Table{{"timers", List{Table{{"key", "skip"}, {"value", 5}}, Table{{"key", "close"}, {"value", 3}}}}}, true);
    EXPECT_EQ(XPromoCreativeExtensions::GetTimerValue(stage, XPromoCreativeExtensions::TimerType::CLOSE), 3);
    EXPECT_EQ(XPromoCreativeExtensions::GetTimerValue(stage, XPromoCreativeExtensions::TimerType::SKIP), 5);
    EXPECT_EQ(XPromoCreativeExtensions::GetTimerValue(stage, XPromoCreativeExtensions::TimerType::DURATION), -1);

    CrossPromotionLocationInfo location;
    // GetParam converts by the same rules as a record field: 2.5 gives 2 and "9" gives 9. A null
    // value counts like a missing key and returns the caller's fallback.
    location.ParseResponse(Table{{"custom_settings", Table{{"n", 7}, {"f", 2.5f}, {"t", "9"}, {"z", Value()}}}}, true);
    EXPECT_EQ(CrossPromotionLocationExtension::GetParam<int32_t>(location, "n", 1), 7);
    EXPECT_EQ(CrossPromotionLocationExtension::GetParam<int32_t>(location, "f", 1), 2);  // converted, never a throw
    EXPECT_EQ(CrossPromotionLocationExtension::GetParam<int32_t>(location, "t", 1), 9);
    EXPECT_EQ(CrossPromotionLocationExtension::GetParam<int32_t>(location, "z", 1), 1);
    EXPECT_EQ(CrossPromotionLocationExtension::GetParam<bool>(location, "n", true), true);
    EXPECT_EQ(CrossPromotionLocationExtension::GetParam<std::string>(location, "missing", "fb"), "fb");
}
