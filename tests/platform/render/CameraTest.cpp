/*
 * Checks how a camera converts between world, viewport and screen coordinates, and which camera
 * counts as the main one. The conversion tests set a 540 by 960 screen first, because pixel
 * results and the view's aspect depend on it. MakeCamera supplies a placed and turned camera to
 * each test.
 */
#include "platform/render/Camera.h"

#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using namespace eng;

class Cameras : public test::EngineFixture {
protected:
    Camera& MakeCamera(Vec3 position, Vec3 euler) {
        Object& o = Object::Create("camera");
        o.SetPosition(position);
        o.SetEuler(euler);
        return o.Add<Camera>();
    }
};

TEST_F(Cameras, ConversionsRoundTrip) {
    Input::HostScreen({540, 960}, 160, {0, 0, 540, 960});
    Camera& cam = MakeCamera({3, 4, -10}, {20, 145, 0});
    // An inset viewport makes screen coordinates differ from viewport ones by an offset as well as
    // a scale, so an error in either would show.
    cam.m_viewport = {0.1f, 0.05f, 0.8f, 0.9f};
    // With a yaw of 145 degrees the camera looks towards -z, so these points lie behind it: the
    // round trip has to hold for negative depth too.
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(5, 1, 7), Vec3(-2, 8, 3), Vec3(3.2f, 3.5f, -9.2f), Vec3(40, -3, 60)}) {
        Vec3 viewport = cam.WorldToViewportPoint(p);
        Vec3 screen = cam.WorldToScreenPoint(p);
        Vec3 back1 = cam.ViewportToWorldPoint(viewport), back2 = cam.ScreenToWorldPoint(screen);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(back1[i], p[i], 1e-3f) << "viewport, point " << p.x << "," << p.y << "," << p.z;
            EXPECT_NEAR(back2[i], p[i], 1e-3f) << "screen, point " << p.x << "," << p.y << "," << p.z;
        }
        Ray ray = cam.ScreenPointToRay({screen.x, screen.y});
        // Projecting the point onto the ray gives the nearest spot on its line, provided the
        // direction has unit length.
        float along = glm::dot(p - ray.origin, ray.direction);
        EXPECT_NEAR(glm::distance(ray.GetPoint(along), p), 0, 1e-3f) << "the ray through a point's pixel hits it";
    }
}

TEST_F(Cameras, ScreenStartsBottomLeftAndDepthIsAlongTheView) {
    Input::HostScreen({540, 960}, 160, {0, 0, 540, 960});
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    struct Case {
        Vec3 world;
        Vec3 viewport;
    };
    // About 5.77 m; the half width follows from the aspect, 5.77 * 540 / 960 = 3.25 m.
    float edge = std::tan(30 * kDegToRad) * 10;  // half the view's height at 10 m
    for (auto [world, viewport] :
         {Case{{0, 0, 10}, {0.5f, 0.5f, 10}}, Case{{0, edge, 10}, {0.5f, 1, 10}},
          Case{{-edge * 540 / 960, -edge, 10}, {0, 0, 10}}, Case{{edge * 540 / 960, 0, 10}, {1, 0.5f, 10}}}) {
        Vec3 v = cam.WorldToViewportPoint(world);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], viewport[i], 1e-4f);
    }
    EXPECT_NEAR(cam.WorldToScreenPoint({0, edge, 10}).y, 960, 1e-2f) << "the top of the view is the top pixel";
    EXPECT_LT(cam.WorldToViewportPoint({0, 0, -5}).z, 0) << "a point behind has negative depth";
}

TEST_F(Cameras, MainPrefersTheTaggedCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera({}, {});
    Camera& tagged = MakeCamera({}, {});
    EXPECT_EQ(Camera::Main(), &first);
    tagged.Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    // A disabled camera is passed over even when it has the tag.
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
}

}  // namespace
