/*
 * Keeps one respawn point and falls back to the starting position until a checkpoint is set.
 */
#pragma once

#include "game/runner/ICheckpointController.h"
#include "platform/scene/Component.h"

/// The runner's checkpoint memory.
class CheckpointController : public eng::Component, public ICheckpointController {
public:
    void SetCheckpoint(eng::Vec3 position) override {
        // A separate flag marks the hit, so a checkpoint at exactly (0, 0, 0) still counts and
        // isn't taken for unset.
        m_hasHitCheckpoint = true;
        m_currentCheckpoint = position;
    }
    eng::Vec3 GetStoredCheckpointPosition() const override {
        return m_hasHitCheckpoint ? m_currentCheckpoint : m_initialPosition;
    }
    void SetInitialPosition(eng::Vec3 position) override { m_initialPosition = position; }

private:
    eng::Vec3 m_currentCheckpoint{0};
    eng::Vec3 m_initialPosition{0};
    bool m_hasHitCheckpoint = false;
};
