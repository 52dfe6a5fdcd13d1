/*
 * Simulates touches on canvases built in code and checks what they hit and what follows. The first
 * group asks for the topmost object at a point; the later ones send pointer input through frames
 * and check selection, clicks, the pressed look, drag events, clipping by masks and a press that
 * is cut short. A box or button placed without an offset is centred on the point {270, 480}, from
 * which the coordinates used here are counted.
 */
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

using namespace eng;

class HitTest : public test::UiFixture {};

TEST_F(HitTest, TopmostFirstByCanvasOrderThenHierarchy) {
    // Two canvases; the later-drawn of overlapping boxes takes the touch.
    Object& low = MakeCanvas("low", 0);
    Object& high = MakeCanvas("high", 5);
    MakeBox(high, "highBox", {100, 100}, {-100, 0});
    MakeBox(low, "lowBack", {400, 100});
    Object& front = MakeBox(low, "lowFront", {100, 100}, {100, 0});
    MakeBox(front, "frontChild", {50, 50});
    // Belongs to the low canvas, but its own canvas overrides sorting with order 10 and so beats
    // the box of the same place and size on the high canvas, whose order is 5.
    Object& nested = MakeBox(low, "nestedHost", {60, 60}, {200, 0});
    auto& nestedCanvas = nested.Add<Canvas>();
    nestedCanvas.m_overrideSorting = true;
    nestedCanvas.m_sortingOrder = 10;
    MakeBox(high, "coversNestedHost", {60, 60}, {200, 0});

    struct Case {
        Vec2 at;
        const char* hit;
    };
    // Along the row y = 480, highBox spans x 120 to 220, lowBack 70 to 470, lowFront 320 to 420
    // and frontChild 345 to 395. So 340 is on lowFront just left of its child, while 270 lies
    // between highBox and lowFront.
    for (auto [at, hit] : {Case{{170, 480}, "highBox"},     // high canvas over low
                           Case{{270, 480}, "lowBack"},     // only the wide box
                           Case{{340, 480}, "lowFront"},    // later sibling over earlier
                           Case{{370, 480}, "frontChild"},  // child over parent
                           Case{{470, 480}, "nestedHost"},  // nested canvas sorts above "high"
                           Case{{20, 20}, ""}}) {
        EXPECT_EQ(HitName(at), hit) << at.x << "," << at.y;
    }
}

TEST_F(HitTest, CanvasGroupsAndSwitches) {
    struct Case {
        const char* what;
        void (*change)(Object& canvas, Object& top);
        const char* hit;
    };
    // "top" lies over the middle of the larger "under", so the name that is hit tells whether top
    // let the touch through ("under") or the change took out the whole canvas (an empty name).
    const Case cases[] = {
        {"plain", [](Object&, Object&) {}, "top"},
        {"group not blocking", [](Object&, Object& t) { t.Add<CanvasGroup>().m_blocksRaycasts = false; }, "under"},
        {"group on parent", [](Object& c, Object&) { c.Add<CanvasGroup>().m_blocksRaycasts = false; }, ""},
        {"transparent still blocks", [](Object&, Object& t) { t.Add<CanvasGroup>().m_alpha = 0; }, "top"},
        {"not a raycast target", [](Object&, Object& t) { t.Get<Image>()->m_raycastTarget = false; }, "under"},
        {"inactive", [](Object&, Object& t) { t.SetActive(false); }, "under"},
        {"hidden canvas", [](Object& c, Object&) { c.Get<Canvas>()->m_hidden = true; }, ""},
        {"disabled canvas", [](Object& c, Object&) { c.Get<Canvas>()->SetEnabled(false); }, ""},
        {"text does not take input",
         [](Object&, Object& t) {
             t.Get<Image>()->Destroy();
             t.Add<Text>().m_text = "label";
         },
         "under"},
    };
    for (const Case& c : cases) {
        // Restarted for each case, or the boxes of earlier cases would still be there to be hit.
        Engine::Shutdown();
        Engine::Start(m_options);
        Object& canvas = MakeCanvas("canvas");
        MakeBox(canvas, "under", {200, 200});
        Object& top = MakeBox(canvas, "top", {100, 100});
        c.change(canvas, top);
        Frame();
        EXPECT_EQ(HitName({270, 480}), c.hit) << c.what;
    }
}

