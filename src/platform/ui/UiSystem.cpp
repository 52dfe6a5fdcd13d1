/*
 * Walks the root canvases into a flat, back-to-front list of graphics with their rectangles, maps,
 * tints and clips, then uses that list for pointer dispatch, drawing and lookups by name. In the
 * Input phase it lays out, sends pointer events and animates controls; when the overlay is filled
 * it lays out again and draws. Two maps are kept per element: the drawing map includes a pressed
 * control's shrink, the hit map does not. The list holds plain pointers, so destroying a graphic
 * or a control empties it until the next rebuild.
 */
#include "platform/ui/UiSystem.h"

#include "platform/app/DriverProbe.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/text/Fonts.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace eng {
namespace {

// Keeps an exception from one component's handler from ending the whole dispatch or draw; it is
// logged under the component's name and the caller carries on.
template <class F>
void Safely(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(c.Name() + "." + what, e.what());
    } catch (...) {
        Log::Exception(c.Name() + "." + what, "unknown exception");
    }
}

// The nearest live component at or above `object` that implements I.
template <class I>
I* FindHandler(Object* object) {
    // On one object the first matching component wins. Disabled ones are passed over, so the event
    // goes on to the next handler up; a null object gives null.
    for (Object* o = object; o; o = o->Parent()) {
        for (auto& c : o->Components()) {
            if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<I*>(c.get())) return handler;
        }
    }
    return nullptr;
}

template <class I>
Component* AsComponent(I* handler) {
    // The handler interfaces do not derive from Component, so this is a cast across the object's
    // bases; null stays null.
    return dynamic_cast<Component*>(handler);
}

Rect Intersect(const Rect& a, const Rect& b) {
    // A width of 0 or less means "no clip", so the other rectangle is the answer.
    if (a.width <= 0) return b;
    if (b.width <= 0) return a;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // An empty clip keeps a tiny width so it still reads as a clip.
    return {x0, y0, std::max(x1 - x0, 1e-3f), std::max(y1 - y0, 0.0f)};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The press must travel this far before it counts as a drag, so a tap with a shaky finger stays a tap.
float DragThreshold() { return 10.0f * std::max(Input::Dpi(), 96.0f) / 160.0f; }

}  // namespace

UiSystem& UiSystem::Get() {
    Engine& engine = Engine::Get();
    if (auto* ui = engine.GetSystem<UiSystem>()) return *ui;
    UiSystem& ui = engine.AddSystem<UiSystem>();
    ui.JoinRenderSystem();
    // What a player could read and press, for whoever plays the game from outside.
    auto list = [](std::vector<std::string> items) {
        List out;
        for (auto& item : items) out.emplace_back(std::move(item));
        return Value(std::move(out));
    };
    // The callbacks ask for the system when they run instead of capturing this one.
    DriverProbe::SetField("texts", [list] { return list(UiSystem::Get().VisibleTexts()); });
    DriverProbe::SetField("controls", [list] { return list(UiSystem::Get().PressableControls()); });
    return ui;
}

// The render system may be added before or after the UI; the UI joins it as soon as both exist.
void UiSystem::JoinRenderSystem() {
    // Called again in each Input phase, so a renderer already joined has to return early or the
    // overlay would be added twice.
    RenderSystem* render = RenderSystem::Get();
    if (!render || render == m_renderSystem) return;
    render->AddOverlay(this);
    m_renderSystem = render;
}

void UiSystem::OnTeardown() {
    // The stored pointer is only compared, and the overlay is removed through the renderer that
    // exists now.
    if (RenderSystem* render = RenderSystem::Get(); render && render == m_renderSystem) render->RemoveOverlay(this);
    m_renderSystem = nullptr;
}

// ---- EventSystem ---------------------------------------------------------------------------------------

// The front answers from the engine's UI when there is one, and never makes one (it is asked at teardown).
static UiSystem* Running() { return Engine::Exists() ? Engine::Get().GetSystem<UiSystem>() : nullptr; }

