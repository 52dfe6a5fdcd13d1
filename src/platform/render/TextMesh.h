#pragma once

#include "platform/render/RenderSystem.h"

#include <string>

namespace eng {

/// One line of text standing in the scene (the values on the multiplier staircase), drawn from the UI's font
/// atlas in the plane of its object's x and y axes, or turned to the camera.
class TextMesh : public EffectRenderer {
public:
    enum class Alignment { Left, Center, Right };

    // Authored.
    std::string m_text;
    std::string m_font = "Dosis";
    float m_size = 1;  ///< metres from one line to the next, as a font size
    Color m_color;
    float m_outlineWidth = 0;  ///< as a share of the size; 0 draws no outline
    Color m_outlineColor{0, 0, 0, 1};
    Alignment m_alignment = Alignment::Center;
    bool m_faceCamera = false;
    int m_pixelSize = 64;  ///< the atlas size its glyphs are drawn at

    /// Width and height of the text in metres, before the object's scale.
    Vec2 Extent() const;
    void BuildEffect(const ViewData& view, RenderFrame& frame) override;
};

}  // namespace eng
