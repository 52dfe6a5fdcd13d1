/*
 * Plays adverts as routines that run across frames: PlayAd checks the connection and the location,
 * then Play starts PlayVideo, ShowStaticImage or Wait, and PlayVideo hands over to ShowStaticImage
 * when the video fails. A finished play goes through PlayEnded, which reports it and, in continued
 * mode, calls Play again. Initialize has to come before PlayAd, which refuses without a location.
 * Play and PlayEnded share the loop counter, which decides between a repeat and a new advert.
 */
#include "xpromo/locations/CrossPromotion.h"

#include "ads/AdEvents.h"
#include "core/audio/UiSound.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vantrel.h"
#include "core/ui/SmallWidgets.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/media/VideoPlayer.h"
#include "platform/net/Http.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "settings/document/GameSettingsRecord.h"
#include "xpromo/locations/CrossPromotionLocation.h"
#include "xpromo/locations/CrossPromotionManager.h"

#include <algorithm>

namespace xpromo {

// Both listeners stay from creation to destruction, through any disabling. OnDestroy must remove
// the same pair, or the hub would call a destroyed player.
void CrossPromotion::OnCreate() {
    ads::AdEvents::AdStartedShow.Add(this, &CrossPromotion::AdEvents_AdStartedShow);
    ads::AdEvents::AdShown.Add(this, &CrossPromotion::AdEvents_AdShown);
}

// A play cut off here reports neither played nor error, and the loop counter keeps its value for
// the next PlayAd.
void CrossPromotion::OnDisable() { StopAllRoutines(); }

void CrossPromotion::OnDestroy() {
    BaseBehaviour::OnDestroy();
    ads::AdEvents::AdStartedShow.Remove(this, &CrossPromotion::AdEvents_AdStartedShow);
    ads::AdEvents::AdShown.Remove(this, &CrossPromotion::AdEvents_AdShown);
}

void CrossPromotion::Initialize(CrossPromotionLocation* location, VisualDependencies visualDependencies) {
    m_adLocation = location;
    m_visualDependencies = std::move(visualDependencies);
}

eng::VideoPlayer* CrossPromotion::VideoPlayer() const { return m_videoPlayer.Get(); }

// The callbacks are stored only once the play is accepted; a refusal calls the error it was given
// and leaves those of an earlier play in place. Without a container to hide, a refusal removes the
// whole owner object.
void CrossPromotion::PlayAd(Callback played, Callback error, bool continuedPlay) {
    if (eng::Http::IsReachable() && m_adLocation && m_adLocation->CanShow()) {
        m_videoPlayedCallback = std::move(played);
        m_videoErrorCallback = std::move(error);
        m_continuedPlay = continuedPlay;
        Play(false);
        return;
    }
    if (m_visualContainer)
        Hide();
    else
        eng::Object::Destroy(Owner());
    // Refused: only the error is reported, so that a caller never counts a promotion that did not show.
    if (error) error();
}

void CrossPromotion::Play(bool replay) {
    CrossPromotionLocation& location = *m_adLocation;
    if (location.IsIndexInLimits()) {
        location.UpdateAd();
        // An empty slot still takes its time: the display stays hidden for the location's timer,
        // then Wait ends the play through PlayEnded.
        if (location.IsEmptyAd()) {
            Hide();
            StartRoutine(Wait(location.GetTimer()));
            location.CacheNext();
        } else {
            // A repeat skips this, so the display is not hidden between plays and the backup image
            // loaded for the first one is used again.
            if (!replay) {
                Hide();
                LoadBackupImage();
                location.CacheNext();
            }
            if (std::optional<std::string> path = location.GetVideoPath())
                StartRoutine(PlayVideo(*path));
            else
                StartRoutine(ShowStaticImage());
        }
    } else {
        // No routine starts here, so continued play rests until PlayAd is called again.
        Hide();
    }
    // The rotation moves on as the last repeat starts, so an interrupted promotion is not shown again.
    int32_t loops = location.GetLoopCount();
    // A loop count of 2 gives three plays: the counter goes from 0 to 1, then to 2, and the third
    // play bumps the index and resets it to 0. A negative count never bumps the index.
    if (loops < 0 || m_currentLoopCounter < loops) {
        ++m_currentLoopCounter;
    } else {
        location.BumpIndex();
        m_currentLoopCounter = 0;
    }
}

void CrossPromotion::PlayEnded() {
    if (m_videoPlayedCallback) m_videoPlayedCallback();
    if (!m_continuedPlay || !m_adLocation) return;
    DestroyVideoPlayer();
    // A counter of 0 means Play has just bumped the index, so the next play loads a new advert;
    // any other value is a repeat.
    Play(m_currentLoopCounter != 0);
}

void CrossPromotion::LoadBackupImage() {
    m_texture.reset();
    // ShowStaticImage waits while this flag is set, so a missing address and a failed request have
    // to clear it just as a loaded image does.
    m_imageLoading = true;
    std::optional<std::string> url = m_adLocation->GetImage();
    if (!url) {
        m_imageLoading = false;
        return;
    }
    if (m_loadingSpinner) m_loadingSpinner->AddRequest();
    eng::Ref<CrossPromotion> self(this);
    ImageRequest(
        *url,
        [self](const core::WebImage::ServerImage& image) {
            if (!self) return;
            self->m_texture = image.texture;
            self->m_imageLoading = false;
        },
        [self](const std::string&) {
            if (!self) return;
            self->m_texture.reset();
            self->m_imageLoading = false;
        },
        nullptr, std::to_string(Id().index) + ":" + std::to_string(Id().generation),
        float(CrossPromotionManager::MaxWaitTime()));
}

eng::Routine CrossPromotion::Wait(int64_t milliseconds) {
    // 2500 gives 2.5 seconds; dividing as double keeps the parts of a second.
    co_await eng::Seconds(double(milliseconds) / 1000.0);
    PlayEnded();
}

eng::Routine CrossPromotion::PlayVideo(std::string path) {
    // PlayEnded removes the player in continued mode, so the next video builds one here and takes
    // its sound setting from the location afresh.
    if (!m_videoPlayer) {
        eng::VideoPlayer& player = Owner().Add<eng::VideoPlayer>();
        player.playOnAwake = false;
        if (m_adLocation->Muted()) {
            player.audioOutputMode = eng::VideoAudioOutput::None;
            player.EnableAudioTrack(0, false);
        } else {
            eng::AudioSource& source = Owner().Add<eng::AudioSource>();
            source.playOnAwake = false;
            m_audioSource = source;
            player.audioOutputMode = eng::VideoAudioOutput::AudioSource;
            player.targetAudioSource = source;
            player.EnableAudioTrack(0, true);
        }
        m_videoPlayer = player;
    }
    m_videoPlayer->url = path;
    m_videoPlayer->Prepare();

    // A video that does not get ready in time, or cannot be read at all, gives way to the backup image.
    double waited = 0;
    while (!m_videoPlayer->IsPrepared()) {
        co_await eng::NextFrame();
        // The player may have been destroyed during the frame.
        if (!m_videoPlayer) co_return;
        if (m_videoPlayer->IsPrepared()) break;
        waited += eng::Time::Delta();
        if (!m_videoPlayer->Error().empty() || waited > double(CrossPromotionManager::MaxWaitTime())) {
            m_videoPlayer->Stop();
            StartRoutine(ShowStaticImage());
            co_return;
        }
    }

    Show();
    // In continued mode the picture starts transparent and Fade raises it in the loop below; a
    // single play is opaque at once.
    SetPicture(m_videoPlayer->Texture(), m_continuedPlay ? 0.f : 1.f);
    if (m_loadingSpinner) m_loadingSpinner->RemoveRequest();
    m_videoPlayer->Play();
    while (m_videoPlayer && m_videoPlayer->IsPlaying()) {
        if (m_continuedPlay) Fade();
        co_await eng::NextFrame();
    }
    if (m_audioSource) m_audioSource->Destroy();
    m_audioSource.Reset();
    PlayEnded();
}

eng::Routine CrossPromotion::ShowStaticImage() {
    while (m_imageLoading) co_await eng::NextFrame();
    if (m_loadingSpinner) m_loadingSpinner->RemoveRequest();
    // Neither Wait nor PlayEnded follows a missing image, so continued play stops here as well.
    if (!m_texture) {
        Hide();
        if (m_videoErrorCallback) m_videoErrorCallback();
        co_return;
    }
    Show();
    SetPicture(m_texture->Id(), 1);
    int64_t milliseconds = m_adLocation ? m_adLocation->GetTimer() : 0;
    // Without a positive timer the settings' time applies; without settings 0 is left, and Wait
    // ends the play with no real delay.
    if (milliseconds <= 0) {
        auto document = core::Zudorova::GameSettings() ? Vantrel::GetGameSettings() : nullptr;
        milliseconds = document && document->crossPromotionSettings
                           ? document->crossPromotionSettings->ambientImageBackupDisplayTime
                           : 0;
    }
    StartRoutine(Wait(milliseconds));
}

void CrossPromotion::Fade() {
    // Frames to the nearer end against the fade's length in frames: in over the first half second, out
    // over the last.
    eng::VideoPlayer& player = *m_videoPlayer;
    double frame = double(player.Frame());
    double frames = double(player.FrameCount());
    double nearer = std::min(frame, frames - frame);
    double length = FADE_TIME / double(eng::Time::FixedDelta());
    // With a fixed step of 0.02 seconds the length is 25 frames: frame 10 of 300 gives 0.4, frame
    // 150 gives 1 and frame 290 gives 0.4 again.
    float alpha = length > nearer ? float(std::clamp(nearer / length, 0.0, 1.0)) : 1.f;
    SetPicture(player.Texture(), alpha);
}

void CrossPromotion::SetPicture(eng::TextureId texture, float alpha) {
    if (!m_image) return;
    m_image->m_sprite = eng::Sprite::Of(texture);
    m_image->m_color = eng::Color(1, 1, 1, alpha);
}

void CrossPromotion::DestroyVideoPlayer() {
    if (eng::VideoPlayer* player = m_videoPlayer.Get()) {
        player->Stop();
        player->Destroy();
    }
    m_videoPlayer.Reset();
}

void CrossPromotion::PressedAdd() {
    core::UiSound::Play(core::UiSound::BUTTON_NEGATIVE);
    if (m_adLocation) eng::Application::OpenURL(m_adLocation->GetActionUrl());
}

void CrossPromotion::Show() {
    if (m_visualContainer) m_visualContainer->SetActive(true);
    if (m_visualDependencies)
        for (const VisualDependency& d : *m_visualDependencies)
            if (d.sceneObject) d.sceneObject->SetActive(d.show);
}

// Leaves the owner itself active, so the routines that Play starts after hiding go on running.
void CrossPromotion::Hide() {
    if (m_visualContainer) m_visualContainer->SetActive(false);
    if (m_visualDependencies)
        for (const VisualDependency& d : *m_visualDependencies)
            if (d.sceneObject) d.sceneObject->SetActive(!d.show);
}

// Reaches only an existing audio source; a location that is muted has none, and the call then does
// nothing.
void CrossPromotion::Mute(bool mute) {
    if (m_audioSource) m_audioSource->mute = mute;
}

void CrossPromotion::AdEvents_AdStartedShow() { Mute(true); }
void CrossPromotion::AdEvents_AdShown(const std::string&) { Mute(false); }

}  // namespace xpromo
