#pragma once

#include "backend/objects/PlayerRecords.h"
#include "platform/data/Value.h"
#include "platform/scene/Event.h"

#include <memory>

namespace backend {

/// The backend client's event hub.
struct ServerEvents {
    /// The player was created on the backend: once per install, at the first start that reaches it.
    static inline eng::Event<std::shared_ptr<Player>> NewPlayer;
    /// The player record was fetched or updated.
    static inline eng::Event<std::shared_ptr<Player>> GotPlayer;
    /// The "extra_data" table of a successful answer, while the answer is parsed.
    static inline eng::Event<const eng::Table&> ExtraData;

    static void SendNewPlayerEvent(const std::shared_ptr<Player>& player) { NewPlayer.Raise(player); }
    static void SendGotPlayerEvent(const std::shared_ptr<Player>& player) { GotPlayer.Raise(player); }
    static void SendExtraDataEvent(const eng::Table& extraData) { ExtraData.Raise(extraData); }
};

}  // namespace backend
