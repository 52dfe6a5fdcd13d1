#pragma once

#include "platform/scene/Component.h"
#include "platform/web/WebView.h"

#include <memory>

namespace eng {

/// Gives a web view a place in the scene: the view lives as long as the object that holds it.
class WebViewHost : public Component {
public:
    /// Makes the view; false, and no view, when the platform has none to give.
    bool Create(const WebViewOptions& options);
    WebView* View() const { return m_view.get(); }

protected:
    void OnDestroy() override { m_view.reset(); }

private:
    std::unique_ptr<WebView> m_view;
};

}  // namespace eng
