/*
 * Registers the audio access and plays named control sounds through it.
 */
#include "core/audio/UiSound.h"

#include "core/audio/AudioAccess.h"

namespace core {

void InitialiseAudioZudorova(AudioManager* manager) {
    Zudorova::Register(std::make_unique<Zudorova::AudioAccess>(manager));
}

void UiSound::Play(std::string_view soundName) {
    auto* audio = Zudorova::Audio();
    const AudioSoundList* list = audio ? audio->GetAudioSoundList() : nullptr;
    // An unknown name gives a null clip, which the manager ignores.
    if (list) audio->PlaySFX(list->Find(soundName));
}

}  // namespace core
