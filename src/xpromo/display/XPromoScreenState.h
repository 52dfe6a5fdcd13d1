#pragma once

#include "xpromo/display/XPromoState.h"

namespace xpromo {

class TouchCounterRecorder;
class CloseCounterController;
class SkipCounterController;

/// What the picture and the video stage share: a screen of their own above everything else, black behind,
/// with the game stopped under it; the call-to-action, skip, close, sound and information controls that the
/// creative asks for; the heat map of presses; and countdowns that stop while the player is away.
class XPromoScreenState : public XPromoState {
public:
    using XPromoState::XPromoState;
    ~XPromoScreenState() override;

    void OnStart() override;
    void OnExit() override;
    void OnSkipped() override;
    void OnUrlOpened(const std::string& url, bool isInfo) override;

    /// The stage's screen while it is up.
    eng::Object* Root() const { return m_videoStateGB.Get(); }

protected:
    /// The root's name: "Image State GB" or "Video State GB".
    virtual const char* RootName() const = 0;
    /// Adds the picture or the video under the root.
    virtual void CreateContent(eng::Object& root) = 0;
    /// Lets go of what the content holds before the screen goes.
    virtual void Unsubscribe() {}

    eng::Ref<eng::Object> m_vantrelCanvas;
    eng::Ref<eng::Object> m_videoStateGB;
    eng::Ref<TouchCounterRecorder> m_touchCounterRecorder;
    eng::Ref<CloseCounterController> m_closeCounterController;
    eng::Ref<SkipCounterController> m_skipCounterController;

private:
    void OnScreenPause(bool paused);
    void OnSkipPressed() { OnSkipped(); }
    void OnExitPressed() { OnExit(); }
    void OnCtaPressed() { OnUrlOpened(m_click_url, false); }
    void OnPolicyPressed() { GoToPrivateURL(); }
    void EndScreen();

    bool m_subscribed = false;
};

}  // namespace xpromo
