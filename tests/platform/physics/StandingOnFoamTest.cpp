#include "PhysicsScene.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace {

using namespace eng;

/// Swells like sprayed foam: the object's scale and the sphere's radius both grow over one second of game
/// time, frame by frame.
class Swell : public Component {
public:
    float m_time = 0;

protected:
    void OnFrame() override {
        m_time = std::min(m_time + Time::Delta(), 1.0f);
        Owner().SetLocalScale(Vec3(1 + m_time));
        Get<SphereCollider>()->SetRadius(0.1f + 0.15f * m_time);  // world radius 0.1 to 0.5
    }
};

class StandingOnFoam : public test::EngineFixture {};

TEST_F(StandingOnFoam, CapsuleRisesWithGrowingSpheresWithoutBeingThrown) {
    struct Case {
        float timeScale, step;
    };
    for (auto [timeScale, step] : {Case{1, 0.02f}, Case{0.15f, 0.003f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << timeScale << " step " << step);
        Engine::Shutdown();
        Engine::Start(m_options);
        Time::SetScale(timeScale);
        Time::SetFixedDelta(step);
        test::Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
        for (int x = -2; x <= 2; ++x)
            for (int z = -2; z <= 2; ++z) {
                Object& g = test::Ball("Globule", {x * 0.6f, 0, z * 0.6f}, 0.1f, BodyType::Kinematic);
                g.Add<Swell>();
            }
        Rigidbody* body = &test::Runner({0, 0.81f, 0});
        float fastestRise = 0, highest = 0;
        int frames = int(2.5f / timeScale * 60);
        for (int i = 0; i < frames; ++i) {
            Frame();
            fastestRise = std::max(fastestRise, body->Velocity().y);
            highest = std::max(highest, body->Position().y);
        }
        float final = body->Position().y;
        EXPECT_NEAR(final, 0.5f + 0.8f, 0.05f);  // on the spheres' tops
        EXPECT_LT(fastestRise, 1.0f);            // the tops rise at 0.4 m/s at most
        EXPECT_LT(highest, final + 0.03f);       // never lifted off
        EXPECT_NEAR(body->Position().x, 0, 0.05f);
    }
}

}  // namespace
