#pragma once

#include "kit/cosmetics/CosmeticData.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>

/// The game's cosmetic: a character with its own foam. The game's catalogue registers each one here and hands
/// the same object to the kit's cosmetic manager, so either side finds it by client id.
struct ProjectCosmeticData : kit::CosmeticData {
    eng::MaterialRef foamMaterial;        ///< the globules this character's gun places
    eng::MaterialRef foamStreamMaterial;  ///< its jet
    eng::Sprite foamEffectUiSprite;       ///< picture of its foam on screen

    /// Adds a cosmetic to the game's catalogue (cleared with the engine).
    static void Register(std::shared_ptr<const ProjectCosmeticData> cosmetic);
    /// The game's cosmetic of this client id, or null.
    static const ProjectCosmeticData* Find(const std::string& clientId);
    static const ProjectCosmeticData* From(const kit::CosmeticData* cosmetic) {
        return cosmetic ? Find(cosmetic->clientID) : nullptr;
    }
};
