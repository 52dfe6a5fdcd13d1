/*
 * Forwards game calls to the objects behind the SDK facade and keeps no state of its own. Save
 * values, play counts, pop-ups and connection checks go through the core access, sounds through
 * the audio access, and text through LocalisedText. The core and audio accessors return null until
 * start-up has registered their objects, and the results are used directly here, so these calls
 * belong after that step. Values set through the setters go to the core access at once, while Save
 * is the separate request to write the buckets.
 */
#include "core/facade/Vantrel.h"

#include "core/audio/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/LocalisedText.h"
#include "core/stats/UseStatsManager.h"

using core::Zudorova;

int32_t Vantrel::GetInt(std::string_view key, int32_t fallback, std::string_view subKey) {
    return Zudorova::Core()->GetInt(key, fallback, subKey);
}
void Vantrel::SetInt(std::string_view key, int32_t value, std::string_view subKey) {
    Zudorova::Core()->SetInt(key, value, subKey);
}
int64_t Vantrel::GetLong(std::string_view key, int64_t fallback, std::string_view subKey) {
    return Zudorova::Core()->GetLong(key, fallback, subKey);
}
void Vantrel::SetLong(std::string_view key, int64_t value, std::string_view subKey) {
    Zudorova::Core()->SetLong(key, value, subKey);
}
float Vantrel::GetFloat(std::string_view key, float fallback, std::string_view subKey) {
    return Zudorova::Core()->GetFloat(key, fallback, subKey);
}
void Vantrel::SetFloat(std::string_view key, float value, std::string_view subKey) {
    Zudorova::Core()->SetFloat(key, value, subKey);
}
bool Vantrel::GetBool(std::string_view key, bool fallback, std::string_view subKey) {
    return Zudorova::Core()->GetBool(key, fallback, subKey);
}
void Vantrel::SetBool(std::string_view key, bool value, std::string_view subKey) {
    Zudorova::Core()->SetBool(key, value, subKey);
}
std::string Vantrel::GetString(std::string_view key, std::string_view fallback, std::string_view subKey) {
    return Zudorova::Core()->GetString(key, fallback, subKey);
}
void Vantrel::SetString(std::string_view key, std::string_view value, std::string_view subKey) {
    Zudorova::Core()->SetString(key, value, subKey);
}

// Goes through GetInt and SetInt, so a missing key counts as 0: an increment of 5 on a new key
// stores and returns 5, and a further -2 gives 3. The sum must fit in int32_t, since signed
// overflow is undefined. Nothing is written out until a save follows.
int32_t Vantrel::IncrementAndSetInt(std::string_view key, std::string_view subKey, int32_t increment) {
    int32_t sum = GetInt(key, 0, subKey) + increment;
    SetInt(key, sum, subKey);
    return sum;
}

void Vantrel::Save() { Zudorova::Core()->SaveBucketData(); }

void Vantrel::RecordNewPlay() {
    // The statistics manager is tested because the core access may have none; the play is then not
    // counted.
    if (auto* stats = Zudorova::Core()->GetUseStats()) stats->RecordANewPlay();
}

std::shared_ptr<settings::GameSettings> Vantrel::GetGameSettings() { return core::CurrentGameSettings(); }

std::string Vantrel::GetLocalisedText(const std::string& key) { return core::LocalisedText::Get(key); }

std::string Vantrel::GetLocalisedText(const std::string& key, std::initializer_list<std::string> values) {
    // Placeholders are filled by position, so a text of "{0} of {1}" with the values "3" and "5"
    // reads "3 of 5".
    return core::LocalisedText::Format(key, values);
}

void Vantrel::PlaySFX(const core::AudioClipReference* clip, uint64_t delay, bool force, bool looping,
                      std::function<void()> callback, int channel, float pitch) {
    // The callback is moved on, so this function must not use it afterwards.
    Zudorova::Audio()->PlaySFX(clip, delay, force, looping, std::move(callback), channel, pitch);
}

void Vantrel::PlayMusic(const core::AudioClipReference* clip, uint64_t delay, bool force, bool looping,
                        std::function<void()> callback, int channel, float pitch) {
    Zudorova::Audio()->PlayMusic(clip, delay, force, looping, std::move(callback), channel, pitch);
}

// The channel alone decides what stops: 2 is the default of PlaySFX and 1 that of PlayMusic, so
// passing 1 stops the channel that music uses by default.
void Vantrel::StopSFX(int channel) { Zudorova::Audio()->Stop(channel); }

void Vantrel::PlayOneShotSFX(const core::AudioClipReference* clip, float volume, int channel, float pitch) {
    Zudorova::Audio()->PlayOneShotSFX(clip, volume, channel, pitch);
}

void Vantrel::SetChannelVolume(int channel, float volume) { Zudorova::Audio()->SetChannelVolume(channel, volume); }

void Vantrel::SetChannelVolumeInTime(int channel, float volume, float time) {
    Zudorova::Audio()->SetChannelVolumeInTime(channel, volume, time);
}

bool Vantrel::CheckCanPlay(std::function<void()> closed) {
    return Zudorova::Core()->CheckForConnectionToPlay(std::move(closed));
}

bool Vantrel::IsInAirplaneMode() { return Zudorova::Core()->IsAirplaneMode(); }

void Vantrel::ShowPopUpInfo(std::function<void()> closed, const std::optional<std::string>& bodyText) {
    Zudorova::Core()->ShowPopUpInfo(std::move(closed), bodyText);
}
