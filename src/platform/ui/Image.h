#pragma once

#include "platform/ui/Graphic.h"

namespace eng {

/// A region of a texture with the size it was drawn at and an optional nine-slice border.
struct Sprite {
    TextureId texture = 0;    ///< 0 is plain white
    Rect region{0, 0, 1, 1};  ///< texture coordinates, origin at the image's top left
    Vec2 size{0};             ///< pixels of the region; 0 x 0 for plain white
    Vec4 border{0};           ///< pixels kept unstretched when sliced: left, bottom, right, top
    float pixelsPerUnit = 1;  ///< sprite pixels per canvas unit for the border

    /// The whole of a texture.
    static Sprite Of(TextureId texture, Vec4 border = Vec4(0));
    bool operator==(const Sprite&) const = default;
};

/// A coloured rectangle, optionally textured, rounded, nine-sliced or partly filled.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where a fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 all four.
    enum class FillOrigin { Bottom, Right, Top, Left };

    // Authored.
    Sprite m_sprite;
    Type m_type = Type::Simple;
    float m_cornerRadius = 0;  ///< canvas units; Simple images only, clamped to half the shorter side
    FillMethod m_fillMethod = FillMethod::Horizontal;
    FillOrigin m_fillOrigin = FillOrigin::Left;
    float m_fillAmount = 1;  ///< 0 to 1
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;  ///< fits the sprite's proportions inside the rectangle

    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }
    /// The size the sprite would like, in canvas units.
    Vec2 NativeSize() const;

    void Populate(UiMesh& mesh, const GraphicContext& context) override;

private:
    Rect DrawnRect(const Rect& rect) const;
};

}  // namespace eng
