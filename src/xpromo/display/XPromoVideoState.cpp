/*
 * Builds the video layer of a stage: one object that holds both the player and the picture that
 * draws the player's current texture. The file comes from the resource cache under the stage's
 * address, and playback begins only if it is found there. The sound button reaches the player
 * through a shared static event, so the subscription has to be undone before the state goes away.
 */
#include "xpromo/display/XPromoVideoState.h"

#include "core/facade/CoreAccess.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "xpromo/XPromoDisplayDriverEvents.h"

namespace xpromo {

namespace {

/// Shows the picture of the video player on its object, stretched over the stage.
class VideoPicture : public eng::Image {
public:
    void Populate(eng::UiMesh& mesh, const eng::GraphicContext& context) override {
        auto* player = Get<eng::VideoPlayer>();
        eng::TextureId texture = player ? player->Texture() : 0;
        if (!texture) return;  // black until the first picture
        // The sprite is rebuilt only when the player's texture changes, not on each mesh build.
        if (texture != m_sprite.texture) m_sprite = eng::Sprite::Of(texture);
        Image::Populate(mesh, context);
    }
};

}  // namespace

eng::VideoPlayer* XPromoVideoState::Player() const { return m_videoPlayerComponent.Get(); }

void XPromoVideoState::CreateContent(eng::Object& root) {
    eng::Object& content = eng::Object::Create("Video Player GB", &root);
    content.Add<eng::RectTransform>().Stretch();
    auto& picture = content.Add<VideoPicture>();
    picture.m_raycastTarget = false;
    // Whole and in its proportions, as the picture stage shows its image: a square trailer is not pulled
    // to the screen's shape.
    picture.m_preserveAspect = true;
    auto& player = content.Add<eng::VideoPlayer>();
    m_videoPlayerComponent = &player;
    // The source is not known yet; Play is called below, once the url is set.
    player.playOnAwake = false;
    player.loopCount = -1;
    player.audioOutputMode = eng::VideoAudioOutput::Direct;
    // Subscribed before Play, so that an error raised while starting is reported too.
    player.errorReceived.Add(this, &XPromoVideoState::OnVideoError);
    auto* core = core::Zudorova::Core();
    std::optional<std::string> path = core ? core->GetCachedResource(m_url) : std::nullopt;
    if (!path) {
        eng::Log::Warning("an advert's video is not in the cache: {}", m_url);
    } else {
        player.url = *path;
        player.Play();
    }
    XPromoDisplayDriverEvents::OnAudioButtonClickedEvent.Add(this, &XPromoVideoState::OnAudioOnOff);
    m_audioSubscribed = true;
}

void XPromoVideoState::OnVideoError(eng::VideoPlayer&, const std::string& error) {
    eng::Log::Warning("an advert's video cannot be played: {}", error);
}

void XPromoVideoState::OnAudioOnOff(bool enabled) {
    // The event says whether sound is on, while the player takes a mute flag, hence the negation;
    // 0 is the audio track.
    if (auto* player = m_videoPlayerComponent.Get()) player->SetDirectAudioMute(0, !enabled);
}

// May run more than once, as the destructor calls it too: the flag and the reset reference turn a
// repeat into a no-op.
void XPromoVideoState::Unsubscribe() {
    if (m_audioSubscribed)
        XPromoDisplayDriverEvents::OnAudioButtonClickedEvent.Remove(this, &XPromoVideoState::OnAudioOnOff);
    m_audioSubscribed = false;
    if (auto* player = m_videoPlayerComponent.Get())
        player->errorReceived.Remove(this, &XPromoVideoState::OnVideoError);
    m_videoPlayerComponent.Reset();
}

}  // namespace xpromo
