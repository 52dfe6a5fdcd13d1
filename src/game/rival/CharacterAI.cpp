/*
 * Drives the rival by replaying a recorded run. When the countdown ends it picks a recording
 * according to the player's last result and hands it to the ghost player, which calls back with
 * poses and events; these become movement, aim, foam and animation on the character. Recorded
 * positions are shifted by the rival's starting offset from the player. When the player dies while
 * the rival leads, the playback is wound back, by an amount that changes with each rewind of the
 * race.
 */
#include "game/rival/CharacterAI.h"

#include "core/facade/Vantrel.h"
#include "game/foam/Weapon.h"
#include "game/hooks/BucketGameplay.h"
#include "game/level/Level.h"
#include "game/race/GameManager.h"
#include "game/race/GameplayEvents.h"
#include "game/race/Singletons.h"
#include "game/race/Tuning.h"
#include "game/rival/DynamicDifficultyHandler.h"
#include "game/rival/GhostEvents.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "kit/cosmetics/CosmeticManager.h"
#include "kit/cosmetics/UnlockManager.h"
#include "kit/ghosts/GhostManager.h"
#include "kit/ghosts/GhostPlayer.h"
#include "kit/progress/GameProgressManager.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"

#include <cmath>

void CharacterAI::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &CharacterAI::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::RacerDiedEvent.Add(this, &CharacterAI::GameplayEvents_RacerDiedEvent);
    kit::UnlockManager::CosmeticEquipped.Add(this, &CharacterAI::UnlockManager_CosmeticEquipped);
    m_ghostPlayer = Owner().Get<kit::GhostPlayer>();
    m_character = Owner().GetInChildren<Character>(true);
    if (m_ghostPlayer) m_ghostPlayer->RegisterAiController(eng::Ref<kit::IGhostPlayerInterface>(this));
    const Level* level = Level::Instance();
    const CharacterPlayer* player = level ? level->GetPlayer() : nullptr;
    // Added to each recorded position, so that the run plays out in the rival's own lane. With the
    // player at x = 0 and the rival at x = 3, a recorded x of 1 becomes 4.
    if (player) m_positionOffset = Owner().Position() - player->Owner().Position();
    TryEquippRandomCosmetic();
}

Character* CharacterAI::GetCharacter() const { return m_character.Get(); }

void CharacterAI::OnDestroy() {
    GameplayEvents::CountdownFinishedEvent.Remove(this, &CharacterAI::GameplayEvents_CountdownFinishedEvent);
    GameplayEvents::RacerDiedEvent.Remove(this, &CharacterAI::GameplayEvents_RacerDiedEvent);
    kit::UnlockManager::CosmeticEquipped.Remove(this, &CharacterAI::UnlockManager_CosmeticEquipped);
}

void CharacterAI::SetRecordData(eng::Vec3 position, eng::Quat rotation,
                                const std::vector<kit::GhostMetadata>* metadata) {
    // The pose is applied even when there is no metadata or character; only the aim depends on
    // them.
    Owner().SetPose(position + m_positionOffset, rotation);
    if (!metadata || !m_character) return;
    for (const kit::GhostMetadata& m : *metadata)
        if (m.key == int(GhostMetadataKey::ROTATION)) {
            if (Weapon* weapon = m_character->GetWeapon()) weapon->SetAimTrajectory(m.floatValue);
            break;
        }
}

void CharacterAI::TriggerEvent(int recordedEvent, const std::vector<kit::GhostMetadata>* metadata) {
    Weapon* weapon = m_character ? m_character->GetWeapon() : nullptr;
    // A recorded number that matches no case is ignored.
    switch (GhostEvent(recordedEvent)) {
        case GhostEvent::START_SHOOTING:
            if (weapon) weapon->TryFireSequence(false, 0);
            break;
        case GhostEvent::END_SHOOTING:
            if (weapon) weapon->StopFiring();
            break;
        case GhostEvent::RUN:
            if (m_character) m_character->PlayAnimation(Character::ANIM_RUN, 0.25f);
            break;
        case GhostEvent::CLIMB:
            if (m_character) m_character->PlayAnimation(Character::ANIM_UMOTIONCLIMB, 0.25f);
            break;
        case GhostEvent::IDLE:
            if (m_character) m_character->PlayAnimation(Character::ANIM_IDLE, 0.25f);
            break;
        // Foam is placed where the recording says, not where the rival's own spray lands, and
        // needs the same offset as the pose. One event may carry several positions, so the loop
        // does not stop at the first.
        case GhostEvent::PLACE_GLOBULE:
            if (weapon && metadata)
                for (const kit::GhostMetadata& m : *metadata)
                    if (m.key == int(GhostMetadataKey::GLOBULE_POS))
                        weapon->InstantiateGlobule(m.vector3Value + m_positionOffset);
            break;
        case GhostEvent::DIE:
            m_moving = false;
            if (m_character) m_character->Ragdoll(true);
            StartRoutine(DeathTime());
            break;
        case GhostEvent::RESURRECT:
            GameplayEvents::SendRacerDiedEvent(false);
            break;
    }
}

// Holds the rival down for two seconds, then undoes each step taken at death. The character and
// weapon are looked up again after the wait, as they may have gone meanwhile.
eng::Routine CharacterAI::DeathTime() {
    if (m_character) {
        m_character->DisableIK();
        if (Weapon* weapon = m_character->GetWeapon()) weapon->FakePistol(true);
    }
    co_await eng::Seconds(2);
    m_moving = true;
    if (m_character) {
        m_character->Ragdoll(false);
        m_character->EnableIK();
        if (Weapon* weapon = m_character->GetWeapon()) weapon->FakePistol(false);
    }
}

