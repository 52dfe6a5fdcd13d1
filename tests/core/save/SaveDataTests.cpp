/*
 * Runs the save manager against a real preferences file in a folder of its own, then reads values
 * back through the manager or straight from the stored text. Values set by key name and suffix
 * collect in memory in buckets, and a save turns a changed bucket into one string in Preferences.
 * Restart closes and reopens the store and builds a new manager, which is how the tests tell what
 * was written from what was only held in memory. The last test needs no store and checks the
 * built-in bucket list alone.
 */
#include "core/save/Buckets.h"
#include "core/save/SaveDataManager.h"
#include "core/utils/JsonSerializer.h"
#include "platform/data/Json.h"
#include "platform/storage/Preferences.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

using core::SaveDataManager;
using eng::Preferences;

namespace {

struct GameBuckets : SaveDataManager::IDelegate {
    struct Gameplay : core::BucketBase {
        std::string GetBucketKey() const override { return "BUCKET_GAMEPLAY"; }
        void AddKeys(core::KeyTable& keys) override { Declare(keys, {"level", "upgrade_decay"}); }
    };
    struct Impostor : core::BucketBase {  // takes a storage key the SDK holds already
        std::string GetBucketKey() const override { return "Audio"; }
        void AddKeys(core::KeyTable& keys) override { Declare(keys, {"impostor_key"}); }
    };
    // Each call makes new bucket objects and hands their ownership to the list, so no value held
    // in memory by one manager can reach the next through this delegate.
    void CreateProjectBuckets(std::vector<std::unique_ptr<core::BucketBase>>& buckets) override {
        buckets.push_back(std::make_unique<Gameplay>());
        buckets.push_back(std::make_unique<Impostor>());
    }
};

// A file that cannot be opened gives an empty string rather than an error, so it shows only in
// what the caller makes of the text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) out.append(buffer, n);
    pclose(pipe);
    return out;
}

}  // namespace

class SaveDataTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The folder carries the name of the running test, so tests do not share a store, and it
        // is emptied first so that values left by an earlier run cannot make a test pass.
        m_folder = std::filesystem::path(testing::TempDir()) /
                   ("save_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        Preferences::Open(m_folder);
        Restart();
    }
    /// A new process on the same data folder.
    void Restart() {
        Preferences::Close();
        Preferences::Open(m_folder);
        m_save = std::make_unique<SaveDataManager>();
        m_save->Initialise(&m_game);
    }

    std::filesystem::path m_folder;
    // Declared before m_save because members are destroyed in reverse order: the manager was given
    // a pointer to this delegate and goes first.
    GameBuckets m_game;
    std::unique_ptr<SaveDataManager> m_save;
};

TEST_F(SaveDataTest, ValuesSurviveARestartAndTheRecordIsBase64OfGzip) {
    m_save->SetInt("PUSH_NOTIFICATION_COUNT", "", 7);
    m_save->SetString("IDFA_HARD_ANSWERED", "", "x");
    EXPECT_EQ(m_save->GetInt("PUSH_NOTIFICATION_COUNT", "", 0), 7);  // from memory, before any save
    m_save->Save();
    Restart();
    EXPECT_EQ(m_save->GetInt("PUSH_NOTIFICATION_COUNT", "", 0), 7);
    EXPECT_EQ(m_save->GetString("IDFA_HARD_ANSWERED", "", ""), "x");

    // The layers are peeled one at a time: the preferences file is a JSON table, its BUCKET_CORE
    // entry is a string that is itself JSON, and the "data" in that holds the packed key table.
    auto prefs = eng::Json::Decode(ReadFile(m_folder / Preferences::FILE_NAME));
    ASSERT_TRUE(prefs);
    auto record = eng::Json::Decode((*prefs)["BUCKET_CORE"].GetString());
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["compressed"], eng::Value(true));
    EXPECT_EQ((*record)["version"].GetString(), "1.4.1.1483");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell command reads it.
    std::ofstream(m_folder / "data.b64") << (*record)["data"].GetString();
    std::string table = Shell("base64 -d " + (m_folder / "data.b64").string() + " | gunzip");
    // Compared as exact text, so the order of the entries and the spacing between them count as
    // part of the format.
    EXPECT_EQ(table, R"({"PUSH_NOTIFICATION_COUNT":7, "IDFA_HARD_ANSWERED":"x"})");
    EXPECT_FALSE(prefs->AsTable()->Contains("BUCKET_ADS"));  // unchanged buckets are not written
}

