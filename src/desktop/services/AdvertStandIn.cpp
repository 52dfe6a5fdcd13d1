/*
 * Plays the advert service inside the game, with delays run on its own clock. Requests put timed
 * actions in a list, and an engine system calls Tick each frame to advance the clock, run what is
 * due and count down the advert on screen. A full-screen advert goes from Load through Open to
 * Close: loading fills a slot, opening empties it, draws the card, stops game time and takes the
 * focus, and closing undoes this before raising the final events. Banners use the same action list
 * but are guarded by a request number. The game hears of results through the AdMediation events.
 */
#include "desktop/services/AdvertStandIn.h"

#include "desktop/services/ServiceLog.h"
#include "platform/net/Http.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Statics.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using eng::AdMediation;
using eng::Vec2;

namespace {

eng::Resettable<AdvertStandIn*> s_current{nullptr};

// Above every screen and pop-up of the game, as the service's own window is.
constexpr int kAdvertCanvasOrder = 1000;
// Lower than the full-screen advert's order, so that an open advert covers the banner.
constexpr int kBannerCanvasOrder = 900;

// The game's own palette, so that the test advert sits well beside it.
const eng::Color kInk = eng::Color::Hex(0x233045);
const eng::Color kPanel = eng::Color::Hex(0xfff8ec);
const eng::Color kSun = eng::Color::Hex(0xffc93c);
const eng::Color kStop = eng::Color::Hex(0xff6b6b);
const eng::Color kSky = eng::Color::Hex(0x2f8fd8);

// Creates a child object with a placed rectangle. Card and Label add their drawing to what it
// returns.
eng::Object& Rect(eng::Object& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at) {
    eng::Object& o = eng::Object::Create(name, &parent);
    o.Add<eng::RectTransform>().Place(anchor, size, at);
    return o;
}

// A rounded, coloured rectangle. A radius of half the height gives round ends, as with 48 high and
// radius 24, and on a square it gives a circle, as with 170 by 170 and radius 85.
eng::Image& Card(eng::Object& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at, eng::Color colour,
                 float radius) {
    auto& image = Rect(parent, name, anchor, size, at).Add<eng::Image>();
    image.m_color = colour;
    image.m_cornerRadius = radius;
    return image;
}

eng::Text& Label(eng::Object& parent, const char* name, const std::string& text, Vec2 size, Vec2 at, float fontSize,
                 eng::Color colour) {
    auto& label = Rect(parent, name, Vec2(0.5f), size, at).Add<eng::Text>();
    label.SetText(text);
    label.m_fontSize = fontSize;
    label.m_color = colour;
    // The requested font size is also the upper bound for automatic sizing, so a long text may
    // shrink to its box but a short one does not grow.
    label.m_autoSize = true;
    label.m_maxSize = fontSize;
    return label;
}

// A root object with its own canvas, kept when the game changes scene, so an advert or banner
// outlives the screen it was opened from.
eng::Object& Overlay(const char* name, int order) {
    eng::Object& root = eng::Object::Create(name);
    root.KeepAcrossScenes();
    root.Add<eng::RectTransform>();
    root.Add<eng::Canvas>().m_sortingOrder = order;
    return root;
}

class AdvertClock : public eng::EngineSystem {
public:
    void OnPhase(eng::FramePhase phase) override {
        if (phase != eng::FramePhase::Completions) return;
        if (AdvertStandIn* standIn = AdvertStandIn::Current()) standIn->Tick(eng::Time::UnscaledDelta());
    }
};

}  // namespace

AdvertStandIn::~AdvertStandIn() {
    if (*s_current == this) *s_current = nullptr;
}

AdvertStandIn* AdvertStandIn::Current() { return *s_current; }

// A behaviour set by a test wins over the device configuration. It is looked up afresh at each
// decision, so a change also affects adverts that are still loading.
AdvertStandIn::Adverts AdvertStandIn::Behaviour() const {
    return m_behaviour.value_or(eng::DeviceConfig::Current().adverts);
}

