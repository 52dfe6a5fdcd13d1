/*
 * Small scene components and helpers shared by the kit: a timer, a typewriter text, a sound
 * switch, screen fitting, delayed destruction, an ambient promotion hook and palette lookup. They
 * are mostly independent and driven by the component callbacks for creation, first frame and
 * frame. The timer advances frame by frame, while typing and delayed destruction run as routines.
 */
#include "kit/components/KitComponents.h"

#include "core/audio/AudioAccess.h"
#include "kit/services/KitServices.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {
// 5 becomes "05", while 12 and negative numbers are left unpadded.
std::string TwoDigits(int v) { return (v < 10 && v >= 0 ? "0" : "") + std::to_string(v); }
eng::Resettable<TryShowAmbientAd::Show> g_ambient;
}  // namespace

void TimerWidget::OnCreate() {
    // Largest mark first, because the frame step looks only at the front of the list: marks 3, 10,
    // 5 become 10, 5, 3, the order in which a countdown reaches them.
    std::sort(m_timeActions.begin(), m_timeActions.end(),
              [](const TimeAction& a, const TimeAction& b) { return a.time > b.time; });
}

void TimerWidget::StartTimer() {
    m_timer = 0;
    m_running = true;
    m_countDown = false;
}

void TimerWidget::StartCountDown(float seconds, std::function<void()> callback) {
    m_time = m_timer = seconds;
    m_running = true;
    m_countDown = true;
    // Replaces any earlier callback, even with an empty one, so a countdown that was cut short
    // never reports its end.
    m_countDownFinishedCallback = std::move(callback);
}

void TimerWidget::Reset() { m_timer = m_countDown ? 0 : m_time; }

void TimerWidget::OnFrame() {
    // A paused timer also leaves its display alone, so time added meanwhile shows only after
    // resuming.
    if (!m_running) return;
    if (m_countDown) {
        m_timer -= eng::Time::Delta();
        if (m_timer <= 0) {
            m_timer = 0;
            // Cleared before the callback runs, so the callback sees a stopped timer.
            m_running = false;
            if (m_countDownFinishedCallback) m_countDownFinishedCallback();
        }
    } else {
        m_timer += eng::Time::Delta();
    }
    const int s = int(std::floor(m_timer));
    if (eng::Text* display = m_display.Get()) {
        switch (m_displayFormat) {
            case Format::MINUTES_SECONDS:
                // 75.4 seconds gives 1 minute and 75 % 60 = 15, shown as "01:15".
                display->SetText(TwoDigits(int(std::floor(m_timer / 60))) + ":" + TwoDigits(s % 60));
                break;
            case Format::SECONDS:
                display->SetText(std::to_string(s));
                break;
            case Format::SECONDS_PLUS_1:
                // Makes a countdown read naturally: with 2.9 seconds left it shows 3, and with 0.4
                // left it shows 1.
                display->SetText(std::to_string(s + 1));
                break;
        }
    }
    // Checked once per change of whole second, and at most one action runs each time. In a
    // countdown the <= still catches a mark that a long frame jumps over: going from 6 to 4 runs a
    // mark of 5 at 4.
    if (!m_timeActions.empty() && s != m_lastSecond) {
        if (s <= m_timeActions.front().time) {
            *s_actionTime = s;
            // Taken out of the list before it is called, so it runs once and may itself change the
            // list.
            TimeAction action = std::move(m_timeActions.front());
            m_timeActions.erase(m_timeActions.begin());
            if (action.action) action.action();
        }
        m_lastSecond = s;
    }
}

eng::Text* TextWriter::Target() {
    if (!m_textComp) m_textComp = Owner().Get<eng::Text>();
    return m_textComp.Get();
}

void TextWriter::OnCreate() { ClearMessage(); }

void TextWriter::SetText(const std::string& text, float typeSpeed, std::function<void()> callback) {
    // The old typing routine has to stop first, or it would go on adding characters to the new
    // message. Its callback is then never called.
    StopAllRoutines();
    ClearMessage();
    m_message = text;
    m_typeSpeed = typeSpeed;
    StartRoutine(Type(std::move(callback)));
}

