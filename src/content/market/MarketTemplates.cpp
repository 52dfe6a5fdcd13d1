#include "content/market/MarketTemplates.h"

#include "analytics/localisation/UITextLookup.h"
#include "content/core/CoreLook.h"
#include "market/ui/MarketInterface.h"
#include "market/ui/SpecialOfferPopup.h"
#include "market/ui/SubscriptionFullScreenPopUp.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using eng::Object;
using eng::Vec2;
using namespace look;

namespace {

eng::Text& TextOf(Object& o) { return *o.Get<eng::Text>(); }

/// The label's type shrinks from `largest` down to `smallest` to fit whatever text it is given.
eng::Text& Shrinking(Object& label, float largest, float smallest) {
    eng::Text& text = TextOf(label);
    text.m_autoSize = true;
    text.m_maxSize = largest;
    text.m_minSize = smallest;
    return text;
}

/// The close cross that sits on a card's top-right corner.
Object& CloseCross(Object& card, core::PopUpBase& popup) {
    Object& close = Button(card, "Dismiss", "X", {1, 1}, {84, 84}, {14, 14}, kStop);
    close.Get<eng::Button>()->m_onClick.Add(&popup, &core::PopUpBase::OnClosedPopUpPressed);
    return close;
}

// One product pitched on a card: the offer's title in the header, its picture, its words, the price it replaces
// struck through, and a buy button that names the new price. Edges anchored to the card's top or bottom are
// placed from that edge.
void BuildSpecialOffer(Object& root) {
    Object& card = PopUpCard(root, "", {480, 780});
    auto& popup = root.Add<market::SpecialOfferPopup>();
    popup.m_titleText = Shrinking(*card.Find("Header")->Find("Title"), 58, 30);
    CloseCross(card, popup);

    Object& subtitle = Label(card, "Subtitle", "", {0.5f, 1}, {420, 50}, {0, -150}, 36, true);
    popup.m_subtitleText = Shrinking(subtitle, 36, 22);

    // A sunny badge, covered by the offer's own picture when it has one.
    Object& frame = Card(card, "Picture", {0.5f, 1}, {250, 190}, {0, -215}, kSun, 34);
    Localise(Label(frame, "Deal", "", {0.5f, 0.5f}, {230, 120}, {0, 4}, 74), "SpecialOffer.Deal");
    auto& picture = Fill(frame, "Art").Add<eng::Image>();
    picture.m_color = eng::Color{1, 1, 1, 0};
    picture.m_cornerRadius = 34;
    picture.m_preserveAspect = true;
    picture.m_raycastTarget = false;
    popup.m_mainImage = picture;

    Object& body = Label(card, "Body", "", {0.5f, 1}, {420, 100}, {0, -420}, 30, true);
    popup.m_bodyText = Shrinking(body, 30, 18);

    Object& was = Box(card, "OldPrice", {0.5f, 0}, {420, 56}, {0, 190});
    Object& descriptor = Label(was, "Descriptor", "", {0, 0.5f}, {200, 50}, {0, 0}, 30, true);
    TextOf(descriptor).m_alignment = eng::TextAlign::MiddleRight;
    popup.m_offerDescriptorText = TextOf(descriptor);
    Object& price = Label(was, "Price", "", {1, 0.5f}, {200, 50}, {0, 0}, 34, true);
    TextOf(price).m_alignment = eng::TextAlign::MiddleLeft;
    TextOf(price).m_color = eng::Color::Hex(kStop);
    Object& strike = Box(price, "Strike", {0, 0.5f}, {130, 5}, {0, 0});
    auto& line = strike.Add<eng::Image>();
    line.m_color = eng::Color::Hex(kInk);
    line.m_raycastTarget = false;
    popup.m_offerText = TextOf(price);

    // The pop-up names the price on the button once the store has given it.
    Object& buy = Button(card, "Buy", "", {0.5f, 0}, {380, 110}, {0, 50}, kGo);
    popup.m_cbaButtonText = Shrinking(*buy.Find("Label"), 46, 24);
    buy.Get<eng::Button>()->m_onClick.Add(&popup, &market::SpecialOfferPopup::OnCTAPressed);
}

/// A label whose text comes from the language files.
Object& Localised(Object& parent, std::string name, const char* key, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 at,
                  float fontSize, bool dark = false) {
    Object& label = Label(parent, std::move(name), "", anchor, size, at, fontSize, dark);
    label.Add<analytics::UITextLookup>().m_stringKey = key;
    return label;
}

/// A tick in a green disc beside a line of praise.
void Perk(Object& parent, const char* name, const char* key, float top) {
    Object& row = Box(parent, name, {0.5f, 1}, {420, 64}, {0, top});
    Object& tick = Card(row, "Tick", {0, 0.5f}, {52, 52}, {20, 0}, kGo, 26);
    Label(tick, "Mark", "+", {0.5f, 0.5f}, {50, 50}, {0, 2}, 40);
    Object& line = Localised(row, "Text", key, {0, 0.5f}, {320, 60}, {90, 0}, 34, true);
    TextOf(line).m_alignment = eng::TextAlign::MiddleLeft;
}

// The whole screen sells the two subscriptions: the weekly one with its free days up front, the monthly one
// beneath, the store's small print and the way to the terms at the foot.
void BuildSubscription(Object& root) {
    root.Add<eng::RectTransform>().Stretch();
    Veil(root, 0.7f);
    auto& popup = root.Add<market::SubscriptionFullScreenPopUp>();
    // Raised clear of a banner along the bottom of the screen.
    Object& card = Card(root, "Card", {0.5f, 0.5f}, {500, 840}, {0, 40}, kSkyDeep, 48);
    PopUpAnimation(root, card);
    CloseCross(card, popup);

    Object& badge = Card(card, "Badge", {0.5f, 1}, {150, 150}, {0, -30}, kSun, 75);
    Label(badge, "Crown", "VIP", {0.5f, 0.5f}, {140, 80}, {0, 4}, 58);
    Shrinking(Localised(card, "Title", "SubscriptionPopup.Title", {0.5f, 1}, {440, 80}, {0, -185}, 64), 64, 36);

    Object& perks = Card(card, "Perks", {0.5f, 1}, {440, 140}, {0, -280}, kPanel, 30);
    Perk(perks, "NoAdverts", "SubscriptionPopup.NoAds", -10);
    Perk(perks, "NoBreaks", "SubscriptionPopup.RemoveAds", -72);

    Object& free = Label(card, "TryForFree", "", {0.5f, 1}, {440, 48}, {0, -430}, 38);
    popup.m_tryForFreeForXDays = Shrinking(free, 38, 22);

    // The pop-up writes the prices on the buttons, in the player's language.
    Object& weekly = Button(card, "SubscribeWeekly", "", {0.5f, 0}, {440, 110}, {0, 250}, kGo);
    popup.m_priceStringWeekly = Shrinking(*weekly.Find("Label"), 34, 20);
    weekly.Get<eng::Button>()->m_onClick.Add(&popup, &market::SubscriptionFullScreenPopUp::OnSubscribeWeeklyPressed);

    Object& monthly = Button(card, "SubscribeMonthly", "", {0.5f, 0}, {380, 90}, {0, 150}, kSun);
    popup.m_priceStringMonthly = Shrinking(*monthly.Find("Label"), 36, 20);
    monthly.Get<eng::Button>()->m_onClick.Add(&popup, &market::SubscriptionFullScreenPopUp::OnSubscribeMonthlyPressed);

    Object& smallPrint = Label(card, "SmallPrint", "", {0.5f, 0}, {440, 84}, {0, 58}, 20);
    popup.m_smallPrint = Shrinking(smallPrint, 20, 12);
    TextOf(smallPrint).m_outlineWidth = 0;

    Object& terms = Box(card, "Terms", {0.5f, 0}, {420, 44}, {0, 12});
    terms.Add<eng::Image>().m_color = eng::Color{1, 1, 1, 0};
    terms.Add<eng::Button>().m_onClick.Add(&popup, &market::SubscriptionFullScreenPopUp::OnPrivacyAndTermsPressed);
    Object& link = Label(terms, "Label", "", {0.5f, 0.5f}, {420, 44}, {0, 0}, 26);
    popup.m_termsAndPrivacyLink = Shrinking(link, 26, 16);
}

}  // namespace

void RegisterMarketTemplates() {
    eng::Templates::Register(POPUP_SPECIAL_OFFER, BuildSpecialOffer);
    eng::Templates::Register(POPUP_SUBSCRIPTION, BuildSubscription);
}

void AddMarketPlugin(eng::Object& boot, core::Bootstrap&) {
    auto& plugin = boot.Add<market::MarketInterface>();
    plugin.m_templateSpecialOffer = POPUP_SPECIAL_OFFER;
    plugin.m_templateSubscriptionFullScreen = POPUP_SUBSCRIPTION;
    // The build offers subscriptions; the settings decide whether and when.
    plugin.m_subscriptionsClientSwitchEnabled = true;
}

}  // namespace content
