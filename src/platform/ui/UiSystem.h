#pragma once

#include "platform/render/DrawList2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

class Canvas;

/// Lays out every canvas, hands the pointer to UI controls in the input phase and produces the UI's
/// triangles for drawing, as the overlay of the render system. One is added to the engine on first use.
class UiSystem : public EngineSystem, public OverlaySource {
public:
    /// The running engine's UI system, added when missing.
    static UiSystem& Get();

    void OnPhase(FramePhase phase) override;
    void OnComponentDestroyed(Component& component) override;
    void OnTeardown() override;
    void FillOverlay(DrawList2D& list) override;

    /// Lays out again now, after changes made outside the frame.
    void Refresh();

    // Queries, answered from the current layout.
    Graphic* HitTest(Vec2 screen) const;
    Selectable* Selected() const { return m_selected.Get(); }
    void SetSelected(Selectable* selectable) { m_selected = selectable; }

    /// Why a control by name can or cannot be pressed now.
    enum class ControlState { Pressable, Missing, Hidden, Disabled, Covered };
    struct ControlLookup {
        ControlState state = ControlState::Missing;
        Selectable* control = nullptr;
        Vec2 point{0};  ///< screen pixels, origin bottom left, where a press reaches it
    };
    /// The topmost control with this object name that a press can reach now; otherwise why not.
    ControlLookup FindControl(std::string_view name);
    /// Names of every control a press can reach now, topmost first, each once.
    std::vector<std::string> PressableControls();
    /// The plain text of every text on screen, in drawing order.
    std::vector<std::string> VisibleTexts();

private:
    struct Element {
        Graphic* graphic;
        Rect rect;
        UiMatrix hit;   // layout map, used for input
        UiMatrix draw;  // with the press scale of the controls above it
        Color tint;     // colour of the controls and alpha of the groups above it
        Rect clip;      // width 0: none
        bool blocks;    // raycasts allowed by the groups above it
    };
    struct NodeContext {
        Rect rect;
        UiMatrix hit, draw;
        Color tint{1, 1, 1, 1};
        Rect clip;
        bool interactable = true;
        bool blocks = true;
        size_t layer = 0;
    };
    struct LaidControl {
        Selectable* control;
        float alpha;  // of the groups above it
    };
    struct Layer {
        int sortingOrder;
        size_t sequence;
        std::vector<Element> elements;
        std::vector<LaidControl> controls;  // in drawing order
    };

    void Rebuild();
    void Visit(Object& object, NodeContext context, bool isRootCanvas);
    void DispatchPointer();
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position, bool mayClick = true);
    void Cancel();
    void UpdateHover(Object* hit, const PointerEvent& event);
    void Draw(DrawList2D& list);
    void JoinRenderSystem();
    bool Reaches(const Selectable& control, Vec2 point) const;
    Object* HitObject(Vec2 screen) const;

    std::vector<Layer> m_layers;
    std::vector<const Element*> m_order;  // every element in drawing order, after Rebuild
    std::vector<LaidControl> m_controls;  // every laid-out control, topmost first
    UiMesh m_mesh;
    int64_t m_laidOutFrame = -1;
    RenderSystem* m_renderSystem = nullptr;

    Ref<Selectable> m_selected;
    // The press in progress.
    bool m_pressActive = false;
    Vec2 m_pressPosition{0}, m_lastPosition{0};
    Ref<Object> m_pressObject;
    Ref<Component> m_pressTarget;  // receives up
    Ref<Component> m_clickTarget;
    Ref<Component> m_dragTarget;
    bool m_dragging = false;
    Ref<Component> m_hover;
};

}  // namespace eng
