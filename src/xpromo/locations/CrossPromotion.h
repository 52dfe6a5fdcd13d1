#pragma once

#include "core/singletons/BaseBehaviour.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Image;
class VideoPlayer;
}  // namespace eng

namespace core {
class LoadingSpinnerWidget;
class WebTexture;
}  // namespace core

namespace xpromo {

class CrossPromotionLocation;

/// Plays the promotions of one location: the current advert's cached video, or its backup image while the
/// video is not cached, as often as the advert asks; moves the location's rotation on and opens the
/// advert's store address when pressed. The ambient panel, the banner and the pop-up put it to use.
class CrossPromotion : public core::BaseBehaviour {
public:
    using Callback = std::function<void()>;
    /// Another object switched with the player: shown as `show` while the player shows, the opposite while
    /// it hides.
    struct VisualDependency {
        bool show = true;
        eng::Ref<eng::Object> sceneObject;
    };
    using VisualDependencies = std::optional<std::vector<VisualDependency>>;

    static constexpr float FADE_TIME = 0.5f;  ///< seconds

    // Authored.
    eng::Ref<eng::Image> m_image;                           ///< shows the video or the backup image
    eng::Ref<eng::Object> m_visualContainer;                ///< optional; a child, shown while anything shows
    eng::Ref<core::LoadingSpinnerWidget> m_loadingSpinner;  ///< optional

    void Initialize(CrossPromotionLocation* location, VisualDependencies visualDependencies);
    /// Plays the location's current advert; `played` at the end of each play, `error` when nothing can be
    /// shown. With `continuedPlay` the next play follows each one (the ambient panel's way).
    void PlayAd(Callback played, Callback error, bool continuedPlay);
    void PressedAdd();
    void Show();
    void Hide();
    void Mute(bool mute);

    CrossPromotionLocation* Location() const { return m_adLocation; }
    int32_t CurrentLoopCounter() const { return m_currentLoopCounter; }
    /// The video player of the play in progress, or null.
    eng::VideoPlayer* VideoPlayer() const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Play(bool replay);
    void PlayEnded();
    void LoadBackupImage();
    eng::Routine Wait(int64_t milliseconds);
    eng::Routine PlayVideo(std::string path);
    eng::Routine ShowStaticImage();
    void Fade();
    void SetPicture(eng::TextureId texture, float alpha);
    void DestroyVideoPlayer();
    void AdEvents_AdStartedShow();
    void AdEvents_AdShown(const std::string& location);

    eng::Ref<eng::VideoPlayer> m_videoPlayer;
    int32_t m_currentLoopCounter = 0;
    eng::Ref<eng::AudioSource> m_audioSource;
    CrossPromotionLocation* m_adLocation = nullptr;  // the manager keeps locations for the whole run
    bool m_continuedPlay = false;
    Callback m_videoPlayedCallback;
    Callback m_videoErrorCallback;
    std::shared_ptr<core::WebTexture> m_texture;
    bool m_imageLoading = false;
    VisualDependencies m_visualDependencies;
};

}  // namespace xpromo
