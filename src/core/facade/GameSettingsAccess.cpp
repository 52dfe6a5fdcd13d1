/*
 * Registers a source of settings documents and asks it again on each call, so no document is
 * cached here.
 */
#include "core/facade/GameSettingsAccess.h"

namespace core {

void InitialiseGameSettingsZudorova(Zudorova::GameSettingsAccess::Source source) {
    Zudorova::Register(std::make_unique<Zudorova::GameSettingsAccess>(std::move(source)));
}

std::shared_ptr<settings::GameSettings> CurrentGameSettings() {
    // The access is looked up per call, so calling before registration yields null instead of
    // failing.
    auto* access = Zudorova::GameSettings();
    return access ? access->GetGameSettings() : nullptr;
}

}  // namespace core
