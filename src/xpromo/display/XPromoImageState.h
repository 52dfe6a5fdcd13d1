#pragma once

#include "xpromo/display/XPromoScreenState.h"

#include <memory>

namespace core {
class WebTexture;
}

namespace xpromo {

/// A still picture of the promoted title, whole and in its proportions, over the stage's black screen.
class XPromoImageState : public XPromoScreenState {
public:
    using XPromoScreenState::XPromoScreenState;

    /// Whether the cached picture could be shown (a missing or broken file leaves the screen black, with
    /// its controls, so the player can still leave).
    bool HasPicture() const { return m_picture != nullptr; }

protected:
    const char* RootName() const override { return "Image State GB"; }
    void CreateContent(eng::Object& root) override;

private:
    std::shared_ptr<core::WebTexture> m_picture;
};

}  // namespace xpromo
