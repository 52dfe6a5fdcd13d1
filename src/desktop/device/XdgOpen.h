#pragma once

#include "platform/app/Application.h"

namespace desktop {

/// Opens links with the desktop's handler (xdg-open), passing the link as one argument and never through a
/// shell, so that nothing in it is ever run as a command.
class XdgOpen : public eng::Application::Backend {
public:
    bool Open(const std::string& url) override;
};

}  // namespace desktop
