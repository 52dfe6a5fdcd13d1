/*
 * Pins down the JSON dialect that Json reads and writes, and the ordered Table behind its objects.
 * Decode is lenient about commas and trailing text but strict about numbers, strings and depth,
 * and gives an empty result on refusal. Encode has a compact and a pretty form and also gives an
 * empty result when a number cannot be written. The round-trip test feeds the output of one into
 * the other.
 */
#include "platform/data/Json.h"

#include <gtest/gtest.h>

#include <random>

using eng::Json;
using eng::Value;
using Kind = eng::Value::Kind;

TEST(JsonRead, TypesNumbersByTheirText) {
    struct Case {
        const char* text;
        Kind kind;
        double value;
    };
    // The text alone picks the kind: a decimal point gives Float, otherwise the size decides
    // between Int and Long. The Int range is symmetric, so -2147483648 reads as Long although 32
    // bits could hold it. The 1.5e15f case expects the value rounded to float, not the exact
    // decimal.
    for (auto [text, kind, value] : {Case{"12", Kind::Int, 12},
                                     {"2147483647", Kind::Int, 2147483647.0},
                                     {"-2147483647", Kind::Int, -2147483647.0},
                                     {"2147483648", Kind::Long, 2147483648.0},
                                     {"-2147483648", Kind::Long, -2147483648.0},
                                     {"-2147483649", Kind::Long, -2147483649.0},
                                     {"123456789012", Kind::Long, 123456789012.0},
                                     {"1.0", Kind::Float, 1},
                                     {"1.5e3", Kind::Float, 1500},
                                     {"1.5E+15", Kind::Float, 1.5e15f},
                                     {"-0.25", Kind::Float, -0.25}}) {
        auto v = Json::Decode(text);
        ASSERT_TRUE(v) << text;
        EXPECT_EQ(v->GetKind(), kind) << text;
        EXPECT_EQ(v->GetDouble(), value) << text;
    }
}

TEST(JsonRead, RefusesNumbersThatDoNotParse) {
    // An exponent needs a decimal point before it: "1e5" is refused while "1.5e3" is read.
    // "1.0e99" has the point but lies beyond the largest float, about 3.4e38. One bad number
    // inside a list or table refuses the whole text.
    for (const char* text : {"1e5", "1E+15", "--1", "1-2", "[1, 2e3]", "{\"a\": 1+}", "1.0e99"})
        EXPECT_FALSE(Json::Decode(text)) << text;
}

TEST(JsonRead, ToleratesMissingRepeatedAndTrailingCommas) {
    for (const char* text : {"[1,,2,]", "[1 2]", "[,1,2]"}) {
        auto v = Json::Decode(text);
        ASSERT_TRUE(v) << text;
        // Extra commas add no null elements: "[1,,2,]" still has exactly two.
        EXPECT_EQ(*v, Value(eng::List{1, 2})) << text;
    }
    auto t = Json::Decode(R"({"a":1 "b":2,,})");
    ASSERT_TRUE(t);
    EXPECT_EQ((*t)["b"].GetInt(), 2);
}

TEST(JsonRead, StringsAndEscapes) {
    // The C++ escape puts a real line break inside the JSON string, which is accepted as it
    // stands.
    EXPECT_EQ(Json::Decode("\"a\nb\"")->GetString(), "a\nb");
    EXPECT_EQ(Json::Decode(R"("\u00e9")")->GetString(), "\xC3\xA9");
    // The two halves join into one code point, 0x10000 + (0x3d << 10) + 0x200 = 0x1F600, which
    // takes four bytes in UTF-8.
    EXPECT_EQ(Json::Decode(R"("\ud83d\ude00")")->GetString(), "\xF0\x9F\x98\x80");
    // An unknown escape disappears together with its letter, so \q leaves nothing behind.
    EXPECT_EQ(Json::Decode(R"("a\qb\/")")->GetString(), "ab/");
    // The closing quote arrives after two of the four hex digits.
    EXPECT_FALSE(Json::Decode(R"("\u00")"));
    EXPECT_FALSE(Json::Decode(R"("\u00zz")"));
    EXPECT_FALSE(Json::Decode("\"open"));
}

