/*
 * Holds the cosmetics in one map keyed by client id.
 */
#include "game/runner/ProjectCosmeticData.h"

#include "platform/scene/Statics.h"

#include <map>

namespace {
eng::Resettable<std::map<std::string, std::shared_ptr<const ProjectCosmeticData>>> s_catalogue;
}

void ProjectCosmeticData::Register(std::shared_ptr<const ProjectCosmeticData> cosmetic) {
    // Null is ignored, and a repeated id replaces the earlier entry. The key is read before the
    // assignment empties the pointer.
    if (cosmetic) (*s_catalogue)[cosmetic->clientID] = std::move(cosmetic);
}

const ProjectCosmeticData* ProjectCosmeticData::Find(const std::string& clientId) {
    auto it = s_catalogue->find(clientId);
    return it == s_catalogue->end() ? nullptr : it->second.get();
}
