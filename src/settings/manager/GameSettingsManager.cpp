#include "settings/manager/GameSettingsManager.h"

#include "backend/server/Server.h"
#include "backend/server/ServerEvents.h"
#include "core/utils/TimeUtils.h"
#include "settings/GameSettingsEvents.h"

namespace settings {

GameSettingsManager::GameSettingsManager() = default;

GameSettingsManager::~GameSettingsManager() {
    backend::ServerEvents::NewPlayer.Remove(this, &GameSettingsManager::HandleNewPlayer);
}

void GameSettingsManager::Initialise(IDelegate* delegate) {
    m_delegate = delegate;
    backend::ServerEvents::NewPlayer.Add(this, &GameSettingsManager::HandleNewPlayer);
    m_server = std::make_unique<backend::GameSettingsServer>(*this);
    m_packaged = delegate ? delegate->GetGameSettings() : nullptr;
    if (m_packaged) m_packaged->KeepBuiltInValues(nullptr);
    m_gameSettings = m_packaged ? m_packaged : std::make_shared<GameSettings>();
}

void GameSettingsManager::TakeDocument(std::shared_ptr<GameSettings> document) {
    // A served value outside its range plays as the packaged game does. Each document is settled once, before
    // it becomes current; the object cache may hand the same one over again.
    document->KeepBuiltInValues(m_packaged.get());
    m_gameSettings = std::move(document);
}

const std::shared_ptr<GameSettings>& GameSettingsManager::GetGameSettings() {
    int64_t now = core::TimeUtils::GetEpochTimeMills();
    // The backend client holds some answers (not JSON, no "status" or "resources") without a callback; a request
    // pending for longer than the refresh delay is taken as lost, or the settings would never refresh again.
    const bool pending = m_requestSent && now - m_requestSentTime <= GAME_SETTINGS_REQUEST_DELAY;
    if (now - m_lastGameSettingsRequestTime > GAME_SETTINGS_REQUEST_DELAY && !pending) RequestGameSettings();
    return m_gameSettings;
}

void GameSettingsManager::RequestGameSettings() {
    m_requestSent = true;
    m_requestSentTime = core::TimeUtils::GetEpochTimeMills();
    m_server->GetGameSettings(m_hasSettings ? GAME_SETTINGS_REQUEST_CACHE_TIME : 0);
}

void GameSettingsManager::HandleNewPlayer(std::shared_ptr<backend::Player>) {
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
    RequestGameSettings();
}

void GameSettingsManager::InvalidateSettings() {
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
}

eng::Routine GameSettingsManager::RepeatGameSettings() {
    while (m_requestSent) co_await eng::NextFrame();
    GetGameSettings();
}

void GameSettingsManager::GetGameSettingsSuccess(const backend::Answer& answer) {
    m_requestSent = false;
    m_hasSettings = true;
    m_lastGameSettingsRequestTime = core::TimeUtils::GetEpochTimeMills();
    if (!answer) return;
    std::shared_ptr<GameSettings> document = answer->GetHelperObject<GameSettings>();
    if (!document) document = answer->GetHit<GameSettings>("settings");
    if (!document) return;
    // A later answer replaces the reference; a document once current is never edited.
    TakeDocument(std::move(document));
    if (auto* server = backend::Server::Current()) server->WriteOutCache(false);
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    SendGameSettingsReceivedAnalyticEvent();
}

void GameSettingsManager::GetGameSettingsCache(const backend::Answer& answer) {
    m_hasSettings = true;
    if (!answer) return;
    if (auto document = answer->GetHit<GameSettings>("settings")) TakeDocument(std::move(document));
}

void GameSettingsManager::GetGameSettingsFail() { m_requestSent = false; }

void GameSettingsManager::DoOnApplicationPause(bool isPaused) {
    int64_t now = core::TimeUtils::GetEpochTimeMills();
    if (isPaused)
        m_lastPauseTime = now;
    else if (m_lastPauseTime > 0)
        m_totalTimeInPause += now - m_lastPauseTime;
}

void GameSettingsManager::SendGameSettingsReceivedAnalyticEvent() {
    if (!onSettingsReceived) return;
    int64_t start = loadingStartTime ? loadingStartTime() : -1;
    float duration = start >= 0 ? float(core::TimeUtils::GetEpochTimeMills() - start - m_totalTimeInPause) : 0.0f;
    onSettingsReceived(duration);
}

}  // namespace settings
