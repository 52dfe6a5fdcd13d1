#pragma once

#include "backend/requests/ServiceRequests.h"
#include "settings/document/GameSettingsRecord.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace settings {

/// Owns the current remote settings document: it starts from the authored one (or the built-in defaults),
/// asks the backend for the document when a reader pulls it after ten minutes, and makes every document
/// that the backend client hands back current. Main thread.
class GameSettingsManager : public backend::GameSettingsServer::IDelegate {
public:
    /// The settings plug-in: hands over the authored document, or none.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<GameSettings> GetGameSettings() = 0;
    };

    static constexpr int64_t GAME_SETTINGS_REQUEST_DELAY = 600000;       ///< ms after a success before a refresh
    static constexpr int32_t GAME_SETTINGS_REQUEST_CACHE_TIME = 540000;  ///< ms, once a backend document is held

    GameSettingsManager();
    ~GameSettingsManager() override;

    void Initialise(IDelegate* delegate);
    /// The current document; starts a request when the last success is more than ten minutes old and no request
    /// is pending, or the pending one has gone unanswered for ten minutes.
    const std::shared_ptr<GameSettings>& GetGameSettings();
    void RequestGameSettings();
    void HandleNewPlayer(std::shared_ptr<backend::Player> player);
    void DoOnApplicationPause(bool isPaused);
    bool HasSettings() const { return m_hasSettings; }
    void InvalidateSettings();
    eng::Routine RepeatGameSettings();

    void GetGameSettingsSuccess(const backend::Answer& answer) override;
    void GetGameSettingsCache(const backend::Answer& answer) override;
    void GetGameSettingsFail() override;

    /// The received analytics event (duration in ms); set by the boot object.
    std::function<void(float durationMs)> onSettingsReceived;
    /// Epoch ms when the loading screen began waiting for settings; negative when unknown.
    std::function<int64_t()> loadingStartTime;
    int64_t TotalTimeInPause() const { return m_totalTimeInPause; }

private:
    void SendGameSettingsReceivedAnalyticEvent();
    /// Makes a document from the backend current, its values outside their ranges replaced by the packaged ones.
    void TakeDocument(std::shared_ptr<GameSettings> document);

    std::shared_ptr<GameSettings> m_gameSettings;
    std::shared_ptr<GameSettings> m_packaged;  ///< the document the game is packaged with, if any
    int64_t m_lastGameSettingsRequestTime = 0;
    bool m_requestSent = false;
    int64_t m_requestSentTime = 0;  ///< epoch ms of the last request
    bool m_hasSettings = false;
    IDelegate* m_delegate = nullptr;
    std::unique_ptr<backend::GameSettingsServer> m_server;
    int64_t m_totalTimeInPause = 0;
    int64_t m_lastPauseTime = 0;
};

/// Single-record reads.
struct GameSettingsExtensions {
    static std::shared_ptr<ForceConnectionSettings> GetForceConnectionSettings(const GameSettings& s) {
        return s.forceConnectionSettings;
    }
    static std::shared_ptr<AdPlacementProviderWaterfall> GetAdPlacementProviderWaterfallSettings(
        const GameSettings& s) {
        return s.adPlacementProviderWaterfall;
    }
};
struct MarketExtension {
    static bool GetSubscriptionEnabled(const SubscriptionSettings& s) { return s.subscriptionEnabledAndroid; }
};
struct RatingExtension {
    static bool GetRatingEnabled(const RatingsSettings& s) { return s.enabled; }
};

}  // namespace settings
