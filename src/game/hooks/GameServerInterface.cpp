/*
 * Ties the names "pellomar_level" and "level_order" to their settings types in the server object
 * factory.
 */
#include "game/hooks/GameServerInterface.h"

#include "backend/objects/ServerObjectFactory.h"
#include "settings/levels/LevelRecords.h"

void GameServerInterface::RegisterServerObjects() {
    backend::ServerObjectFactory::RegisterType<settings::Level>("pellomar_level");
    backend::ServerObjectFactory::RegisterType<settings::LevelOrder>("level_order");
}
