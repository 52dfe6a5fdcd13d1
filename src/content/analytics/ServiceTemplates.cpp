/*
 * Builds the consent and rating pop-ups in code and gives the boot object the plug-ins that use
 * them. Each builder lays out a card, adds the pop-up's component to the root, and hands it
 * pointers to the texts, buttons and groups that it later changes. Presses run back into that
 * component, which holds the logic; the builders only set the starting state. Registration and
 * plug-ins share the same template names, so a name must change for both at once.
 */
#include "content/analytics/ServiceTemplates.h"

#include "analytics/consent/PopUpGDPR.h"
#include "analytics/localisation/UITextLookup.h"
#include "analytics/rating/RatePopUp.h"
#include "content/core/CoreLook.h"
#include "core/boot/Bootstrap.h"
#include "core/ui/UIAnimator.h"
#include "core/ui/UiAnimationController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace content {
namespace {

using eng::Object;
using namespace look;

// The consent card, top to bottom: the texts, the privacy link, a tick box that unlocks the agree button,
// "no thanks" and its footer. Once the player has agreed, the revoke note takes the place of the buttons.
void BuildGDPR(Object& root) {
    Object& card = PopUpCard(root, "", {480, 860});
    auto& popup = root.Add<analytics::PopUpGDPR>();
    // Relies on the card having a "Header" with a "Title" inside; the lookups are not checked, so
    // renaming either breaks this line.
    popup.m_title = card.Find("Header")->Find("Title")->Get<eng::Text>();

    Object& texts = Box(card, "Texts", {0.5f, 1}, {420, 290}, {0, -150});
    popup.m_textGroup = &texts;
    popup.m_body = Label(texts, "Body", "", {0.5f, 1}, {420, 290}, {0, 0}, 25, true).Get<eng::Text>();
    Object& link = Label(card, "Link", "", {0.5f, 0}, {420, 44}, {0, 372}, 24, true);
    link.Get<eng::Text>()->m_color = eng::Color::Hex(kSkyDeep);
    link.Get<eng::Text>()->m_outlineWidth = 0;
    // The link is a plain label without a button, so its text itself has to accept touches. No
    // handler is attached here; the pop-up gets the text through its field.
    link.Get<eng::Text>()->m_raycastTarget = true;
    popup.m_link = link.Get<eng::Text>();

    Object& accept = Box(card, "Accept", {0.5f, 0}, {440, 200}, {0, 150});
    popup.m_acceptGroup = &accept;
    Object& tickBox = Card(accept, "TickBox", {0, 1}, {60, 60}, {10, 0}, 0xffffff, 14);
    tickBox.Add<eng::Button>().m_onClick.Add(&popup, &analytics::PopUpGDPR::OnTickPressed);
    Object& tick = Box(tickBox, "Tick", {0.5f, 0.5f}, {56, 56}, {0, 0});
    auto& mark = tick.Add<eng::Icon>("check");
    mark.m_fontSize = 48;
    mark.m_color = eng::Color::Hex(kGo);
    // The box starts unticked, and the pop-up gets the mark so that it can show it.
    tick.SetActive(false);
    popup.m_tick = &tick;
    Object& confirm = Label(accept, "Confirm", "I am over 16 and agree", {0, 1}, {350, 60}, {86, 0}, 24, true);
    confirm.Add<analytics::UITextLookup>().m_stringKey = "GDPR.IAgree";
    confirm.Get<eng::Text>()->m_alignment = eng::TextAlign::MiddleLeft;
    Object& agree = Button(accept, "Agree", "AGREE", {0.5f, 0}, {300, 96}, {0, 10}, kGo);
    popup.m_okButton = agree.Get<eng::Button>();
    popup.m_okText = agree.Find("Label")->Get<eng::Text>();
    agree.Find("Label")->Add<analytics::UITextLookup>().m_stringKey = "GDPR.Accept";
    // Both answers go through the same method: true here, false from the "no thanks" button.
    agree.Get<eng::Button>()->m_onClick.Add("agree", [&popup] { popup.OnAgreePressed(true); }, &popup);

    Object& noThanks = Button(card, "Dismiss", "NO THANKS", {0.5f, 0}, {240, 70}, {0, 70}, kStop);
    noThanks.Find("Label")->Add<analytics::UITextLookup>().m_stringKey = "GDPR.NoThanks";
    noThanks.Get<eng::Button>()->m_onClick.Add("refuse", [&popup] { popup.OnAgreePressed(false); }, &popup);
    popup.m_noThanks = &noThanks;
    popup.m_footer = Label(card, "Footer", "", {0.5f, 0}, {420, 36}, {0, 22}, 20, true).Get<eng::Text>();

    Object& revoke = Box(card, "Revoke", {0.5f, 0}, {440, 150}, {0, 120});
    // Once agreed, the only way on is the one that asks nothing more, named as every other such way out.
    Localise(Button(revoke, "Dismiss", "", {0.5f, 0.5f}, {220, 96}, {0, 0}, kGo), "GDPR.OK")
        .Get<eng::Button>()
        ->m_onClick.Add(&popup, &core::PopUpBase::OnClosedPopUpPressed);
    // Hidden at first, since it lies over the same part of the card as the accept group; the two
    // are not meant to show together.
    revoke.SetActive(false);
    popup.m_revokeGroup = &revoke;
}

// One star that empties and fills in with a little pop.
core::UIAnimator& Star(Object& row, int index) {
    // Index 2 sits in the middle: indices 0 to 4 give offsets of -164, -82, 0, 82 and 164. Stars
    // 76 wide at steps of 82 leave gaps of 6 and span 404 of the row's 420.
    Object& star = Box(row, "Star" + std::to_string(index + 1), {0.5f, 0.5f}, {76, 76}, {float(index - 2) * 82, 0});
    auto& shape = star.Add<eng::Icon>("star");
    shape.m_fontSize = 76;
    shape.m_outlineColor = eng::Color::Hex(kInk);
    shape.m_outlineWidth = 3;
    shape.m_raycastTarget = true;
    // The same grey as the "Empty" state, so that the star looks right before a state has run.
    shape.m_color = eng::Color::Hex(0xd9dee8);
    // The state functions hold this reference instead of a bare pointer, and skip the colour once
    // the icon is gone.
    eng::Ref<eng::Icon> shapeRef(shape);
    auto& controller = star.Add<core::UiAnimationController>();
    controller.m_states = {
        {"Empty", 0.1f, false, "",
         [shapeRef](Object& o, float) {
             if (auto* s = shapeRef.Get()) s->m_color = eng::Color::Hex(0xd9dee8);
             // Resets the scale too, so that a star emptied in the middle of its pop does not stay
             // enlarged.
             o.SetLocalScale(eng::Vec3(1));
         }},
        {"FilledIn", 0.25f, false, "",
         [shapeRef](Object& o, float t) {
             if (auto* s = shapeRef.Get()) s->m_color = eng::Color::Hex(kSun);
             // Half a sine wave: the scale is 1 at t = 0, 1.25 at t = 0.5 and back to 1 at t = 1.
             o.SetLocalScale(eng::Vec3(1 + 0.25f * std::sin(t * 3.1415926f)));
         }},
    };
    auto& animator = star.Add<core::UIAnimator>();
    // These names must match the controller's states above.
    animator.m_animStates = {{"Empty"}, {"FilledIn"}};
    return animator;
}

void BuildRating(Object& root) {
    Object& card = PopUpCard(root, "", {480, 620});
    auto& popup = root.Add<analytics::RatePopUp>();
    popup.m_title = card.Find("Header")->Find("Title")->Get<eng::Text>();
    // The line of text under the header, the stars below it, then the two buttons: none over another.
    popup.m_content = Label(card, "Content", "", {0.5f, 1}, {420, 110}, {0, -132}, 32, true).Get<eng::Text>();
    Object& row = Box(card, "Stars", {0.5f, 0.5f}, {420, 90}, {0, 0});
    for (int i = 0; i < 5; ++i) {
        core::UIAnimator& star = Star(row, i);
        // The order matters: position i in the list belongs to the star that reports i + 1.
        popup.m_stars.push_back(&star);
        // The index is captured by value, as the loop variable is gone by the time of a press. The
        // pop-up receives ratings from 1 to 5.
        star.Owner().Add<eng::Button>().m_onClick.Add(&popup, [&popup, i] { popup.OnStarPressed(i + 1); }, &popup);
    }
    // The pop-up words the button for the stars given before it shows it.
    Object& confirm = Button(card, "Rate", "", {0.5f, 0}, {280, 100}, {0, 150}, kGo);
    popup.m_button = confirm.Get<eng::Button>();
    popup.m_buttonText = confirm.Find("Label")->Get<eng::Text>();
    confirm.Get<eng::Button>()->m_onClick.Add(&popup, &analytics::RatePopUp::OnConfirmPressed);
    Object& later = Localise(Button(card, "Dismiss", "", {0.5f, 0}, {220, 70}, {0, 40}, kStop), "RatingWidget.NotNow");
    later.Get<eng::Button>()->m_onClick.Add(&popup, &analytics::RatePopUp::OnNotNowPressed);
    popup.m_closeButton = &later;
    // A nearly clear layer over the whole pop-up, added after the card. It starts inactive, and
    // the pop-up gets it to hold back input when needed.
    Object& blocker = Fill(root, "InputBlocker");
    blocker.Add<eng::Image>().m_color = eng::Color{0, 0, 0, 0.01f};
    blocker.SetActive(false);
    popup.m_lockInputLayer = &blocker;
}

analytics::GDPRData ConsentTexts() {
    analytics::GDPRData data;
    data.titleKey = "GDPR.Title";
    data.footerKey = "GDPR.Footer";
    data.revokeConsentAndroidKey = "GDPR.RevokeConsent";
    data.revokeConsentIosKey = "GDPR.RevokeConsent";
    // The strings go by position: the body, the body without tracking, the link's label and the
    // address it opens. The first three are text keys, so new wording belongs in the localisation
    // data.
    data.bodyLinks = {{"GDPR.Body", "GDPR.BodyNoTracking", "GDPR.PrivacyLink", "https://www.example.com/privacy"}};
    data.version = "v1";
    data.acceptButton = "GDPR.Accept";
    data.privacyPolicyVersion = "v1";
    return data;
}

}  // namespace

void RegisterServiceTemplates() {
    eng::Templates::Register(POPUP_GDPR, BuildGDPR);
    eng::Templates::Register(POPUP_RATING, BuildRating);
}

void AddServicePlugins(eng::Object& boot, core::Bootstrap&) {
    auto& consent = boot.Add<analytics::GDPRInterface>();
    // The texts and the template name are filled in straight after the component is added, within
    // the same call.
    consent.m_gdprData = ConsentTexts();
    consent.m_templateGDPR = POPUP_GDPR;
    boot.Add<analytics::RatingInterface>().m_templateRatingPopUp = POPUP_RATING;
}

}  // namespace content
