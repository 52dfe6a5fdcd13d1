/*
 * Tests the two kinds of singleton, the search for a component up the parent chain and the helper
 * that runs routines. MonoSingleton makes its own object when asked for an instance and none
 * exists, while SimpleSingleton only points at a component that was added. Destruction takes
 * effect as a frame runs, so the tests run one between destroying something and checking the
 * result.
 */
#include "core/singletons/CoroutineHelper.h"
#include "core/singletons/SimpleSingleton.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

struct Counter : core::MonoSingleton<Counter> {
    static inline int inits = 0;
    void Init() override { ++inits; }
};

struct Level : core::SimpleSingleton<Level> {};

struct Marker : eng::Component {};

}  // namespace

class SingletonTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The counter is static and would otherwise carry over from one test to the next.
        Counter::inits = 0;
    }
};

TEST_F(SingletonTest, InstanceCreatesOneNamedObjectAndKeepsIt) {
    Counter* first = Counter::Instance();
    ASSERT_TRUE(first);
    EXPECT_TRUE(Counter::isTemporaryInstance());
    EXPECT_EQ(first->Owner().Name(), "(anonymous namespace)::Counter");
    EXPECT_EQ(first->Owner().GetScene(), &eng::Scenes::Persistent());
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(Counter::inits, 1);
}

TEST_F(SingletonTest, SecondComponentDestroysItselfAndInitRunsOnce) {
    Counter& a = eng::Object::Create("a").Add<Counter>();
    Counter& b = eng::Object::Create("b").Add<Counter>();
    // The extra component goes away during this frame, so the reference b must not be used after
    // it. Only the component is removed; its object stays and can still be found by name.
    Frame();
    EXPECT_EQ(Counter::Instance(), &a);
    EXPECT_FALSE(Counter::isTemporaryInstance());
    EXPECT_EQ(Counter::inits, 1);
    (void)b;
    EXPECT_EQ(eng::Engine::Get().FindObject("b")->Get<Counter>(), nullptr);
}

TEST_F(SingletonTest, NothingIsCreatedOnceQuitting) {
    eng::Object::Create("live").Add<Counter>();
    // Quitting comes before the live instance is destroyed. Instance() would otherwise create a
    // replacement, so code that runs during shutdown has to expect null.
    eng::Engine::Get().Quit();
    eng::Object::Destroy(*eng::Engine::Get().FindObject("live"));
    Frame();
    EXPECT_EQ(Counter::Instance(), nullptr);
}

TEST_F(SingletonTest, SimpleSingletonIsClearedOnlyByItsRegisteredComponent) {
    eng::Object& first = eng::Object::Create("first");
    Level& registered = first.Add<Level>();
    eng::Object& second = eng::Object::Create("second");
    second.Add<Level>();
    EXPECT_EQ(Level::Instance(), &registered);
    // Destroying the component that was not registered must leave the pointer to the first one
    // alone.
    eng::Object::Destroy(second);
    Frame();
    EXPECT_EQ(Level::Instance(), &registered);
    eng::Object::Destroy(first);
    Frame();
    EXPECT_EQ(Level::Instance(), nullptr);
}

TEST_F(SingletonTest, ComponentInSelfOrFirstParent) {
    eng::Object& grand = eng::Object::Create("grand");
    grand.Add<Marker>();
    eng::Object& parent = eng::Object::Create("parent", &grand);
    eng::Object& child = eng::Object::Create("child", &parent);
    // The parent has no Marker, so the search passes over it and reaches the grandparent.
    EXPECT_EQ(core::GetComponentInSelfOrFirstParent<Marker>(child), grand.Get<Marker>());
    EXPECT_EQ(core::GetComponentInSelfOrFirstParent<Level>(child), nullptr);
}

namespace {
eng::Routine CountFrames(int* frames) {
    // Never ends by itself and writes through a pointer to the test's local variable, so it has to
    // be stopped before that variable goes.
    while (true) {
        ++*frames;
        co_await eng::NextFrame();
    }
}
}  // namespace

TEST_F(SingletonTest, HelperRoutinesOutliveSceneLoadsAndStop) {
    int frames = 0;
    eng::Scenes::Register("Empty", [](eng::Scene&) {});
    eng::RoutineHandle handle = core::CoroutineHelper::Instance()->Run(CountFrames(&frames));
    eng::Scenes::Load("Empty", eng::LoadMode::Single);
    Frames(3);
    EXPECT_GE(frames, 3);
    core::CoroutineHelper::Instance()->Stop(handle);
    int stopped = frames;
    Frames(2);
    EXPECT_EQ(frames, stopped);
}
