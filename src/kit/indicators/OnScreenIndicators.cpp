/*
 * Tracks world objects and places one indicator for each of them in screen space. The static calls
 * act on the current instance, which keeps targets and their data in two parallel vectors where
 * equal indices belong together. Late in each frame, entries whose target is gone are dropped,
 * then the remaining ones are placed or, while showing is off, hidden. Placement also detects the
 * moments of entering and leaving the screen and fires the callbacks.
 */
#include "kit/indicators/OnScreenIndicators.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace kit {

using eng::Vec2;
using eng::Vec3;

namespace {
// Tests viewport coordinates, borders included, and ignores depth.
bool Inside(Vec3 v) { return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1; }
}  // namespace

void OnScreenIndicators::OnCreate() {
    // The largest glide per call is a fixed share of the screen diagonal: about 11 units at 1920
    // by 1080. It is measured once, at creation.
    m_moveSpeedScaled = glm::length(eng::Input::ScreenSize()) * MOVE_SPEED;
    *s_currentInstance = eng::Ref<OnScreenIndicators>(this);
}

void OnScreenIndicators::OnDestroy() {
    // Clears the slot only if it still refers to this object, so a newer instance that took over
    // stays registered.
    if (s_currentInstance->Get() == this) s_currentInstance->Reset();
}

void OnScreenIndicators::AddTarget(eng::Object& target, Callback enter, Callback exit) {
    OnScreenIndicators* self = s_currentInstance->Get();
    // With no current instance the request is dropped and neither callback is kept.
    if (!self) return;
    eng::Object* indicator = eng::Templates::Instantiate(self->m_indicatorModel, &self->Owner());
    TargetData data;
    data.indicator = indicator;
    data.enterScreenCallback = std::move(enter);
    data.exitScreenCallback = std::move(exit);
    self->m_targets.emplace_back(target);
    self->m_targetData.push_back(std::move(data));
}

void OnScreenIndicators::RemoveTarget(eng::Object& target) {
    OnScreenIndicators* self = s_currentInstance->Get();
    if (!self) return;
    for (size_t i = 0; i < self->m_targets.size(); ++i) {
        // Only the first match goes, so a target added twice has to be removed twice.
        if (self->m_targets[i].Get() != &target) continue;
        if (eng::Object* indicator = self->m_targetData[i].indicator.Get()) eng::Object::Destroy(*indicator);
        self->m_targets.erase(self->m_targets.begin() + long(i));
        self->m_targetData.erase(self->m_targetData.begin() + long(i));
        return;
    }
}

eng::Object* OnScreenIndicators::IndicatorOf(const eng::Object& target) const {
    for (size_t i = 0; i < m_targets.size(); ++i)
        if (m_targets[i].Get() == &target) return m_targetData[i].indicator.Get();
    return nullptr;
}

// Scales the vector so that its largest component becomes 1: (2, 4, 1) turns into (0.5, 1, 0.25).
// A vector with no positive component comes back unchanged.
Vec3 OnScreenIndicators::Vector3Maximize(Vec3 v) {
    float m = std::max({v.x, v.y, v.z, 0.0f});
    return m > 0 ? v / m : v;
}

void OnScreenIndicators::OnLateFrame() {
    // Targets destroyed without being removed are dropped with their indicators, not read.
    for (size_t i = m_targets.size(); i-- > 0;) {
        // Walking from the back means an erase never shifts an entry that is still to be visited.
        if (m_targets[i]) continue;
        if (eng::Object* indicator = m_targetData[i].indicator.Get()) eng::Object::Destroy(*indicator);
        m_targets.erase(m_targets.begin() + long(i));
        m_targetData.erase(m_targetData.begin() + long(i));
    }
    for (size_t i = 0; i < m_targets.size(); ++i) {
        eng::Object* indicator = m_targetData[i].indicator.Get();
        if (!indicator) continue;
        // Place does not run while indicators are hidden, so entering or leaving the screen goes
        // unnoticed until they are shown again.
        if (*s_showing)
            Place(*m_targets[i], m_targetData[i]);
        else
            indicator->SetActive(false);
    }
}

