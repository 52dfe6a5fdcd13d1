#include "core/audio/UiSound.h"

namespace core {

void UiSound::Play(std::string_view) {}

}  // namespace core
