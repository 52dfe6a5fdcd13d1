#pragma once

#include "core/popups/PopUpBase.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace core {

/// The SDK's information pop-up; its template's own text reports a missing connection.
class PopUpInfo : public PopUpBase {
public:
    // Authored.
    eng::Ref<eng::Text> m_bodyText;

    /// Replaces the body text unless the override is absent or empty.
    void Init(const std::optional<std::string>& bodyText);
};

/// Blocks play until the connection is back: it checks every second and closes itself once the device has
/// left airplane mode. The back button does not close it.
class PopUpForceConnection : public PopUpBase {
public:
    static constexpr float CHECK_TIME = 1.0f;  ///< seconds

    bool AllowHardBackButtonPress() override { return false; }

protected:
    void OnFrame() override;

private:
    float m_timer = CHECK_TIME;
};

}  // namespace core