TEST_F(HitTest, ScaleAndRotationMoveTheTarget) {
    Object& canvas = MakeCanvas("canvas");
    Object& box = MakeBox(canvas, "box", {100, 20});
    // The 100 by 20 box now reaches 50 up and 10 sideways from its middle: 45 up is a hit and 40
    // to the right is a miss.
    box.SetLocalEuler({0, 0, 90});
    EXPECT_EQ(HitName({270, 525}), "box") << "turned upright, it reaches 50 units up";
    EXPECT_EQ(HitName({310, 480}), "");
    box.SetLocalEuler({0, 0, 0});
    // Doubled in width alone, the box reaches 100 sideways and 10 up: 90 to the right is a hit and
    // 20 up is a miss.
    box.SetLocalScale({2, 1, 1});
    EXPECT_EQ(HitName({360, 480}), "box");
    EXPECT_EQ(HitName({270, 500}), "");
}

class Selection : public test::UiFixture {};

TEST_F(Selection, PressSelectsAndAPressElsewhereOrDestructionClears) {
    Object& canvas = MakeCanvas("canvas");
    Button& button = MakeButton(canvas, "Start", {100, 100});
    int clicks = 0;
    // The counter's address serves as the key under which the lambda is added.
    button.m_onClick.Add(&clicks, [&] { ++clicks; });

    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Selected(), &button) << "stays selected after the tap";

    Tap({20, 20});  // the 3D view
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    EXPECT_EQ(clicks, 1);

    Tap({270, 480});
    ASSERT_EQ(EventSystem::Selected(), &button);
    // The selection must be cleared along with its button, or Selected would return a pointer to a
    // destroyed component.
    Object::Destroy(button.Owner());
    Frame();
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}

TEST_F(Selection, DisabledControlsAndReleasesOffTheButton) {
    Object& canvas = MakeCanvas("canvas");
    Button& button = MakeButton(canvas, "Buy", {100, 100});
    int clicks = 0;
    button.m_onClick.Add(&clicks, [&] { ++clicks; });

    // The second point is where the finger lifts. Selection goes by the press and the click by the
    // release, so the button ends up selected but not clicked.
    Tap({270, 480}, Vec2(20, 20));
    EXPECT_EQ(clicks, 0) << "released elsewhere";
    EXPECT_EQ(EventSystem::Selected(), &button) << "but pressed";

    button.m_interactable = false;
    Tap({270, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::Selected(), nullptr) << "a disabled control is pressed on, yet not selected";

    // The button's own switch is back on, so that the group alone can be what stops the next
    // click.
    button.m_interactable = true;
    canvas.Add<CanvasGroup>().m_interactable = false;
    Tap({270, 480});
    EXPECT_EQ(clicks, 0) << "a group can disable every control in it";

    canvas.Get<CanvasGroup>()->m_interactable = true;
    // Both changes arrive before a frame runs, so that frame must handle the press and the
    // release, not just the final state of the pointer.
    Input::HostPointer(true, {270, 480});
    Input::HostPointer(false, {270, 480});
    Frame();
    EXPECT_EQ(clicks, 1) << "press and release within one frame";
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

TEST_F(Selection, PressedLookShrinksAndTintsButHitsFullSize) {
    // Needed for the drawn vertices read below.
    Engine::Get().AddSystem<RenderSystem>();
    Object& canvas = MakeCanvas("canvas");
    Button& button = MakeButton(canvas, "Go", {100, 100});
    // Pivot at the bottom edge: it still shrinks about its middle.
    button.Get<RectTransform>()->m_pivot = {0.5f, 0};
    // With the pivot on the bottom edge, this offset puts the button at y 430 to 530, its middle
    // still at 480. Shrinking about the pivot would pull the drawn middle below 480, which the
    // vertex check would catch.
    button.Get<RectTransform>()->SetAnchoredPosition({0, -50});
    Input::HostPointer(true, {270, 480});
    // Enough frames for the scale to settle at its pressed value, as the look changes over time.
    Frames(30);
    EXPECT_NEAR(button.CurrentScale(), button.m_pressedScale, 1e-3f);
    EXPECT_LT(button.CurrentTint().r, 1.0f);
    const auto& drawn = RenderSystem::Get()->LastFrame().overlay->vertices;
    ASSERT_EQ(drawn.size(), 4u);
    // Vertices 0 and 2 are opposite corners, so their mean is the middle of the quad and their
    // difference its height.
    EXPECT_NEAR((drawn[0].position.y + drawn[2].position.y) / 2, 480, 0.01f);
    EXPECT_NEAR(drawn[2].position.y - drawn[0].position.y, 100 * button.m_pressedScale, 0.1f);
    // 48 from the middle is within the full half-width of 50. Hits go by the unshrunken size, so a
    // finger near the edge does not lose the button it has just pressed.
    EXPECT_EQ(HitName({318, 480}), "Go") << "the shrunken edge is still the button";
    Input::HostPointer(false, {270, 480});
    Frames(30);
    EXPECT_NEAR(button.CurrentScale(), 1.0f, 1e-3f);
}

TEST_F(Selection, HandlerExceptionsAreLoggedAndEndOnlyThatCall) {
    Object& canvas = MakeCanvas("canvas");
    Button& button = MakeButton(canvas, "Boom", {100, 100});
    button.m_onClick.Add(&button, [] { throw std::runtime_error("no"); });
    ExpectErrors(1);
    Tap({270, 480});
    EXPECT_EQ(Errors().size(), 1u);
    // The exception stays within the handler's call: it is logged once and the selection made by
    // the press stands.
    EXPECT_EQ(EventSystem::Selected(), &button);
}

}  // namespace

namespace {

using namespace eng;

// Appends a word for each pointer event it receives, so that one string holds both which events
// came and in what order.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IDragHandler {
public:
    std::string log;
    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerUp(const PointerEvent&) override { log += "up "; }
    void OnPointerClick(const PointerEvent&) override { log += "click "; }
    void OnPointerEnter(const PointerEvent&) override { log += "enter "; }
    void OnPointerExit(const PointerEvent&) override { log += "exit "; }
    void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
    void OnDrag(const PointerEvent&) override { log += "drag "; }
    void OnEndDrag(const PointerEvent&) override { log += "end "; }
};

class PointerEvents : public test::UiFixture {};

TEST_F(PointerEvents, DispatchToTheNearestHandlerAbove) {
    Object& canvas = MakeCanvas("canvas");
    Object& area = MakeBox(canvas, "area", {200, 200});
    Recorder& r = area.Add<Recorder>();
    MakeBox(area, "child", {50, 50});  // hits on the child reach the area's handlers

    Tap({270, 480});
    // The exit comes last, since a lifted finger is no longer over anything.
    EXPECT_EQ(r.log, "enter down up click exit ");

    r.log.clear();
    Input::HostPointer(true, {270, 480});
    Frame();
    // Moves by 2 and 1 units, too little to start a drag, so this frame logs nothing.
    Input::HostPointer(true, {272, 481});  // within the drag threshold
    Frame();
    // 60 from the start but still inside the area, which spans x 170 to 370: logs "begin drag".
    Input::HostPointer(true, {330, 480});
    Frame();
    // Leaves the area, yet the drag stays with the object it began on: logs "exit drag". The lift
    // then gives "up end".
    Input::HostPointer(true, {500, 480});  // off the area
    Frame();
    Input::HostPointer(false, {500, 480});
    Frame();
    EXPECT_EQ(r.log, "enter down begin drag exit drag up end ") << "no click when lifted elsewhere";
}

}  // namespace

