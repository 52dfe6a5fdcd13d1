#pragma once

#include "platform/render/Gradient.h"
#include "platform/render/RenderSystem.h"

#include <cstdint>
#include <random>
#include <vector>

namespace eng {

/// A value drawn evenly between two bounds for each new particle.
struct MinMax {
    float min = 1, max = 1;
};

/// Many small camera-facing quads launched from the object, pulled by gravity and drag, sized and coloured
/// over their lives: jet droplets, splashes, confetti. Emits from a cone around the object's +z or from a
/// sphere, continuously at a rate and in timed bursts within each cycle of `m_duration` seconds.
class ParticleSystem : public EffectRenderer {
public:
    enum class Shape { Cone, Sphere };
    struct Burst {
        float time = 0;  ///< seconds into the cycle
        int count = 10;
    };

    // Authored.
    float m_duration = 1;  ///< seconds of one cycle
    bool m_looping = true;
    bool m_playOnAwake = true;
    MinMax m_startLifetime{1, 1};  ///< seconds
    MinMax m_startSpeed{2, 2};     ///< metres a second
    MinMax m_startSize{0.2f, 0.2f};
    MinMax m_startRotation{0, 0};    ///< degrees about the view axis
    MinMax m_angularVelocity{0, 0};  ///< degrees a second
    Color m_startColor;
    std::vector<Color> m_palette;  ///< when set, each particle takes one of these instead of m_startColor
    float m_gravityModifier = 0;   ///< 1 falls as a dropped stone does
    float m_drag = 0;              ///< share of the velocity lost per second
    float m_rateOverTime = 10;     ///< particles a second while emitting
    std::vector<Burst> m_bursts;
    Shape m_shape = Shape::Cone;
    float m_coneAngle = 25;    ///< degrees from the axis
    float m_radius = 0;        ///< metres: the cone's base or the sphere
    Gradient m_colorOverLife;  ///< multiplies the start colour; none keeps it
    float m_endSize = 1;       ///< size at the end of life, as a factor of the start size
    float m_aspect = 1;        ///< width over height of each quad (confetti are longer than wide)
    bool m_worldSpace = true;  ///< false: particles move with the object
    bool m_unscaledTime = false;
    int m_maxParticles = 1000;
    TextureId m_texture = RenderFrame::kSoftDisc;
    Blend m_blend = Blend::Transparent;

    /// Starts emitting (a new cycle); also on the particle systems of the descendants.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    /// Launches particles now, whether playing or not.
    void Emit(int count);
    bool IsEmitting() const { return m_emitting; }
    /// Emitting, or with particles still alive.
    bool IsAlive() const { return m_emitting || !m_particles.empty(); }
    size_t ParticleCount() const { return m_particles.size(); }

    /// Advances by `seconds`; the system calls it itself each frame.
    void Simulate(float seconds);
    void BuildEffect(const ViewData& view, RenderFrame& frame) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
    };
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    float Draw(MinMax range);

    std::vector<Particle> m_particles;
    std::mt19937 m_random{0x5eed};
    bool m_emitting = false;
    float m_cycleTime = 0;
    float m_emitDebt = 0;
};

}  // namespace eng
