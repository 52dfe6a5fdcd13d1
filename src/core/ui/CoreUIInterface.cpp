#include "core/ui/CoreUIInterface.h"

#include "core/events/CoreEvents.h"
#include "platform/ui/Canvas.h"

namespace core {

void CoreUIInterface::SetCanvas(eng::Canvas* canvas) {
    m_canvas = canvas;
    CoreEvents::SendOnCanvasChangedEvent();
}

void CoreUIInterface::SetCanvasToDontDestroy() {
    // The core canvas sits under a parent object, which is what survives.
    eng::Canvas* canvas = m_canvas.Get();
    if (!canvas) return;
    eng::Object* parent = canvas->Owner().Parent();
    (parent ? *parent : canvas->Owner()).KeepAcrossScenes();
}

}  // namespace core
