/*
 * Drives the settings pop-up: it sets up the controls when the pop-up first shows, then answers
 * each button. Every service comes from a Zudorova accessor that may give null, and a missing one
 * hides its control, shows it as off or makes the press do nothing. The sound and haptics switches
 * read the present state from the service and write back its opposite, so no copy is kept here.
 * E-mail and purchase restore need a network connection and show an information pop-up without
 * one.
 */
#include "core/screens/PopUpSettings.h"

#include "core/audio/AudioAccess.h"
#include "core/audio/UiSound.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/LocalisedText.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/ServerAccess.h"
#include "platform/app/Application.h"
#include "platform/net/Http.h"
#include "settings/document/GameSettingsRecord.h"

#include <fmt/format.h>

namespace core {
namespace {

bool Reachable() { return eng::Http::IsReachable(); }

void SetShown(const eng::Ref<eng::Object>& object, bool shown) {
    if (eng::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void PopUpSettings::OnFirstFrame() {
    // Purchases and subscriptions are the market's; without it their controls stay hidden.
    auto* market = Zudorova::Market();
    SetShown(m_restorePurchasesButton, market && market->ShowIAPS());
    SetShown(m_subscriptionLink, market && market->GetSubscriptionsEnabled());
    auto* audio = Zudorova::Audio();
    if (UIAnimator* sound = m_soundToggle.Get())
        sound->PlayAnimation(audio && audio->SFXEnabled() ? ANIM_ON : ANIM_OFF);
    auto* haptics = Zudorova::Haptics();
    SetShown(m_hapticToggleGroup, haptics && haptics->GetSupported());
    // The group's visibility is set just above, so this test sees the result and skips the
    // animation when the toggle is hidden.
    if (UIAnimator* toggle = m_hapticToggle.Get(); toggle && toggle->Owner().ActiveInHierarchy())
        toggle->PlayAnimation(haptics && haptics->GetEnabled() ? ANIM_ON : ANIM_OFF);
    UiSound::Play(UiSound::BUTTON_POSITIVE);
}

void PopUpSettings::OnSoundTogglePressed() {
    auto* audio = Zudorova::Audio();
    if (!audio) return;
    // The new state is worked out once, so the setting, the animation and the choice of sound
    // cannot disagree.
    bool on = !audio->SFXEnabled();
    audio->SetSFXEnabled(on);
    if (UIAnimator* sound = m_soundToggle.Get()) sound->PlayAnimation(on ? ANIM_SLIDEON : ANIM_SLIDEOFF);
    UiSound::Play(on ? UiSound::BUTTON_POSITIVE : UiSound::BUTTON_NEGATIVE);
}

void PopUpSettings::OnHapticTogglePressed() {
    auto* haptics = Zudorova::Haptics();
    if (!haptics) return;
    bool on = !haptics->GetEnabled();
    haptics->SetEnabled(on);
    if (UIAnimator* toggle = m_hapticToggle.Get()) toggle->PlayAnimation(on ? ANIM_SLIDEON : ANIM_SLIDEOFF);
    UiSound::Play(on ? UiSound::BUTTON_POSITIVE : UiSound::BUTTON_NEGATIVE);
}

void PopUpSettings::OnClosePressed() {
    Close(true);
    UiSound::Play(UiSound::BUTTON_NEGATIVE);
}

void PopUpSettings::OnEmailPressed() {
    if (Reachable()) {
        eng::Application::OpenURL(CreateEmail());
        UiSound::Play(UiSound::BUTTON_POSITIVE);
        return;
    }
    if (auto* core = Zudorova::Core()) core->ShowPopUpInfo();
    UiSound::Play(UiSound::BUTTON_NEGATIVE);
}

void PopUpSettings::OnRestorePurchases() {
    if (!Reachable()) {
        if (auto* core = Zudorova::Core()) core->ShowPopUpInfo();
        return;
    }
    // No callback is passed, so the sound that follows confirms the press and not the outcome of
    // the restore.
    if (auto* market = Zudorova::Market()) market->RestorePurchases(nullptr);
    UiSound::Play(UiSound::BUTTON_POSITIVE);
}

void PopUpSettings::OnPrivacyPolicyPressed() {
    auto document = CurrentGameSettings();
    // Settings, their gdpr part and the link may each be absent, and the press then does nothing.
    if (document && document->gdpr && !document->gdpr->privacyPolicyLink.empty())
        eng::Application::OpenURL(document->gdpr->privacyPolicyLink);
}

void PopUpSettings::OnSubscriptionLinkPressed() {
    if (auto* market = Zudorova::Market()) market->OpenAppSubscriptions();
}

std::string PopUpSettings::MyEscapeURL(const std::string& text) {
    std::string out;
    // Works byte by byte. The unsigned type matters, since std::isalnum is undefined for negative
    // values, which a plain char can give for bytes above 127.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*')
            out += char(c);
        else if (c == ' ')
            out += "%20";
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string PopUpSettings::CreateEmail() {
    auto* server = Zudorova::Server();
    // Without a server or a player ID the e-mail is still built, with an empty ID in its body.
    std::string playerId = server ? server->GetPlayerID().value_or("") : "";
    std::string recipient = LocalisedText::Get("SettingsScreen.EmailRecipient");
    std::string subject =
        MyEscapeURL(LocalisedText::Format("SettingsScreen.EmailSubject", {LocalisedText::Get("Generic.GameName")}));
    std::string body = MyEscapeURL(LocalisedText::Format("SettingsScreen.EmailBody", {playerId}));
    return "mailto:" + recipient + "?subject=" + subject + "&body=" + body;
}

void SettingsButton::OnPress() { PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PATH); }

}  // namespace core
