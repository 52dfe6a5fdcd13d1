/*
 * Draws the jet that FoamJet simulates and hangs a chain of particle systems on its line. Fire is
 * the per-frame path while spraying: it steps the jet, lengthens the chain to suit the line, then
 * places and plays the systems. Stop clears the line and winds the chain down over several frames.
 * The systems stay in the list afterwards, so the next Fire reuses them. Init must come first,
 * because Refresh does nothing until the jet has its buffers.
 */
#include "game/foam/FoamStream.h"

#include "game/runner/ProjectCosmeticData.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

void FoamStream::Init(const std::string& cosmeticId) {
    m_jet.Init(m_timeStep, m_maxTime);
    m_cosmeticID = cosmeticId;
    Reset();
}

void FoamStream::Reset() {
    m_jet.Reset();
    if (eng::LineRenderer* line = m_lineRenderer.Get()) line->SetPositions({});
}

void FoamStream::Refresh(eng::Vec3 muzzle, eng::Vec3 velocity, bool emit) {
    if (!m_jet.Initialised()) return;
    m_jet.Refresh(muzzle, velocity, emit, eng::Time::Delta(), eng::Physics::Gravity());
    if (eng::LineRenderer* line = m_lineRenderer.Get())
        line->SetPositions(std::span<const eng::Vec3>(m_jet.Line().data(), size_t(m_jet.LineCount())));
}

void FoamStream::Fire(eng::Vec3 muzzle, eng::Vec3 velocity) {
    // A wind-down still running would go on stopping systems that this call is about to play.
    if (m_stopping) {
        StopRoutine(m_stopping);
        m_stopping = {};
    }
    Refresh(muzzle, velocity, true);
    AdjustParticleAmount();
    UpdateParticlePositionsAndDirections();
}

void FoamStream::AdjustParticleAmount() {
    // Only the shortfall is created: 21 line points and 3 systems give 20 / 2 - 3 = 7 more. A
    // shorter line makes this negative and the loop is skipped, so the chain never shrinks.
    const int wanted = (m_jet.LineCount() - 1) / POINT_DIVISION - int(m_particleSystems.size());
    const ProjectCosmeticData* cosmetic = ProjectCosmeticData::Find(m_cosmeticID);
    for (int i = 0; i < wanted; ++i) {
        eng::Object* object = eng::Templates::Instantiate(m_particleTemplate, &Owner());
        eng::ParticleSystem* system = object ? object->Get<eng::ParticleSystem>() : nullptr;
        if (!system) return;
        if (cosmetic && cosmetic->foamStreamMaterial) system->m_startColor = cosmetic->foamStreamMaterial->color;
        const float speed =
            eng::Random::Shared().Range(BASE_PARTICLE_SPEED - SPEED_OFFSET, BASE_PARTICLE_SPEED + SPEED_OFFSET);
        // Both ends of the range are equal, so each system keeps one speed, drawn once between 3.5
        // and 6.5.
        system->m_startSpeed = {speed, speed};
        m_particleSystems.emplace_back(system);
    }
}

void FoamStream::UpdateParticlePositionsAndDirections() {
    const int h = m_jet.LineCount() / POINT_DIVISION;
    bool blocked = false;
    eng::Vec3 previous = Owner().Position();
    const auto& line = m_jet.Line();
    // System k uses line points 2k and 2k + 1. With 21 points h is 10, k stops at 8 and the
    // highest index read is 17, inside the line.
    for (int k = 0; k <= h - 2 && k < int(m_particleSystems.size()); ++k) {
        eng::ParticleSystem* system = m_particleSystems[k].Get();
        if (!system) continue;
        if (blocked) {
            system->Stop();
            continue;
        }
        const eng::Vec3 a = line[2 * k], b = line[2 * k + 1];
        // The result takes effect from the next system on: the one whose stretch meets geometry
        // still plays, and those after it are stopped.
        blocked = eng::Physics::Linecast(previous, b, m_rayLayerMask, eng::QueryTriggers::Ignore);
        system->Owner().SetPosition(a);
        const eng::Vec3 d = b - a;
        // Two coinciding points have no direction to normalise, so the old rotation is kept.
        if (eng::Length(d) > 0.00001f) system->Owner().SetRotation(eng::LookRotation(eng::Normalized(d)));
        // The time needed to cross the segment at m_partcileSpeed: 0.5 units at speed 5 live 0.1
        // s.
        const float life = eng::Length(d) / m_partcileSpeed;
        system->m_startLifetime = {life, life};
        const float size = PARTICLE_BASE_SIZE * float(k + 1);
        system->m_startSize = {std::min(size - PARTICLE_SIZE_OFFSET, MAX_PARTICLE_SIZE),
                               std::min(size + PARTICLE_SIZE_OFFSET, MAX_PARTICLE_SIZE)};
        // The cone widens by 0.55 per place and reaches the cap of 15 at the 28th system (0.55 ×
        // 28 = 15.4).
        system->m_coneAngle = std::min(ANGLE_OFFSET * float(k + 1), MAX_ANGLE);
        system->Play();
        previous = b;
    }
}

void FoamStream::Stop() {
    Reset();
    m_stopping = StartRoutine(StopUsingParticles());
}

// The first system stops before any wait, the rest three per frame: a chain of 10 takes three more
// frames.
eng::Routine FoamStream::StopUsingParticles() {
    if (!m_particleSystems.empty())
        if (eng::ParticleSystem* first = m_particleSystems[0].Get()) first->Stop();
    for (size_t next = 1; next < m_particleSystems.size();) {
        co_await eng::NextFrame();
        for (int i = 0; i < 3 && next < m_particleSystems.size(); ++i, ++next)
            if (eng::ParticleSystem* s = m_particleSystems[next].Get()) s->Stop();
    }
    m_stopping = {};
}
