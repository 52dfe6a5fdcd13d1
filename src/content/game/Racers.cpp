/*
 * Builds the racers, the foam and the staircase step, and registers each builder under a template
 * path. Both racers go through BuildBody, which adds the character, its cosmetic and its turbo
 * effects and has BuildGun hang the weapon on it; the runner and the rival differ in the physics
 * and the controlling components around that body. Child parts are created first and then handed
 * by reference to the component that uses them, so a part that starts switched off can still be
 * reached through it.
 */
#include "content/game/Racers.h"

#include "content/game/Look.h"
#include "content/game/Parts.h"
#include "content/game/look/Characters.h"
#include "core/ui/UIAnimator.h"
#include "game/foam/FoamStream.h"
#include "game/foam/Globule.h"
#include "game/foam/Trajectory.h"
#include "game/foam/Weapon.h"
#include "game/level/Checkpoint.h"
#include "game/level/Platform.h"
#include "game/race/GameLayers.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/AimController.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "game/runner/CheckpointController.h"
#include "game/runner/ProjectCosmeticData.h"
#include "kit/ghosts/GhostPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Scene.h"

namespace content {

using eng::Object;
using eng::Vec3;
using L = GameLayers;

namespace {

/// The foam gun in the racer's right hand: a pivot that tilts, the muzzle with its arc and jet, and a loose
/// copy for deaths.
Weapon& BuildGun(Object& racer, Character& body, bool player) {
    Object& gun = Parts::Child(racer, "Gun", {0.32f, 1.05f, 0.25f});
    auto& weapon = gun.Add<Weapon>();
    // What has to tilt with the gun hangs under the pivot: the held model, the grip, the muzzle,
    // the jet and the spray. The loose copy further down is a child of the racer instead, so
    // neither the tilt nor switching off the held model touches it.
    Object& pivot = Parts::Child(gun, "Pivot");
    weapon.m_pivotNode = pivot;
    const auto tank = Look::Glossy(0x4fc3f7), barrel = Look::Solid(0xeeeeee, 0.6f);
    Object& real = Parts::Child(pivot, "Held");
    weapon.m_real = real;
    Parts::Shape(real, "Tank", Look::Rounded(), tank, {0, 0.05f, -0.05f}, {0.16f, 0.22f, 0.34f});
    // The quarter turn about X swings the mesh's Y axis onto Z, the line along which the muzzle
    // and the jet are placed.
    Parts::Shape(real, "Nozzle", eng::MakeMesh(eng::Mesh::Cylinder(0.05f, 0.3f, 10)), barrel, {0, 0.05f, 0.25f})
        .SetLocalRotation(eng::AngleAxis(90, {1, 0, 0}));
    Object& grip = Parts::Child(pivot, "Grip", {0, -0.05f, -0.05f});
    // The body gets a point under the pivot rather than a fixed one on the racer, so the point
    // moves with the gun as it tilts.
    body.m_IKweaponTransform = grip;

    Object& muzzle = Parts::Child(pivot, "Muzzle", {0, 0.05f, 0.42f});
    auto& trajectory = muzzle.Add<Trajectory>();
    trajectory.m_trajectoryLayerMask = L::Solid();
    // The smoothing runs in game time: short, so that in slow motion the foam still follows the finger.
    trajectory.m_reticuleSmoothingTime = 0.03f;
    // Only the player's trajectory is given a line. The rival's gets the same mask and smoothing
    // but no m_lineRenderer, so code shared by both must not count on one being there.
    if (player) {
        // A dotted arc reads as a path to follow and never as a jet.
        auto& line = muzzle.Add<eng::LineRenderer>();
        line.m_startWidth = 0.2f;
        line.m_endWidth = 0.2f;
        line.m_texture = eng::RenderFrame::kDottedLine;
        line.m_tileLength = 0.45f;
        line.m_color = {eng::Color::Hex(Look::ARC, 1), eng::Color::Hex(Look::ARC, 0.7f)};
        trajectory.m_lineRenderer = line;
    }
    // Switching off the muzzle takes the trajectory and its dotted line with it. The jet and the
    // spray are siblings, not children, and are unaffected.
    muzzle.SetActive(false);
    weapon.m_trajectory = trajectory;

    Object& jet = Parts::Child(pivot, "Jet", {0, 0.05f, 0.42f});
    auto& stream = jet.Add<FoamStream>();
    auto& jetLine = jet.Add<eng::LineRenderer>();
    jetLine.m_startWidth = 0.3f;
    jetLine.m_endWidth = 0.6f;
    jetLine.m_texture = eng::RenderFrame::kSoftLine;
    jetLine.m_color = {eng::Color::Hex(Look::FOAM, 1), eng::Color::Hex(Look::FOAM, 0.85f)};
    stream.m_lineRenderer = jetLine;
    // The same mask as the trajectory's, so the jet is tested against the layers the arc is aimed
    // at. Change the two together, or the foam and the arc can disagree about where they end.
    stream.m_rayLayerMask = L::Solid();
    weapon.m_foamStream = stream;

    Object& spray = Parts::Child(pivot, "MuzzleSpray", {0, 0.05f, 0.45f});
    auto& particles = spray.Add<eng::ParticleSystem>();
    // Silent until something starts it through the weapon's m_fireParticle.
    particles.m_playOnAwake = false;
    // Droplets thrown off at the nozzle, falling away from the jet.
    particles.m_rateOverTime = 45;
    particles.m_startSpeed = {1.5f, 3.5f};
    particles.m_startLifetime = {0.25f, 0.5f};
    particles.m_startSize = {0.08f, 0.18f};
    particles.m_gravityModifier = 0.8f;
    particles.m_coneAngle = 20;
    particles.m_endSize = 0.4f;
    particles.m_startColor = eng::Color::Hex(Look::FOAM);
    weapon.m_fireParticle = particles;

    // The loose copy: a body of its own on the ragdoll layer, so it never reaches a trigger.
    Object& fake = Parts::Child(racer, "LooseGun", gun.LocalPosition());
    fake.SetLayer(L::RAGDOLL);
    auto& fakeBody = fake.Add<eng::Rigidbody>();
    fakeBody.m_mass = 0.5f;
    // One box stands for the whole gun: 0.6 long, although the tank drawn inside it is only 0.34.
    fake.Add<eng::BoxCollider>().m_size = {0.16f, 0.22f, 0.6f};
    Parts::Shape(fake, "Tank", Look::Rounded(), tank, Vec3(0), {0.16f, 0.22f, 0.34f});
    // Off from the start, so its free rigidbody does not drop away from the racer while the held
    // gun is still in use.
    fake.SetActive(false);
    weapon.m_fake = fakeBody;
    weapon.m_celebrationWeaponLocalPos = {0, 0.1f, 0.05f};
    weapon.m_celebrationWeaponLocalRot = {-60, 0, 0};
    return weapon;
}

// The Character has to be added before BuildGun runs, because BuildGun writes the grip into it.
// The weapon then comes back as a pointer to a component that lives on the racer's own child, so
// it lasts as long as that child does.
Character& BuildBody(Object& racer, bool player) {
    auto& body = racer.Add<Character>();
    Object& holder = Parts::Child(racer, "Cosmetic");
    body.m_cosmeticHolder = holder;
    // The player starts with character template 0 and the rival with template 1. The model goes
    // under the holder and not on the racer itself, which keeps it apart from the gun and the
    // effects.
    eng::Templates::Instantiate(characters::Template(player ? 0 : 1), &holder);
    // Turbo: the racer turns to shining gold and throws sparks behind it.
    eng::Material gold;
    gold.color = eng::Color::Hex(0xffc93c);
    gold.emission = {0.16f, 0.1f, 0.0f, 1};
    gold.gloss = 0.95f;
    gold.rim = 0.8f;
    gold.rimColor = eng::Color::Hex(0xfff2b0);
    body.m_turboMaterial = eng::MakeMaterial(gold);
    Object& sparks = Parts::Child(racer, "TurboSparks", {0, 0.9f, -0.3f});
    auto& trail = sparks.Add<eng::ParticleSystem>();
    trail.m_rateOverTime = 40;
    trail.m_startSpeed = {1, 2.5f};
    trail.m_startLifetime = {0.25f, 0.5f};
    trail.m_startSize = {0.08f, 0.16f};
    trail.m_coneAngle = 35;
    trail.m_endSize = 0.2f;
    trail.m_palette = {eng::Color::Hex(0xffe066), eng::Color::Hex(0xffb400), eng::Color::Hex(0xffffff)};
    trail.m_blend = eng::Blend::Additive;
    // The half turn about Y points the emitter's Z axis backwards, matching its place 0.3 behind
    // the racer.
    sparks.SetLocalRotation(eng::AngleAxis(180, {0, 1, 0}));
    sparks.SetActive(false);
    body.m_turboParticle = sparks;
    body.m_weapon = &BuildGun(racer, body, player);
    // Grounds the racer on the Low pipeline, where there is no shadow map.
    auto& shadow = racer.Add<eng::BlobShadow>();
    shadow.m_radius = 0.55f;
    shadow.m_reach = 4;
    shadow.m_strength = 0.45f;
    return body;
}

void BuildRunner(Object& root) {
    root.SetLayer(L::CHARACTER);
    auto& rb = root.Add<eng::Rigidbody>();
    rb.m_mass = 1;
    // With rotation frozen, contacts cannot tip the capsule over; Y and Z stay free for jumping,
    // falling and running.
    rb.m_constraints =
        eng::kFreezeRotation | eng::kFreezePositionX;  // the lane is straight: foam never pushes it aside
    rb.m_interpolate = true;
    auto& capsule = root.Add<eng::CapsuleCollider>();
    capsule.m_radius = 0.3f;
    capsule.m_height = 1.7f;
    // Half of the 1.7 height, which puts the root's origin at the feet. The probes and the focus
    // point below are measured from there.
    capsule.m_center = {0, 0.85f, 0};
    // Without friction the capsule slides along a wall it is pressed against instead of being held
    // up by it.
    capsule.m_material.friction = 0;
    root.Add<CheckpointController>();
    Character& body = BuildBody(root, true);
    auto& runner = root.Add<CharacterPlayer>();
    runner.m_rigidbody = rb;
    runner.m_capsuleCollider = capsule;
    runner.m_groundedLayermask = L::Solid();
    runner.m_climbLayerMask = L::Solid();
    // The feet and middle probes sit at 0.32 ahead, just outside the capsule's radius of 0.3, so a
    // ray cast forward from them does not begin inside the runner's own collider.
    runner.m_climbBottomRaycast = Parts::Child(root, "ProbeFeet", {0, 0.33f, 0.32f});
    runner.m_climbMiddleRaycast = Parts::Child(root, "ProbeMiddle", {0, 0.95f, 0.32f});
    runner.m_climbHeadRaycast = Parts::Child(root, "ProbeHead", {0, 1.6f, 0.2f});
    runner.m_focusPoint = Parts::Child(root, "Focus", {0, 1, 2});
    runner.m_unitHudModel = "Prefabs/HUD/UnitHUD";
    runner.m_upgradeParticleParent = root;
    // These paths have to match the ones in RegisterRacers to the letter, and the HUD path above
    // the one in RegisterScreens.
    runner.m_upgradeParticles = {"Prefabs/Effects/UpgradeSpeed", "Prefabs/Effects/UpgradeFoam",
                                 "Prefabs/Effects/UpgradeOffline"};
    root.Add<AimController>();
    (void)body;
}

void BuildRival(Object& root) {
    root.SetLayer(L::CHARACTER);
    auto& rb = root.Add<eng::Rigidbody>();
    // A kinematic body goes where code moves it and is not pushed by contacts or gravity, so it
    // needs none of the runner's constraints or friction settings.
    rb.m_type = eng::BodyType::Kinematic;
    auto& capsule = root.Add<eng::CapsuleCollider>();
    capsule.m_radius = 0.3f;
    capsule.m_height = 1.7f;
    capsule.m_center = {0, 0.85f, 0};
    BuildBody(root, false);
    root.Add<kit::GhostPlayer>();
    root.Add<CharacterAI>();
}

void BuildGlobule(Object& root) {
    root.SetTag("Globule");
    root.SetLayer(L::GLOBULE);
    auto& rb = root.Add<eng::Rigidbody>();
    // Foam does not move under the racers' weight: a static body holds them up without being
    // pushed itself.
    rb.m_type = eng::BodyType::Static;
    auto& sphere = root.Add<eng::SphereCollider>();
    // Next to nothing at first, so that new foam does not appear at full size inside a racer; the
    // Globule is handed the collider together with the curve for its growth.
    sphere.m_radius = 0.001f;
    auto& renderer = root.Add<eng::MeshRenderer>();
    renderer.Set(Look::FoamPuff(), Look::Foam(Look::FOAM));
    renderer.m_lods = Look::FoamPuffLods();
    // The inner ball of the puff serves as the occluder. It has to stay inside the drawn shape, or
    // things visible past the foam's edge would be culled.
    renderer.m_occluderCentre = Look::FoamPuffInnerBall().centre;
    renderer.m_occluderRadius = Look::FoamPuffInnerBall().radius;
    auto& g = root.Add<Globule>();
    g.m_rigidBody = rb;
    g.m_sphereCollider = sphere;
    g.m_meshRenderer = renderer;
    // Swells with a little overshoot and sags into place; the collider is full almost at once, so even the
    // tutorial's short-lived foam is ground to stand on.
    g.m_swellCurve = eng::Curve::Smooth({{0, 0}, {0.18f, 1.12f}, {0.4f, 0.96f}, {1, 1}});
    g.m_sagCurve = eng::Curve::EaseInOut(0, 0, 1, 1);
    // The collider begins at 0.35 rather than 0 and its keys reach 1 at 4 on an axis that runs to
    // 100, so nearly all of the curve is flat.
    g.m_colliderCurve = eng::Curve::Smooth({{0, 0.35f}, {4, 1}, {100, 1}});
    g.m_swellDurationMin = 0.45f;
    g.m_swellDurationMax = 0.6f;
    g.m_swellMaxSizeMin = 0.95f;
    g.m_swellMaxSizeMax = 1.15f;
    g.m_sagAmount = 0.12f;
    g.m_sagDuration = 0.5f;
}

void BuildJetParticles(Object& root) {
    auto& p = root.Add<eng::ParticleSystem>();
    p.m_playOnAwake = false;
    // Droplets along the jet: they part from it and fall, smaller as they go.
    p.m_rateOverTime = 22;
    p.m_startColor = eng::Color::Hex(Look::FOAM);
    p.m_startSize = {0.12f, 0.26f};
    p.m_startLifetime = {0.3f, 0.6f};
    p.m_startSpeed = {0.5f, 1.5f};
    p.m_gravityModifier = 0.5f;
    p.m_endSize = 0.3f;
    // At 22 droplets a second, each living 0.6 seconds at most, about 13 are alive at once, so the
    // cap of 40 leaves room to spare.
    p.m_maxParticles = 40;
}

/// A one-off burst of the upgrade's colour around the runner when an upgrade is bought.
void BuildUpgradeBurst(Object& root, uint32_t colour) {
    auto& p = root.Add<eng::ParticleSystem>();
    // All 40 particles come from the one burst at time 0; with no steady rate and no looping,
    // nothing follows it.
    p.m_looping = false;
    p.m_rateOverTime = 0;
    p.m_bursts = {{0, 40}};
    p.m_shape = eng::ParticleSystem::Shape::Sphere;
    p.m_radius = 0.4f;
    p.m_startSpeed = {1.5f, 3.5f};
    p.m_startLifetime = {0.5f, 0.9f};
    p.m_startSize = {0.1f, 0.22f};
    p.m_drag = 1.5f;
    p.m_endSize = 0.2f;
    p.m_palette = {eng::Color::Hex(colour), eng::Color::Hex(0xffffff)};
    // The offset is set on the template's root, lifting the burst from the parent's origin at the
    // feet to the middle of the body.
    root.SetLocalPosition({0, 1, 0});
}

void BuildStep(Object& root) {
    auto& platform = root.Add<Platform>();
    // The slab's top lies at y = 0 (centre -0.3, height 0.6), and this trigger spans 0.3 to 0.9
    // above it. It is narrower than the slab, 2.6 by 2.2 against 3 by 2.5, so brushing the rim
    // does not count as standing on the step.
    Parts::TriggerBox(root, {0, 0.6f, 0}, {2.6f, 0.6f, 2.2f}, L::TRIGGER);
    // Passing no material leaves the box undrawn. The mesh is added separately because SolidBox
    // returns the collider's object, while the platform needs the renderer on the mesh child.
    Object& slab = Parts::SolidBox(root, "Slab", {0, -0.3f, 0}, {3, 0.6f, 2.5f}, L::GROUND, nullptr);
    Object& slabMesh =
        Parts::Shape(slab, "Mesh", Look::Rounded(), Look::Solid(0xffffff, 0.5f), Vec3(0), {3, 0.6f, 2.5f});
    platform.m_meshRenderer = slabMesh.Get<eng::MeshRenderer>();
    // The slab's front face is at z = -1.25, so the label floats 0.05 in front of it and is not
    // buried in the mesh.
    Object& label = Parts::Child(root, "Value", {0, 0.02f, -1.3f});
    auto& text = label.Add<eng::TextMesh>();
    text.m_size = 0.6f;
    text.m_outlineWidth = 0.12f;
    text.m_color = eng::Color::Hex(0xffffff);
    platform.m_valueText = text;
    Object& cp = Parts::Child(root, "Checkpoint", {0, 1, 0});
    // The checkpoint has a trigger of its own on its own object, so its contacts stay apart from
    // the platform's.
    Parts::TriggerBox(cp, Vec3(0), {2.6f, 1.2f, 2.2f}, L::TRIGGER);
    cp.Add<Checkpoint>();
    Object& hint =
        Parts::Shape(root, "Hint", Look::Sphere(), Look::Solid(0xffffff, 0.2f), {0, 1.2f, -1.6f}, Vec3(0.3f));
    hint.SetActive(false);
    platform.m_tutorialObject = hint;
}

}  // namespace

std::vector<kit::CosmeticRef> GameCosmetics() { return characters::Cosmetics(); }

void RegisterRacers() {
    characters::Register();
    eng::Templates::Register("Prefabs/Racers/CharacterPlayer", BuildRunner);
    eng::Templates::Register("Prefabs/Racers/CharacterAI", BuildRival);
    eng::Templates::Register("Prefabs/Foam/Globule", BuildGlobule);
    eng::Templates::Register("Prefabs/Foam/JetParticles", BuildJetParticles);
    eng::Templates::Register("Prefabs/YardstickFloatinglPlatform", BuildStep);
    constexpr std::pair<const char*, uint32_t> kBursts[] = {{"Prefabs/Effects/UpgradeSpeed", 0x3f9cf0},
                                                            {"Prefabs/Effects/UpgradeFoam", 0x3fd07a},
                                                            {"Prefabs/Effects/UpgradeOffline", 0xffa63c}};
    // The colour is captured by value, since the builder is kept after the loop's variable is
    // gone.
    for (auto [path, colour] : kBursts)
        eng::Templates::Register(path, [colour](Object& root) { BuildUpgradeBurst(root, colour); });
}

}  // namespace content