TEST_F(SaveDataTest, KindsComeBackAsStored) {
    m_save->SetFloat("attr_total_revenue", "", 2.0f);
    m_save->SetLong("stats_install_time", "", std::numeric_limits<int64_t>::min());
    m_save->SetInt("level", "", std::numeric_limits<int32_t>::min());
    m_save->SetBool("haptic_enabled", "", false);
    m_save->SetInt("upgrade_decay", "Foam", 3);
    m_save->Save();
    Restart();
    EXPECT_EQ(m_save->GetFloat("attr_total_revenue", "", 0), 2.0f);
    EXPECT_EQ(m_save->GetLong("stats_install_time", "", 5), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(m_save->GetInt("level", "", 0), std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(m_save->GetBool("haptic_enabled", "", true));
    // The default of 9 shows that false was stored as something that reads as the number 0; a
    // missing value would have given 9.
    EXPECT_EQ(m_save->GetInt("haptic_enabled", "", 9), 0);
    EXPECT_EQ(m_save->GetInt("upgrade_decayFoam", "", 0), 0);  // "upgrade_decayFoam" is no key name
    // The bucket is looked up by the key name alone and the suffix only picks the entry inside it.
    // The joined text therefore finds nothing when passed as a name, and the entry with no suffix
    // stays unset.
    EXPECT_EQ(m_save->GetInt("upgrade_decay", "Foam", 0), 3);
    EXPECT_EQ(m_save->GetInt("upgrade_decay", "", 0), 0);
}

TEST_F(SaveDataTest, FloatsThatWouldBreakTheRecordAreIgnoredOrClamped) {
    struct Case {
        float value;
        float stored;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // NaN and infinity leave the earlier 1.5 in place, finite values beyond the limit are cut to
    // it with their sign kept (-2e20 becomes -MAX_FLOAT), and 9.5e14 lies within the limit and
    // passes unchanged.
    for (auto [value, stored] :
         {Case{std::nanf(""), 1.5f}, Case{inf, 1.5f}, Case{1e15f * 10, SaveDataManager::MAX_FLOAT},
          Case{-2e20f, -SaveDataManager::MAX_FLOAT}, Case{9.5e14f, 9.5e14f}}) {
        // Set anew in each round, so an ignored value is seen as 1.5 and not as what the round
        // before left behind.
        m_save->SetFloat("current_cv", "", 1.5f);
        m_save->SetFloat("current_cv", "", value);
        m_save->SetInt("attr_total_impressions", "", 4);
        m_save->Save();
        Restart();
        EXPECT_EQ(m_save->GetFloat("current_cv", "", 0), stored) << value;
        EXPECT_EQ(m_save->GetInt("attr_total_impressions", "", 0), 4) << "the bucket still decodes";
    }
}

TEST_F(SaveDataTest, BareKeyOfEarlierVersionsIsTheFallback) {
    // Written straight to Preferences, past the manager, as a plain entry outside any bucket
    // record. The read below finds it even with the suffix "any", so the fallback looks at the key
    // name only.
    Preferences::SetInt("PUSH_NOTIFICATION_COUNT", 11);
    Preferences::SetString("vendor_id", "old-id");
    EXPECT_EQ(m_save->GetInt("PUSH_NOTIFICATION_COUNT", "any", 0), 11);
    EXPECT_EQ(m_save->GetString("vendor_id", "", ""), "old-id");
    EXPECT_EQ(m_save->GetLong("vendor_id", "", 3), 3);  // longs have no fallback
    // Once the bucket holds a value of its own, that value hides the bare entry, which still says
    // 11.
    m_save->SetInt("PUSH_NOTIFICATION_COUNT", "any", 2);
    EXPECT_EQ(m_save->GetInt("PUSH_NOTIFICATION_COUNT", "any", 0), 2);
}

TEST_F(SaveDataTest, RecordsOfEitherFormLoadAndBadOnesStartEmptyAndAreKeptAside) {
    // One record is a plain key table and the next a wrapper with packed data. Neither carries a
    // "version", so loading must not depend on one.
    Preferences::SetString("BUCKET_RATING", R"({"RATING_SHOWN": 1})");
    std::string compressed =
        R"({"compressed": true, "data": ")" + core::Compression::CompressStringGZip(R"({"haptic_enabled":0})") + "\"}";
    Preferences::SetString("BUCKET_HAPTIC_MANAGER", compressed);
    // The texts fail for different reasons: the first is no JSON at all, while the last is valid
    // JSON but an array where a table is needed.
    const char* bad[] = {"not json", R"({"compressed": true, "data": "!!"})", R"({"compressed": true, "data": "Zm9v"})",
                         "[1, 2]"};
    for (const char* text : bad) {
        Preferences::SetString("BUCKET_ADS", text);
        // Initialising the same manager again makes it load the records afresh, so each bad text
        // is met as if at start-up. The two good records are checked every time because one bad
        // bucket must not cost the others their values.
        m_save->Initialise(&m_game);
        EXPECT_EQ(m_save->GetInt("RATING_SHOWN", "", 0), 1) << text;
        EXPECT_EQ(m_save->GetInt("haptic_enabled", "", 1), 0) << text;
        EXPECT_EQ(m_save->FindBucket("ads_watched")->Data().Size(), 0u) << text;
        // The copy is the exact text, and each round replaces the copy made by the round before.
        EXPECT_EQ(Preferences::GetString(std::string("BUCKET_ADS") + core::BucketBase::UNREADABLE_SUFFIX), text);
    }
}

TEST_F(SaveDataTest, NumbersReadInAnyFormAndWhatDoesNotReadIsKeptBeforeItIsReplaced) {
    Preferences::SetString("BUCKET_GAMEPLAY",
                           R"({"level": "lots", "upgrade_decay": 4.0, "upgrade_decayFoam": " -7 "})");
    Preferences::SetString("BUCKET_USE_STATS", R"({"stats_install_time": 1767225600000, "stats_boot_count": "12"})");
    m_save->Initialise(&m_game);
    // A whole number written as 4.0 reads as an int, and text reads as a number even with spaces
    // around it, so " -7 " gives -7. Only "lots" falls back to the caller's default.
    EXPECT_EQ(m_save->GetInt("upgrade_decay", "", 0), 4);
    EXPECT_EQ(m_save->GetInt("upgrade_decay", "Foam", 0), -7);
    EXPECT_EQ(m_save->GetLong("stats_install_time", "", 0), 1767225600000);
    EXPECT_EQ(m_save->GetFloat("stats_boot_count", "", 0), 12.0f);
    EXPECT_EQ(m_save->GetInt("level", "", 9), 9);

    // Two writes are needed here. The first moves "lots" to the side entry, and the second must
    // not replace that copy with the 1 it overwrites.
    m_save->SetInt("level", "", 1);
    m_save->SetInt("level", "", 2);
    m_save->SetInt("upgrade_decay", "", 5);
    const eng::Value data(m_save->FindBucket("level")->Data());
    EXPECT_EQ(data["level"].GetInt(), 2);
    EXPECT_EQ(data["level.unreadable"].GetString(), "lots") << "the value that could not be read stays";
    EXPECT_TRUE(data["upgrade_decay.unreadable"].IsNull()) << "a value that did read needs no copy";
    m_save->Save();
    Restart();
    EXPECT_EQ(m_save->GetInt("level", "", 0), 2);
    // The side entry is the key name plus ".unreadable", so it can be read by passing that ending
    // as the suffix.
    EXPECT_EQ(m_save->GetString("level", ".unreadable", ""), "lots");
}

TEST_F(SaveDataTest, OnlyPauseAndQuitWrite) {
    m_save->SetInt("RATING_SHOWN", "", 1);
    // False means the application came back, so the change stays in memory and no record appears.
    m_save->DoOnApplicationPause(false);
    EXPECT_FALSE(Preferences::HasKey("BUCKET_RATING"));
    m_save->DoOnApplicationPause(true);
    EXPECT_TRUE(Preferences::HasKey("BUCKET_RATING"));
    m_save->SetInt("RATING_SHOWN", "", 2);
    m_save->DoOnApplicationQuit();
    Restart();
    EXPECT_EQ(m_save->GetInt("RATING_SHOWN", "", 0), 2);
}

TEST_F(SaveDataTest, DeleteUndeclaredAndDuplicateBuckets) {
    m_save->SetInt("no_such_key", "", 5);
    // The default of -1 tells a missing value from a stored 0. Setting an undeclared key is
    // dropped without an error.
    EXPECT_EQ(m_save->GetInt("no_such_key", "", -1), -1);
    EXPECT_EQ(m_save->GetInt("impostor_key", "", -1), -1);  // its bucket was dropped
    EXPECT_EQ(m_save->GetInt("bank_currency_ammount", "", -1), -1);
    m_save->SetInt("level", "", 4);
    // Without this save the pending flag checked below could come from the SetInt and not from the
    // delete.
    m_save->Save();
    m_save->DeleteKey("level", "");
    EXPECT_TRUE(m_save->FindBucket("level")->NeedsSaveToDisk());
    EXPECT_EQ(m_save->GetInt("level", "", -1), -1);
    m_save->DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("BUCKET_GAMEPLAY"));
}

TEST_F(SaveDataTest, ListsAndDictionaries) {
    m_save->SetList<std::string>("item_json", "", {"a", "b \"c\""});
    EXPECT_EQ(m_save->GetList<std::string>("item_json", ""), (std::vector<std::string>{"a", "b \"c\""}));
    m_save->SetDictionary<std::string, int32_t>("AB_TEST_GROUP", "", {{"x", 1}, {"y", 2}});
    auto dict = m_save->GetDictionary<std::string, int32_t>("AB_TEST_GROUP", "");
    std::map<std::string, int32_t> expected{{"x", 1}, {"y", 2}};
    EXPECT_EQ(dict, expected);
    // The stored form is two parallel arrays. Reading takes x=1 and ends at the second "x", so "z"
    // is never reached and one entry is left; skipping or overwriting the duplicate would have
    // given two.
    m_save->SetString("AB_TEST_GROUP", "", R"({"key": ["x", "x", "z"], "value": [1, 2, 3]})");
    auto partial = m_save->GetDictionary<std::string, int32_t>("AB_TEST_GROUP", "");
    EXPECT_EQ(partial.size(), 1u);
    m_save->SetString("item_json", "", "{broken");
    EXPECT_TRUE(m_save->GetList<std::string>("item_json", "").empty());
}

TEST(BucketCatalogue, EveryKeyNameHasOneOwnerAndStorageKeysAreExact) {
    auto buckets = core::CreateSdkBuckets();
    core::KeyTable keys;
    size_t declared = 0;
    for (auto& b : buckets) {
        // The entry index is the element's distance from the start of the vector, so the loop must
        // bind by reference and the bucket list must keep the order of the SdkBucket values.
        b->AddKeys(keys);
        declared += core::GetBucketEntry(core::SdkBucket(&b - &buckets[0])).keyNames.size();
    }
    EXPECT_EQ(buckets.size(), 20u);
    // A name declared by two buckets would be counted twice in the sum but held once in the table,
    // and the two numbers would differ.
    EXPECT_EQ(keys.size(), declared);
    EXPECT_EQ(buckets[6]->GetBucketKey(), "GDPR");
    EXPECT_EQ(buckets[13]->GetBucketKey(), "Audio");
    EXPECT_FALSE(keys.contains("bank_currency_ammount"));
}
