/*
 * Exercises spline evaluation, closest-point search and handle editing, the line drawn along a
 * spline, and patterns that play a list of movements in turn. The fixtures build components inside
 * a Construction scope and set their public fields before it closes. Most spline results can then
 * be read straight from the returned points, while the drawer and the patterns are mainly driven
 * by Frame. Pattern tests share the movements list, and its index is the number by which they name
 * the movement now playing.
 */
#include "kit/splines/PatternMovement.h"
#include "kit/splines/Spline.h"
#include "kit/splines/SplineDrawers.h"

#include "platform/render/LineRenderer.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace {

using namespace eng;
using kit::Pattern;
using kit::PatternMovement;
using kit::Spline;

class Splines : public test::EngineFixture {
protected:
    // Expects 3n + 1 points for n curves, as neighbouring curves share an anchor. The reference
    // stays usable after the scope because the object, not the helper, holds the component.
    Spline& Make(std::vector<Vec3> points, bool distributed) {
        Construction construction;
        Spline& s = Object::Create("spline").Add<Spline>();
        s.m_points = std::move(points);
        // One mode per anchor: 4 points give 2 modes, 7 give 3, 10 give 4. Free leaves the handles
        // exactly as the test placed them.
        s.m_modes.assign(size_t(s.m_points.size() / 3 + 1), Spline::BezierControlPointMode::Free);
        s.m_distributedEvaluation = distributed;
        return s;
    }
};

TEST_F(Splines, OneSegmentByArcLengthIsThePlainCurve) {
    Spline* s = nullptr;
    {
        s = &Make({Vec3(0), Vec3(1, 2, 0), Vec3(3, 2, 0), Vec3(4, 0, 0)}, true);
    }
    // The control points are symmetric about x = 2, so the middle by length and the plain curve at
    // 0.5 are the same point, (2, 1.5, 0).
    Vec3 expected = Spline::GetPoint(Vec3(0), Vec3(1, 2, 0), Vec3(3, 2, 0), Vec3(4, 0, 0), 0.5f);
    EXPECT_NEAR(glm::distance(s->GetPoint(0.5f), expected), 0, 1e-5);
    EXPECT_EQ(s->GetPoint(1), Vec3(4, 0, 0));
}

TEST_F(Splines, ArcLengthSpreadsPointsEvenlyAndNeverLeavesTheChain) {
    Spline* s = nullptr;
    // A short first segment and a long second one, and a third of no length at all.
    {
        s = &Make({Vec3(0), Vec3(0.33f, 0, 0), Vec3(0.66f, 0, 0), Vec3(1, 0, 0), Vec3(4, 0, 0), Vec3(7, 0, 0),
                   Vec3(10, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 0)},
                  true);
    }
    // The lengths are 1, 9 and 0, so half of the total is x = 5. Equal shares of t per segment
    // would give 5.5, which the tolerance of 0.1 rejects.
    EXPECT_NEAR(s->GetPoint(0.5f).x, 5, 0.1);
    // The last value is the largest float below 1. It lands next to the segment without length,
    // where dividing by that length would give NaN.
    for (float t : {0.0f, 0.3f, 0.9999f, 0.99999994f}) {
        Vec3 p = s->GetPoint(t);
        EXPECT_FALSE(std::isnan(p.x)) << t;
        EXPECT_LE(p.x, 10.0001f) << t;
    }
}

TEST_F(Splines, ClosestPointSearchStepsByItsAccuracy) {
    Spline* s = nullptr;
    {
        s = &Make({Vec3(0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0)}, false);
    }
    float t = 0;
    s->FindClosestPoint(Vec3(3, 5, 0), t, 0);  // steps of 0.2: 0 ... 0.8
    // The true nearest point is x = 3 at t = 1, but the last sample is at 0.8, where x = 2.4. The
    // end itself is not tried.
    EXPECT_NEAR(t, 0.8f, 1e-5);
}

TEST_F(Splines, MirroredAnchorsMirrorTheirHandles) {
    Spline* s = nullptr;
    {
        s = &Make({Vec3(0), Vec3(1, 0, 0), Vec3(2, 1, 0), Vec3(3, 0, 0), Vec3(4, 0, 0), Vec3(5, 0, 0), Vec3(6, 0, 0)},
                  false);
    }
    s->SetControlPointMode(3, Spline::BezierControlPointMode::Mirrored);
    // Choosing the mode keeps handle 2 and rewrites handle 4: the offset (-1, 1, 0) from the
    // anchor (3, 0, 0) is turned round to (1, -1, 0).
    EXPECT_NEAR(glm::distance(s->GetControlPoint(4), Vec3(4, -1, 0)), 0, 1e-5);
    s->SetControlPoint(3, Vec3(3, 1, 0));  // the handles move with their anchor
    EXPECT_NEAR(glm::distance(s->GetControlPoint(2), Vec3(2, 2, 0)), 0, 1e-5);
    s->AddPointAtIndex(1);
    // Seven points are two curves, and the inserted point splits the chain into three.
    EXPECT_EQ(s->CurveCount(), 3);
}

