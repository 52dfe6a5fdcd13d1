#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Statics.h"
#include "platform/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Collider;
}

namespace kit {

/// A clock on screen that counts up or down, shows itself in one of three formats and fires actions as the
/// whole seconds pass given marks.
class TimerWidget : public eng::Component {
public:
    enum class Format : int32_t { MINUTES_SECONDS = 0, SECONDS = 1, SECONDS_PLUS_1 = 2 };
    struct TimeAction {
        int time = 0;  ///< whole seconds
        std::function<void()> action;
    };

    // Authored.
    eng::Ref<eng::Text> m_display;
    Format m_displayFormat = Format::SECONDS;
    std::vector<TimeAction> m_timeActions;

    void StartTimer();
    void StartCountDown(float seconds, std::function<void()> callback = nullptr);
    void PauseTimer() { m_running = false; }
    void ResumeTimer() { m_running = true; }
    void Reset();
    void AddTime(float seconds) { m_timer += seconds; }
    void SetDisplay(eng::Text& display) { m_display = display; }
    bool IsRunning() const { return m_running; }
    float GetTime() const { return m_timer; }
    /// The whole seconds at which the last action ran.
    static int ActionTime() { return *s_actionTime; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float m_timer = 0;
    bool m_running = false;
    bool m_countDown = false;
    float m_time = 0;
    int m_lastSecond = -1;
    std::function<void()> m_countDownFinishedCallback;
    static inline eng::Resettable<int> s_actionTime{0};
};

/// Types a message into a text character by character, showing a one-letter rich-text tag whole at once,
/// with a talking sound on every other character.
class TextWriter : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Text> m_textComp;  ///< the object's own text when empty
    bool m_sound = false;

    void SetText(const std::string& text, float typeSpeed = 0.015f, std::function<void()> callback = nullptr);
    void FinishMessage();
    void ClearMessage();
    const std::string& Shown() const { return m_shown; }

protected:
    void OnCreate() override;

private:
    eng::Routine Type(std::function<void()> callback);
    eng::Text* Target();

    std::string m_message;
    std::string m_shown;
    float m_typeSpeed = 0.015f;
};

/// Shows which of the music switch's two states is on, and flips music and sound effects together.
class SoundToggleWidget : public eng::Component {
public:
    eng::Ref<eng::Object> m_on, m_off;

    void OnMusicTooglePressed();

protected:
    void OnFirstFrame() override { Refresh(); }

private:
    void Refresh();
};

/// Screen facts for layouts made for the standard phone shape.
class CameraUtils {
public:
    static constexpr float STANDARD_ASPECT = 1.8f;
    /// A screen taller than the standard shape.
    static bool PlayingOnLargeDevice();
};

/// Letterboxes its camera to the portrait shape the game is made for.
class CameraAutoFit : public eng::Component {
public:
    static constexpr float TARGET_ASPECT = 0.56097174f;  ///< width over height

protected:
    void OnFirstFrame() override;
};

/// Calls its handlers with the collider that enters its object's trigger.
class ExecuteOnTrigger : public eng::Component {
public:
    using ColliderEvent = eng::Event<eng::Collider&>;

    ColliderEvent m_events;

    void OnTriggerEnter(eng::Collider& other) override { m_events.Raise(other); }
};

/// Destroys its object after a time: from creation, or from its first active frame.
class KillMePlease : public eng::Component {
public:
    bool m_onAwake = true;
    float m_killTime = 0;  ///< seconds of game time

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    eng::Routine KillAfter(float seconds);
};

/// A marker on objects whose box collider is matched to their model by the authoring tools.
class MatchBoxCollider : public eng::Component {};

/// Shows an ambient cross-promotion under its parent (or itself) once it is active.
class TryShowAmbientAd : public eng::Component {
public:
    eng::Ref<eng::Object> m_parent;

    /// The cross-promotion part connects its ambient promotions here; without it nothing is shown.
    using Show = std::function<void(eng::Object& place)>;
    static void SetShow(Show show);

protected:
    void OnFirstFrame() override;
};

/// Starts the mobile analytics SDKs of the platform; the desktop has none, so only the frame rate is set.
class Analytics : public eng::Component {
protected:
    void OnCreate() override;
};

/// An authored palette; the game's palette asset derives from it and adds its colours.
class SimplePaletteScriptable {
public:
    virtual ~SimplePaletteScriptable() = default;
};

/// Hands out the palette of a level; palettes repeat in order.
class SimplePaletteManager : public core::MonoSingleton<SimplePaletteManager> {
public:
    std::vector<std::shared_ptr<const SimplePaletteScriptable>> m_palettes;

    /// Null when there is no palette.
    virtual std::shared_ptr<const SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) const;

protected:
    void Init() override {}
};

}  // namespace kit
