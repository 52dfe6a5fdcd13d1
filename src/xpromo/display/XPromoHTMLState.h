#pragma once

#include "xpromo/display/XPromoState.h"

#include <string>

namespace eng {
class WebView;
struct WebViewMessage;
}  // namespace eng

namespace xpromo {

/// A playable page of the promoted title, full screen in a web view over a black backdrop. The stage adds
/// the advertising bridge and its own page script, drives the page's countdowns and buttons by script, and
/// listens to what the page sends back. The game runs on under it, and its touches are the page's.
///
/// A page that cannot be shown ends the stage as a skip: a missing file, no web view here, a load error, or
/// no page after LOAD_LIMIT_SECONDS. The duration counter starts with the stage, so a page that never loads
/// does not hold the player, and again when the page has loaded.
class XPromoHTMLState : public XPromoState {
public:
    /// Packaged script resources.
    static constexpr const char* MRAID_SCRIPT = "xpromo/mraid.js";
    static constexpr const char* PAGE_SCRIPT = "xpromo/VantrelHTMLInject.js";
    /// The host-type text the bridge gives the page as window.app.type.
    static constexpr const char* HOST_TYPE = "pellomar";
    /// Real seconds a page has to load before the stage gives it up.
    static constexpr double LOAD_LIMIT_SECONDS = 20;

    explicit XPromoHTMLState(const XPromoStageParameters& parameters);
    ~XPromoHTMLState() override;

    void OnStart() override;
    void OnExit() override;
    void OnSkipped() override;
    void OnUrlOpened(const std::string& url, bool isInfo) override;

    /// The page's view while the stage is up; null otherwise.
    eng::WebView* View() const;
    bool IsPageReady() const { return m_pageReady; }

private:
    void PreloadHTML();
    void CreateBlackBackground();
    void OnPageFinished();
    void LoadHtml();
    void InitHtmlUI();
    void CheckCallBacks();
    void StopWebView();
    void StartWebView();
    void OnClosed();
    void OnMessage(const eng::WebViewMessage& message);
    void OnMraidMessage(const eng::WebViewMessage& message);
    /// Ends the stage as a skip on the next frame: never inside the call that started it.
    void FailSoon(const std::string& why);
    void Evaluate(const std::string& script);
    std::string SetSizeCall() const;

    eng::Ref<eng::Object> m_webViewGB;  ///< the page's own screen, holding the view
    eng::Ref<eng::Object> m_background;
    std::string m_mraidScript, m_pageScript;
    bool m_pageReady = false;  ///< the first finish has subscribed the handlers
    bool m_resumeSubscribed = false;
};

}  // namespace xpromo