TEST(JsonRead, ReadsOnlyTheFirstValue) {
    // Reading stops after the closing brace of the first value, so the unbalanced brace behind it
    // does no harm.
    auto v = Json::Decode(R"({"a": [true, false, null]} trailing {)");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["a"][size_t(0)].GetBool(), true);
    EXPECT_TRUE((*v)["a"][size_t(2)].IsNull());
}

TEST(JsonRead, LimitsNesting) {
    std::string deep(Json::kMaxDepth + 10, '[');
    // The brackets balance, so depth is the only reason left to refuse this text.
    EXPECT_FALSE(Json::Decode(deep + std::string(Json::kMaxDepth + 10, ']')));
    std::string ok(50, '[');
    EXPECT_TRUE(Json::Decode(ok + std::string(50, ']')));
}

TEST(JsonRead, SurvivesAnyBytes) {
    std::mt19937 random(7);
    // Mostly characters that mean something in JSON, so that many texts get past the first byte;
    // one draw in four is an arbitrary byte instead, zero included. The fixed seed makes a failure
    // repeatable.
    const std::string alphabet = "{}[]:,\"\\u0123456789.eE+-truefalsn \t\n\x01\xff";
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        int length = int(random() % 40);
        for (int k = 0; k < length; ++k)
            text += (random() % 4 == 0) ? char(random() % 256) : alphabet[random() % alphabet.size()];
        (void)Json::Decode(text);  // must neither crash nor hang
    }
    SUCCEED();
}

TEST(JsonWrite, CompactAndPrettyForms) {
    eng::Table t;
    t.Set("b", eng::List{1, "x"});
    t.Set("a", eng::Table{{"c", true}});
    // The compact form keeps the order of insertion, b before a.
    EXPECT_EQ(*Json::Encode(Value(t)), R"({"b":[1, "x"], "a":{"c":true}})");
    // The pretty form sorts its keys, indents by three spaces a level and keeps a list of plain
    // values on one line.
    EXPECT_EQ(*Json::Encode(Value(t), true), "{\n   \"a\": {\n      \"c\": true\n   },\n   \"b\": [1, \"x\"]\n}");
    EXPECT_EQ(*Json::Encode(Value(eng::Table{}), true), "{\n\n}");
}

TEST(JsonWrite, NumbersInvariantWithFifteenDigits) {
    struct Case {
        Value value;
        const char* text;
    };
    // Doubles show up to fifteen significant digits. A plain 1e15 would need sixteen, so it turns
    // to exponent form, while 1e15f is really 999999986991104 and just fits. On the small side
    // 0.0001 stays plain and 0.00001 does not. Whole floats lose their point, so 2.0f goes out as
    // "2" and would read back as an Int.
    for (const auto& [value, text] : {Case{0.5f, "0.5"},
                                      {7, "7"},
                                      {2.0f, "2"},
                                      // A float goes out as its shortest decimal, not widened to a double.
                                      {2.99f, "2.99"},
                                      {0.12f, "0.12"},
                                      {4.2f, "4.2"},
                                      {2.99, "2.99"},
                                      {1e15f, "999999986991104"},
                                      {1e-5f, "9.99999974737875E-06"},
                                      {1e15, "1E+15"},
                                      {2e20, "2E+20"},
                                      {0.0001, "0.0001"},
                                      {0.00001, "1E-05"},
                                      {-1.5e-7, "-1.5E-07"},
                                      {123456.789, "123456.789"},
                                      {int64_t(-9223372036854775807LL - 1), "-9223372036854775808"}})
        EXPECT_EQ(*Json::Encode(value), text);
    // JSON has no form for NaN or infinity, and a single one deep in a list fails the whole
    // encoding.
    EXPECT_FALSE(Json::Encode(Value(std::nan(""))));
    EXPECT_FALSE(Json::Encode(Value(eng::List{1.0f / 0.0f})));
}

