/*
 * Tests how scene pieces are loaded, lined up end to end, filed by stage and unloaded again. The
 * pieces are registered as small functions that create a SceneRoot, whose end position tells where
 * the next piece goes. Requests to the handler take effect in later frames, so tests run frames
 * before they look at roots or expect a callback. A separate test covers how a level list repeats
 * its last entries.
 */
#include "kit/scenes/SceneHandler.h"

#include "support/EngineFixture.h"

#include <vector>

namespace {

using namespace eng;
using kit::SceneHandler;
using kit::SceneRoot;

// A piece 10 units long along +z; "Bare" has no root.
void RegisterPieces() {
    for (const char* name : {"PieceA", "PieceB"}) {
        Scenes::Register(name, [](Scene&) {
            SceneRoot& root = Object::Create("Root").Add<SceneRoot>();
            root.m_endPosition = Vec3(0, 0, 10);
        });
    }
    Scenes::Register("Bare", [](Scene&) { Object::Create("Prop"); });
}

class SceneLoading : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        RegisterPieces();
        handler = SceneHandler::Instance();
    }
    // The z position shows the order in the chain, as the pieces extend along z only.
    std::vector<float> RootZ(int stage) {
        std::vector<float> z;
        for (SceneRoot* r : handler->GetAllRootsForStage(stage)) z.push_back(r->Owner().Position().z);
        return z;
    }
    SceneHandler* handler = nullptr;
};

TEST_F(SceneLoading, PiecesChainAndTheCallbackComesAFrameLater) {
    int loaded = 0;
    handler->LoadSceneByName(0, "PieceA", [&] { ++loaded; });
    handler->LoadSceneByName(0, "PieceB");
    EXPECT_EQ(loaded, 0);
    Frame();  // the scenes load at the start of the frame, the callback follows in its routine step
    EXPECT_EQ(loaded, 1);
    // The second piece starts at the end of the first, 0 + 10, and the next free place is 10 + 10
    // = 20.
    EXPECT_EQ(RootZ(0), (std::vector<float>{0, 10}));
    EXPECT_EQ(handler->PositionForNextRoot(), Vec3(0, 0, 20));
}

TEST_F(SceneLoading, RootsAreFiledUnderTheLatestRequest) {
    handler->LoadSceneByName(0, "PieceA");
    handler->LoadSceneByName(1, "PieceB");
    // Both scenes appear only now, when stage 1 is already the latest one requested, so the root
    // of PieceA is filed there too.
    Frames(2);
    EXPECT_TRUE(handler->GetAllRootsForStage(0).empty());
    EXPECT_EQ(handler->GetAllRootsForStage(1).size(), 2u);
}

TEST_F(SceneLoading, KeepSamePosPlacesThePieceWhereTheLastStageBegan) {
    handler->LoadSceneByName(0, "PieceA");
    Frames(2);
    handler->LoadSceneByName(1, "PieceB", nullptr, false, false);
    Frames(2);
    // Stage 1 runs from 10 to 20. With both flags set the new piece takes its start, 10, where it
    // would otherwise go to 20.
    handler->LoadSceneByName(2, "PieceA", nullptr, true, true);
    Frames(2);
    EXPECT_EQ(RootZ(2), (std::vector<float>{10}));
}

TEST_F(SceneLoading, LevelAfterLevelStaysAtTheOrigin) {
    // The level flow: unload everything, then load the next level in the callback, neither flag set.
    for (int level = 0; level < 3; ++level) {
        handler->UnloadAll([this, level] { handler->LoadSceneByName(level, level % 2 ? "PieceB" : "PieceA"); });
        Frames(3);
        // Unloading everything also sets the chain back to the origin. Without that the second
        // level would start at 10.
        EXPECT_EQ(RootZ(level), (std::vector<float>{0})) << level;
        EXPECT_EQ(Scenes::Loaded().size(), 2u) << level;  // the main scene and the level
    }
}

TEST_F(SceneLoading, AStageWithoutRootsIsNotUnloadedButForgotten) {
    int called = 0;
    handler->LoadSceneByName(0, "Bare");
    Frames(2);
    // The stage has no root through which its scene could be unloaded, so the scene stays loaded.
    // The handler still drops the name and calls back.
    handler->UnloadStage(0, [&] { ++called; });
    Frames(2);
    EXPECT_EQ(called, 1);
    EXPECT_NE(Scenes::Find("Bare"), nullptr);
    EXPECT_TRUE(handler->GetLoadedSceneNames(0).empty());
}

TEST_F(SceneLoading, UnloadAllWithNothingLoadedCallsBackAFrameLater) {
    int called = 0;
    handler->UnloadAll([&] { ++called; });
    // The callback does not run inside the call, even with no work to do, so callers can count on
    // the same order in both cases.
    EXPECT_EQ(called, 0);
    Frame();
    EXPECT_EQ(called, 1);
}

TEST_F(SceneLoading, OnlyPackagedScenesAreAskedFor) {
    int called = 0;
    handler->LoadSceneByName(0, "../../etc/passwd", [&] { ++called; });
    Frames(2);
    // A name that is not registered loads nothing, yet the callback still comes, so a waiting flow
    // does not hang.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(handler->GetLoadedSceneNames(0).empty());
    EXPECT_FALSE(kit::SceneHelper::LoadSceneByName("Nowhere"));
    EXPECT_FALSE(kit::SceneHelper::UnloadScene("Nowhere"));
}

TEST_F(SceneLoading, ZeroEndDirectionStaysZero) {
    Scenes::Register("Flat", [](Scene&) {
        SceneRoot& root = Object::Create("Root").Add<SceneRoot>();
        // A zero vector has no length to normalise by. Dividing by it would give values that do
        // not compare equal to 0.
        root.m_endPointForward = Vec3(0);
    });
    handler->LoadSceneByName(0, "Flat");
    Frames(2);
    EXPECT_EQ(handler->OrientationForNextRoot(), Vec3(0));
}

TEST(SceneLists, LoopOverTheLastEntries) {
    kit::SimpleSceneListData list;
    for (int i = 0; i < 10; ++i) list.levels.push_back({std::to_string(i), {"S" + std::to_string(i)}});
    struct Case {
        int stage;
        std::string id;
    };
    // With ten levels and a repeat of 3, stages past the end step back by 3 until they fit: 12
    // becomes 9, and 13 becomes 10 and then 7.
    for (auto [stage, id] : {Case{3, "3"}, {9, "9"}, {10, "7"}, {12, "9"}, {13, "7"}})
        EXPECT_EQ(list.GetClientId(stage, 3), id) << stage;
    list.levels.push_back({"3", {"Again"}});
    // When two entries share an id, the later one is found.
    EXPECT_EQ(list.GetSceneNameFromClientID("3"), "Again");
    EXPECT_EQ(list.GetSceneNameFromClientID("x"), "");
}

}  // namespace
