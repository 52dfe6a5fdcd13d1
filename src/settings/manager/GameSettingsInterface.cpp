/*
 * Loads the packaged settings document from its asset on first request and keeps it, and converts
 * such a document to and from text.
 */
#include "settings/manager/GameSettingsInterface.h"

#include "platform/data/Json.h"
#include "platform/scene/Log.h"
#include "platform/storage/Resources.h"

namespace settings {

std::shared_ptr<GameSettings> GameSettingsInterface::GetGameSettings() {
    // Later calls return the same object, so a change made through one pointer shows in all. A
    // failed load is not remembered, and the next call tries again.
    if (m_gameSettings) return m_gameSettings;
    auto text = eng::Resources::Text(m_assetName);
    if (!text) return nullptr;
    m_gameSettings = DecodeAsset(*text);
    if (!m_gameSettings) eng::Log::Warning("The settings asset {} does not read", m_assetName);
    return m_gameSettings;
}

std::string GameSettingsInterface::EncodeAsset(const GameSettings& document) {
    // A failed encoding gives an empty string.
    return eng::Json::Encode(document.Save(), true).value_or("");
}

std::shared_ptr<GameSettings> GameSettingsInterface::DecodeAsset(const std::string& text) {
    auto stored = eng::Json::Decode(text);
    // Text that is not JSON, or whose root is a plain value such as 5, gives null.
    if (!stored || !stored->IsTable()) return nullptr;
    auto document = std::make_shared<GameSettings>();
    document->Load(*stored);
    return document;
}

}  // namespace settings