void AdvertStandIn::After(double seconds, std::function<void()> action) {
    m_due.emplace_back(m_now + seconds, std::move(action));
}

// Due actions run first, then the countdown of the advert on screen, if there is one.
void AdvertStandIn::Tick(double realSeconds) {
    m_now += realSeconds;
    // Deliveries run in the order they fell due; one may schedule another.
    for (;;) {
        // Searched again on each round, as the last action may have added entries. Among equal
        // times the first in the list wins, so those run in the order they were added.
        auto next = std::min_element(m_due.begin(), m_due.end(),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
        if (next == m_due.end() || next->first > m_now) break;
        std::function<void()> action = std::move(next->second);
        // Removed before it runs, because an action that calls After can reallocate the list and
        // leave the iterator dangling.
        m_due.erase(next);
        action();
    }
    if (!m_showing) return;
    // The advert holds the game still while it is up, whatever the game asks of its clock meanwhile.
    eng::Time::SetScale(0);
    m_showing->remaining -= realSeconds;
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is over. The lower
    // bound keeps a frame that overshoots from showing a negative number.
    if (eng::Text* countdown = m_countdown.Get())
        countdown->SetText(std::to_string(int(std::ceil(std::max(0.0, m_showing->remaining)))));
    // The filled share is the time already run: with 2 of 5 seconds left it is 0.6.
    if (eng::Image* progress = m_progress.Get())
        progress->SetFillAmount(float(1.0 - m_showing->remaining / m_timing.advertSeconds));
    // Comes last, since Close clears m_showing and its event handlers may open another advert.
    if (m_showing->remaining <= 0) Close(true);
}

void AdvertStandIn::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    *s_current = this;
    ServiceLog::Note("adverts", "init", {{"keySet", !appKey.empty()}, {"units", int(adUnits.size())}});
    // The service answers after the call has returned, as the real one does from its own thread.
    After(m_timing.initSeconds, [this] {
        // Calling Init twice schedules two answers; the second finds the flag set and raises
        // nothing.
        if (m_initialised) return;
        m_initialised = true;
        AdMediation::Initialised.Raise();
    });
}

// Consent is only noted; loading and showing go the same way whatever it is.
void AdvertStandIn::SetConsent(bool consent) { ServiceLog::Note("adverts", "setConsent", {{"consent", consent}}); }

void AdvertStandIn::OnApplicationPause(bool paused) { ServiceLog::Note("adverts", "pause", {{"paused", paused}}); }

// Describes one advert. The serial number tells apart the auction ids of adverts from the same
// unit, and the revenue is a fixed sum, lower for banners.
AdMediation::AdInfo AdvertStandIn::Info(const char* unit, int serial) const {
    AdMediation::AdInfo info;
    info.adUnit = unit;
    info.auctionId = "test-" + std::string(unit) + "-" + std::to_string(serial);
    info.country = "XX";
    info.adNetwork = "test";
    info.precision = "estimated";
    info.revenue = std::string(unit) == AdMediation::UNIT_BANNER ? 0.0005 : 0.01;
    // Made last, from the fields set above.
    info.json = info.ToJson();
    return info;
}