Selectable* EventSystem::Selected() {
    UiSystem* ui = Running();
    return ui ? ui->Selected() : nullptr;
}
void EventSystem::SetSelected(Selectable* s) {
    if (UiSystem* ui = Running()) ui->SetSelected(s);
}
// Uses the last layout without rebuilding, so an object moved since then is still hit at its old
// place.
bool EventSystem::IsPointerOverUI() { return HitTest(Input::GetPointer().position) != nullptr; }
Graphic* EventSystem::HitTest(Vec2 screen) {
    UiSystem* ui = Running();
    return ui ? ui->HitTest(screen) : nullptr;
}

// ---- Layout --------------------------------------------------------------------------------------------

void UiSystem::Refresh() {
    m_laidOutFrame = -1;
    Rebuild();
}

void UiSystem::Rebuild() {
    m_layers.clear();
    std::vector<Canvas*> canvases;
    Engine::Get().FindAll(canvases);
    Vec2 screen = Input::ScreenSize();
    for (Canvas* canvas : canvases) {
        if (!canvas->IsRoot()) continue;
        float s = canvas->ScaleFor(screen);
        // The root rectangle is centred on local zero. A 1080 x 1920 screen at scale 2 gives 540 x
        // 960 units from (-270, -480), and the map sends the corner (270, 480) to pixel (1080,
        // 1920).
        Vec2 size = screen / s;
        NodeContext context;
        context.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        context.hit = context.draw = {Vec2(s, 0), Vec2(0, s), screen * 0.5f};
        Visit(canvas->Owner(), context, true);
    }
    // Equal sorting orders fall back to the order of the walk, which makes the result definite
    // although std::sort is not stable.
    std::sort(m_layers.begin(), m_layers.end(), [](const Layer& a, const Layer& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
    });
    // m_order points into the layers' element vectors, so it is filled only after the sort, and
    // m_layers must not change while it is in use.
    m_order.clear();
    m_controls.clear();
    for (const Layer& layer : m_layers) {
        for (const Element& e : layer.elements) m_order.push_back(&e);
        // Each layer goes in reversed at the front, so the topmost control comes first: layers
        // [a1, a2] and [b1, b2] give b2, b1, a2, a1.
        m_controls.insert(m_controls.begin(), layer.controls.rbegin(), layer.controls.rend());
    }
    m_laidOutFrame = Time::FrameCount();
}

