/*
 * Scales the lane by one over the character scale, or by 1 without a game manager.
 */
#include "game/level/Track.h"

#include "game/race/GameManager.h"

void Track::OnFirstFrame() {
    const GameManager* game = GameManager::Existing();
    Owner().SetLocalScale(eng::Vec3(1 / (game ? game->CharacterScale() : 1)));
}
