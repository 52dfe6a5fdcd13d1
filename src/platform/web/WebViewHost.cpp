/*
 * Takes ownership of the new view, dropping any earlier one.
 */
#include "platform/web/WebViewHost.h"

namespace eng {

bool WebViewHost::Create(const WebViewOptions& options) {
    m_view = WebViews::Create(options);
    return m_view != nullptr;
}

}  // namespace eng