// The context is passed by value: what an object changes reaches its own graphics and its
// descendants but not its siblings. Graphics are added before the children are visited, so
// children draw over their parent.
void UiSystem::Visit(Object& object, NodeContext context, bool isRootCanvas) {
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    Canvas* canvas = object.Get<Canvas>();
    // A disabled or hidden canvas drops its whole subtree from drawing, hit testing and control
    // lookup.
    if (canvas && (!canvas->Enabled() || canvas->m_hidden)) return;
    if (isRootCanvas || (canvas && canvas->m_overrideSorting)) {
        m_layers.push_back({canvas->m_sortingOrder, m_layers.size(), {}, {}});
        // An index rather than a reference, because a nested canvas may grow m_layers and move its
        // contents. It holds only until Rebuild sorts the layers.
        context.layer = m_layers.size() - 1;
    }

    // Placement. The root canvas is placed by its scaler; an object without a rectangle covers its parent.
    if (isRootCanvas) {
        if (auto* rt = object.Get<RectTransform>()) rt->SetLayoutResult(context.rect, context.hit);
    } else if (auto* rt = object.Get<RectTransform>()) {
        // Fitting comes before the rectangle is computed, so the placement below uses whatever
        // size it leaves.
        if (auto* fitter = object.Get<ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled())
            fitter->Fit(*rt, context.rect);
        Rect inParent = rt->RectInParent(context.rect);
        Vec2 pivotInParent = Vec2(inParent.x, inParent.y) + Vec2(inParent.width, inParent.height) * rt->m_pivot;
        rt->Layout(context.rect, context.hit);
        // Layout composes only the hit map, so the same local map is applied to the drawing map
        // here. The parent's rectangle and hit map are still needed up to this point and are
        // overwritten just after.
        context.draw = context.draw * LocalUiMatrix(object, pivotInParent);
        context.hit = rt->ScreenMatrix();
        context.rect = rt->LocalRect();
    } else {
        UiMatrix local = LocalUiMatrix(object, Vec2(object.LocalPosition()));
        context.hit = context.hit * local;
        context.draw = context.draw * local;
    }

    if (auto* group = object.Get<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
        if (group->m_ignoreParentGroups) {
            // Replaces the alpha gathered so far, including that from controls above, but keeps
            // the inherited colour. Under a parent at 0.5, a group at 0.5 gives 0.25 normally and
            // 0.5 when it ignores its parents.
            context.tint.a = group->m_alpha;
            context.interactable = group->m_interactable;
            context.blocks = group->m_blocksRaycasts;
        } else {
            context.tint.a *= group->m_alpha;
            context.interactable = context.interactable && group->m_interactable;
            context.blocks = context.blocks && group->m_blocksRaycasts;
        }
    }
    if (auto* control = object.Get<Selectable>(); control && control->IsActiveAndEnabled()) {
        // Runs after the group step, so a CanvasGroup on the control's own object counts too.
        control->SetGroupsAllowInteraction(context.interactable);
        context.tint = Multiply(context.tint, control->CurrentTint());
        float s = control->CurrentScale();
        // About the control's middle, wherever its pivot is, so it sinks in place.
        Vec2 middle(context.rect.x + context.rect.width * 0.5f, context.rect.y + context.rect.height * 0.5f);
        // A point p lands at p * s + middle * (1 - s), which leaves the middle fixed. With a
        // middle of 50 and s = 0.93 the shift is 3.5, so 0 to 100 is drawn from 3.5 to 96.5. The
        // hit map is not scaled, so the control doesn't shrink away from the finger.
        if (s != 1) context.draw = context.draw * UiMatrix{Vec2(s, 0), Vec2(0, s), middle * (1 - s)};
        m_layers[context.layer].controls.push_back({control, context.tint.a});
    }
    if (auto* mask = object.Get<RectMask>(); mask && mask->IsActiveAndEnabled()) {
        // Corners go through the hit map, so a mask inside a pressed control keeps its full clip.
        // The clip is set before the graphics are collected and therefore also cuts those on the
        // mask's own object.
        Vec2 c[4] = {context.hit.Apply({context.rect.x, context.rect.y}),
                     context.hit.Apply({context.rect.x + context.rect.width, context.rect.y}),
                     context.hit.Apply({context.rect.x + context.rect.width, context.rect.y + context.rect.height}),
                     context.hit.Apply({context.rect.x, context.rect.y + context.rect.height})};
        Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
        Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
        // The minimum width stops a mask of zero width from reading as "no clip". Nested masks can
        // only narrow the area.
        context.clip = Intersect(context.clip, {lo.x, lo.y, std::max(hi.x - lo.x, 1e-3f), hi.y - lo.y});
    }
    // Arranging precedes the visit to the children, so they are laid out with the places it gives
    // them in this same pass.
    if (auto* group = object.Get<LayoutGroup>(); group && group->IsActiveAndEnabled()) group->Arrange(context.rect);

    std::vector<Graphic*> graphics;
    object.GetAll(graphics);
    for (Graphic* g : graphics) {
        // Skips just this graphic; the object's children are still visited.
        if (!g->IsActiveAndEnabled() || g->IsDestroying()) continue;
        m_layers[context.layer].elements.push_back(
            {g, context.rect, context.hit, context.draw, context.tint, context.clip, context.blocks});
    }
    // Iterates over a copy, so a change to the child list during the walk does not invalidate the
    // loop.
    for (Object* child : std::vector<Object*>(object.Children())) Visit(*child, context, false);
}

// ---- Input ---------------------------------------------------------------------------------------------

void UiSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        JoinRenderSystem();
        Input::BeginFrame();
        // The layout is renewed before dispatch, so the pointer is tested against this frame's
        // positions.
        Rebuild();
        DispatchPointer();
        // Only controls on screen move; one coming back into view takes its look at once when enabled.
        float dt = Time::UnscaledDelta();
        // If a handler destroyed a control or graphic, this list may now be empty and the look
        // waits for the next frame.
        for (auto [control, alpha] : m_controls) control->AnimateLook(dt);
    }
}

