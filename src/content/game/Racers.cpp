#include "content/game/Racers.h"

#include "content/game/Animations.h"
#include "content/game/Look.h"
#include "content/game/Parts.h"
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
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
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
    Object& pivot = Parts::Child(gun, "Pivot");
    weapon.m_pivotNode = pivot;
    const auto tank = Look::Glossy(0x4fc3f7), barrel = Look::Solid(0xeeeeee, 0.6f);
    Object& real = Parts::Child(pivot, "Held");
    weapon.m_real = real;
    Parts::Shape(real, "Tank", Look::Rounded(), tank, {0, 0.05f, -0.05f}, {0.16f, 0.22f, 0.34f});
    Parts::Shape(real, "Nozzle", eng::MakeMesh(eng::Mesh::Cylinder(0.05f, 0.3f, 10)), barrel, {0, 0.05f, 0.25f})
        .SetLocalRotation(eng::AngleAxis(90, {1, 0, 0}));
    Object& grip = Parts::Child(pivot, "Grip", {0, -0.05f, -0.05f});
    body.m_IKweaponTransform = grip;

    Object& muzzle = Parts::Child(pivot, "Muzzle", {0, 0.05f, 0.42f});
    auto& trajectory = muzzle.Add<Trajectory>();
    trajectory.m_trajectoryLayerMask = L::Solid();
    // The smoothing runs in game time: short, so that in slow motion the foam still follows the finger.
    trajectory.m_reticuleSmoothingTime = 0.03f;
    if (player) {
        auto& line = muzzle.Add<eng::LineRenderer>();
        line.m_startWidth = 0.09f;
        line.m_endWidth = 0.05f;
        line.m_color = {eng::Color::Hex(Look::ARC, 0.9f), eng::Color::Hex(Look::ARC, 0.35f)};
        trajectory.m_lineRenderer = line;
    }
    muzzle.SetActive(false);
    weapon.m_trajectory = trajectory;

    Object& jet = Parts::Child(pivot, "Jet", {0, 0.05f, 0.42f});
    auto& stream = jet.Add<FoamStream>();
    auto& jetLine = jet.Add<eng::LineRenderer>();
    jetLine.m_startWidth = 0.12f;
    jetLine.m_endWidth = 0.32f;
    jetLine.m_color = {eng::Color::Hex(Look::FOAM, 0.95f), eng::Color::Hex(Look::FOAM, 0.55f)};
    stream.m_lineRenderer = jetLine;
    stream.m_rayLayerMask = L::Solid();
    weapon.m_foamStream = stream;

    Object& spray = Parts::Child(pivot, "MuzzleSpray", {0, 0.05f, 0.45f});
    auto& particles = spray.Add<eng::ParticleSystem>();
    particles.m_playOnAwake = false;
    particles.m_rateOverTime = 30;
    particles.m_startSpeed = {1, 2};
    particles.m_startLifetime = {0.2f, 0.35f};
    particles.m_startSize = {0.06f, 0.12f};
    particles.m_startColor = eng::Color::Hex(Look::FOAM);
    weapon.m_fireParticle = particles;

    // The loose copy: a body of its own on the ragdoll layer, so it never reaches a trigger.
    Object& fake = Parts::Child(racer, "LooseGun", gun.LocalPosition());
    fake.SetLayer(L::RAGDOLL);
    auto& fakeBody = fake.Add<eng::Rigidbody>();
    fakeBody.m_mass = 0.5f;
    fake.Add<eng::BoxCollider>().m_size = {0.16f, 0.22f, 0.6f};
    Parts::Shape(fake, "Tank", Look::Rounded(), tank, Vec3(0), {0.16f, 0.22f, 0.34f});
    fake.SetActive(false);
    weapon.m_fake = fakeBody;
    weapon.m_celebrationWeaponLocalPos = {0, 0.1f, 0.05f};
    weapon.m_celebrationWeaponLocalRot = {-60, 0, 0};
    return weapon;
}

struct CharacterLook {
    const char* id;
    uint32_t skin, suit, foam;
};
// The characters and the foam each one sprays; the first is everyone's from the start.
constexpr CharacterLook kCharacters[] = {
    {"char_sunny", 0xffd7b5, 0xff7a59, 0xfff7ec},
    {"char_mint", 0xf1c9a5, 0x3ecf8e, 0xd9fff0},
    {"char_berry", 0xe0b08c, 0xb388ff, 0xf3e8ff},
};

std::string CharacterTemplate(const CharacterLook& c) { return std::string("Prefabs/Characters/") + c.id; }

