#include "core/device/HuqManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "platform/device/DeviceConfig.h"
#include "platform/services/LocationRecorder.h"
#include "settings/GameSettingsEvents.h"
#include "settings/document/GameSettingsRecord.h"

#include <algorithm>
#include <cctype>

namespace core {

HuqManager::HuqManager() {
    settings::GameSettingsEvents::GameSettingsUpdated.Add(this, &HuqManager::OnGameSettingsUpdated);
}

HuqManager::~HuqManager() {
    settings::GameSettingsEvents::GameSettingsUpdated.Remove(this, &HuqManager::OnGameSettingsUpdated);
}

void HuqManager::OnGameSettingsUpdated() {
    // Only the first update decides, for the whole process.
    settings::GameSettingsEvents::GameSettingsUpdated.Remove(this, &HuqManager::OnGameSettingsUpdated);
    auto document = CurrentGameSettings();
    auto* core = Zudorova::Core();
    std::optional<std::string> region = core ? core->DeviceGetRegion() : std::nullopt;
    if (!document || !document->huqSettings || !region) return;
    const auto& huq = *document->huqSettings;
    if (!huq.huqCountries || huq.huqCountries->empty() || !huq.initialiseHuqSDK) return;
    std::string upper = *region;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    if (std::find(huq.huqCountries->begin(), huq.huqCountries->end(), upper) == huq.huqCountries->end()) return;
    m_started = eng::LocationRecorder::StartRecording(eng::DeviceConfig::Current().keys.location);
}

}  // namespace core
