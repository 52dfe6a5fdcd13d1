/*
 * Keeps the loading screen up by tracking holds: objects register their addresses, and when none
 * is left the screen is destroyed and the closed event goes out. The screen carries its own
 * settings wait, which takes a hold on its first frame and gives it back when the settings arrive
 * or its time runs out. Holds from that wait reach the manager through the registered game-core
 * access.
 */
#include "core/loading/VxLoadManager.h"

#include "core/events/VxLoadEvents.h"
#include "core/facade/AnalyticsEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/LocalisedText.h"
#include "core/loading/GameCoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Statics.h"
#include "platform/scene/Time.h"
#include "settings/GameSettingsEvents.h"
#include "settings/document/GameSettingsRecord.h"

#include <algorithm>

namespace core {

void InitialiseGameCoreZudorova(VxLoadManager* loadManager) {
    Zudorova::Register(std::make_unique<Zudorova::GameCoreAccess>(loadManager));
}

// Without a manager the request is dropped, so callers need no check of their own.
void Zudorova::GameCoreAccess::RegisterObject(const void* object) {
    if (m_loadManager) m_loadManager->AddObject(object);
}

void Zudorova::GameCoreAccess::UnregisterObject(const void* object) {
    if (m_loadManager) m_loadManager->UnregisterObject(object);
}

void VxLoadManager::Initialise(GameCoreInterface* plugin, eng::Object* vantrelCanvas) {
    if (plugin && !plugin->LoadingScreen().empty() && vantrelCanvas &&
        eng::Templates::Exists(plugin->LoadingScreen())) {
        eng::Object* screen = eng::Templates::Instantiate(plugin->LoadingScreen(), vantrelCanvas);
        screen->Add<VxLoadGameSettings>();
        screen->KeepAcrossScenes();
        m_loadScreen = screen;
        return;
    }
    // No settings wait is created on this path, so no hold is taken here and no time-out follows.
    if (auto* core = Zudorova::Core()) core->TryShowIDFAPopUp({});
}

void VxLoadManager::AddObject(const void* object) {
    // An object that registers twice is stored once, so a single release lets go of it.
    if (!IsHeldBy(object)) m_objectsRegistered.push_back(object);
}

bool VxLoadManager::IsHeldBy(const void* object) const {
    return std::find(m_objectsRegistered.begin(), m_objectsRegistered.end(), object) != m_objectsRegistered.end();
}

void VxLoadManager::UnregisterObject(const void* object) {
    std::erase(m_objectsRegistered, object);
    CheckIfAllObjectsDone();
}

void VxLoadManager::CheckIfAllObjectsDone() {
    if (!m_objectsRegistered.empty()) return;
    if (eng::Object* screen = m_loadScreen.Get()) eng::Object::Destroy(*screen);
    m_loadScreen.Reset();
    // Sent whether or not there was a screen to destroy.
    VxLoadEvents::SendLoadScreenClosedEvent();
}

namespace {
eng::Resettable<int64_t> s_loadingStartTime{-1};

// Missing statistics give 0, which OnFirstFrame treats as a first boot.
int32_t BootCount() {
    auto* core = Zudorova::Core();
    UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    return stats ? stats->GetNumberOfBoots() : 0;
}

// Tells missing statistics from a real count of 0, which BootCount cannot; without statistics no
// loaded event is sent.
bool HasUseStats() {
    auto* core = Zudorova::Core();
    return core && core->GetUseStats();
}

void HoldLoadingScreen(const void* holder, bool hold) {
    auto* gameCore = Zudorova::GameCore();
    if (!gameCore) return;
    if (hold)
        gameCore->RegisterObject(holder);
    else
        gameCore->UnregisterObject(holder);
}
}  // namespace

int64_t VxLoadGameSettings::LoadingStartTime() { return *s_loadingStartTime; }

void VxLoadGameSettings::OnFirstFrame() {
    // The hold comes before anything that can end the wait: TimeOut may run at the end of this
    // method, and a hold taken after its release would never be given back.
    HoldLoadingScreen(this, true);
    settings::GameSettingsEvents::GameSettingsUpdated.Add(this, &VxLoadGameSettings::OnGameSettingsUpdated);
    int64_t waitMs = TIME_WAIT_MS_FIRST_BOOT;
    // Boot counts 0 and 1 wait 2500 ms; from 2 on the settings decide, or 1000 ms when they give
    // no time-out.
    if (BootCount() >= 2) {
        auto document = CurrentGameSettings();
        waitMs = document && document->loadGameSettings ? document->loadGameSettings->timeoutOnSubsequentBoots
                                                        : TIME_WAIT_MS_OTHER_BOOT;
    }
    m_timeRemaining = float(waitMs) / 1000.0f;
    m_waiting = true;
    *s_loadingStartTime = TimeUtils::GetEpochTimeMills();
    if (m_timeRemaining <= 0) TimeOut();
}

// With the cap, a wait of 2.5 s lasts at least about 75 frames; a half-second stall uses up just
// 1/30 s of it.
void VxLoadGameSettings::OnFrame() {
    if (!m_waiting) return;
    // A long frame counts as 1/30 s, so a stall never eats the wait.
    m_timeRemaining -= std::min(eng::Time::UnscaledDelta(), 1.0f / 30.0f);
    if (m_timeRemaining <= 0) TimeOut();
}

void VxLoadGameSettings::TimeOut() {
    m_timeRemaining = 0;
    m_waiting = false;
    if (HasUseStats()) AnalyticsEvents::SendGameLoaded(BootCount(), false);
    OnTimerRunOut.Raise();
    // Last, because letting go can destroy the screen that carries this component; listeners of
    // OnTimerRunOut have run by then.
    HoldLoadingScreen(this, false);
}

void VxLoadGameSettings::OnGameSettingsUpdated() {
    // The wait is over: running out later would report the load a second time, as if settings never came.
    m_waiting = false;
    if (HasUseStats()) AnalyticsEvents::SendGameLoaded(BootCount(), true);
    HoldLoadingScreen(this, false);
}

void VxLoadGameSettings::OnDestroy() {
    settings::GameSettingsEvents::GameSettingsUpdated.Remove(this, &VxLoadGameSettings::OnGameSettingsUpdated);
    BaseBehaviour::OnDestroy();
}

void VxLoadScreen::OnFirstFrame() {
    if (eng::Text* text = m_loadingText.Get())
        if (auto localised = LocalisedText::Find("LoadingScreen.Loading")) text->SetText(*localised);
}

}  // namespace core