eng::Routine TextWriter::Type(std::function<void()> callback) {
    size_t next = 0;
    for (;;) {
        // Reached only after the pause that follows the last character, so the callback comes one
        // typing delay after the full text shows.
        if (next >= m_message.size()) {
            if (callback) callback();
            co_return;
        }
        size_t take = 1;
        eng::Text* text = Target();
        // A one-letter tag ("<b>…</b>") appears whole, so no half tag ever shows. Every look-ahead stays
        // inside the message: a "<" near its end is typed as a plain character.
        if (m_message[next] == '<' && text && text->m_richText && next + 2 < m_message.size() &&
            m_message[next + 2] == '>') {
            const char letter = m_message[next + 1];
            for (size_t i = next + 3; i + 2 < m_message.size(); ++i) {
                if (m_message[i] == '<' && m_message[i + 1] == '/' && m_message[i + 2] == letter &&
                    i + 3 < m_message.size()) {
                    // Counts from the opening "<" through the closing ">", which sits at i + 3.
                    // For "<b>Hi</b>!" with next at 0, i is 5 and 9 characters appear together.
                    // Without a matching end tag, take stays 1.
                    take = i + 3 - next + 1;
                    break;
                }
            }
        }
        m_shown += m_message.substr(next, take);
        next += take;
        if (text) text->SetText(m_shown);
        if (m_sound) {
            KitServices::PlaySound("Talk");
            m_sound = false;
        } else {
            m_sound = true;
        }
        co_await eng::Seconds(m_typeSpeed);
    }
}

// Shows the whole message at once. Stopping the routine also means the callback given with the
// message does not run.
void TextWriter::FinishMessage() {
    StopAllRoutines();
    m_shown = m_message;
    if (eng::Text* text = Target()) text->SetText(m_shown);
}

void TextWriter::ClearMessage() {
    m_shown.clear();
    if (eng::Text* text = Target()) text->SetText("");
}

void SoundToggleWidget::Refresh() {
    core::Zudorova::AudioAccess* audio = core::Zudorova::Audio();
    // With no audio access the switch shows as off.
    bool music = audio && audio->MusicEnabled();
    if (eng::Object* on = m_on.Get()) on->SetActive(music);
    if (eng::Object* off = m_off.Get()) off->SetActive(!music);
}

void SoundToggleWidget::OnMusicTooglePressed() {
    if (core::Zudorova::AudioAccess* audio = core::Zudorova::Audio()) {
        // The new state comes from the music setting alone, so sound effects are brought into line
        // with it even if the two differed.
        bool on = !audio->MusicEnabled();
        audio->SetMusicEnabled(on);
        audio->SetSFXEnabled(on);
    }
    Refresh();
}

bool CameraUtils::PlayingOnLargeDevice() {
    eng::Vec2 screen = eng::Input::ScreenSize();
    // Height over width: 1080 by 2400 gives 2.22 and counts as large, 1080 by 1920 gives 1.78 and
    // does not. The width check prevents a division by zero.
    return screen.x > 0 && screen.y / screen.x > STANDARD_ASPECT;
}

void CameraAutoFit::OnFirstFrame() {
    eng::Camera* camera = Owner().Get<eng::Camera>();
    eng::Vec2 screen = eng::Input::ScreenSize();
    if (!camera || !(screen.y > 0) || !(screen.x > 0)) return;
    float a = (screen.x / screen.y) / TARGET_ASPECT;
    // Viewport values are fractions of the screen. Below 1 the screen is narrower than the target
    // and gets bars above and below: 1080 by 2400 gives a of about 0.80, so a height of 0.80
    // starting at 0.10. Otherwise the bars are at the sides and the width is 1 / a.
    camera->m_viewport = a < 1 ? eng::Rect{0, (1 - a) / 2, 1, a} : eng::Rect{(1 - 1 / a) / 2, 0, 1 / a, 1};
}

void KillMePlease::OnCreate() {
    if (m_onAwake) StartRoutine(KillAfter(m_killTime));
}

void KillMePlease::OnFirstFrame() {
    if (!m_onAwake) StartRoutine(KillAfter(m_killTime));
}

eng::Routine KillMePlease::KillAfter(float seconds) {
    // Zero or negative times skip the wait altogether.
    if (seconds > 0) co_await eng::Seconds(seconds);
    eng::Object::Destroy(Owner());
}

void TryShowAmbientAd::SetShow(Show show) { g_ambient = std::move(show); }

void TryShowAmbientAd::OnFirstFrame() {
    if (!m_parent) m_parent = Owner();
    if (*g_ambient) (*g_ambient)(*m_parent);
}

void Analytics::OnCreate() {
    // The desktop draws at the display's rate; the SDKs this starts on phones are not part of this build.
}

std::shared_ptr<const SimplePaletteScriptable> SimplePaletteManager::GetPaletteForLevel(int levelIndex) const {
    if (m_palettes.empty()) return nullptr;
    int n = int(m_palettes.size());
    // Wraps in both directions: with 4 palettes, level 5 gives 1 and level -1 gives 3.
    return m_palettes[size_t(((levelIndex % n) + n) % n)];
}

}  // namespace kit
