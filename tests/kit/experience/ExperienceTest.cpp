#include "kit/experience/Experience.h"

#include "core/facade/Vantrel.h"
#include "kit/KitFixture.h"

namespace {

using kit::ExpData;
using kit::Experience;
using kit::ExperienceManager;

auto Table() { return std::make_shared<ExpData>(ExpData{{{100, 1}, {250, 2}, {500, 3}}}); }

class Exp : public test::KitFixture {
protected:
    Experience& Counter(bool accumulative) {
        eng::Construction construction;
        Experience& e = eng::Object::Create("xp").Add<Experience>();
        e.m_xpData = Table();
        e.m_accumulativeXP = accumulative;
        return e;
    }
};

TEST_F(Exp, LevelsAndFillsAccumulatingOrNot) {
    struct Case {
        bool accumulative;
        int xp;
        float fill;
    };
    for (auto [accumulative, xp, fill] : {Case{true, 120, 20.0f / 150}, {false, 20, 20.0f / 250}}) {
        Experience* e = nullptr;
        {
            e = &Counter(accumulative);
        }
        EXPECT_TRUE(e->GiveXP(120));
        EXPECT_EQ(e->Level(), 1);
        EXPECT_EQ(e->CurrentXP(), xp);
        EXPECT_NEAR(e->CurrentXPNormalized(), fill, 1e-5);
    }
}

TEST_F(Exp, OneLevelPerGrantAndTheLastRowHolds) {
    Experience* e = nullptr;
    {
        e = &Counter(true);
    }
    EXPECT_TRUE(e->GiveXP(600));
    EXPECT_EQ(e->Level(), 1);
    EXPECT_TRUE(e->GiveXP(0));
    EXPECT_EQ(e->Level(), 2);
    EXPECT_FALSE(e->GiveXP(10000));
    EXPECT_EQ(e->Level(), 2);
    EXPECT_FLOAT_EQ(e->CurrentXPNormalized(), 1);
}

TEST_F(Exp, TheManagerAnnouncesAndKeepsTheLevelWhenAsked) {
    std::vector<std::pair<int, int>> ups;
    std::vector<float> fills;
    ExperienceManager::LevelUp.Add(this, [&](int l, int r) { ups.emplace_back(l, r); });
    ExperienceManager::XPChanged.Add(this, [&](float f) { fills.push_back(f); });
    {
        eng::Construction construction;
        eng::Object& o = eng::Object::Create("xp");
        o.Add<Experience>().m_xpData = Table();
        o.Add<ExperienceManager>().m_saveBetweenBoots = true;
    }
    ExperienceManager::Instance()->GiveXP(120);
    EXPECT_EQ(ups, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(fills.size(), 1u);
    EXPECT_EQ(Vantrel::GetInt("current_level"), 1);
    EXPECT_EQ(Vantrel::GetInt("current_xp"), 120);
}

}  // namespace