void UiSystem::FillOverlay(DrawList2D& list) {
    // Laid out again so that changes made since the Input phase, the animated looks among them,
    // appear in this frame.
    Rebuild();
    Draw(list);
}

void UiSystem::OnComponentDestroyed(Component& component) {
    if (m_selected.Get() == &component) m_selected.Reset();
    // The layout holds plain pointers: forget it until the next rebuild rather than follow a dead one.
    if (dynamic_cast<Graphic*>(&component) || dynamic_cast<Selectable*>(&component)) {
        m_layers.clear();
        m_order.clear();
        m_controls.clear();
        // An invalid frame number makes FindControl rebuild; until a rebuild, HitTest finds
        // nothing.
        m_laidOutFrame = -1;
    }
}

Graphic* UiSystem::HitTest(Vec2 screen) const {
    // Backwards through the drawing order, so the topmost graphic wins. Tint is not considered: a
    // fully transparent graphic still takes the hit if it is a raycast target.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        const Element& e = **it;
        if (!e.graphic->m_raycastTarget || !e.blocks) continue;
        if (e.clip.width > 0 && !e.clip.Contains(screen)) continue;
        Vec2 local;
        if (e.hit.Invert(screen, local) && e.rect.Contains(local)) return e.graphic;
    }
    return nullptr;
}

Object* UiSystem::HitObject(Vec2 screen) const {
    Graphic* g = HitTest(screen);
    return g ? &g->Owner() : nullptr;
}

void UiSystem::DispatchPointer() {
    const Input::Pointer& p = Input::GetPointer();
    if (p.pressed && p.released && !p.down) {
        // Down and up within one frame: still a tap.
        if (m_pressActive) Release(p.pressPosition);
        Press(p.pressPosition);
        Release(p.position);
        return;
    }
    // The release is handled before the press, so when one finger lifts and another lands within a
    // frame, the old press ends before the new one overwrites its targets.
    if (p.released && m_pressActive) Release(p.position);
    // The finger was forgotten (an advert took the screen): the press ends without a tap.
    if (!p.down && !p.released && m_pressActive) Cancel();
    if (p.pressed) Press(p.pressPosition);
    // Press has set m_lastPosition to the press position, so movement within the frame of the
    // press is delivered too.
    if (p.down && m_pressActive && p.position != m_lastPosition) Move(p.position);
}

void UiSystem::Press(Vec2 position) {
    Object* hit = HitObject(position);
    PointerEvent event{position, position, Vec2(0), hit};
    m_pressActive = true;
    m_pressPosition = m_lastPosition = position;
    m_pressObject = hit;
    m_dragging = false;
    // A press anywhere but on the selected control lets go of it, as does a press on it once disabled.
    Selectable* control = FindHandler<Selectable>(hit);
    // The selection is dropped before OnPointerDown runs, so a Selectable taking this press can
    // then select itself.
    if (!control || control != m_selected.Get() || !control->IsInteractable()) m_selected.Reset();
    auto* down = FindHandler<IPointerDownHandler>(hit);
    auto* click = FindHandler<IPointerClickHandler>(hit);
    auto* drag = FindHandler<IDragHandler>(hit);
    // Without a down handler the click handler's component takes the press, and still gets
    // OnPointerUp if it implements that.
    m_pressTarget = down ? AsComponent(down) : AsComponent(click);
    m_clickTarget = AsComponent(click);
    m_dragTarget = AsComponent(drag);
    // Enter is sent before down, the order in which a finger arrives.
    UpdateHover(hit, event);
    if (down) Safely(*AsComponent(down), "OnPointerDown", [&] { down->OnPointerDown(event); });
}

void UiSystem::Move(Vec2 position) {
    // The delta is taken from the last event, so it has to be built before m_lastPosition is
    // updated.
    PointerEvent event{position, m_pressPosition, position - m_lastPosition, m_pressObject.Get()};
    m_lastPosition = position;
    UpdateHover(HitObject(position), event);
    Component* target = m_dragTarget.Get();
    auto* drag = dynamic_cast<IDragHandler*>(target);
    if (!drag) return;
    // Measured from the press, not from the last event: 10 pixels at 160 dpi, 20 at 320. Once
    // begun, the drag goes on even if the finger returns. The move that starts it sends OnDrag as
    // well, with a delta covering that last step only.
    if (!m_dragging && glm::length(position - m_pressPosition) >= DragThreshold()) {
        m_dragging = true;
        Safely(*target, "OnBeginDrag", [&] { drag->OnBeginDrag(event); });
    }
    // The target is tested again because OnBeginDrag has run other code in between.
    if (m_dragging && m_dragTarget) Safely(*target, "OnDrag", [&] { drag->OnDrag(event); });
}

