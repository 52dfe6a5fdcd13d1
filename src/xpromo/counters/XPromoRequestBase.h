#pragma once

#include "platform/data/Value.h"

#include <memory>
#include <optional>
#include <string>

namespace xpromo {

/// What the counter service's request objects share: the identity part of their bodies, the reading of a
/// read answer, and a token that their answers check, so that an answer arriving after its object is gone
/// is dropped.
class XPromoRequestBase {
public:
    static constexpr const char* GAME_ID = "pellomar";

    /// "player_id", "player_idfv" and "game_id"; with session data also "session_id", "country", "platform"
    /// and "game_device_model".
    static eng::Table GetPlayerAndGameID(bool withSessionData);
    /// A read answer as nested tables of texts; none when anything in it is neither a text nor an object (a
    /// null reads as an empty object).
    static std::optional<eng::Table> ParseRecursive(const eng::Value& answer);

protected:
    std::weak_ptr<bool> Alive() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace xpromo
