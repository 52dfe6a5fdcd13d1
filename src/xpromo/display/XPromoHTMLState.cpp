/*
 * Shows a cached page in a web view and ties the page's life to the stage's. OnStart builds the
 * backdrop and the view, then starts the load, the duration counter, the load limit and the
 * slide-in. When the page finishes, scripts are added to it and its timers are set, and its
 * messages come back to end the stage or open an address. An opened address stops the countdowns
 * until the base class sends the event that runs StartWebView. Both ways of ending go through
 * OnClosed before the base class reports them.
 */
#include "xpromo/display/XPromoHTMLState.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/LocalisedText.h"
#include "core/singletons/CoroutineHelper.h"
#include "core/utils/TimeUtils.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/web/WebViewHost.h"
#include "platform/web/WebViewSurface.h"
#include "xpromo/XPromoDisplayDriverEvents.h"

#include <algorithm>

namespace xpromo {

namespace {

// The backdrop takes 10799 when it needs a canvas of its own, so that it stays just behind the
// page.
constexpr int SORTING_ORDER = 10800;
constexpr double SLIDE_SECONDS = 0.1;

/// What shows while the page loads, in the player's language; dots alone when no language is read.
std::string LoadingText() { return core::LocalisedText::Find("LoadingScreen.Loading").value_or("..."); }

eng::Routine SkipNextFrame(std::weak_ptr<XPromoState> stage) {
    // The weak pointer does not keep the stage alive: one dropped during the wait is left alone,
    // as is one that has ended.
    co_await eng::NextFrame();
    if (auto alive = stage.lock())
        if (!alive->HasEnded()) alive->OnSkipped();
}

// A page that has not loaded in this time is given up, as a skip, whatever timers the creative has.
eng::Routine GiveUpUnloaded(std::weak_ptr<XPromoState> stage, double seconds) {
    co_await eng::RealSeconds(seconds);
    // This class starts the routine on its own stage, so the cast holds, and an expired stage
    // casts to null. Nothing cancels the routine when the page loads: it still wakes, and
    // IsPageReady makes it return.
    auto alive = std::static_pointer_cast<XPromoHTMLState>(stage.lock());
    if (!alive || alive->HasEnded() || alive->IsPageReady()) co_return;
    eng::Log::Warning("an advert's page did not load in {} s", seconds);
    alive->OnSkipped();
}

// The page comes in from the bottom edge, fading in.
eng::Routine SlideIn(eng::Ref<eng::Object> page) {
    // Unscaled time keeps the slide moving when the game's time scale is zero. Equal offsets shift
    // the page without resizing it: at t = 0.025 on a screen 2000 high, left is 0.75, both offsets
    // are -1500 and alpha is 0.25.
    for (double t = 0; t < SLIDE_SECONDS; t += eng::Time::UnscaledDelta()) {
        if (!page) co_return;
        float left = 1 - float(t / SLIDE_SECONDS);
        float height = eng::Input::ScreenSize().y;
        page->Get<eng::RectTransform>()->SetOffsetMin(eng::Vec2(0, -height * left));
        page->Get<eng::RectTransform>()->SetOffsetMax(eng::Vec2(0, -height * left));
        page->Get<eng::CanvasGroup>()->m_alpha = 1 - left;
        co_await eng::NextFrame();
    }
    // The last step of the loop stops short of the end, so the exact place and full alpha are set
    // here.
    if (!page) co_return;
    page->Get<eng::RectTransform>()->SetOffsetMin(eng::Vec2(0));
    page->Get<eng::RectTransform>()->SetOffsetMax(eng::Vec2(0));
    page->Get<eng::CanvasGroup>()->m_alpha = 1;
}

}  // namespace

XPromoHTMLState::XPromoHTMLState(const XPromoStageParameters& parameters) : XPromoState(parameters) {}

// Matters for a stage dropped before its end. After OnClosed the flag is false and both references
// are empty, so nothing is undone twice.
XPromoHTMLState::~XPromoHTMLState() {
    if (m_resumeSubscribed)
        XPromoDisplayDriverEvents::OnDestroyedWebViewURLEvent.Remove(this, &XPromoHTMLState::StartWebView);
    if (m_webViewGB) eng::Object::Destroy(*m_webViewGB);
    if (m_background) eng::Object::Destroy(*m_background);
}

// Looked up afresh on each call, so once OnClosed has emptied the reference this gives null and
// Evaluate does nothing.
eng::WebView* XPromoHTMLState::View() const {
    if (!m_webViewGB) return nullptr;
    auto* host = m_webViewGB->GetInChildren<eng::WebViewHost>(true);
    return host ? host->View() : nullptr;
}

void XPromoHTMLState::OnStart() {
    XPromoState::OnStart();
    // A failure in here must not end the stage at once: OnClosed would run first, and the handler
    // would then be added below to a stage that is already over. FailSoon waits a frame for this
    // reason.
    PreloadHTML();
    if (!m_resumeSubscribed)
        XPromoDisplayDriverEvents::OnDestroyedWebViewURLEvent.Add(this, &XPromoHTMLState::StartWebView);
    m_resumeSubscribed = true;
}

void XPromoHTMLState::CreateBlackBackground() {
    auto* core = core::Zudorova::Core();
    eng::Canvas* canvas = core ? core->GetCanvas() : nullptr;
    eng::Object& background = eng::Object::Create("Background", canvas ? &canvas->Owner() : nullptr);
    m_background = &background;
    auto& rect = background.Add<eng::RectTransform>();
    rect.Stretch();
    rect.SetOffsetMin(eng::Vec2(0, -1000));
    rect.SetOffsetMax(eng::Vec2(0, 1000));
    background.Add<eng::Image>().m_color = eng::Color{0, 0, 0, 1};
    if (!canvas) background.Add<eng::Canvas>().m_sortingOrder = SORTING_ORDER - 1;
    // Shown until the page's first picture covers it.
    eng::Object& loading = eng::Object::Create("Loading", &background);
    loading.Add<eng::RectTransform>().Place(eng::Vec2(0.5f), eng::Vec2(400, 80));
    auto& text = loading.Add<eng::Text>();
    text.m_text = LoadingText();
    text.m_color = eng::Color{1, 1, 1, 0.8f};
    text.m_fontSize = 40;
}

void XPromoHTMLState::PreloadHTML() {
    CreateBlackBackground();
    m_mraidScript = eng::Resources::Text(MRAID_SCRIPT).value_or("");
    m_pageScript = eng::Resources::Text(PAGE_SCRIPT).value_or("");

    auto* core = core::Zudorova::Core();
    std::optional<std::string> path = core ? core->GetCachedResource(m_url) : std::nullopt;
    if (!path) return FailSoon("the page is not in the cache: " + m_url);

    eng::Vec2 screen = eng::Input::ScreenSize();
    eng::Object& screenObject = eng::Object::Create("HTML Web View");
    // Kept before the view is created, so that OnClosed can still destroy the screen when Create
    // fails.
    m_webViewGB = &screenObject;
    screenObject.Add<eng::Canvas>().m_sortingOrder = SORTING_ORDER;
    eng::Object& page = eng::Object::Create("Page", &screenObject);
    page.Add<eng::RectTransform>().Stretch();
    page.Add<eng::CanvasGroup>();
    eng::WebViewOptions options;
    options.size = screen;
    options.autoplayMedia = true;
    options.loadingText = LoadingText();
    options.allowedFile = *path;
    auto& host = page.Add<eng::WebViewHost>();
    if (!host.Create(options)) return FailSoon("no web view for the page");
    page.Add<eng::WebViewSurface>();

    eng::WebView* view = host.View();
    // The view's object goes at the end of a frame, perhaps after the stage: its callbacks check first.
    view->onPageStarted = [this, weak = weak_from_this()](const std::string&) {
        if (weak.expired()) return;
        m_stageStartLoadTimestamp = core::TimeUtils::GetEpochTimeMills();
    };
    view->onPageFinished = [this, weak = weak_from_this()](const std::string&) {
        if (auto keep = weak.lock()) OnPageFinished();
    };
    view->onLoadError = [this, weak = weak_from_this()](const std::string&, const std::string& error) {
        auto keep = weak.lock();
        if (!keep) return;
        eng::Log::Warning("an advert's page did not load: {}", error);
        if (!HasEnded()) OnSkipped();
    };
    m_stageStartLoadTimestamp = core::TimeUtils::GetEpochTimeMills();
    view->Load(eng::WebViews::FileUrl(*path));
    // The duration runs from the start, so that a page which never loads still lets the player go, and a
    // page that has no duration is given up after a while.
    CreateDurationCounter();
    // With a duration of 15 s, a page that never loads is ended by the duration counter, before
    // this limit of 20 s. With 30 s, or with no duration, this limit ends it.
    core::CoroutineHelper::Instance()->Run(GiveUpUnloaded(weak_from_this(), LOAD_LIMIT_SECONDS));
    core::CoroutineHelper::Instance()->Run(SlideIn(eng::Ref<eng::Object>(page)));
}

void XPromoHTMLState::FailSoon(const std::string& why) {
    eng::Log::Warning("an advert's page cannot be shown: {}", why);
    core::CoroutineHelper::Instance()->Run(SkipNextFrame(weak_from_this()));
}

void XPromoHTMLState::Evaluate(const std::string& script) {
    if (eng::WebView* view = View()) view->EvaluateJavaScript(script);
}

std::string XPromoHTMLState::SetSizeCall() const {
    eng::Vec2 screen = eng::Input::ScreenSize();
    return "setSize(" + std::to_string(int(screen.x)) + "," + std::to_string(int(screen.y)) + ");";
}

void XPromoHTMLState::OnPageFinished() {
    eng::WebView* view = View();
    if (!view || HasEnded()) return;
    // Every new document needs the bridge and the page script again; the handlers, the duration counter
    // and the loaded event belong to the stage and come once.
    view->AddJavaScript(m_mraidScript, [this, weak = weak_from_this()] {
        if (weak.expired()) return;
        // These calls use window.mraidbridge and mraid, so they are handed over as the bridge
        // script's callback instead of being evaluated directly after it.
        for (const std::string& call : {"window.app.type = \"" + std::string(HOST_TYPE) + "\";",
                                        std::string("window.mraidbridge.setState(mraid.STATES.DEFAULT);"),
                                        std::string("window.mraidbridge.setPlacementType(mraid.INTERSTITIAL);"),
                                        std::string("window.mraidbridge.setIsViewable(true);"),
                                        std::string("window.mraidbridge.notifyStateChangeEvent();"),
                                        std::string("window.mraidbridge.notifyViewableChangeEvent();")})
            Evaluate(call);
    });
    view->AddJavaScript(m_pageScript, [this, weak = weak_from_this()] {
        if (weak.expired()) return;
        Evaluate(SetSizeCall());
        Evaluate("window.mraidbridge.fireReadyEvent();");
    });
    LoadHtml();
    view->SetFrame(eng::Input::ScreenSize());
    Evaluate(SetSizeCall());
    // A later document stops here, with its scripts and timers set again. On the first one, the
    // flag also tells GiveUpUnloaded that the page arrived.
    if (m_pageReady) return;
    m_pageReady = true;
    CheckCallBacks();
    SendStageLoadedEvent(core::TimeUtils::GetEpochTimeMills() - m_stageStartLoadTimestamp);
    // Starts the count over: a page that took 4 s to load still gets its full 15 s, not the 11 s
    // left.
    CreateDurationCounter();
}

void XPromoHTMLState::LoadHtml() {
    if (eng::WebView* view = View()) view->SetFrame(eng::Input::ScreenSize());
    InitHtmlUI();
}

void XPromoHTMLState::InitHtmlUI() {
    auto number = [](int32_t n) { return std::to_string(n); };
    // A creative that gives the page no timer at all still lets the player go: its close is there at once.
    bool noWayOut = m_closeButtonTimer <= 0 && m_skipButtonTimer <= 0 && m_duration <= 0;
    // The numbers are whole seconds. A close timer of 5 and no skip timer sends setTimeInitial(5)
    // and setCloseTimeRemaining(5), and no skip calls. With a duration alone neither timer is set,
    // and the stage ends when the duration does.
    if (m_closeButtonTimer > 0 || noWayOut)
        for (const std::string& call : {"setTimeInitial(" + number(std::max(m_closeButtonTimer, 0)) + ");",
                                        "setCloseTimeRemaining(" + number(std::max(m_closeButtonTimer, 0)) + ");",
                                        std::string("startCloseTimer();"), std::string("initCloseTimer();")})
            Evaluate(call);
    if (m_skipButtonTimer > 0)
        for (const std::string& call : {"setSkipTimeInitial(" + number(m_skipButtonTimer) + ");",
                                        "setSkipTimeRemaining(" + number(m_skipButtonTimer) + ");",
                                        std::string("startSkipTimer();"), std::string("initSkipTimer();")})
            Evaluate(call);
    Evaluate("initInfoButton();");
}

void XPromoHTMLState::CheckCallBacks() {
    eng::WebView* view = View();
    if (!view) return;
    // The lock is held until the handler returns, because a message can end the stage, and the
    // report of that end may make its owner let go of it.
    view->onMessage = [this, weak = weak_from_this()](const eng::WebViewMessage& message) {
        if (auto keep = weak.lock()) OnMessage(message);
    };
    view->onMraidMessage = [this, weak = weak_from_this()](const eng::WebViewMessage& message) {
        if (auto keep = weak.lock()) OnMraidMessage(message);
    };
}

void XPromoHTMLState::OnMessage(const eng::WebViewMessage& message) {
    if (HasEnded()) return;
    if (message.path == "close_ad")
        OnExit();
    else if (message.path == "skip_ad")
        OnSkipped();
    else if (message.path == "open_info")
        GoToPrivateURL();
    else if (message.path == "cta_clicked")
        OnUrlOpened(m_click_url, false);
}

void XPromoHTMLState::OnMraidMessage(const eng::WebViewMessage& message) {
    // The page's own address is not used: the campaign's click address is the one that is attributed.
    if (!HasEnded() && message.path == "open") OnUrlOpened(m_click_url, false);
}

// The base class empties a click address that equals the page's own. OpenAddress then returns
// false, and the countdowns run on as if nothing had been pressed.
void XPromoHTMLState::OnUrlOpened(const std::string& url, bool isInfo) {
    // Only when an address really opens do the countdowns wait for the player's return.
    if (OpenAddress(url, isInfo)) StopWebView();
}

void XPromoHTMLState::StopWebView() {
    Evaluate("stopTimer();");
    Evaluate("stopSkipTimer();");
    StopDurationTimer();
}

// Undoes StopWebView once the player is back or the address turned out to open nothing. The event
// does not say which stage it is for, so one that has ended ignores it.
void XPromoHTMLState::StartWebView() {
    if (HasEnded()) return;
    Evaluate("startSkipTimer();");
    Evaluate("startCloseTimer();");
    ResumeDurationTimer();
    if (eng::WebView* view = View()) {
        view->SetFrame(eng::Input::ScreenSize());
        view->AddJavaScript("document.getElementById('vid')?.play();", {});
    }
}

// Must come before the base class ends the stage, so that the page and backdrop are already let go
// when the delegate hears of it. Running it twice does no harm, as the references are reset.
void XPromoHTMLState::OnClosed() {
    if (m_resumeSubscribed)
        XPromoDisplayDriverEvents::OnDestroyedWebViewURLEvent.Remove(this, &XPromoHTMLState::StartWebView);
    m_resumeSubscribed = false;
    if (m_webViewGB) eng::Object::Destroy(*m_webViewGB);
    m_webViewGB.Reset();
    if (m_background) eng::Object::Destroy(*m_background);
    m_background.Reset();
}

void XPromoHTMLState::OnExit() {
    if (HasEnded()) return;
    OnClosed();
    XPromoState::OnExit();
}

// Besides the page's own skip message, load errors, the load limit, FailSoon and the end of the
// duration all arrive here.
void XPromoHTMLState::OnSkipped() {
    if (HasEnded()) return;
    OnClosed();
    XPromoState::OnSkipped();
}

}  // namespace xpromo
