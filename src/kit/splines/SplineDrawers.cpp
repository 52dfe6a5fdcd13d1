/*
 * Turns splines and position movements into visible lines or rows of spawned objects when their
 * component has its first frame. SplineDrawer keeps the line it made and can refill it on later
 * steps, while SplinePlacer and PatternDrawer do their work once and do not follow later changes.
 * Both drawers get their lines from MakeLine.
 */
#include "kit/splines/SplineDrawers.h"

#include "kit/splines/Spline.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace kit {

// Falls back to a plain line when the template yields no line renderer, so the result is not null.
// The width curve applies to the plain line only; a template's line keeps its own widths.
eng::LineRenderer* MakeLine(eng::Object& parent, const std::string& lineTemplate, const eng::Curve& width) {
    if (!lineTemplate.empty()) {
        if (eng::Object* copy = eng::Templates::Instantiate(lineTemplate, &parent))
            if (auto* line = copy->GetInChildren<eng::LineRenderer>(true)) return line;
    }
    eng::LineRenderer& line = eng::Object::Create("LineRender", &parent).Add<eng::LineRenderer>();
    line.m_startWidth = width.Evaluate(0);
    line.m_endWidth = width.Evaluate(1);
    line.m_widthCurve = width;
    return &line;
}

eng::LineRenderer* SplineDrawer::LineRender() const { return m_lr.Get(); }

void SplineDrawer::OnFirstFrame() {
    if (!m_spline) {
        eng::Log::Error("Spline is null ({})", Name());
        return;
    }
    m_lr = MakeLine(Owner(), m_lineTemplate, m_lineCurve);
    Fill();
}

void SplineDrawer::OnStep() {
    if (m_updateInRealtime && m_lr) Fill();
}

void SplineDrawer::Fill() {
    const Spline* spline = m_spline.Get();
    eng::LineRenderer* line = m_lr.Get();
    if (!spline || !line || !(m_accuracy > 0)) return;
    std::vector<eng::Vec3> points;
    const size_t count = size_t(m_accuracy) + 1;
    float t = 0;
    const float step = 1.0f / m_accuracy;
    // Counting points instead of testing t keeps rounding in the accumulated t from adding or
    // dropping one. Accuracy 4 gives five points, at 0, 0.25, 0.5, 0.75 and 1.
    while (points.size() < count) {
        points.push_back(spline->GetPoint(t));
        t += step;  // accumulated, as authored lines have always been drawn
    }
    line->SetPositions(points);
}

void SplinePlacer::OnFirstFrame() {
    const Spline* spline = m_spline.Get();
    if (!spline) {
        eng::Log::Error("Spline is null ({})", Name());
        return;
    }
    if (m_objectToSpawn.empty() || !eng::Templates::Exists(m_objectToSpawn)) {
        eng::Log::Error("Object to spawn on spline is null ({})", Name());
        return;
    }
    // Density 3 places copies at t = 0, 1/3 and 2/3. The end gets none, so on a closed loop no two
    // copies share the seam; zero or less places nothing.
    for (int k = 0; float(k) < m_density; ++k) {
        float t = float(k) / m_density;
        eng::Object* copy = eng::Templates::Instantiate(m_objectToSpawn, spline->GetPoint(t), eng::kIdentity, &Owner());
        if (copy && m_faceDirection)
            copy->LookAt(Owner().LocalPosition() + spline->GetVelocity(t), AxisOf(Owner(), m_rotationDirection));
    }
}

void PatternDrawer::OnFirstFrame() {
    std::vector<PatternMovement*> movements;
    Owner().GetAll(movements);
    for (PatternMovement* m : movements) {
        if (m->PatternType() != PatternMovement::TYPE::POSITION) continue;
        eng::Vec3 ends[] = {m->Initial(), m->End()};
        MakeLine(Owner(), m_lineTemplate, m_lineCurve)->SetPositions(ends);
    }
}

}  // namespace kit
