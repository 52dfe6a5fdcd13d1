#pragma once

#include "backend/server/ServerInterface.h"

/// The backend client's plug-in: registers the game's level records before the client's own types.
class GameServerInterface : public backend::ServerInterface {
public:
    void RegisterServerObjects() override;
};
