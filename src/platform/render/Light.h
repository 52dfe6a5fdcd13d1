#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace eng {

/// The sun: light from one direction, the object's +z, over the whole scene. The first enabled one is used;
/// ambient light comes from RenderSettings.
class Light : public Component {
public:
    // Authored.
    Color m_color = Color::Hex(0xfff4e0);
    float m_intensity = 1;
    bool m_shadows = true;

    static Light* Sun();
    /// The direction the light travels, unit length.
    Vec3 Direction() const { return Owner().Forward(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A soft dark patch cast straight down under its object on whatever lies below, the shadow of the Low
/// pipeline (High draws real shadows and ignores these). Cheap: the lit shader darkens fragments under at most
/// RenderFrame::kMaxBlobs of them.
class BlobShadow : public Component {
public:
    // Authored.
    float m_radius = 0.5f;    ///< metres
    float m_reach = 3;        ///< metres below the object at which the patch has faded out
    float m_strength = 0.6f;  ///< darkness right under the object, 0 to 1
    Vec3 m_offset{0};         ///< from the object's position, in world axes

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
