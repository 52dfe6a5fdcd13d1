/*
 * Ties the backend keys of the level documents to their members, after the keys common to server
 * documents.
 */
#include "settings/levels/LevelRecords.h"

#include "backend/objects/FieldKind.h"

namespace settings {

using backend::Key;
using backend::KeyTable;

const KeyTable& Level::Keys() const {
    static const KeyTable keys{DocumentKeys(),
                               {Key("category_id", &Level::category), Key("level_type", &Level::levelType),
                                Key("client_id", &Level::clientID)}};
    return keys;
}

const KeyTable& LevelOrder::Keys() const {
    // The list is optional, so a missing key stays distinct from an empty order; LevelServer tests
    // for it.
    static const KeyTable keys{DocumentKeys(), {Key("ordered_level_ids", &LevelOrder::orderedLevelIDs)}};
    return keys;
}

}  // namespace settings
