/*
 * Checks that the gameplay bucket keeps its values across a restart and which keys it declares. A
 * delegate hands the bucket to a save manager. One manager writes and is destroyed, then a second
 * one reads.
 */
#include "kit/save/BucketGameplaySubmodule.h"

#include "core/save/SaveDataManager.h"
#include "support/EngineFixture.h"

namespace {

using kit::BucketGameplaySubmodule;

struct KitBuckets : core::SaveDataManager::IDelegate {
    void CreateProjectBuckets(std::vector<std::unique_ptr<core::BucketBase>>& buckets) override {
        buckets.push_back(std::make_unique<BucketGameplaySubmodule>());
    }
};

class KitBucket : public test::EngineFixture {};

TEST_F(KitBucket, KitValuesSurviveARestartUnderTheirSubKeys) {
    KitBuckets delegate;
    {
        // The inner scope ends this manager before the next begins, so later reads can come only
        // from what Save stored.
        core::SaveDataManager save;
        save.Initialise(&delegate);
        EXPECT_EQ(save.GetLong("simple_bank_money", "", 7), 7);  // a fresh install reads the defaults
        // Too large for 32 bits, so a value narrowed on the way would not compare equal.
        save.SetLong("simple_bank_money", "", 5000000000LL);
        save.SetInt("upgrade_manager_upgrade", "upgrade_foam", 3);
        save.SetInt("upgrade_manager_upgrade", "upgrade_speed", 1);
        save.SetList<std::string>("unlocked_items", "", {"default", "cap"});
        save.SetInt("not_a_kit_key", "", 9);
        save.Save();
    }
    core::SaveDataManager again;
    again.Initialise(&delegate);
    EXPECT_EQ(again.GetLong("simple_bank_money", "", 0), 5000000000LL);
    EXPECT_EQ(again.GetInt("upgrade_manager_upgrade", "upgrade_foam", 0), 3);
    EXPECT_EQ(again.GetInt("upgrade_manager_upgrade", "upgrade_speed", 0), 1);
    EXPECT_EQ(again.GetList<std::string>("unlocked_items", ""), (std::vector<std::string>{"default", "cap"}));
    // No bucket declares this key, so its value is not kept and the read falls back to the default
    // given.
    EXPECT_EQ(again.GetInt("not_a_kit_key", "", -1), -1);
}

TEST(KitBucketKeys, DeclaresEveryKeyOnce) {
    BucketGameplaySubmodule bucket;
    core::KeyTable keys;
    bucket.AddKeys(keys);
    // The table is looked up by key, so a key declared twice would leave the count short. Adding
    // or dropping a key means changing this number.
    EXPECT_EQ(keys.size(), 23u);
    EXPECT_EQ(keys.at("while_away_time_stamp"), &bucket);
    EXPECT_EQ(bucket.GetBucketKey(), "BUCKET_GAMEPLAYSUBMODULE");
}

}  // namespace
