#pragma once

#include "kit/splines/PatternMovement.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <string>

namespace eng {
class LineRenderer;
}

namespace kit {

class Spline;

/// Draws a spline as a line, optionally redrawn every physics step.
class SplineDrawer : public eng::Component {
public:
    // Authored.
    bool m_updateInRealtime = false;
    eng::Ref<Spline> m_spline;
    std::string m_lineTemplate;                           ///< template path of a ready line; a plain line when empty
    eng::Curve m_lineCurve = eng::Curve::Constant(0.1f);  ///< width along a plain line, 0 to 1
    float m_accuracy = 100;

    eng::LineRenderer* LineRender() const;

protected:
    void OnFirstFrame() override;
    void OnStep() override;

private:
    void Fill();
    eng::Ref<eng::LineRenderer> m_lr;
};

/// Places copies of a template along a spline, optionally facing along it.
class SplinePlacer : public eng::Component {
public:
    // Authored.
    eng::Ref<Spline> m_spline;
    float m_density = 3;
    std::string m_objectToSpawn;  ///< template path
    bool m_faceDirection = false;
    DirectionVector m_rotationDirection = DirectionVector::UP;

protected:
    void OnFirstFrame() override;
};

/// Draws the position movements of its object as straight lines from their initial to their end value.
class PatternDrawer : public eng::Component {
public:
    // Authored.
    std::string m_lineTemplate;
    eng::Curve m_lineCurve = eng::Curve::Constant(0.1f);

protected:
    void OnFirstFrame() override;
};

/// A line under `parent` from a template, or a plain one named "LineRender" widened by the curve.
eng::LineRenderer* MakeLine(eng::Object& parent, const std::string& lineTemplate, const eng::Curve& width);

}  // namespace kit
