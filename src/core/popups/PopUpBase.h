#pragma once

#include "core/facade/CoreAccess.h"
#include "core/singletons/BaseBehaviour.h"
#include "platform/scene/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace analytics {
class PlayerPopupSchema;
}

namespace core {

class UIAnimator;

/// Base of every pop-up: made from a template under the core canvas, counted while open, closed through its
/// "Outro" animation when it has one, and announced as shown and closed.
class PopUpBase : public BaseBehaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* ANIM_INTRO = "Intro";
    static constexpr const char* ANIM_OUTRO = "Outro";
    /// Longest wait for an "Outro" to end before the pop-up closes regardless (real seconds).
    static constexpr float MAX_OUTRO_SECONDS = 5;
    /// Pop-ups sort this far above the canvas they open on.
    static constexpr int POPUP_SORTING_OFFSET = 50;

    /// Builds the template at `path` under the core canvas and sets it up. Null, creating nothing, when the
    /// template is unknown; null, leaving the instance unparented, without a canvas; null when the instance
    /// has no T.
    template <class T>
    static T* ShowPopup(std::string_view templatePath, Callback closed = {}) {
        eng::Object* instance = Instantiate(templatePath);
        return instance ? InitialisePopup<T>(*instance, std::move(closed)) : nullptr;
    }
    template <class T>
    static T* InitialisePopup(eng::Object& instance, Callback closed = {}) {
        if (!PlaceUnderCanvas(instance)) return nullptr;
        T* popup = instance.Get<T>();
        if (!popup) return nullptr;
        popup->Announce(std::move(closed));
        return popup;
    }

    /// Plays the closing sound when asked, then the "Outro" when there is one, then calls the closed callback
    /// and destroys the pop-up. A pop-up whose "Outro" cannot play closes at once; a second call does
    /// nothing.
    void Close(bool playAudio = true);
    /// For close buttons.
    void OnClosedPopUpPressed();
    virtual bool AllowHardBackButtonPress() { return true; }
    /// Opens the pop-up's timed analytics event, handed over when the pop-up closes. `popupType` is the pop-up's
    /// class with its namespace, as the collector's reports group them ("RuRuvude.UI.SpecialOfferPopup").
    void CreateSchema(const std::string& popupType);
    /// The open event with its pop-up type, or null.
    analytics::PlayerPopupSchema* GetSchema() const;
    void HandleBackPressed() {}
    bool IsClosing() const { return m_closing; }

    static bool IsTherePopupActive() { return NumPopupsActive() > 0; }
    static int NumPopupsActive();

protected:
    void OnDestroy() override;

    Callback m_closedcallback;
    UIAnimator* m_uiAnimator = nullptr;
    int32_t m_analyticSchemaKey = -1;

private:
    static eng::Object* Instantiate(std::string_view templatePath);
    static bool PlaceUnderCanvas(eng::Object& instance);
    void Announce(Callback closed);
    void InitialiseBase(Callback closed);
    void Finish();
    eng::Routine CloseWhenOutroStalls();
    void CloseSchema();

    bool m_counted = false;
    bool m_closing = false;
    bool m_finished = false;
};

}  // namespace core