namespace {

using namespace eng;

class Masks : public test::UiFixture {};

TEST_F(Masks, ClipDrawingAndTouchesToTheMaskedRectangle) {
    Engine::Get().AddSystem<RenderSystem>();
    Object& canvas = MakeCanvas("canvas");
    Object& window = MakeBox(canvas, "window", {100, 100});
    // Leaves the content as the one touch target, so a hit can come from nothing else.
    window.Get<Image>()->m_raycastTarget = false;
    window.Add<RectMask>();
    MakeBox(window, "content", {300, 40});
    Frame();
    EXPECT_EQ(HitName({300, 480}), "content");
    // The content spans x 120 to 420, so 350 is on it, but the mask ends at 320.
    EXPECT_EQ(HitName({350, 480}), "") << "outside the mask";
    const DrawList2D& list = *RenderSystem::Get()->LastFrame().overlay;
    ASSERT_EQ(list.commands.size(), 1u) << "the window and its content under one clip";
    // The window's own rectangle: 100 by 100 around {270, 480} starts at {220, 430}.
    EXPECT_EQ(list.commands[0].clip, (Rect{220, 430, 100, 100}));
}

TEST_F(Selection, AForgottenFingerEndsThePressWithoutATap) {
    Object& canvas = MakeCanvas("canvas");
    Button& button = MakeButton(canvas, "Collect", {100, 100});
    int clicks = 0;
    button.m_onClick.Add(&clicks, [&] { ++clicks; });
    Input::HostPointer(true, {270, 480});
    Frame();
    EXPECT_TRUE(button.IsPressed());
    // Drops the finger without a release; the next frame must end the press without counting it as
    // a click.
    Input::ResetInputState();
    Frame();
    EXPECT_FALSE(button.IsPressed());
    Tap({270, 480});
    // A total of one also shows that the abandoned press added no click of its own.
    EXPECT_EQ(clicks, 1) << "the next tap is an ordinary one";
}

}  // namespace
