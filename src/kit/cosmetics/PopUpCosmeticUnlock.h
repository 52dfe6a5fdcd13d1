#pragma once

#include "core/popups/PopUpBase.h"
#include "kit/cosmetics/CosmeticData.h"

#include <functional>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace kit {

/// Announces a cosmetic with its picture and name; can award it when it closes and close by itself.
class PopUpCosmeticUnlock : public core::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/PopUpCosmeticUnlock";
    static constexpr int CLOSED_DELAY = 2;  ///< seconds of game time before the automatic close

    // Authored.
    eng::Ref<eng::Image> m_displayImage;
    eng::Ref<eng::Text> m_displayName;

    void Config(CosmeticRef unlockData, std::function<void()> closeCallback, bool autoClose, bool awardOnClose);
    /// The close button: awards when asked to, then closes (without the close callback).
    void OnCloseButtonPressed();
    void TryAwardPrize();
    bool AllowHardBackButtonPress() override { return false; }

private:
    eng::Routine DelayedClose();

    std::function<void()> m_closeCallback;
    bool m_autoAwardUnlock = false;
    bool m_awarded = false;
    CosmeticRef m_unlockData;
};

}  // namespace kit
