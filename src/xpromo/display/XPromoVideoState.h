#pragma once

#include "xpromo/display/XPromoScreenState.h"

namespace eng {
class VideoPlayer;
}

namespace xpromo {

/// A looping video of the promoted title over the stage's black screen, its sound on at first and switched
/// by the stage's sound button. A video that cannot be played leaves the screen black, with its controls.
class XPromoVideoState : public XPromoScreenState {
public:
    using XPromoScreenState::XPromoScreenState;
    ~XPromoVideoState() override { Unsubscribe(); }

    /// The player while the stage is up; null otherwise.
    eng::VideoPlayer* Player() const;
    /// Mutes or unmutes the video's sound track.
    void OnAudioOnOff(bool enabled);

protected:
    const char* RootName() const override { return "Video State GB"; }
    void CreateContent(eng::Object& root) override;
    void Unsubscribe() override;

private:
    void OnVideoError(eng::VideoPlayer& player, const std::string& error);

    eng::Ref<eng::VideoPlayer> m_videoPlayerComponent;
    bool m_audioSubscribed = false;
};

}  // namespace xpromo