// At the last known position no further move is sent, and without a hit there is no click, but
// OnPointerUp, OnEndDrag and OnPointerExit still go out so that handlers can clear their state.
void UiSystem::Cancel() { Release(m_lastPosition, false); }

void UiSystem::Release(Vec2 position, bool mayClick) {
    // Delivers the last stretch of movement first; it may itself start the drag that ends below.
    if (position != m_lastPosition) Move(position);
    PointerEvent event{position, m_pressPosition, Vec2(0), m_pressObject.Get()};
    m_pressActive = false;
    Object* hit = mayClick ? HitObject(position) : nullptr;
    if (auto* up = dynamic_cast<IPointerUpHandler*>(m_pressTarget.Get()))
        Safely(*m_pressTarget, "OnPointerUp", [&] { up->OnPointerUp(event); });
    Component* click = m_clickTarget.Get();
    // A click needs the same nearest click handler at press and release. Going down on a button's
    // label and up on its background therefore counts, and having dragged in between does not rule
    // it out.
    if (click && AsComponent(FindHandler<IPointerClickHandler>(hit)) == click) {
        auto* handler = dynamic_cast<IPointerClickHandler*>(click);
        Safely(*click, "OnPointerClick", [&] { handler->OnPointerClick(event); });
    }
    if (m_dragging) {
        if (auto* drag = dynamic_cast<IDragHandler*>(m_dragTarget.Get()))
            Safely(*m_dragTarget, "OnEndDrag", [&] { drag->OnEndDrag(event); });
    }
    // A null hit sends the exit to whatever was entered, after up, click and end of drag.
    UpdateHover(nullptr, event);
    m_pressTarget.Reset();
    m_clickTarget.Reset();
    m_dragTarget.Reset();
    m_pressObject.Reset();
    m_dragging = false;
}

// A touch has no hover: the finger enters what it presses and slides over, and leaves when lifted.
void UiSystem::UpdateHover(Object* hit, const PointerEvent& event) {
    Component* next = AsComponent(FindHandler<IPointerEnterHandler>(hit));
    Component* current = m_hover.Get();
    // Sliding between two children of one handler finds the same component and sends nothing.
    if (next == current) return;
    if (auto* exit = dynamic_cast<IPointerExitHandler*>(current))
        Safely(*current, "OnPointerExit", [&] { exit->OnPointerExit(event); });
    // Updated between the two calls, so the old component has left before the new one is entered.
    m_hover = next;
    if (auto* enter = dynamic_cast<IPointerEnterHandler*>(next))
        Safely(*next, "OnPointerEnter", [&] { enter->OnPointerEnter(event); });
}

// ---- Drawing -------------------------------------------------------------------------------------------

void UiSystem::Draw(DrawList2D& list) {
    for (const Element* e : m_order) {
        if (e->tint.a <= 0) continue;
        m_mesh.Clear();
        // The scale comes from the drawing map, so text is rasterised for the size it is shown at,
        // including a pressed control's shrink.
        GraphicContext context{e->rect, e->draw.PixelsPerUnit()};
        Graphic& g = *e->graphic;
        Safely(g, "Populate", [&] { g.Populate(m_mesh, context); });
        // If Populate threw, the quads it had added before that are still drawn.
        for (const UiMesh::Quad& q : m_mesh.Quads()) {
            UiVertex v[4];
            for (int i = 0; i < 4; ++i) {
                v[i] = q.corners[i];
                v[i].position = e->draw.Apply(v[i].position);
                v[i].color = Multiply(v[i].color, e->tint);
            }
            list.AddQuad(q.texture, e->clip, v);
        }
    }
    // Text requests its glyphs during Populate, so the atlas is uploaded once, after the loop.
    Fonts::UploadAtlas();
}