// Starts filling a slot. The call is ignored, with no event, before initialisation has finished,
// while a load is under way or when an advert is already waiting.
void AdvertStandIn::Load(Slot& slot, const char* unit) {
    if (!m_initialised || slot.loading || slot.ready) return;
    slot.loading = true;
    // Kept in the slot, so the ready event and the later show report the same auction id.
    slot.serial = ++m_serial;
    ServiceLog::Note("adverts", "load", {{"unit", std::string(unit)}});
    // The slot's address tells which kind this is. The slots are members, so the reference
    // captured below stays valid as long as the action list does.
    const bool rewarded = &slot == &m_rewarded;
    After(m_timing.loadSeconds, [this, &slot, rewarded, unit] {
        // Cleared before any event is raised, so a handler told of a failure can ask for another
        // load at once.
        slot.loading = false;
        std::optional<AdMediation::Error> error;
        // The connection and the behaviour are judged when the delay is over, not when the load
        // was asked for.
        if (!eng::Http::IsReachable())
            error = AdMediation::Error{AdMediation::ERROR_NO_INTERNET, "No internet connection"};
        else if (Behaviour() == Adverts::NoFill)
            error = AdMediation::Error{AdMediation::ERROR_NO_FILL, "No fill"};
        if (error) {
            (rewarded ? AdMediation::RewardedLoadFailed : AdMediation::InterstitialLoadFailed).Raise(*error);
            return;
        }
        // Set before the event, so a handler can show the advert straight away.
        slot.ready = true;
        (rewarded ? AdMediation::RewardedReady : AdMediation::InterstitialReady).Raise(Info(unit, slot.serial));
    });
}

void AdvertStandIn::LoadInterstitial() { Load(m_interstitial, AdMediation::UNIT_INTERSTITIAL); }
void AdvertStandIn::LoadRewardedVideo() { Load(m_rewarded, AdMediation::UNIT_REWARDED_VIDEO); }

void AdvertStandIn::ShowInterstitial(const std::string& placement) { Open(false, placement); }
void AdvertStandIn::ShowRewardedVideo(const std::string& placement) { Open(true, placement); }

// Shows the advert waiting in a slot. Failures are reported from a later Tick, while the events
// for a successful opening are raised before this returns.
void AdvertStandIn::Open(bool rewarded, const std::string& placement) {
    Slot& slot = rewarded ? m_rewarded : m_interstitial;
    const char* unit = rewarded ? AdMediation::UNIT_REWARDED_VIDEO : AdMediation::UNIT_INTERSTITIAL;
    const AdMediation::AdInfo info = Info(unit, slot.serial);
    ServiceLog::Note("adverts", "show", {{"unit", std::string(unit)}, {"placement", placement}});
    std::optional<AdMediation::Error> error;
    if (!slot.ready || m_showing)
        error = AdMediation::Error{AdMediation::ERROR_NO_FILL, "No ads to show"};
    else if (Behaviour() == Adverts::Fail)
        error = AdMediation::Error{AdMediation::ERROR_SHOW_FAILED, "Show failed"};
    // Every show empties the slot, even one that fails, so the game has to load again before the
    // next.
    slot.ready = false;
    if (error) {
        // The lambda holds copies of the error and the info, as the locals are gone by the time it
        // runs.
        After(0, [rewarded, error = *error, info] {
            (rewarded ? AdMediation::RewardedShowFailed : AdMediation::InterstitialShowFailed).Raise(error, info);
        });
        return;
    }
    // The game's time scale is read here, before it is set to 0 below, so that Close can put it
    // back.
    m_showing = Showing{rewarded, placement, info, m_timing.advertSeconds, eng::Time::Scale()};
    BuildAdvert(*m_showing);
    eng::Time::SetScale(0);
    // The advert's own window takes the focus from the game, which pauses as it does for any other app.
    eng::Engine& engine = eng::Engine::Get();
    // Remembered so that Close does not give focus to a game that had none when the advert opened.
    m_showing->tookFocus = engine.HasFocus();
    if (m_showing->tookFocus) engine.SetFocus(false);
    (rewarded ? AdMediation::RewardedOpened : AdMediation::InterstitialOpened).Raise(info);
    // Only interstitials have this extra event. The local info is used here, as a handler of an
    // earlier event may already have closed the advert and emptied m_showing.
    if (!rewarded) AdMediation::InterstitialShowSucceeded.Raise(info);
    AdMediation::ImpressionData.Raise(info);
}

void AdvertStandIn::Dismiss() {
    if (m_showing) Close(false);
}

