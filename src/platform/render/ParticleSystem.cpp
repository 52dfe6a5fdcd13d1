/*
 * Carries particles from launch to screen. Simulate, run each late frame, moves the live ones,
 * drops the expired, then, while emitting, launches through Emit what the bursts and the rate make
 * due. BuildEffect turns whatever m_particles holds into quads. Positions and velocities are kept
 * in world space or in the object's own, as m_worldSpace says, and all three methods must agree on
 * which.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kTau = 6.28318530718f;
}  // namespace

void ParticleSystem::OnCreate() {
    if (m_playOnAwake) Play(false);
}

void ParticleSystem::OnLateFrame() { Simulate(m_unscaledTime ? Time::UnscaledDelta() : Time::Delta()); }

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    std::vector<ParticleSystem*> all;
    Owner().GetAllInChildren(all, true);
    for (ParticleSystem* p : all) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // A system already emitting is left alone, so a second Play neither restarts its cycle nor
        // repeats its bursts.
        if (p.m_emitting) return;
        p.m_emitting = true;
        p.m_cycleTime = 0;
        p.m_emitDebt = 0;
        // Bursts at the very start of a cycle go out at once.
        for (const Burst& b : p.m_bursts)
            if (b.time <= 0) p.Emit(b.count);
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
        p.m_emitting = false;
        if (clear) p.m_particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.m_particles.clear(); });
}

// Scaling a unit draw also copes with equal or reversed bounds: {2, 4} with a draw of 0.25 gives
// 2.5.
float ParticleSystem::Draw(MinMax range) {
    return range.min + (range.max - range.min) * std::uniform_real_distribution<float>(0, 1)(m_random);
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0, 1);
    const Object& o = Owner();
    // Whatever exceeds m_maxParticles is dropped, not queued.
    for (int i = 0; i < count && int(m_particles.size()) < m_maxParticles; ++i) {
        Vec3 direction, offset;
        float phi = unit(m_random) * kTau;
        if (m_shape == Shape::Cone) {
            // Even over the cap of directions within the cone.
            float cosMax = std::cos(m_coneAngle * kDegToRad);
            float c = 1 - unit(m_random) * (1 - cosMax), s = std::sqrt(std::max(0.f, 1 - c * c));
            direction = {s * std::cos(phi), s * std::sin(phi), c};
            // The square root spreads starts evenly over the disc: a quarter of its area lies
            // within half the radius, and a draw of 0.25 gives 0.5.
            float r = m_radius * std::sqrt(unit(m_random));
            float a = unit(m_random) * kTau;
            offset = {r * std::cos(a), r * std::sin(a), 0};
        } else {
            float z = unit(m_random) * 2 - 1, s = std::sqrt(std::max(0.f, 1 - z * z));
            direction = {s * std::cos(phi), s * std::sin(phi), z};
            // The cube root does the same for volume: a draw of 0.125 lands at half the radius.
            offset = direction * m_radius * std::cbrt(unit(m_random));
        }
        Particle p;
        float speed = Draw(m_startSpeed);
        p.position = m_worldSpace ? o.TransformPoint(offset) : offset;
        p.velocity = (m_worldSpace ? o.TransformDirection(direction) : direction) * speed;
        p.age = 0;
        // The floor keeps the division by lifetime in BuildEffect defined.
        p.lifetime = std::max(Draw(m_startLifetime), 1e-3f);
        p.size = Draw(m_startSize);
        p.rotation = Draw(m_startRotation);
        p.spin = Draw(m_angularVelocity);
        p.color = m_palette.empty()
                      ? m_startColor
                      : m_palette[std::min(size_t(unit(m_random) * float(m_palette.size())), m_palette.size() - 1)];
        m_particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    Vec3 gravity(0, -kGravity * m_gravityModifier, 0);
    if (!m_worldSpace) gravity = Owner().InverseTransformDirection(gravity);
    // Clamped so that strong drag stops a particle instead of reversing it: drag 2 over 0.6 s
    // would give -0.2.
    float keep = std::max(0.f, 1 - m_drag * dt);
    for (Particle& p : m_particles) {
        p.age += dt;
        // Exact under constant gravity, so a long frame throws as far as many short ones.
        p.position += (p.velocity + gravity * (0.5f * dt)) * dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.rotation += p.spin * dt;
    }
    // Removal comes before emission, so the dead make room under m_maxParticles.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    // Live particles have already moved by here, so they finish their lives after a stop.
    if (!m_emitting) return;
    float before = m_cycleTime;
    m_cycleTime += dt;
    for (const Burst& b : m_bursts)
        if (b.time > before && b.time <= m_cycleTime) Emit(b.count);
    // Fractions carry over between frames: at 10 a second and 0.016 s frames the debt reaches 1.12
    // on the seventh, which launches one and keeps 0.12.
    m_emitDebt += m_rateOverTime * dt;
    auto due = int(m_emitDebt);
    m_emitDebt -= float(due);
    Emit(due);
    if (m_cycleTime >= m_duration) {
        if (!m_looping) {
            m_emitting = false;
            return;
        }
        m_cycleTime -= m_duration;
        // The new cycle has already run for m_cycleTime, so its first bursts go out now; the next
        // frame's window opens after that time and won't repeat them.
        for (const Burst& b : m_bursts)
            if (b.time <= m_cycleTime) Emit(b.count);
    }
}

void ParticleSystem::BuildEffect(const ViewData& view, RenderFrame& frame) {
    if (m_particles.empty()) return;
    // The camera's own right and up axes, so every quad lies flat to the view.
    Vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    Vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    const Mat4& toWorld = Owner().LocalToWorld();
    TextureId texture = TextureOr(m_texture);
    for (const Particle& p : m_particles) {
        float life = p.age / p.lifetime;
        Vec3 at = m_worldSpace ? p.position : Vec3(toWorld * Vec4(p.position, 1));
        float half = p.size * LerpUnclamped(1, m_endSize, life) * 0.5f;
        if (half <= 0) continue;
        Color tint = m_colorOverLife.keys.empty() ? Color{} : m_colorOverLife.Evaluate(life);
        Color c = Tinted({p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a});
        float angle = p.rotation * kDegToRad;
        // Only u takes the aspect, so it stretches the width and leaves the height at p.size times
        // the life factor.
        Vec3 u = (right * std::cos(angle) + up * std::sin(angle)) * half * m_aspect;
        Vec3 v = (up * std::cos(angle) - right * std::sin(angle)) * half;
        EffectVertex quad[4] = {
            {at - u - v, {0, 1}, c}, {at + u - v, {1, 1}, c}, {at + u + v, {1, 0}, c}, {at - u + v, {0, 0}, c}};
        frame.AddEffectQuad(texture, m_blend, quad);
    }
}

}  // namespace eng
