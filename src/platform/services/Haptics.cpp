/*
 * Passes pulses to the installed backend and drops them when there is none; having a backend is
 * what counts as having a motor.
 */
#include "platform/services/Haptics.h"

#include "platform/scene/Statics.h"

namespace eng {

namespace {
Resettable<std::shared_ptr<Haptics::Backend>> s_backend{nullptr};
}

bool Haptics::HasMotor() { return *s_backend != nullptr; }

void Haptics::Pulse(int strength) {
    if (*s_backend) (*s_backend)->Pulse(strength);
}

void Haptics::SetBackend(std::unique_ptr<Backend> backend) { s_backend = std::shared_ptr<Backend>(std::move(backend)); }

}  // namespace eng
