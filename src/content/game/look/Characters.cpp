/*
 * Turns a table of styles into playable characters: a jointed model, a portrait, a foam picture
 * and a cosmetic record for each. Register files one model builder per style under the path from
 * PathOf, and Cosmetics names that same path in its records, so both meet through the table.
 * BuildModel assembles the bones first and then adds the animator, the ragdoll and the racer's
 * animations, which rely on those bones and their names. The head is drawn twice, as meshes in
 * Head and flat in Picture, so a new shape needs a case in both.
 */
#include "content/game/look/Characters.h"

#include "content/game/Animations.h"
#include "content/game/Look.h"
#include "content/game/Parts.h"
#include "content/game/look/Portrait.h"
#include "game/race/GameLayers.h"
#include "game/runner/Character.h"
#include "game/runner/IKDelegate.h"
#include "game/runner/ProjectCosmeticData.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace content::characters {

using eng::Color;
using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace {

/// What sets a character apart at a glance: the outline of its head and the build of its body.
enum class Shape { Cap, Beanie, Buns, Robot, Bear, Astronaut };

// One row describes a character for both its model and its pictures. Robot and Astronaut show suit
// and accent where the others show skin.
struct Style {
    // Serves as the cosmetic's client id and as the end of its template path, so a change here
    // alters both.
    const char* id;
    const char* nameKey;  ///< localisation key of its name
    Shape shape;
    uint32_t skin, suit, accent, foam;
    // Applied to the torso, the belt, the shoulders' distance and the torso's collider. Head and
    // limbs keep their size, so one skeleton fits all builds.
    Vec3 build;  ///< the body's scale: wider, taller or rounder
};

// The first is everyone's from the start; the rival wears the second. None is dressed in the red of danger.
constexpr Style kStyles[] = {
    {"char_sunny", "Character.Sunny", Shape::Cap, 0xffd7b5, 0xff9f43, 0x3f7fe0, 0xfff1d6, {1, 1, 1}},
    {"char_mint", "Character.Mint", Shape::Beanie, 0xf1c9a5, 0x3ecf8e, 0xfff1c1, 0xcff7e4, {0.82f, 1.08f, 0.82f}},
    {"char_berry", "Character.Berry", Shape::Buns, 0xe0b08c, 0xb388ff, 0x5b3a8a, 0xeadcff, {1.22f, 0.94f, 1.15f}},
    {"char_bolt", "Character.Bolt", Shape::Robot, 0xc9d6e3, 0x5aa9e6, 0x2a3045, 0xcfeeff, {1.12f, 1, 1}},
    {"char_cocoa", "Character.Cocoa", Shape::Bear, 0xb07a52, 0xf2c14e, 0x6d4a33, 0xf6e0c4, {1.3f, 0.96f, 1.2f}},
    {"char_nova", "Character.Nova", Shape::Astronaut, 0xf4f7fb, 0xf4f7fb, 0x2f4f8f, 0xfff6a8, {1.1f, 1.02f, 1.1f}},
};

// The one place where the path is made, such as Prefabs/Characters/char_sunny. Cosmetics, Template
// and Register all go through it, so they cannot drift apart.
std::string PathOf(const Style& s) { return std::string("Prefabs/Characters/") + s.id; }

/// The head's outline for each shape, in the head's own units (the face is a ball of 0.5).
void Head(Object& head, const Style& s) {
    const auto skin = Look::Solid(s.skin, 0.35f), accent = Look::Glossy(s.accent), ink = Look::Solid(0x2a3045, 0.5f);
    const eng::MeshRef ball = Look::Sphere(), box = Look::Rounded();
    // The eyes are half sunk into the face. For the cap, their centres lie about 0.237 from the
    // head's centre, inside the face's radius of 0.25, and their own radius of 0.035 lets them
    // stand out.
    auto eyes = [&](float y, float z, float size) {
        for (float x : {-0.085f, 0.085f}) Parts::Shape(head, "Eye", ball, ink, {x, y, z}, Vec3(size));
    };
    switch (s.shape) {
        case Shape::Cap:
            Parts::Shape(head, "Face", ball, skin, Vec3(0), Vec3(0.5f));
            Parts::Shape(head, "Cap", ball, accent, {0, 0.08f, -0.01f}, {0.53f, 0.36f, 0.53f});
            Parts::Shape(head, "Visor", box, accent, {0, 0.1f, 0.25f}, {0.36f, 0.04f, 0.22f});
            eyes(0.02f, 0.22f, 0.07f);
            break;
        case Shape::Beanie:
            Parts::Shape(head, "Face", ball, skin, Vec3(0), {0.46f, 0.52f, 0.46f});
            Parts::Shape(head, "Beanie", ball, accent, {0, 0.12f, 0}, {0.5f, 0.46f, 0.5f});
            // The beanie's top is at 0.12 + 0.23 = 0.35 and the pompom's underside at 0.4 - 0.09 =
            // 0.31, so the two overlap and no gap shows.
            Parts::Shape(head, "Pompom", ball, accent, {0, 0.4f, 0}, Vec3(0.18f));
            eyes(0.0f, 0.21f, 0.065f);
            break;
        case Shape::Buns:
            Parts::Shape(head, "Face", ball, skin, Vec3(0), Vec3(0.52f));
            Parts::Shape(head, "Hair", ball, accent, {0, 0.07f, -0.04f}, {0.55f, 0.45f, 0.52f});
            for (float x : {-0.22f, 0.22f}) Parts::Shape(head, "Bun", ball, accent, {x, 0.24f, -0.02f}, Vec3(0.22f));
            eyes(0.0f, 0.23f, 0.075f);
            break;
        // The braces give glow its own scope; without them the later cases would jump over its
        // initialisation, which does not compile.
        case Shape::Robot: {
            Parts::Shape(head, "Face", box, Look::Glossy(s.suit), Vec3(0), {0.52f, 0.44f, 0.46f});
            Parts::Shape(head, "Visor", box, Look::Glossy(s.accent), {0, 0.02f, 0.2f}, {0.42f, 0.18f, 0.08f});
            const auto glow = Look::Solid(0x7ff7ff, 0.2f);
            for (float x : {-0.1f, 0.1f}) Parts::Shape(head, "Eye", ball, glow, {x, 0.02f, 0.245f}, Vec3(0.08f));
            Parts::Shape(head, "Antenna", box, ink, {0, 0.3f, 0}, {0.03f, 0.18f, 0.03f});
            Parts::Shape(head, "Tip", ball, Look::Glossy(0xffd23f), {0, 0.41f, 0}, Vec3(0.09f));
            break;
        }
        case Shape::Bear:
            Parts::Shape(head, "Face", ball, skin, Vec3(0), Vec3(0.54f));
            for (float x : {-0.2f, 0.2f}) Parts::Shape(head, "Ear", ball, skin, {x, 0.22f, -0.02f}, Vec3(0.2f));
            Parts::Shape(head, "Muzzle", ball, Look::Solid(0xf2d7b8, 0.3f), {0, -0.06f, 0.21f}, {0.24f, 0.17f, 0.14f});
            Parts::Shape(head, "Nose", ball, ink, {0, -0.02f, 0.28f}, Vec3(0.07f));
            eyes(0.06f, 0.22f, 0.065f);
            break;
        case Shape::Astronaut:
            Parts::Shape(head, "Helmet", ball, Look::Glossy(s.suit), Vec3(0), Vec3(0.62f));
            Parts::Shape(head, "Visor", ball, Look::Glossy(s.accent), {0, 0.01f, 0.12f}, {0.46f, 0.34f, 0.4f});
            Parts::Shape(head, "Shine", ball, Look::Solid(0xffffff, 0.9f), {-0.1f, 0.08f, 0.3f}, Vec3(0.06f));
            break;
    }
}

/// The model's bones for a death: kinematic while the animation moves them, loose and jointed to the body when
/// the racer ragdolls. They sit on the ragdoll layer, which meets the ground and foam but no trigger and not
/// the racer's own capsule.
void AddRagdoll(Object& model, const Style& s) {
    // Puts one bone under physics control and returns its body, so that the torso's can be handed
    // to the joints. The torso weighs 3 against 1 for the head and each leg and 0.6 for each arm,
    // so the limbs trail the body.
    auto bone = [](Object& o, float mass) -> eng::Rigidbody& {
        o.SetLayer(GameLayers::RAGDOLL);
        auto& rb = o.Add<eng::Rigidbody>();
        rb.m_type = eng::BodyType::Kinematic;
        rb.m_mass = mass;
        return rb;
    };
    auto capsule = [](Object& o, Vec3 center, float radius, float height, int direction) {
        auto& c = o.Add<eng::CapsuleCollider>();
        c.m_center = center;
        c.m_radius = radius;
        c.m_height = height;
        c.m_direction = direction;
    };
    // Ties a bone to the torso. The anchor is in the bone's own space: zero means the shoulder or
    // hip, where the limb begins.
    auto joint = [](Object& o, eng::Rigidbody& body, Vec3 anchor, Vec3 twist) {
        auto& j = o.Add<eng::CharacterJoint>();
        j.m_connectedBody = body;
        j.m_anchor = anchor;
        j.m_twistAxis = twist;
        // The swing axis must not run along the twist axis. Head and legs twist about y and so
        // swing about x; the arms twist about z and swing about y.
        j.m_swingAxis = std::abs(twist.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        j.m_twistLimit = 25;
        j.m_swingLimit1 = j.m_swingLimit2 = 60;
    };
    Object* body = model.Find("Body");
    // Every joint hangs from the torso, so without it no ragdoll is made. The other bones may be
    // missing one by one.
    if (!body) return;
    eng::Rigidbody& torso = bone(*body, 3);
    // A capsule is round, so it takes the wider of the two horizontal scales. The bear, at 1.3 by
    // 1.2, gets a radius of 0.364 and a height of 0.768.
    capsule(*body, Vec3(0), 0.28f * std::max(s.build.x, s.build.z), 0.8f * s.build.y, 1);
    if (Object* head = model.Find("Head")) {
        bone(*head, 1);
        // One radius serves all heads, whatever their outline.
        head->Add<eng::SphereCollider>().m_radius = 0.26f;
        joint(*head, torso, {0, -0.3f, 0}, {0, 1, 0});
    }
    for (const char* leg : {"LegL", "LegR"})
        if (Object* o = model.Find(leg)) {
            bone(*o, 1);
            // Same centre, radius and length as the leg's mesh in BuildModel; change them
            // together.
            capsule(*o, {0, -0.27f, 0}, 0.09f, 0.55f, 1);
            joint(*o, torso, Vec3(0), {0, -1, 0});
        }
    for (const char* arm : {"ArmL", "ArmR"})
        if (Object* o = model.Find(arm)) {
            bone(*o, 0.6f);
            // Lies along z, as the arms point forward in the rest pose. On the right it spans both
            // halves of the bent arm, since the elbow and the hand get no bodies of their own and
            // follow the upper arm.
            capsule(*o, {0, 0, 0.2f}, 0.09f, 0.55f, 2);
            joint(*o, torso, Vec3(0), {0, 0, 1});
        }
}

/// A jointed toy: body, head, two arms and two legs on the skeleton every character shares, so the gun, the
/// animations and the hand on the gun fit each of them.
void BuildModel(Object& model, const Style& s) {
    const auto suit = Look::Glossy(s.suit), accent = Look::Glossy(s.accent), skin = Look::Solid(s.skin, 0.35f);
    // Head and limbs are children of the model, not of the body, so an animation that moves only
    // the body leaves them in place. The bone names are a contract: the ragdoll, the human bones
    // below and the demo's clips find bones by them.
    Object& body = Parts::Child(model, "Body", {0, 0.95f, 0});
    const bool boxy = s.shape == Shape::Robot;
    // The box's 0.56 width equals the capsule's diameter of 2 x 0.28, so the builds compare across
    // both torsos.
    const eng::MeshRef torso = boxy ? Look::Rounded() : eng::MakeMesh(eng::Mesh::Capsule(0.28f, 0.8f, 10, 3));
    Parts::Shape(body, "Mesh", torso, suit, Vec3(0), boxy ? Vec3(0.56f, 0.7f, 0.44f) * s.build : s.build);
    // A belt of the accent colour breaks up the body, as a toy's moulded parts would.
    static const eng::MeshRef belt = eng::MakeMesh(eng::Mesh::Torus(0.27f, 0.045f, 16, 6));
    // Width and depth follow the torso while the thickness stays at 1, so a round character's belt
    // does not grow fat. The box-shaped robot goes without, as a ring would not fit it.
    if (!boxy) Parts::Shape(body, "Belt", belt, accent, {0, -0.12f * s.build.y, 0}, {s.build.x, 1, s.build.z});
    if (s.shape == Shape::Astronaut)
        Parts::Shape(body, "Pack", Look::Rounded(), accent, {0, 0.08f, -0.3f * s.build.z}, {0.42f, 0.5f, 0.2f});
    // The patch must move out with the body's depth or it would vanish inside. For the bear the
    // torso reaches 0.28 x 1.2 = 0.336 and the patch 0.288 + 0.06 = 0.348, so it stands out by
    // about 0.012.
    if (s.shape == Shape::Bear)
        Parts::Shape(body, "Tummy", Look::Sphere(), Look::Solid(0xf2d7b8, 0.3f), {0, 0, 0.24f * s.build.z},
                     {0.36f, 0.44f, 0.12f});
    Object& head = Parts::Child(model, "Head", {0, 1.58f, 0});
    Head(head, s);

    // One mesh serves both legs and the left arm.
    const auto limb = eng::MakeMesh(eng::Mesh::Capsule(0.09f, 0.55f, 8, 2));
    const auto hand = s.shape == Shape::Robot || s.shape == Shape::Astronaut ? accent : skin;
    // The gun arm bends at an elbow, so that the hand can stay on the grip however the gun tilts.
    const auto half = eng::MakeMesh(eng::Mesh::Capsule(0.09f, 0.3f, 8, 2));
    // Capsules are made upright; a quarter turn about x lays them along z for the arms.
    const auto along = eng::AngleAxis(90, {1, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        Object& leg = Parts::Child(model, side < 0 ? "LegL" : "LegR", {side * 0.13f, 0.55f, 0});
        Parts::Shape(leg, "Mesh", limb, suit, {0, -0.27f, 0});
        Parts::Shape(leg, "Shoe", Look::Rounded(), accent, {0, -0.52f, 0.05f}, {0.16f, 0.1f, 0.26f});
        // The shoulders widen with the body: 0.3 x 1.3 + 0.04 = 0.43 from the middle for the bear,
        // 0.286 for the slim beanie character.
        Object& arm =
            Parts::Child(model, side < 0 ? "ArmL" : "ArmR", {side * 0.3f * s.build.x + side * 0.04f, 1.2f, 0});
        // Marks the bone the hand will hang from: the arm itself on the left, the elbow on the
        // right.
        Object* end = &arm;
        if (side < 0) {
            Parts::Shape(arm, "Mesh", limb, suit, {0, 0, 0.2f}).SetLocalRotation(along);
        } else {
            Parts::Shape(arm, "Mesh", half, suit, {0, 0, 0.11f}).SetLocalRotation(along);
            end = &Parts::Child(arm, "ElbowR", {0, 0, 0.22f});
            Parts::Shape(*end, "Mesh", half, suit, {0, 0, 0.11f}).SetLocalRotation(along);
        }
        // Both hands end up 0.45 from the shoulder: directly on the left, and as 0.22 to the elbow
        // plus 0.23 beyond it on the right.
        Object& grip =
            Parts::Child(*end, side < 0 ? "HandL" : Character::RIGHT_HAND_BONE, {0, 0, side < 0 ? 0.45f : 0.23f});
        Parts::Shape(grip, "Mesh", Look::Sphere(), hand, Vec3(0), Vec3(0.14f));
    }
    auto& animator = model.Add<eng::Animator>();
    animator.m_controller = std::make_shared<eng::AnimatorController>();
    // These are paths from the model down through its children, so they must mirror the nesting
    // built above. Another bone between arm and hand would change them.
    animator.m_humanBones[size_t(eng::HumanBone::RightUpperArm)] = "ArmR";
    animator.m_humanBones[size_t(eng::HumanBone::RightLowerArm)] = "ArmR/ElbowR";
    animator.m_humanBones[size_t(eng::HumanBone::RightHand)] = std::string("ArmR/ElbowR/") + Character::RIGHT_HAND_BONE;
    model.Add<IKDelegate>();
    // Looks its bones up by name, so it has to come after they are all built.
    AddRagdoll(model, s);
    AddRacerAnimations(model);
}

/// The character's picture for pop-ups and buttons: its head on a disc of its suit.
eng::Sprite Picture(const Style& s) {
    // Coordinates run from 0 to 1 with y downwards, and each shape covers what was painted before
    // it, so the order of calls matters.
    Portrait p(128);
    const Color suit = Color::Hex(s.suit), accent = Color::Hex(s.accent), skin = Color::Hex(s.skin);
    const Color ink = Color::Hex(0x2a3045), white = Color::Hex(0xffffff);
    p.Circle({0.5f, 0.5f}, 0.49f, ink);
    p.Circle({0.5f, 0.5f}, 0.45f, Color::Lerp(suit, white, 0.3f));
    // The shoulders: the ellipse is centred near the bottom edge and only its upper part, from y
    // 0.72, rises into the picture.
    p.Ellipse({0.5f, 0.98f}, {0.34f, 0.26f}, suit);
    const Vec2 face{0.5f, 0.5f};
    auto eyes = [&](float y, float r) {
        for (float x : {0.42f, 0.58f}) p.Circle({x, y}, r, ink);
    };
    switch (s.shape) {
        case Shape::Cap:
            p.Circle(face, 0.22f, skin);
            p.Ellipse({0.5f, 0.38f}, {0.23f, 0.14f}, accent);
            p.Ellipse({0.63f, 0.42f}, {0.16f, 0.04f}, accent);
            eyes(0.58f, 0.036f);
            break;
        case Shape::Beanie:
            p.Ellipse(face, {0.2f, 0.23f}, skin);
            p.Ellipse({0.5f, 0.36f}, {0.22f, 0.15f}, accent);
            p.Circle({0.5f, 0.19f}, 0.07f, accent);
            eyes(0.57f, 0.034f);
            break;
        case Shape::Buns:
            // Painted before the face, which then hides their inner edges so that they seem to sit
            // behind the head.
            for (float x : {0.3f, 0.7f}) p.Circle({x, 0.3f}, 0.09f, accent);
            p.Circle(face, 0.23f, skin);
            p.Ellipse({0.5f, 0.35f}, {0.23f, 0.11f}, accent);
            eyes(0.56f, 0.036f);
            break;
        case Shape::Robot:
            p.RoundedRect({0.5f, 0.27f}, {0.012f, 0.06f}, 0.01f, ink);
            p.Circle({0.5f, 0.2f}, 0.04f, Color::Hex(0xffd23f));
            p.RoundedRect(face, {0.22f, 0.19f}, 0.07f, suit);
            p.RoundedRect({0.5f, 0.52f}, {0.17f, 0.07f}, 0.05f, accent);
            for (float x : {0.43f, 0.57f}) p.Circle({x, 0.52f}, 0.03f, Color::Hex(0x7ff7ff));
            break;
        case Shape::Bear:
            // The ears go first for the same reason as the buns.
            for (float x : {0.32f, 0.68f}) p.Circle({x, 0.31f}, 0.08f, skin);
            p.Circle(face, 0.24f, skin);
            p.Ellipse({0.5f, 0.6f}, {0.11f, 0.08f}, Color::Hex(0xf2d7b8));
            p.Circle({0.5f, 0.57f}, 0.03f, ink);
            eyes(0.47f, 0.034f);
            break;
        case Shape::Astronaut:
            p.Circle(face, 0.27f, suit);
            p.Ellipse({0.5f, 0.52f}, {0.2f, 0.15f}, accent);
            p.Circle({0.43f, 0.47f}, 0.03f, white);
            break;
    }
    return eng::Sprite::Of(eng::Textures::Create(p.Image()));
}

/// The character's foam as the screens show it: a heap of its bubbles, lit from the top left.
eng::Sprite FoamPicture(const Style& s) {
    Portrait p(96);
    const Color foam = Color::Hex(s.foam), ink = Color::Hex(0x2a3045), white = Color::Hex(0xffffff);
    const Color shade = Color::Lerp(foam, ink, 0.25f);
    constexpr struct {
        float x, y, r;
    } kBubbles[] = {{0.3f, 0.62f, 0.2f}, {0.68f, 0.64f, 0.22f}, {0.5f, 0.4f, 0.24f}, {0.5f, 0.7f, 0.18f}};
    // Each pass covers all bubbles before the next begins. Painted bubble by bubble, the dark rims
    // would cut across their neighbours; this way they merge into one outline around the heap.
    for (auto b : kBubbles) p.Circle({b.x, b.y}, b.r + 0.035f, ink);
    for (auto b : kBubbles) p.Circle({b.x, b.y}, b.r, shade);
    // The lighter disc is moved up and left, leaving a shaded crescent at the lower right. Its far
    // edge reaches 0.17 + 0.82 = 0.99 of the radius, so it stays within the bubble.
    for (auto b : kBubbles) p.Circle({b.x - b.r * 0.12f, b.y - b.r * 0.12f}, b.r * 0.82f, foam);
    for (auto b : kBubbles) p.Circle({b.x - b.r * 0.4f, b.y - b.r * 0.4f}, b.r * 0.2f, white);
    return eng::Sprite::Of(eng::Textures::Create(p.Image()));
}

}  // namespace

// Returns the records in the table's order. Each call paints two new textures per style and
// registers new records, so it is meant for set-up and not for repeated queries.
std::vector<kit::CosmeticRef> Cosmetics() {
    std::vector<kit::CosmeticRef> list;
    for (const Style& s : kStyles) {
        auto data = std::make_shared<ProjectCosmeticData>();
        data->clientID = s.id;
        data->localKey = s.nameKey;
        // This is only a path; the model behind it exists once Register has filed its builder.
        data->gameObject = PathOf(s);
        data->displayImage = Picture(s);
        data->foamMaterial = Look::Foam(s.foam);
        data->foamStreamMaterial = Look::Solid(s.foam);
        data->foamEffectUiSprite = FoamPicture(s);
        // The registry and the returned list are given the same record, not two separate ones.
        ProjectCosmeticData::Register(data);
        list.push_back(data);
    }
    return list;
}

// An index past the end wraps round: with six styles, 7 gives 1, the path of char_mint. Index 0 is
// the character the demo scene uses.
std::string Template(size_t index) { return PathOf(kStyles[index % std::size(kStyles)]); }

// Files the builders without building anything; a model is made when its template is instantiated.
// Each builder keeps its own copy of the style, whose text pointers refer to literals and so stay
// valid. Must run before a path from Template or Cosmetics is instantiated.
void Register() {
    for (const Style& s : kStyles) eng::Templates::Register(PathOf(s), [s](Object& root) { BuildModel(root, s); });
}

}  // namespace content::characters
