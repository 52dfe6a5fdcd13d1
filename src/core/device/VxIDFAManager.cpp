#include "core/device/VxIDFAManager.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"

namespace core {

void VxIDFAManager::Initialise(const void*, DeviceSettingsManager*) { CoreEvents::SendOnIDFACompleted(); }

void VxIDFAManager::TryShowIDFAPopUp(const Finished& finished) {
    if (finished) finished();
}
void VxIDFAManager::TryShowSoftIDFAPopUp(const Finished& finished) {
    if (finished) finished();
}
void VxIDFAManager::TryShowHardIDFAPopUp(const Finished& finished) {
    if (finished) finished();
}
void VxIDFAManager::TryShowUsingTimeDelay(const Finished& finished) {
    if (finished) finished();
}

bool VxIDFAManager::IsIDFAAnswered() const {
    if (!m_hardPopUpAvailable) return false;
    auto* core = Zudorova::Core();
    return core && core->GetBool("IDFA_HARD_ANSWERED", false);
}

bool VxIDFAManager::IsIDFARejected() const {
    auto* core = Zudorova::Core();
    return IsIDFAAnswered() && !(core && core->GetBool("IDFA_HARD_ACCEPTED", true));
}

}  // namespace core
