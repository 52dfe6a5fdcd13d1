#pragma once

#include "game/foam/FoamJet.h"
#include "platform/physics/Layers.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace eng {
class LineRenderer;
class ParticleSystem;
}  // namespace eng

/// The visible jet between the muzzle and the target: an effect only (the gun places the globules). It draws
/// the simulated droplets as a line and strings particle systems along it, each sized and widened by its
/// place in the chain, stopping the chain where the jet meets geometry.
class FoamStream : public eng::Component {
public:
    static constexpr int POINT_DIVISION = 2;  ///< line points per particle system
    static constexpr float BASE_PARTICLE_SPEED = 5.0f;
    static constexpr float SPEED_OFFSET = 1.5f;
    static constexpr float PARTICLE_BASE_SIZE = 0.025f;
    static constexpr float PARTICLE_SIZE_OFFSET = 0.05f;
    static constexpr float MAX_PARTICLE_SIZE = 0.75f;
    static constexpr float ANGLE_OFFSET = 0.55f;
    static constexpr float MAX_ANGLE = 15.0f;

    // Authored.
    eng::Ref<eng::LineRenderer> m_lineRenderer;
    float m_timeStep = 0.05f, m_maxTime = 5;
    float m_partcileSpeed = 5;
    eng::LayerMask m_rayLayerMask;
    std::string m_particleTemplate = "Prefabs/Foam/JetParticles";

    void Init(const std::string& cosmeticId);
    void Reset();
    void Fire(eng::Vec3 muzzle, eng::Vec3 velocity);
    void Refresh(eng::Vec3 muzzle, eng::Vec3 velocity, bool emit);
    void Stop();
    float GlobuleLag() const { return 0.02f; }
    const FoamJet& Jet() const { return m_jet; }
    int ChainLength() const { return int(m_particleSystems.size()); }

private:
    void AdjustParticleAmount();
    void UpdateParticlePositionsAndDirections();
    eng::Routine StopUsingParticles();

    FoamJet m_jet;
    std::string m_cosmeticID;
    std::vector<eng::Ref<eng::ParticleSystem>> m_particleSystems;
    eng::RoutineHandle m_stopping;
};
