#pragma once

#include "settings/manager/GameSettingsManager.h"

#include <memory>
#include <string>

namespace settings {

/// The settings plug-in: hands the manager the document authored with the game, which the build packs
/// into the settings asset from the authored JSON. A complete document, or none when the asset is missing.
class GameSettingsInterface : public GameSettingsManager::IDelegate {
public:
    static constexpr const char* ASSET = "Configs/game_settings_asset";

    explicit GameSettingsInterface(std::string assetName = ASSET) : m_assetName(std::move(assetName)) {}
    std::shared_ptr<GameSettings> GetGameSettings() override;

    /// The asset's text for a document: its stored form, which keeps fields no backend key fills.
    static std::string EncodeAsset(const GameSettings& document);
    static std::shared_ptr<GameSettings> DecodeAsset(const std::string& text);

private:
    std::string m_assetName;
    std::shared_ptr<GameSettings> m_gameSettings;
};

}  // namespace settings
