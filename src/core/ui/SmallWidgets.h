#pragma once

#include "core/singletons/BaseBehaviour.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace core {

/// A spinner shown while any request it was given is pending (cross-promotion images and videos).
class LoadingSpinnerWidget : public BaseBehaviour {
public:
    // Authored: shown and hidden with the spinner.
    std::vector<eng::Ref<eng::Object>> m_turnOnObjects;

    void AddRequest();
    /// Never below zero: more removals than requests leave it hidden.
    void RemoveRequest();
    void Clear();
    int PendingRequests() const { return m_numPendingRequests; }

protected:
    void OnCreate() override { Show(false); }

private:
    void Show(bool shown);
    int m_numPendingRequests = 0;
};

/// Freezes game time while it exists; several nest.
class PauseTimeScale : public eng::Component {
public:
    static int PauseCount();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_counted = false;
};

/// An invisible touch target.
class NonDrawingGraphic : public eng::HitArea {};

}  // namespace core