/// The model's bones for a death: kinematic while the animation moves them, loose and jointed to the body when
/// the racer ragdolls. They sit on the ragdoll layer, which meets the ground and foam but no trigger and not
/// the racer's own capsule.
void AddRagdoll(Object& model) {
    auto bone = [](Object& o, float mass) -> eng::Rigidbody& {
        o.SetLayer(L::RAGDOLL);
        auto& rb = o.Add<eng::Rigidbody>();
        rb.m_type = eng::BodyType::Kinematic;
        rb.m_mass = mass;
        return rb;
    };
    auto capsule = [](Object& o, eng::Vec3 center, float radius, float height, int direction) {
        auto& c = o.Add<eng::CapsuleCollider>();
        c.m_center = center;
        c.m_radius = radius;
        c.m_height = height;
        c.m_direction = direction;
    };
    auto joint = [](Object& o, eng::Rigidbody& body, eng::Vec3 anchor, eng::Vec3 twist) {
        auto& j = o.Add<eng::CharacterJoint>();
        j.m_connectedBody = body;
        j.m_anchor = anchor;
        j.m_twistAxis = twist;
        j.m_swingAxis = std::abs(twist.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        j.m_twistLimit = 25;
        j.m_swingLimit1 = j.m_swingLimit2 = 60;
    };
    Object* body = model.Find("Body");
    if (!body) return;
    eng::Rigidbody& torso = bone(*body, 3);
    capsule(*body, Vec3(0), 0.28f, 0.8f, 1);
    if (Object* head = model.Find("Head")) {
        bone(*head, 1);
        head->Add<eng::SphereCollider>().m_radius = 0.5f;
        joint(*head, torso, {0, -0.6f, 0}, {0, 1, 0});
    }
    for (const char* leg : {"LegL", "LegR"})
        if (Object* o = model.Find(leg)) {
            bone(*o, 1);
            capsule(*o, {0, -0.27f, 0}, 0.09f, 0.55f, 1);
            joint(*o, torso, Vec3(0), {0, -1, 0});
        }
    for (const char* arm : {"ArmL", "ArmR"})
        if (Object* o = model.Find(arm)) {
            bone(*o, 0.6f);
            capsule(*o, {0, 0, 0.2f}, 0.09f, 0.55f, 2);
            joint(*o, torso, Vec3(0), {0, 0, 1});
        }
}

/// A jointed toy: body, head, two arms and two legs, coloured by the character.
void BuildModel(Object& model, uint32_t skin, uint32_t suit) {
    const auto skinM = Look::Solid(skin, 0.35f), suitM = Look::Glossy(suit), dark = Look::Solid(0x333344, 0.4f);
    Parts::Shape(model, "Body", eng::MakeMesh(eng::Mesh::Capsule(0.28f, 0.8f, 10, 3)), suitM, {0, 0.95f, 0});
    Object& head = Parts::Shape(model, "Head", Look::Sphere(), skinM, {0, 1.58f, 0}, Vec3(0.5f));
    // The eyes go with the head, in its half-size space, when it bobs or comes loose.
    Parts::Shape(head, "EyeL", Look::Sphere(), dark, {-0.18f, 0.08f, 0.44f}, Vec3(0.14f));
    Parts::Shape(head, "EyeR", Look::Sphere(), dark, {0.18f, 0.08f, 0.44f}, Vec3(0.14f));
    auto limb = eng::MakeMesh(eng::Mesh::Capsule(0.09f, 0.55f, 8, 2));
    for (float side : {-1.0f, 1.0f}) {
        Object& leg = Parts::Child(model, side < 0 ? "LegL" : "LegR", {side * 0.13f, 0.55f, 0});
        Parts::Shape(leg, "Mesh", limb, suitM, {0, -0.27f, 0});
        Object& arm = Parts::Child(model, side < 0 ? "ArmL" : "ArmR", {side * 0.34f, 1.2f, 0});
        Parts::Shape(arm, "Mesh", limb, suitM, {0, 0, 0.2f}).SetLocalRotation(eng::AngleAxis(90, {1, 0, 0}));
        Parts::Child(arm, side < 0 ? "HandL" : Character::RIGHT_HAND_BONE, {0, 0, 0.45f});
    }
    AddRagdoll(model);
    AddRacerAnimations(model);
}

Character& BuildBody(Object& racer, bool player) {
    auto& body = racer.Add<Character>();
    Object& holder = Parts::Child(racer, "Cosmetic");
    body.m_cosmeticHolder = holder;
    eng::Templates::Instantiate(CharacterTemplate(kCharacters[player ? 0 : 1]), &holder);
    body.m_turboMaterial = Look::Glossy(0xffd23f);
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
    rb.m_constraints =
        eng::kFreezeRotation | eng::kFreezePositionX;  // the lane is straight: foam never pushes it aside
    rb.m_interpolate = true;
    auto& capsule = root.Add<eng::CapsuleCollider>();
    capsule.m_radius = 0.3f;
    capsule.m_height = 1.7f;
    capsule.m_center = {0, 0.85f, 0};
    capsule.m_material.friction = 0;
    root.Add<CheckpointController>();
    Character& body = BuildBody(root, true);
    auto& runner = root.Add<CharacterPlayer>();
    runner.m_rigidbody = rb;
    runner.m_capsuleCollider = capsule;
    runner.m_groundedLayermask = L::Solid();
    runner.m_climbLayerMask = L::Solid();
    runner.m_climbBottomRaycast = Parts::Child(root, "ProbeFeet", {0, 0.33f, 0.32f});
    runner.m_climbMiddleRaycast = Parts::Child(root, "ProbeMiddle", {0, 0.95f, 0.32f});
    runner.m_climbHeadRaycast = Parts::Child(root, "ProbeHead", {0, 1.6f, 0.2f});
    runner.m_focusPoint = Parts::Child(root, "Focus", {0, 1, 2});
    runner.m_unitHudModel = "Prefabs/HUD/UnitHUD";
    runner.m_upgradeParticleParent = root;
    runner.m_upgradeParticles = {"Prefabs/Effects/UpgradeSpeed", "Prefabs/Effects/UpgradeFoam",
                                 "Prefabs/Effects/UpgradeOffline"};
    root.Add<AimController>();
    (void)body;
}

void BuildRival(Object& root) {
    root.SetLayer(L::CHARACTER);
    auto& rb = root.Add<eng::Rigidbody>();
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
    rb.m_type = eng::BodyType::Static;
    auto& sphere = root.Add<eng::SphereCollider>();
    sphere.m_radius = 0.001f;
    auto& renderer = root.Add<eng::MeshRenderer>();
    renderer.Set(Look::Sphere(), Look::Glossy(Look::FOAM));
    auto& g = root.Add<Globule>();
    g.m_rigidBody = rb;
    g.m_sphereCollider = sphere;
    g.m_meshRenderer = renderer;
    // Swells with a little overshoot and sags into place; the collider is full almost at once, so even the
    // tutorial's short-lived foam is ground to stand on.
    g.m_swellCurve = eng::Curve::Smooth({{0, 0}, {0.18f, 1.12f}, {0.4f, 0.96f}, {1, 1}});
    g.m_sagCurve = eng::Curve::EaseInOut(0, 0, 1, 1);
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
    p.m_rateOverTime = 14;
    p.m_startColor = eng::Color::Hex(Look::FOAM);
    p.m_endSize = 0.6f;
    p.m_maxParticles = 40;
}

void BuildStep(Object& root) {
    auto& platform = root.Add<Platform>();
    Parts::TriggerBox(root, {0, 0.6f, 0}, {2.6f, 0.6f, 2.2f}, L::TRIGGER);
    Object& slab = Parts::SolidBox(root, "Slab", {0, -0.3f, 0}, {3, 0.6f, 2.5f}, L::GROUND, nullptr);
    Object& slabMesh =
        Parts::Shape(slab, "Mesh", Look::Rounded(), Look::Solid(0xffffff, 0.5f), Vec3(0), {3, 0.6f, 2.5f});
    platform.m_meshRenderer = slabMesh.Get<eng::MeshRenderer>();
    Object& label = Parts::Child(root, "Value", {0, 0.02f, -1.3f});
    auto& text = label.Add<eng::TextMesh>();
    text.m_size = 0.6f;
    text.m_outlineWidth = 0.12f;
    text.m_color = eng::Color::Hex(0xffffff);
    platform.m_valueText = text;
    Object& cp = Parts::Child(root, "Checkpoint", {0, 1, 0});
    Parts::TriggerBox(cp, Vec3(0), {2.6f, 1.2f, 2.2f}, L::TRIGGER);
    cp.Add<Checkpoint>();
    Object& hint =
        Parts::Shape(root, "Hint", Look::Sphere(), Look::Solid(0xffffff, 0.2f), {0, 1.2f, -1.6f}, Vec3(0.3f));
    hint.SetActive(false);
    platform.m_tutorialObject = hint;
}

}  // namespace

std::vector<kit::CosmeticRef> GameCosmetics() {
    std::vector<kit::CosmeticRef> list;
    for (const CharacterLook& c : kCharacters) {
        auto data = std::make_shared<ProjectCosmeticData>();
        data->clientID = c.id;
        data->localKey = c.id;
        data->gameObject = CharacterTemplate(c);
        data->foamMaterial = Look::Glossy(c.foam);
        data->foamStreamMaterial = Look::Solid(c.foam);
        ProjectCosmeticData::Register(data);
        list.push_back(data);
    }
    return list;
}

void RegisterRacers() {
    for (const CharacterLook& c : kCharacters)
        eng::Templates::Register(CharacterTemplate(c), [c](Object& root) { BuildModel(root, c.skin, c.suit); });
    eng::Templates::Register("Prefabs/Racers/CharacterPlayer", BuildRunner);
    eng::Templates::Register("Prefabs/Racers/CharacterAI", BuildRival);
    eng::Templates::Register("Prefabs/Foam/Globule", BuildGlobule);
    eng::Templates::Register("Prefabs/Foam/JetParticles", BuildJetParticles);
    eng::Templates::Register("Prefabs/YardstickFloatinglPlatform", BuildStep);
}

}  // namespace content
