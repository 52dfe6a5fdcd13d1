#pragma once

#include "backend/objects/ServerObjectDocument.h"

#include <optional>
#include <string>
#include <vector>

namespace settings {

/// One level of the level list ("pellomar_level"); the game loads the scene named by its client id.
struct Level : backend::ServerObjectDocument {
    std::string category;   ///< "category_id"
    std::string levelType;  ///< "level_type"
    std::string clientID;   ///< "client_id"
    const backend::KeyTable& Keys() const override;
};

/// The play order of the levels ("level_order").
struct LevelOrder : backend::ServerObjectDocument {
    std::optional<std::vector<std::string>> orderedLevelIDs;  ///< object ids of level documents
    const backend::KeyTable& Keys() const override;
};

}  // namespace settings
