#pragma once

#include "platform/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {
class Canvas;
}

namespace core {

/// Keeps the core canvas, under which pop-ups are placed, and shows the SDK's information pop-up. Its
/// templates and the boot scene's canvas come from the core UI plug-in.
class CoreUI {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// Template paths.
        virtual std::string GetInfoPopUp() = 0;
        virtual std::string GetForceConnectionPopUp() = 0;
        virtual eng::Canvas* GetCanvas() = 0;
        /// Replaces the core canvas and announces it.
        virtual void SetCanvas(eng::Canvas* canvas) = 0;
        /// Keeps the current canvas's parent across scene loads.
        virtual void SetCanvasToDontDestroy() = 0;
        virtual std::string GetIDFAPopUp() = 0;
        virtual std::string GetVantrelIDFAPopUp() = 0;
    };

    /// The plug-in may be a component; once it is destroyed the core UI has none.
    void Initialise(IDelegate* delegate);
    /// Shows the information pop-up; a body text that is absent or empty keeps the template's.
    void ShowInfoPopUp(std::function<void()> closed = {}, const std::optional<std::string>& bodyText = {});
    eng::Canvas* GetCanvas() const;
    void SetCanvas(eng::Canvas* canvas);
    void SetCanvasDontDestroy();
    IDelegate* Delegate() const;

private:
    IDelegate* m_delegate = nullptr;
    std::optional<eng::HandleId> m_delegateHandle;  // set when the plug-in is a handled object
};

}  // namespace core