// Ends the advert on screen, either watched to the end or dismissed. A dismissed rewarded advert
// raises only the closed event.
void AdvertStandIn::Close(bool watched) {
    if (!m_showing) return;
    // Moved out and cleared first, so handlers of the events below find no advert open and may
    // show the next one.
    const Showing showing = std::move(*m_showing);
    m_showing.reset();
    if (eng::Object* advert = m_advert.Get()) eng::Object::Destroy(*advert);
    m_advert.Reset();
    // The game has its focus and its clock back before it hears of the close, so that waits it starts then
    // can end.
    if (showing.tookFocus) eng::Engine::Get().SetFocus(true);
    eng::Time::SetScale(showing.savedTimeScale);
    ServiceLog::Note("adverts", "close", {{"unit", showing.info.adUnit}, {"watched", watched}});
    if (!showing.rewarded) {
        AdMediation::InterstitialClosed.Raise(showing.info);
        return;
    }
    // In this mode the reward follows the close after lateRewardSeconds, 0.3 by default; otherwise
    // it comes just before the close. A game must cope with either order.
    if (watched && Behaviour() == Adverts::LateReward) {
        AdMediation::RewardedClosed.Raise(showing.info);
        After(m_timing.lateRewardSeconds,
              [showing] { AdMediation::RewardedRewarded.Raise(showing.placement, showing.info); });
        return;
    }
    if (watched) AdMediation::RewardedRewarded.Raise(showing.placement, showing.info);
    AdMediation::RewardedClosed.Raise(showing.info);
}

// Draws the advert and keeps handles to the parts that change: Tick updates the countdown and the
// bar, and Close destroys the root.
void AdvertStandIn::BuildAdvert(const Showing& showing) {
    eng::Object& root = Overlay("TestAdvert", kAdvertCanvasOrder);
    m_advert = eng::Ref<eng::Object>(&root);
    // The backdrop takes every touch, so that nothing of the game below can be pressed.
    auto& backdrop = Rect(root, "Backdrop", Vec2(0.5f), Vec2(0), Vec2(0));
    // Stretching replaces the zero size given above and makes the backdrop fill the canvas.
    backdrop.Get<eng::RectTransform>()->Stretch();
    backdrop.Add<eng::Image>().m_color = kSky;

    // The parts are placed from the card's middle with y upwards: on a card 560 high, the tag at
    // 236 is near the top and the button at -215 near the bottom.
    eng::Image& card = Card(root, "Card", Vec2(0.5f), Vec2(440, 560), Vec2(0, 20), kPanel, 32);
    Card(card.Owner(), "Tag", Vec2(0.5f), Vec2(200, 48), Vec2(0, 236), kSun, 24);
    Label(card.Owner(), "TagText", "TEST ADVERT", Vec2(190, 40), Vec2(0, 236), 28, kInk);
    Label(card.Owner(), "Kind", showing.rewarded ? "Rewarded video" : "Interstitial", Vec2(400, 50), Vec2(0, 160), 40,
          kInk);
    Label(card.Owner(), "Note", showing.rewarded ? "Watch to the end for your reward" : "This advert closes by itself",
          Vec2(380, 40), Vec2(0, 110), 26, kSky);
    eng::Image& dial = Card(card.Owner(), "Dial", Vec2(0.5f), Vec2(170, 170), Vec2(0, -10), kInk, 85);
    // Starts with the same rounding that Tick uses, so the first number does not jump.
    m_countdown =
        eng::Ref<eng::Text>(&Label(dial.Owner(), "Countdown", std::to_string(int(std::ceil(showing.remaining))),
                                   Vec2(140, 120), Vec2(0), 84, kPanel));
    Card(card.Owner(), "Track", Vec2(0.5f), Vec2(360, 18), Vec2(0, -130), eng::Color::Hex(0xe3dccd), 9);
    // Has the same size and place as the track and is added after it, so the growing fill covers
    // the track from one end.
    eng::Image& progress = Card(card.Owner(), "Progress", Vec2(0.5f), Vec2(360, 18), Vec2(0, -130), kSun, 9);
    progress.m_type = eng::Image::Type::Filled;
    progress.m_fillMethod = eng::Image::FillMethod::Horizontal;
    progress.SetFillAmount(0);
    m_progress = eng::Ref<eng::Image>(&progress);

    // The way out that watches nothing: it closes the advert early, without a reward.
    eng::Image& dismiss = Card(card.Owner(), "Dismiss", Vec2(0.5f), Vec2(240, 76), Vec2(0, -215), kStop, 38);
    Label(dismiss.Owner(), "Label", "Dismiss", Vec2(200, 60), Vec2(0), 34, eng::Color{1, 1, 1, 1});
    dismiss.Owner().Add<eng::Button>().m_onClick.Add(static_cast<const void*>(this), [this] { Dismiss(); });
}

