#pragma once

#include "platform/scene/Component.h"

#include <string>

/// One racer's lane: the ground, walls, hazards and the finish line of a level, with the point where its
/// racer starts. The rival's lane is a copy of the player's, made from the same template.
class Track : public eng::Component {
public:
    // Authored.
    eng::Ref<eng::Object> m_characterSpawnPoint;
    std::string m_templatePath;  ///< the template this track was built from, so the level can copy it

    eng::Object* SpawnPoint() const { return m_characterSpawnPoint.Get(); }

protected:
    void OnFirstFrame() override;
};