// ---- Control lookup ------------------------------------------------------------------------------------

bool UiSystem::Reaches(const Selectable& control, Vec2 point) const {
    // Fails when another graphic lies on top or when a nested control is nearer to the hit object.
    return FindHandler<Selectable>(HitObject(point)) == &control;
}

UiSystem::ControlLookup UiSystem::FindControl(std::string_view name) {
    // A layout from this frame is reused unless it is empty.
    if (m_laidOutFrame != Time::FrameCount() || m_order.empty()) Rebuild();
    ControlLookup result;
    std::vector<Selectable*> all;
    Engine::Get().FindAll(all, true);
    // Finds the name outside the layout as well, so a control that exists but was not laid out is
    // reported as Hidden. With several of one name the last is kept.
    for (Selectable* s : all)
        if (s->Name() == name && !s->IsDestroying()) result = {ControlState::Hidden, s, Vec2(0)};
    if (!result.control) return result;
    std::optional<ControlLookup> firstFailure;
    Rect screen{0, 0, Input::ScreenSize().x, Input::ScreenSize().y};
    // Goes from the topmost control down: the first pressable one of this name wins, otherwise the
    // topmost failure is reported.
    for (auto [s, alpha] : m_controls) {
        if (s->Name() != name) continue;
        // A control faded out (a pop-up before its intro) or off the screen is not there for a player.
        ControlLookup here{alpha < 0.01f ? ControlState::Hidden : ControlState::Covered, s, Vec2(0)};
        auto* rt = s->Get<RectTransform>();
        if (here.state != ControlState::Hidden && !s->IsInteractable()) here.state = ControlState::Disabled;
        if (here.state == ControlState::Covered && rt) {
            // The centre first, then points towards the corners, as a finger would try.
            Rect r = rt->LocalRect();
            bool onScreen = false;
            // For a 200 x 100 rectangle with a centred pivot the points are (0, 0), (-50, -25),
            // (50, 25), (-50, 25) and (50, -25). One on-screen point is enough to count as Covered
            // rather than Hidden.
            for (Vec2 f : {Vec2(0.5f), Vec2(0.25f), Vec2(0.75f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f)}) {
                Vec2 point = rt->ScreenMatrix().Apply({r.x + r.width * f.x, r.y + r.height * f.y});
                if (!screen.Contains(point)) continue;
                onScreen = true;
                if (Reaches(*s, point)) {
                    here = {ControlState::Pressable, s, point};
                    break;
                }
            }
            if (!onScreen) here.state = ControlState::Hidden;
        }
        if (here.state == ControlState::Pressable) return here;
        if (!firstFailure) firstFailure = here;
    }
    return firstFailure ? *firstFailure : result;
}

std::vector<std::string> UiSystem::PressableControls() {
    Rebuild();
    std::vector<std::string> names;
    // Loops over a copy because FindControl may rebuild and so refill m_controls.
    for (auto [s, alpha] : std::vector<LaidControl>(m_controls)) {
        if (std::find(names.begin(), names.end(), s->Name()) != names.end()) continue;
        if (FindControl(s->Name()).state == ControlState::Pressable) names.push_back(s->Name());
    }
    return names;
}

std::vector<std::string> UiSystem::VisibleTexts() {
    Rebuild();
    std::vector<std::string> texts;
    Vec2 screen = Input::ScreenSize();
    // Texts come out in drawing order, from back to front.
    for (const Element* e : m_order) {
        auto* text = dynamic_cast<Text*>(e->graphic);
        // Pictograms are named by their glyph's name, which no player reads.
        if (!text || dynamic_cast<Icon*>(text) || e->tint.a * text->m_color.a < 0.01f) continue;
        std::string plain = text->PlainText();
        if (plain.empty()) continue;
        // The middle of the rectangle decides, not the glyphs: a label partly off the screen is
        // listed as long as its middle is on it.
        Vec2 c = e->hit.Apply({e->rect.x + e->rect.width * 0.5f, e->rect.y + e->rect.height * 0.5f});
        if (c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y) continue;
        texts.push_back(std::move(plain));
    }
    return texts;
}

}  // namespace eng
