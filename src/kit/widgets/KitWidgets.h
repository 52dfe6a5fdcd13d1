#pragma once

#include "kit/cosmetics/CosmeticData.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace kit {

/// The player's experience level with a bar of the fill within it.
class ExperienceWidget : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Text> m_levelText, m_nextLevelText;
    eng::Ref<eng::Image> m_progressImage;
    std::string m_prefix, m_suffix;
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    float m_stepValue = 0.02f;

    void Init();
    void SetValue(float value, bool animate);
    void ExperienceManager_XPChanged(float value) { SetValue(value, true); }
    void ExperienceManager_LevelUp(int, int) { Init(); }
    float Shown() const { return m_followValue; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    eng::Routine Bar();
    float m_value = 0;
    float m_followValue = 0;
};

/// Shows the equipped (or the next owned) cosmetic and cycles the equipped one when pressed. Visible only
/// once more than one cosmetic is owned.
class CosmeticButton : public eng::Component {
public:
    static constexpr int MIN_NUM_UNLOCKS = 1;

    // Authored.
    eng::Ref<eng::Image> m_cosmeticIcon;
    eng::Ref<eng::Text> m_cosmeticLabel;
    eng::Ref<eng::Text> m_unlockNumDisplay;
    bool m_displayNextItem = true;

    void UpdateVisuals();
    void CheckIsActive();
    void OnCosmticButtonPressed();

protected:
    void OnFirstFrame() override;

private:
    CosmeticRef m_activeCosmeticData;
};

/// Marks the advert icon of a screen; it has no behaviour of its own.
class AndroidAdIcon : public eng::Component {};

}  // namespace kit