TEST(JsonWrite, EscapesAsciiControlAndNonAscii) {
    EXPECT_EQ(*Json::Encode(Value("q\"\\/\t\x01\xC3\xA9")), R"("q\"\\/\t\u0001\u00e9")");
    EXPECT_EQ(*Json::Encode(Value("\xF0\x9F\x98\x80")), R"("\ud83d\ude00")");
}

TEST(JsonRoundTrip, StoredKindsComeBackEqual) {
    eng::Table t;
    t.Set("i", -2147483647);
    t.Set("f", 0.1f);
    t.Set("big", 9.99e14f);
    t.Set("s", "long text \xE2\x82\xAC \"quoted\"");
    // Quoted digits must stay a string and not turn into a number.
    t.Set("l", "-9223372036854775808");
    auto back = Json::Decode(*Json::Encode(Value(t)));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["i"], Value(-2147483647));
    EXPECT_EQ((*back)["f"].GetFloat(), 0.1f);
    // A whole float may be written without a decimal point and come back as an integer kind, so
    // the number is compared, not the Value.
    EXPECT_EQ((*back)["big"].GetFloat(), 9.99e14f);
    EXPECT_EQ((*back)["s"], t["s"]);
    EXPECT_EQ((*back)["l"], t["l"]);
}

// A large table finds its members by hash: every member is found after appends, replacements, erasures and a
// copy, members keep their order, and a duplicate key in the text keeps its last value in its first place.
TEST(JsonTable, LargeTablesFindEveryMemberInOrder) {
    eng::Table table;
    for (int i = 0; i < 2000; ++i) table.Set("k" + std::to_string(i), i);
    table["k7"] = Value("seven");
    table["extra"] = Value(true);
    // Erases k0, k3 and so on up to k1998, which is 667 members; k7 is not among them.
    for (int i = 0; i < 2000; i += 3) EXPECT_TRUE(table.Erase("k" + std::to_string(i)));
    EXPECT_FALSE(table.Erase("k0"));
    const eng::Table copy = table;
    // The cast gives both pointers one type, which the braced list needs to deduce its element
    // type.
    for (const eng::Table* t : {static_cast<const eng::Table*>(&table), &copy}) {
        for (int i = 0; i < 2000; ++i) {
            const Value* v = t->Find("k" + std::to_string(i));
            if (i % 3 == 0) {
                EXPECT_EQ(v, nullptr) << i;
            } else if (i == 7) {
                ASSERT_NE(v, nullptr);
                EXPECT_EQ(v->GetString(), "seven");
            } else {
                ASSERT_NE(v, nullptr) << i;
                EXPECT_EQ(v->GetInt(), i);
            }
        }
        EXPECT_TRUE(t->Contains("extra"));
        EXPECT_FALSE(t->Contains("k2000"));
    }
    // 2000 set, 667 erased, and "extra" added through the brackets; replacing k7 adds nothing.
    EXPECT_EQ(table.Size(), 2000u - 667u + 1u);
    EXPECT_EQ(table.begin()->first, "k1");
    EXPECT_EQ((table.end() - 1)->first, "extra");

    std::string text = "{";
    for (int i = 0; i < 500; ++i) text += "\"a" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The loop leaves a comma at the end, so the second "a3" can follow directly.
    text += "\"a3\":-3}";
    auto read = Json::Decode(text);
    ASSERT_TRUE(read && read->IsTable());
    EXPECT_EQ(read->AsTable()->Size(), 500u);
    EXPECT_EQ((*read)["a3"].GetInt(), -3);
    EXPECT_EQ((read->AsTable()->begin() + 3)->first, "a3");
    EXPECT_EQ((*read)["a499"].GetInt(), 499);
}