void OnScreenIndicators::Place(eng::Object& target, TargetData& data) {
    eng::Object& indicator = *data.indicator;
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    Vec3 p = target.Position();
    Vec3 v = camera->WorldToViewportPoint(p);
    // The depth test is needed because a point behind the camera can still have viewport
    // coordinates between 0 and 1.
    const bool onScreen = Inside(v) && v.z > 0;
    if (!onScreen) {
        if (m_projectDirection) {
            if (data.projectionCalculated) {
                p = data.projectedPosition;
            } else {
                // Walks from the target along its forward direction until a point falls inside the
                // viewport. A point that is found is reused until the target comes on screen; a
                // search that runs out of steps is repeated on the next call.
                Vec3 step = target.Forward() * m_projectionStep;
                int i = 0;
                for (; i < MAX_ITERATIONS && !Inside(camera->WorldToViewportPoint(p)); ++i) p += step;
                data.projectedPosition = p;
                data.projectionCalculated = i < MAX_ITERATIONS;
            }
        }
        if (!data.outOfScreenNotified && data.onScreenNotified) {
            data.outOfScreenNotified = true;
            if (data.exitScreenCallback) data.exitScreenCallback();
        }
    } else {
        data.projectionCalculated = false;
        if (!data.onScreenNotified) {
            data.onScreenNotified = true;
            if (data.enterScreenCallback) data.enterScreenCallback();
        }
        data.onceOnScreen = true;
    }
    // With m_clearOnScreenExit the indicator shows until the target leaves the screen for the
    // first time. Without it, the indicator shows off screen, and on screen only when forced.
    if ((!onScreen && data.onceOnScreen && m_clearOnScreenExit) ||
        (onScreen && !m_clearOnScreenExit && !m_forceShowOnScreen)) {
        indicator.SetActive(false);
        return;
    }
    Vec2 screen = eng::Input::ScreenSize();
    Vec2 parentSize = screen;
    if (auto* rect = Owner().Get<eng::RectTransform>())
        parentSize = Vec2(rect->LocalRect().width, rect->LocalRect().height);
    Vec3 s = camera->WorldToScreenPoint(p);
    if (s.z < 0) s = Vec3(screen - Vec2(s), s.z);  // behind the camera: on the far side of the centre
    const float w = parentSize.x, h = parentSize.y;
    // Converts pixels to parent units, keeps the edge margin and moves the origin to the centre.
    // With a 1920 screen, a 960 parent and a margin of 50, x = 1900 becomes 950, is clamped to 910
    // and ends at 430. The inner max keeps the upper bound from falling below the lower one in a
    // narrow parent.
    float x =
        std::clamp(s.x * w / std::max(screen.x, 1.0f), m_edgeBuffer, std::max(w - m_edgeBuffer, m_edgeBuffer)) - w / 2;
    float y =
        std::clamp(s.y * h / std::max(screen.y, 1.0f), m_edgeBuffer, std::max(h - m_edgeBuffer, m_edgeBuffer)) - h / 2;
    Vec3 target3(x, y, 0);
    if (onScreen)
        indicator.SetLocalPosition(target3);
    else
        indicator.SetLocalPosition(eng::MoveTowards(indicator.LocalPosition(), target3, m_moveSpeedScaled));
    if (m_rotate) {
        float angle = std::atan2(x, y) * eng::kRadToDeg;  // from screen-up, clockwise positive
        indicator.SetLocalRotation(eng::AngleAxis(angle, Vec3(0, 0, -1)));
    }
    if (m_scaleWithDistance) {
        // Uses the unclamped position, so the scale shrinks with distance beyond the edge. With
        // limits 1 and 2, the centre gives k = 1 and scale 2, while one full screen width away
        // gives k = 2 and scale 1.
        Vec2 r2 = (Vec2(s) - screen / 2.0f) / screen;
        float k = std::clamp(2 * glm::length(r2) * (m_maxScale - m_minScale), m_minScale, m_maxScale);
        float scale = m_minScale + m_maxScale - k;
        if (onScreen) {
            indicator.SetLocalScale(Vec3(scale));
        } else {
            float current = indicator.LocalScale().x;
            indicator.SetLocalScale(Vec3(eng::MoveTowards(current, scale, SCALE_SPEED)));
        }
    }
    indicator.SetActive(true);
}

}  // namespace kit
