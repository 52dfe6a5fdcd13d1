#include "kit/cosmetics/CosmeticManager.h"

#include "core/facade/Vantrel.h"
#include "kit/KitFixture.h"

namespace {

using kit::CosmeticData;
using kit::CosmeticManager;
using kit::CosmeticRef;

CosmeticRef Make(std::string id) { return std::make_shared<CosmeticData>(CosmeticData{id, "Cosmetics." + id}); }

class Cosmetics : public test::KitFixture {
protected:
    CosmeticRef def = Make("default"), a = Make("A"), b = Make("B"), c = Make("C");

    // The manager as a scene authors it: its fields set before it starts.
    CosmeticManager& Manager(std::vector<CosmeticRef> catalogue) {
        eng::Construction construction;
        CosmeticManager& m = eng::Object::Create("Cosmetics").Add<CosmeticManager>();
        m.m_cosmetics = std::move(catalogue);
        m.m_defaultCosmetic = def;
        return m;
    }
    std::vector<std::string> Ids(const std::vector<CosmeticRef>& list) {
        std::vector<std::string> ids;
        for (auto& x : list) ids.push_back(x->clientID);
        return ids;
    }
};

TEST_F(Cosmetics, TheFirstRunOwnsAndWearsTheDefault) {
    {
        Manager({def, a, b});
    }
    CosmeticManager& m = *CosmeticManager::Instance();
    EXPECT_EQ(m.Unlocks().GetUnlockedItems(), std::vector<std::string>{"default"});
    EXPECT_EQ(m.Unlocks().GetSeenItems(), std::vector<std::string>{"default"});
    EXPECT_EQ(m.GetClientIDOfCurrentCosmetic(), "default");
    EXPECT_EQ(Vantrel::GetString("current_cosmetic"), "default");
}

TEST_F(Cosmetics, UnlocksAndTheEquippedOneSurviveARestart) {
    {
        Manager({def, a, b});
    }
    CosmeticManager::Instance()->UnlockItemWithClientID("B", true);
    Restart();
    {
        Manager({def, a, b});
    }
    CosmeticManager& m = *CosmeticManager::Instance();
    EXPECT_TRUE(m.HasUnlockedCosmetic("B"));
    EXPECT_EQ(m.GetEquippedCosmetic(), b);
}

TEST_F(Cosmetics, CyclingWalksTheOwnedOnesAndWraps) {
    {
        Manager({def, a, b, c});
    }
    CosmeticManager& m = *CosmeticManager::Instance();
    EXPECT_EQ(m.GetNextCosmeticID(), "default");
    m.UnlockItemWithClientID("A", false);
    m.UnlockItemWithClientID("C", true);
    EXPECT_EQ(m.GetNextCosmeticID(), "default");
    m.CycleForwardsThroughCosmetics();
    EXPECT_EQ(m.GetClientIDOfCurrentCosmetic(), "default");
    EXPECT_EQ(m.GetNextCosmeticID(), "A");
}

TEST_F(Cosmetics, NextUnlockPassesOverOwnedAndEndsOnASkippedLast) {
    {
        Manager({def, a, b});
    }
    CosmeticManager& m = *CosmeticManager::Instance();
    m.SkipItemWithClientID("A");
    EXPECT_EQ(m.GetNextUnlock(false), b);
    Vantrel::SetFloat("progress_reward_current_progress", 40, "B");
    EXPECT_EQ(m.GetNextUnlock(true), nullptr);  // B has progress and is passed over; the candidate clears
    m.UnlockItemWithClientID("B", false);       // everything seen: A is offered again
    EXPECT_EQ(m.GetNextUnlock(false), a);
    m.UnlockItemWithClientID("A", false);
    EXPECT_EQ(m.GetNextUnlock(false), nullptr);
}

TEST_F(Cosmetics, SkippedOnesReturnOnceEverythingWasSeen) {
    {
        Manager({def, a, b, c});
    }
    CosmeticManager& m = *CosmeticManager::Instance();
    m.SkipItemWithClientID("A");
    m.SkipItemWithClientID("B");
    EXPECT_EQ(m.Unlocks().NumberOfCosmeticsSkipped(), 2);
    m.UnlockItemWithClientID("C", false);  // now all four have been seen
    EXPECT_EQ(m.Unlocks().NumberOfCosmeticsSkipped(), 0);
    EXPECT_EQ(m.Unlocks().GetSeenItems(), (std::vector<std::string>{"default", "C"}));
}

TEST_F(Cosmetics, UnknownIdsAreRefusedAndAnsweredWithTheDefault) {
    ExpectErrors(2);
    {
        Manager({def, a});
    }
    CosmeticManager& m = *CosmeticManager::Instance();
    m.UnlockItemWithClientID("ghost", true);
    m.SkipItemWithClientID("");
    EXPECT_EQ(Errors().front(), "ghost  is not a valid unlock id");
    EXPECT_EQ(m.GetCosmeticFromClientID("ghost"), def);
    EXPECT_EQ(m.NumberOfUnlocks(), 1);
    EXPECT_EQ(m.NumberOfCosmetics(), 1);
}

TEST_F(Cosmetics, WithoutSettingsNothingIsLeftToEarn) {
    {
        Manager({def, a});
    }
    EXPECT_TRUE(CosmeticManager::Instance()->HasUnlockedAllItemsInCosmeticOrder());
}

}  // namespace