void AdvertStandIn::LoadBanner(AdMediation::BannerPosition position) {
    ServiceLog::Note("adverts", "loadBanner", {{"bottom", position == AdMediation::BannerPosition::Bottom}});
    // Each load or destroy takes a new number, and a delivery with an old one is dropped without
    // an event. If a load takes 1 and a destroy then makes it 2, the banner of load 1 never
    // appears.
    const int request = ++m_bannerRequest;
    After(m_timing.loadSeconds, [this, position, request] {
        if (request != m_bannerRequest) return;  // destroyed or asked again meanwhile
        if (!eng::Http::IsReachable()) {
            AdMediation::BannerLoadFailed.Raise({AdMediation::ERROR_NO_INTERNET, "No internet connection"});
            return;
        }
        // A banner has no separate show step that could fail, so Fail is answered here as no fill.
        if (Behaviour() == Adverts::NoFill || Behaviour() == Adverts::Fail) {
            AdMediation::BannerLoadFailed.Raise({AdMediation::ERROR_NO_FILL, "No fill"});
            return;
        }
        BuildBanner(position);
        const AdMediation::AdInfo info = Info(AdMediation::UNIT_BANNER, ++m_serial);
        AdMediation::BannerLoaded.Raise(info);
        AdMediation::ImpressionData.Raise(info);
    });
}

// Replaces a banner already on screen, so there is at most one. The strip is anchored to the
// middle of the bottom edge, y 0, or of the top edge, y 1.
void AdvertStandIn::BuildBanner(AdMediation::BannerPosition position) {
    if (eng::Object* old = m_banner.Get()) eng::Object::Destroy(*old);
    eng::Object& root = Overlay("TestBanner", kBannerCanvasOrder);
    m_banner = eng::Ref<eng::Object>(&root);
    const bool bottom = position == AdMediation::BannerPosition::Bottom;
    eng::Object& strip = Rect(root, "Banner", Vec2(0.5f, bottom ? 0.f : 1.f), Vec2(540, 84), Vec2(0));
    strip.Add<eng::Image>().m_color = kInk;
    Card(strip, "Tag", Vec2(0.5f), Vec2(150, 40), Vec2(-150, 0), kSun, 20);
    Label(strip, "TagText", "TEST", Vec2(140, 34), Vec2(-150, 0), 26, kInk);
    Label(strip, "Text", "Test banner", Vec2(260, 50), Vec2(60, 0), 32, kPanel);
}

void AdvertStandIn::DestroyBanner() {
    ServiceLog::Note("adverts", "destroyBanner");
    // Cancels a load still on its way, which would otherwise put up a banner after this call.
    ++m_bannerRequest;
    if (eng::Object* banner = m_banner.Get()) eng::Object::Destroy(*banner);
    m_banner.Reset();
}

// The pointer is registered before ownership passes to AdMediation, since standIn is empty after
// the move.
void InstallAdvertStandIn() {
    auto standIn = std::make_unique<AdvertStandIn>();
    *s_current = standIn.get();
    AdMediation::SetBackend(std::move(standIn));
    eng::Engine::Get().AddSystem<AdvertClock>();
}

}  // namespace desktop
