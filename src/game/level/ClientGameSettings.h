#pragma once

#include "core/singletons/MonoSingleton.h"
#include "platform/math/Math.h"

#include <memory>
#include <vector>

/// Authored look of the bonus staircase.
struct ClientMinigameSettings {
    std::vector<eng::Color> m_colors;  ///< the step colours, repeated in order
};

/// The game's authored settings that the remote document does not carry, held in the main scene.
class ClientGameSettings : public core::MonoSingleton<ClientGameSettings> {
public:
    // Authored.
    std::shared_ptr<const ClientMinigameSettings> minigameSettings;

protected:
    void Init() override {}
};