// The finish is counted before the result is read. Being a ghost, the rival cannot set the win
// itself, so PlayerHasWon is true here only if the player came in earlier; otherwise the rival
// celebrates.
void CharacterAI::Finish() {
    GameManager* game = GameManager::Existing();
    if (game) game->RunnerFinished(true);
    if (!m_character) return;
    if (game && game->PlayerHasWon())
        m_character->PlayAnimation(Character::ANIM_UMOTIONIDLE, 0.25f);
    else
        m_character->Celebrate(false);
}

float CharacterAI::RubberbandingValue() {
    const DynamicDifficultyHandler* difficulty = DynamicDifficultyHandler::Existing();
    const float value = difficulty ? difficulty->GetCurrentDynamicDiffValue() : 1;
    // The floor keeps a strongly negative m_rubberBanding from pulling the value below
    // MIN_PLAY_SEED.
    return std::max(MIN_PLAY_SEED, value + m_rubberBanding);
}

void CharacterAI::TryEquippRandomCosmetic() {
    eng::Random& random = eng::Random::Shared();
    const int r = random.Range(0, 100);
    if (kit::GameProgressManager::CurrentLevel() < LEVELS_BEFORE_COSMETICS || r <= m_chanceForNoCosmetic) return;
    auto* cosmetics = IfExists<kit::CosmeticManager>();
    if (!cosmetics || !m_character) return;
    const std::string equipped = cosmetics->GetClientIDOfCurrentCosmetic();
    std::vector<std::string> others;
    // The equipped cosmetic is left out so that the rival does not pick the same look; if no other
    // exists, it stays as it is.
    for (const kit::CosmeticRef& c : cosmetics->GetAllCosmetics())
        if (c && c->clientID != equipped) others.push_back(c->clientID);
    if (others.empty()) return;
    m_character->UpdateCosmeticComponents(others[size_t(random.Range(0, int(others.size())))]);
}

// Splits the recordings into halves: after a win the pick comes from the first, otherwise from the
// second. With n = 5 a win gives 0 or 1, a loss 2 to 4. The final min matters when random01 is 1:
// after a win 0 + 2 would leave the half, and is held at 1. With n = 0 the result is still 0, so
// an index does not prove that a recording exists.
int CharacterAI::PickRunIndex(int n, bool playerWonPrevious, float random01) {
    const int lo = playerWonPrevious ? 0 : n / 2;
    const int hi = playerWonPrevious ? n / 2 : n;
    if (hi <= lo) return lo;
    return std::min(lo + int(random01 * float(hi - lo)), hi - 1);
}

std::optional<kit::GhostData> CharacterAI::GetDiffiultyAdjustedGhostData() {
    kit::GhostManager* ghosts = IfExists<kit::GhostManager>();
    if (!ghosts) return std::nullopt;
    const int n = ghosts->GetNumLoadedRecordings();
    // With no saved result the flag reads as false, so a first race draws from the second half.
    const bool won = Vantrel::GetBool(BucketGameplay::PLAYER_WON_PREVIOUS, false);
    return ghosts->GetAndRemoveGhostData(PickRunIndex(n, won, eng::Random::Shared().NextFloat()));
}

void CharacterAI::GameplayEvents_CountdownFinishedEvent() {
    // The weapon is set up before playback starts, because replayed events may fire it at once.
    if (m_character) m_character->InitialiseWeapon();
    if (m_ghostPlayer)
        if (auto run = GetDiffiultyAdjustedGhostData()) m_ghostPlayer->StartPlayback(std::move(*run));
    m_moving = true;
    if (m_character) m_character->PlayAnimation(Character::ANIM_RUN, 0.25f);
    m_numRewinds = 0;
}

void CharacterAI::GameplayEvents_RacerDiedEvent(bool isPlayer) {
    const DynamicDifficultyHandler* difficulty = DynamicDifficultyHandler::Existing();
    // The rival's own return raises this event too, with false, and must not rewind it. The rewind
    // waits a frame, so the event's other listeners have run by then.
    if (isPlayer && difficulty && difficulty->IsAiInFront()) StartRoutine(RewindNextFrame());
}

eng::Routine CharacterAI::RewindNextFrame() {
    co_await eng::NextFrame();
    Rewind();
}

// Scales the rewind by decayPercent to the power n. With 50 percent and 2000 ms, n = 1 gives 1000
// ms and n = 2 gives 500 ms; 100 percent keeps the full length. A negative percentage with an odd
// n would turn the rewind around, so the factor stops at 0.
int64_t CharacterAI::RewindMs(int n, int decayPercent, int64_t rewindMs) {
    const double factor = std::max(std::pow(double(decayPercent) / 100.0, double(n)), 0.0);
    return int64_t(eng::RoundHalfEven(float(factor * double(rewindMs))));
}

void CharacterAI::Rewind() {
    // Counted first, so even the first rewind of a race is scaled once. The count returns to 0
    // when the next countdown ends.
    m_numRewinds += 1;
    const auto* s = Tuning::RubberBanding();
    if (!s || !m_ghostPlayer) return;
    const int64_t ms = RewindMs(int(m_numRewinds), s->rewindDecayAmount, s->playerDiedGhostRewindMS);
    m_ghostPlayer->Rewind(float(ms) / 1000.0f);
}
