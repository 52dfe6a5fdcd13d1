#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Statics.h"

#include <functional>
#include <string>
#include <vector>

namespace kit {

/// Keeps one indicator per registered world object at the edge of the screen while it is off screen, and
/// tells the registrar once when the object first comes on screen and once when it first leaves after that.
class OnScreenIndicators : public eng::Component {
public:
    using Callback = std::function<void()>;

    static constexpr int MAX_ITERATIONS = 1000;
    static constexpr float SCALE_SPEED = 0.05f;
    static constexpr float MOVE_SPEED = 0.005f;
    static constexpr float DOUBLE_SCREEN_SIZE = 2.0f;

    struct TargetData {
        eng::Ref<eng::Object> indicator;
        bool projectionCalculated = false;
        bool onceOnScreen = false;
        eng::Vec3 projectedPosition{0};
        bool onScreenNotified = false;
        bool outOfScreenNotified = false;
        Callback enterScreenCallback, exitScreenCallback;
    };

    // Authored.
    std::string m_indicatorModel;  ///< template path
    bool m_rotate = false;
    bool m_forceShowOnScreen = false;
    bool m_clearOnScreenExit = false;
    bool m_projectDirection = false;
    bool m_scaleWithDistance = false;
    float m_edgeBuffer = 50;
    float m_projectionStep = 1;
    float m_maxScale = 2;
    float m_minScale = 1;

    static void AddTarget(eng::Object& target, Callback enterScreenCallback = nullptr,
                          Callback exitScreenCallback = nullptr);
    static void RemoveTarget(eng::Object& target);
    static void Show() { *s_showing = true; }
    static void Hide() { *s_showing = false; }
    static eng::Vec3 Vector3Maximize(eng::Vec3 v);
    /// The indicator of a registered target, or null.
    eng::Object* IndicatorOf(const eng::Object& target) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

private:
    void Place(eng::Object& target, TargetData& data);

    float m_moveSpeedScaled = 0;
    std::vector<eng::Ref<eng::Object>> m_targets;
    std::vector<TargetData> m_targetData;
    static inline eng::Resettable<bool> s_showing{true};
    static inline eng::Resettable<eng::Ref<OnScreenIndicators>> s_currentInstance;
};

}  // namespace kit
