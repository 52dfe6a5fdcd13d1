/*
 * Declares the gauge's authored parts, its animation names and the state that its frame update and
 * event handlers share. The handlers are inline and go through Play, which does nothing without an
 * animator.
 */
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <limits>
#include <string>

class CharacterPlayer;
class Character;
namespace core {
class UIAnimator;
}
namespace eng {
class Text;
class Image;
class Canvas;
}  // namespace eng

/// The foam gauge that follows the player's runner on screen and flashes when the tank runs dry.
class UnitHUD : public eng::Component {
public:
    static constexpr const char* ANIM_DEFAULT = "Default";
    static constexpr const char* ANIM_GUAGE_FLASH = "Guage_Flash";
    static constexpr const char* ANIM_GUAGE_FLASH_RED = "Guage_FlashRed";
    // Compared with the foam level as a fraction, so 0.1 means a tenth; it must stay above 0 to
    // keep a gap between starting and stopping.
    static constexpr float PERCENT_BEFORE_STOP_FLASH = 0.1f;

    // Authored.
    eng::Ref<eng::Text> m_nameText;
    eng::Ref<eng::Image> m_fillCircle;
    eng::Ref<core::UIAnimator> m_turboFlash;
    // Added to the target's world position before projection, which lifts the gauge 2.2 units
    // above it.
    eng::Vec3 m_worldOffset{0, 2.2f, 0};
    eng::Vec2 m_offscreenPos{100000, 100000};  ///< far outside any canvas, yet finite for the layout

    void SetChar(CharacterPlayer* runner);
    void SetTarget(eng::Object* target) { m_target = target; }
    void Init(eng::Object* target, const std::string& name, bool shown);
    void SetName(const std::string& name);
    const std::string& GetName() const { return m_name; }
    bool FlashingRed() const { return m_isFlashingRed; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void Play(const char* state);
    void DestroySelf() { eng::Object::Destroy(Owner()); }
    // Leaves m_isFlashingRed alone, so a gauge that was red still returns to the default animation
    // once refilled.
    void GameplayEvents_TurboActivated() { Play(ANIM_GUAGE_FLASH); }
    void GameplayEvents_EnableMinigameEvent() { Play(ANIM_DEFAULT); }

    eng::Ref<eng::Object> m_target;
    eng::Ref<CharacterPlayer> m_characterPlayer;
    eng::Ref<eng::Canvas> m_canvas;
    std::string m_name;
    // Remembers the current state so that OnLateFrame plays an animation on a change, not every
    // frame.
    bool m_isFlashingRed = false;
};