TEST_F(Splines, TheDrawerDrawsAccuracyPlusOnePoints) {
    Spline* s = nullptr;
    kit::SplineDrawer* drawer = nullptr;
    {
        Construction construction;
        s = &Make({Vec3(0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0)}, false);
        drawer = &Object::Create("drawer").Add<kit::SplineDrawer>();
        drawer->m_spline = s;
    }
    Frame();
    ASSERT_NE(drawer->LineRender(), nullptr);
    // The accuracy keeps its default here; 101 positions are 100 steps with both ends counted.
    EXPECT_EQ(drawer->LineRender()->PositionCount(), 101u);
}

class Patterns : public test::EngineFixture {
protected:
    Object* object = nullptr;
    Pattern* pattern = nullptr;
    // Filled in play order. Build appends without clearing, so a second call leaves the earlier
    // movements at the front.
    std::vector<PatternMovement*> movements;

    void Build(std::vector<float> durations, bool pingpong, float offset = 0) {
        Construction construction;
        object = &Object::Create("door");
        for (float d : durations) {
            PatternMovement& m = object->Add<PatternMovement>();
            m.m_type = PatternMovement::TYPE::POSITION;
            m.m_duration = d;
            m.m_end = Vec3(d, 0, 0);
            movements.push_back(&m);
        }
        pattern = &object->Add<Pattern>();
        pattern->m_pingpong = pingpong;
        pattern->m_timeOffset = offset;
    }
    // Gives the index of the first playing movement, or -1 when none plays.
    int Playing() {
        for (size_t i = 0; i < movements.size(); ++i)
            if (movements[i]->IsPlaying()) return int(i);
        return -1;
    }
};

TEST_F(Patterns, CarriedTimeSkipsWholeMovements) {
    Build({1, 2, 3}, false, 2.5f);
    Frame();
    EXPECT_EQ(Playing(), 1);
    // The offset of 2.5 s uses up the first movement's 1 s and leaves 1.5 s inside the second.
    EXPECT_NEAR(movements[1]->Timer(), 1.5f, 0.02f);
}

TEST_F(Patterns, PingPongWalksThereAndBack) {
    Build({0.1f, 0.1f, 0.1f}, true);
    std::vector<int> order;
    for (int i = 0; i < 50 && order.size() < 9; ++i) {
        int p = Playing();
        if (p >= 0 && (order.empty() || order.back() != p || movements[size_t(p)]->Timer() < 0.02f)) order.push_back(p);
        // Half a movement's duration per frame, so that no movement can start and end between two
        // samples.
        Frame(0.05);
        int q = Playing();
        if (q >= 0 && q != p) order.push_back(q);
        // Neighbouring repeats are dropped, so the list holds the changes of movement and not the
        // number of frames each one lasted.
        order.erase(std::unique(order.begin(), order.end()), order.end());
    }
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{0, 1, 2, 1, 0}));
}

TEST_F(Patterns, AMovementRepeatsWithoutEndOnNegativeLoops) {
    int ended = 0;
    {
        Construction construction;
        PatternMovement& m = Object::Create("spinner").Add<PatternMovement>();
        m.m_type = PatternMovement::TYPE::ROTATION;
        m.m_loops = -1;
        m.m_duration = 0.1f;
        movements.push_back(&m);
    }
    movements[0]->Play([&](float) { ++ended; });
    RunFor(2);
    // Two seconds are about twenty passes of 0.1 s, and the end callback has still not been
    // called.
    EXPECT_TRUE(movements[0]->IsPlaying());
    EXPECT_EQ(ended, 0);
}

TEST_F(Patterns, AnOvershootCarriesIntoTheNextPass) {
    {
        Construction construction;
        PatternMovement& m = Object::Create("lift").Add<PatternMovement>();
        m.m_duration = 2;
        m.m_loops = 1;
        movements.push_back(&m);
    }
    movements[0]->Play();
    // Stepping by hand passes the 2 s duration by 0.1 s in one go; that rest becomes the timer of
    // the repeat instead of being lost.
    movements[0]->Step(2.1f);
    EXPECT_NEAR(movements[0]->Timer(), 0.1f, 1e-5);
}

TEST_F(Patterns, PatternsThatTakeNoTimeDoNotPlay) {
    Build({0, 0}, false, 1);
    // A carried time of 1 s can never be used up by movements that last 0 s, so the pattern has to
    // give up rather than search on.
    Frame();
    EXPECT_EQ(Playing(), -1);
    Build({}, false);
    // With no movements at all, an explicit start leaves the current index at -1.
    pattern->PlayPattern();
    EXPECT_EQ(pattern->Current(), -1);
}

}  // namespace
