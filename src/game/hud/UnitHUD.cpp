/*
 * Places the gauge over its target by projecting a world position onto the canvas, then fills it
 * from the foam level and switches its animation. SetChar and a target from Init or SetTarget must
 * both be supplied before the gauge can appear on screen. Gameplay events change its animation or
 * destroy it, and each subscription made on creation is undone on destruction.
 */
#include "game/hud/UnitHUD.h"

#include "core/ui/UIAnimator.h"
#include "game/camera/CameraController.h"
#include "game/foam/FoamManager.h"
#include "game/race/GameplayEvents.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void UnitHUD::OnCreate() {
    GameplayEvents::RestartedGame.Add(this, &UnitHUD::DestroySelf);
    GameplayEvents::LevelComplete.Add(this, &UnitHUD::DestroySelf);
    GameplayEvents::TurboActivated.Add(this, &UnitHUD::GameplayEvents_TurboActivated);
    GameplayEvents::EnableMinigameEvent.Add(this, &UnitHUD::GameplayEvents_EnableMinigameEvent);
}

void UnitHUD::OnDestroy() {
    GameplayEvents::RestartedGame.Remove(this, &UnitHUD::DestroySelf);
    GameplayEvents::LevelComplete.Remove(this, &UnitHUD::DestroySelf);
    GameplayEvents::TurboActivated.Remove(this, &UnitHUD::GameplayEvents_TurboActivated);
    GameplayEvents::EnableMinigameEvent.Remove(this, &UnitHUD::GameplayEvents_EnableMinigameEvent);
}

// Looks the canvas up once, so the gauge must already sit beneath one; with none found it stays at
// the offscreen position.
void UnitHUD::OnFirstFrame() { m_canvas = Owner().GetInParent<eng::Canvas>(); }

void UnitHUD::SetChar(CharacterPlayer* runner) { m_characterPlayer = runner; }

void UnitHUD::Init(eng::Object* target, const std::string& name, bool shown) {
    SetName(name);
    m_target = target;
    Owner().SetActive(shown);
}

void UnitHUD::SetName(const std::string& name) {
    m_name = name;
    if (m_nameText) m_nameText->SetText(name);
}

void UnitHUD::Play(const char* state) {
    if (m_turboFlash) m_turboFlash->PlayAnimation(state);
}

void UnitHUD::OnLateFrame() {
    eng::Object* target = m_target.Get();
    // Without a target the whole update stops, so fill and flashing stand still too.
    if (!target) return;
    eng::RectTransform* rect = Owner().Get<eng::RectTransform>();
    const CameraController* controller = CameraController::Existing();
    const eng::Camera* camera = controller ? controller->Camera() : nullptr;
    if (camera && rect) {
        const eng::Vec3 v = camera->WorldToViewportPoint(target->Position() + m_worldOffset);
        const CharacterPlayer* runner = m_characterPlayer.Get();
        const eng::Canvas* canvas = m_canvas.Get();
        // A point behind the camera has a negative z but can still give plausible x and y, so
        // depth is tested before they are used.
        if (v.z > 0 && runner && runner->IsPlayerMoving() && canvas) {
            const eng::Vec2 size = canvas->Size();
            // Viewport coordinates start at a corner and anchored ones here at the centre, hence
            // the half size taken off. On a canvas 1000 wide, v.x = 0.75 gives 750 - 500 = 250.
            rect->SetAnchoredPosition({v.x * size.x - size.x / 2, v.y * size.y - size.y / 2});
        } else {
            rect->SetAnchoredPosition(m_offscreenPos);
        }
    }
    const float f = FoamManager::GetFoamLevel();
    if (m_fillCircle) m_fillCircle->SetFillAmount(f);
    // Red starts at 0 but ends only above 0.1, so a level hovering near empty does not restart the
    // animation: 0 starts it, 0.05 keeps it, 0.11 ends it.
    if (m_isFlashingRed) {
        if (f > PERCENT_BEFORE_STOP_FLASH) {
            m_isFlashingRed = false;
            Play(ANIM_DEFAULT);
        }
    } else if (f <= 0) {
        m_isFlashingRed = true;
        Play(ANIM_GUAGE_FLASH_RED);
    }
}
