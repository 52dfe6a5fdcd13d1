#pragma once

#include "core/singletons/BaseBehaviour.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {

/// The game-core plug-in: the loading screen's template.
class GameCoreInterface : public eng::Component {
public:
    // Authored.
    std::string m_loadingScreen;
    const std::string& LoadingScreen() const { return m_loadingScreen; }
};

/// The loading screen: it stays up while any registered object holds it, and closes when the last one
/// lets go.
class VxLoadManager {
public:
    /// Builds the loading screen under the canvas object with its settings wait. Without a template or
    /// canvas there is no screen, and the tracking prompt is tried at once.
    void Initialise(GameCoreInterface* plugin, eng::Object* vantrelCanvas);
    void AddObject(const void* object);
    /// Releases a hold, then closes the screen when nothing holds it (also when this held nothing).
    void UnregisterObject(const void* object);
    bool IsHeldBy(const void* object) const;
    size_t HolderCount() const { return m_objectsRegistered.size(); }
    eng::Object* LoadScreen() const { return m_loadScreen.Get(); }

private:
    void CheckIfAllObjectsDone();

    std::vector<const void*> m_objectsRegistered;
    eng::Ref<eng::Object> m_loadScreen;
};

/// The loading screen's settings wait: it holds the screen until the remote settings arrive or the wait
/// runs out (2.5 s on the first boot, else the settings' own time-out). A wait of 0 or less runs out at
/// once, so an offline start never hangs on it.
class VxLoadGameSettings : public BaseBehaviour {
public:
    static constexpr int32_t TIME_WAIT_MS_FIRST_BOOT = 2500;
    static constexpr int32_t TIME_WAIT_MS_OTHER_BOOT = 1000;

    /// Raised when the wait runs out.
    static inline eng::Event<> OnTimerRunOut;
    static int64_t LoadingStartTime();

    float TimeRemaining() const { return m_timeRemaining; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnGameSettingsUpdated();
    void TimeOut();

    float m_timeRemaining = 0;
    bool m_waiting = false;
};

/// The loading screen's text.
class VxLoadScreen : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Text> m_loadingText;

protected:
    void OnFirstFrame() override;
};

}  // namespace core
