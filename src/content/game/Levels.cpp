/*
 * Turns level files into scenes. Reading keeps the files that pass and reports the rest;
 * registering stores two builders per level, one for the track template and one for the scene,
 * which run later from a shared copy of the level. The scene builder instantiates the track
 * template by path, so both must use the same path. Each builder derives the layout afresh from
 * the same level data: the track takes its ground and obstacles from it, the scene the place of
 * the stairs. Obstacles are wired by handing components references to the bodies, triggers and
 * child objects they work with.
 */
#include "content/game/Levels.h"

#include "content/game/Look.h"
#include "content/game/Parts.h"
#include "content/game/look/Worlds.h"
#include "game/level/Checkpoint.h"
#include "game/level/EndLevelPlatforms.h"
#include "game/level/Level.h"
#include "game/level/LevelLayout.h"
#include "game/level/Track.h"
#include "game/level/objects/AGMover.h"
#include "game/level/objects/FallingFloor.h"
#include "game/level/objects/FinishLine.h"
#include "game/level/objects/FoamTrigger.h"
#include "game/level/objects/ForceApplierObject.h"
#include "game/level/objects/KinematicByFoam.h"
#include "game/level/objects/MovingHazard.h"
#include "game/level/objects/RoutineDoors.h"
#include "game/race/GameLayers.h"
#include "game/tutorial/FTUETarget.h"
#include "kit/scenes/SceneHandler.h"
#include "kit/splines/PatternMovement.h"
#include "platform/data/Json.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"

#include <algorithm>
#include <filesystem>

namespace content {

using eng::Object;
using eng::Vec3;
using Field = LevelFile::Field;
using Kind = LevelFile::Kind;
using L = GameLayers;

// Because an error code is passed, a folder that cannot be opened yields no entries, and the
// result is an empty list instead of an exception.
std::vector<LevelFile> ReadLevelFiles(std::vector<std::string>* errors) {
    std::vector<LevelFile> levels;
    const std::filesystem::path folder = eng::Resources::Root() / "levels";
    std::error_code ec;
    std::vector<std::string> ids;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") ids.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting gives the same order on every platform. It
    // compares text, which puts "level10" before "level2".
    std::sort(ids.begin(), ids.end());
    for (const std::string& id : ids) {
        std::string error;
        const auto text = eng::Resources::Text("levels/" + id + ".json");
        const auto json = text ? eng::Json::Decode(*text) : std::nullopt;
        // Stays empty on failure, and the branch below then reports the text in error. A file
        // whose text could not be had takes the same path as one that does not parse.
        std::optional<LevelFile> level;
        if (!json)
            error = "levels/" + id + ".json: (top): is not JSON";
        else
            level = LevelFile::Read(*json, id, error);
        if (level) {
            levels.push_back(std::move(*level));
        } else {
            // One bad file does not stop the loop: its message is logged, and also collected when
            // the caller passed a list.
            eng::Log::Error("{}", error);
            if (errors) errors->push_back(error);
        }
    }
    return levels;
}

// Registration, the track's own record of its template and the scene's instantiation all take the
// path from here, so they stay in step if its form changes.
std::string TrackTemplate(const std::string& levelId) { return "Levels/" + levelId + "/Track"; }

namespace {

// Adds the layout's pieces as children of the track, in the track's local space. It holds only
// references, so the track object and the layout must both outlive it, as they do within
// BuildTrack.
struct Builder {
    Object& track;
    const LevelLayout& layout;

    void Ground() {
        const auto material = Look::Solid(Look::TRACK, 0.2f);
        for (size_t i = 0; i < layout.ground.size(); ++i) {
            const LevelLayout::Box& b = layout.ground[i];
            Parts::SolidBox(track, "Ground", b.center, b.size, L::GROUND, material);
        }
        const auto wall = Look::Solid(Look::WALL, 0.35f);
        for (const LevelLayout::Box& b : layout.walls)
            Parts::SolidBox(track, "Wall", b.center, b.size, L::GROUND, wall);
        const auto danger = Look::Solid(Look::DANGER, 0.1f);
        // These boxes get a trigger but no mesh, so they cannot be seen in play.
        for (const LevelLayout::Box& b : layout.killBoxes) {
            Object& kill = Parts::Child(track, "KillBox", b.center);
            Parts::TriggerBox(kill, Vec3(0), b.size, L::KILLBOX);
        }
        // One kill plane under everything, so no fall can leave the runner out of play.
        Object& floor = Parts::Child(track, "KillPlane", {0, layout.lowest - 14, layout.finish.z / 2});
        // The plane reaches 100 past both ends of the course: with the finish at z = 80 it is
        // centred on 40 and 280 long, from -100 to 180.
        Parts::TriggerBox(floor, Vec3(0), {60, 2, layout.finish.z + 200}, L::KILLBOX);
        (void)danger;
    }

    void Checkpoints() {
        const auto flag = Look::Solid(Look::CHECKPOINT, 0.4f);
        for (const Vec3& p : layout.checkpoints) {
            Object& cp = Parts::Child(track, "Checkpoint", p);
            // One unit wider than the lane on either side, and from 0.5 below the checkpoint to
            // 3.5 above it, so a runner who passes near the edge or in the air still touches it.
            Parts::TriggerBox(cp, {0, 1.5f, 0}, {LevelLayout::LANE_WIDTH + 2, 4, 1}, L::TRIGGER);
            cp.Add<Checkpoint>();
            Parts::Shape(cp, "Post", Look::Box(), flag, {LevelLayout::LANE_WIDTH / 2 + 0.1f, 1.2f, 0},
                         {0.12f, 2.4f, 0.12f});
            Parts::Shape(cp, "Flag", Look::Box(), flag, {LevelLayout::LANE_WIDTH / 2 - 0.25f, 2.2f, 0},
                         {0.6f, 0.4f, 0.05f});
        }
    }

    // A drum that travels between two end points. The points are children of the track, not of the
    // barrel, so they stay put while it moves. Each is set 0.8 in from the end of the piece: a
    // length of 8 gives a route from z = 0.8 to z = 7.2.
    void Barrel(const LevelLayout::Placed& o) {
        const float length = o.piece->Get(Field::Length);
        Object& a = Parts::Child(track, "BarrelFrom", o.position + Vec3(0, 0.7f, 0.8f));
        Object& b = Parts::Child(track, "BarrelTo", o.position + Vec3(0, 0.7f, length - 0.8f));
        Object& barrel = Parts::Child(track, "SpikedBarrel", a.LocalPosition());
        barrel.SetLayer(L::OBSTACLE);
        auto& body = barrel.Add<eng::Rigidbody>();
        body.m_type = eng::BodyType::Kinematic;
        auto& shape = barrel.Add<eng::CapsuleCollider>();
        shape.m_direction = 0;
        shape.m_radius = 0.6f;
        shape.m_height = LevelLayout::LANE_WIDTH;
        auto& mover = barrel.Add<AGMover>();
        mover.m_routePoints = {eng::Ref<Object>(a), eng::Ref<Object>(b)};
        mover.m_speed = o.piece->Get(Field::Speed);
        // Tied to the speed so that the ratio is the same for every barrel: a speed of 3 gets an
        // acceleration of 6.
        mover.m_acceleration = mover.m_speed * 2;
        mover.m_rotationSpeed = 180;
        mover.m_rotationAxis = {1, 0, 0};
        auto& hazard = barrel.Add<MovingHazard>();
        hazard.m_numGlobulesToStop = int(o.piece->Get(Field::Globules));
        Object& kill = Parts::Child(barrel, "Spikes");
        Parts::TriggerBox(kill, Vec3(0), {LevelLayout::LANE_WIDTH, 1.5f, 1.5f}, L::KILLBOX);
        // The cones added below are children of this object, so the deadly trigger and the visible
        // spikes go on and off together. Both start off, and the hazard receives the object as its
        // kill box.
        kill.SetActive(false);
        hazard.m_killBox = kill;
        Parts::Shape(barrel, "Drum", eng::MakeMesh(eng::Mesh::Cylinder(0.6f, LevelLayout::LANE_WIDTH - 0.2f, 14)),
                     Look::Solid(Look::WOOD, 0.25f), Vec3(0), Vec3(1))
            .SetLocalRotation(eng::AngleAxis(90, {0, 0, 1}));
        const auto spike = Look::Solid(Look::DANGER, 0.5f);
        auto cone = eng::MakeMesh(eng::Mesh::Cone(0.16f, 0.4f, 8));
        for (int i = 0; i < 6; ++i) {
            const float angle = float(i) * 60;
            for (float x : {-0.9f, 0.0f, 0.9f}) {
                Object& s = Parts::Shape(kill, "Spike", cone, spike, Vec3(0), Vec3(1));
                const eng::Quat q = eng::AngleAxis(angle, {1, 0, 0});
                // The same rotation places the cone around the drum's axis and turns it to point
                // outwards. At 180 degrees it sits at y = -0.75 and points down. Six angles in
                // three rows make 18 spikes.
                s.SetLocalPose(Vec3(x, 0, 0) + q * Vec3(0, 0.75f, 0), q);
            }
        }
        Object& foam = Parts::Child(barrel, "FoamTrigger");
        // Slightly larger than the spikes' trigger, 1.6 against 1.5, so that it encloses it in
        // height and depth.
        Parts::TriggerBox(foam, Vec3(0), {LevelLayout::LANE_WIDTH, 1.6f, 1.6f}, L::FOAM_TRIGGER);
        foam.Add<FoamTrigger>().m_objectsToEnable = {eng::Ref<Object>(barrel)};
        foam.Get<FoamTrigger>()->m_useInterface = true;
    }

    // Splits the piece into equal planks, each with a fixed parent that holds the FallingFloor and
    // its trigger, and a moving child that carries the collider, the mesh and the foam trigger.
    void FallingPlanks(const LevelLayout::Placed& o) {
        const float length = o.piece->Get(Field::Length);
        // Planks come out about 2 long: a length of 7 rounds 3.5 up to 4 planks of 1.75. The
        // minimum of one keeps a very short piece from giving zero planks and a division by zero.
        const int planks = std::max(1, int(std::round(length / 2)));
        const float each = length / float(planks);
        const auto wood = Look::Solid(Look::WOOD, 0.2f);
        for (int i = 0; i < planks; ++i) {
            Object& floor = Parts::Child(track, "FallingFloor", o.position + Vec3(0, 0, (float(i) + 0.5f) * each));
            auto& fall = floor.Add<FallingFloor>();
            // Covers the near half of the plank, so the fall is triggered soon after the runner
            // steps on. For a plank of 2 it spans z from -1.8/2 = -0.9 to -0.1 around the centre.
            fall.m_fallTrigger = &Parts::TriggerBox(floor, {0, 0.8f, -each * 0.25f},
                                                    {LevelLayout::LANE_WIDTH, 1.2f, each * 0.4f}, L::TRIGGER);
            // Lowered by half its thickness of 0.4, which brings the top face level with the
            // piece's position.
            Object& plank = Parts::Child(floor, "Plank", {0, -0.2f, 0});
            plank.SetLayer(L::GROUND);
            auto& body = plank.Add<eng::Rigidbody>();
            // A kinematic body is not pulled by gravity, so the plank hangs in place while it
            // stays in this mode.
            body.m_type = eng::BodyType::Kinematic;
            body.m_mass = 4;
            // The 0.06 taken off the length leaves a gap between neighbours, so their colliders do
            // not touch.
            plank.Add<eng::BoxCollider>().m_size = {LevelLayout::LANE_WIDTH, 0.4f, each - 0.06f};
            Parts::Shape(plank, "Mesh", Look::Rounded(), wood, Vec3(0), {LevelLayout::LANE_WIDTH, 0.4f, each - 0.06f});
            fall.m_fallingPlank = body;
            Object& foam = Parts::Child(plank, "FoamTrigger");
            // Belongs to the plank and therefore moves with it, while the object it names is the
            // parent, where FallingFloor sits.
            Parts::TriggerBox(foam, {0, 0.2f, 0}, {LevelLayout::LANE_WIDTH, 0.9f, each}, L::FOAM_TRIGGER);
            foam.Add<FoamTrigger>().m_objectsToEnable = {eng::Ref<Object>(floor)};
        }
    }

    // Builds a launch pad whose force component is given its trigger, its sparks and one foam
    // trigger per stopper.
    void BouncePad(const LevelLayout::Placed& o) {
        Object& pad = Parts::Child(track, "BouncePad", o.position + Vec3(0, 0, 1.5f));
        auto& force = pad.Add<ForceApplierObject>();
        force.m_forceAmount = o.piece->Get(Field::Force);
        force.m_forceAngle = o.piece->Get(Field::Angle);
        force.m_forceTrigger = &Parts::TriggerBox(pad, {0, 0.4f, 0}, {LevelLayout::LANE_WIDTH, 0.8f, 1.6f}, L::TRIGGER);
        Parts::Shape(pad, "Pad", Look::Rounded(), Look::Glossy(Look::PAD), {0, 0.1f, 0},
                     {LevelLayout::LANE_WIDTH - 0.4f, 0.2f, 2});
        // Sparks rise off a live pad and stop once foam has shut it.
        Object& sparks = Parts::Child(pad, "Sparks", {0, 0.2f, 0});
        // Turns the emitter's +z axis to point up.
        sparks.SetLocalRotation(eng::AngleAxis(-90, {1, 0, 0}));
        auto& fizz = sparks.Add<eng::ParticleSystem>();
        // The system does not start by itself; the force component is given a reference to it
        // below.
        fizz.m_playOnAwake = false;
        fizz.m_rateOverTime = 14;
        fizz.m_startSpeed = {1.2f, 2.4f};
        fizz.m_startLifetime = {0.5f, 0.9f};
        fizz.m_startSize = {0.08f, 0.16f};
        fizz.m_endSize = 0.2f;
        fizz.m_coneAngle = 12;
        fizz.m_radius = 0.9f;
        fizz.m_palette = {eng::Color::Hex(Look::PAD), eng::Color::Hex(0xffffff)};
        force.m_particleEffect = fizz;
        const int stoppers = int(o.piece->Get(Field::Stoppers));
        const auto cap = Look::Solid(Look::PAD, 0.6f);
        for (int i = 0; i < stoppers; ++i) {
            // Centres the stoppers in equal shares of the lane less 0.6. Three of them sit at 1/6,
            // 3/6 and 5/6 of that width, the middle one at x = 0. With no stoppers the loop body
            // is skipped, so nothing is divided by zero.
            const float x = (float(i) + 0.5f) / float(stoppers) * (LevelLayout::LANE_WIDTH - 0.6f) -
                            (LevelLayout::LANE_WIDTH - 0.6f) / 2;
            Object& stopper = Parts::Child(pad, "Stopper", {x, 0.3f, 0});
            // The pad keeps a pointer to every stopper's trigger, so these triggers have to live
            // as long as the force component uses them.
            force.m_stopperTriggers.push_back(&Parts::TriggerBox(stopper, Vec3(0), {0.7f, 0.7f, 2}, L::FOAM_TRIGGER));
            stopper.Add<FoamTrigger>().m_objectsToEnable = {eng::Ref<Object>(pad)};
            Parts::Shape(stopper, "Spring", Look::Sphere(), cap, Vec3(0), Vec3(0.4f));
        }
    }

    void LooseBlock(const LevelLayout::Placed& o) {
        const float h = o.piece->Get(Field::Height);
        // The block starts 0.05 above the ground, so that its collider does not begin inside the
        // floor: a height of 2 puts the centre at 1.05.
        Object& block = Parts::Child(track, "LooseBlock", o.position + Vec3(0, h / 2 + 0.05f, 2));
        block.SetLayer(L::OBSTACLE);
        auto& body = block.Add<eng::Rigidbody>();
        body.m_mass = 3;
        block.Add<eng::BoxCollider>().m_size = {LevelLayout::LANE_WIDTH - 0.4f, h, 1.2f};
        Parts::Shape(block, "Mesh", Look::Rounded(), Look::Solid(Look::WOOD, 0.3f), Vec3(0),
                     {LevelLayout::LANE_WIDTH - 0.4f, h, 1.2f});
        auto& freeze = block.Add<KinematicByFoam>();
        freeze.m_bodyToFreeze = body;
        // The block starts on the OBSTACLE layer; this is the layer handed over for its frozen
        // state, the one that floors and walls use.
        freeze.m_layerMaskOnFrozen = L::GROUND;
        Object& foam = Parts::Child(block, "FoamTrigger");
        // Sticks out 0.2 above and below the block and 0.3 in front and behind, so foam lying
        // against a face is inside the trigger, not just foam within the block.
        Parts::TriggerBox(foam, Vec3(0), {LevelLayout::LANE_WIDTH, h + 0.4f, 1.8f}, L::FOAM_TRIGGER);
        foam.Add<FoamTrigger>().m_objectsToEnable = {eng::Ref<Object>(block)};
    }

    // Built like the loose block but 1.2 wide instead of nearly the whole lane, lighter, and with
    // no foam trigger of its own.
    void PushBlock(const LevelLayout::Placed& o) {
        const float h = o.piece->Get(Field::Height);
        Object& block = Parts::Child(track, "PushBlock", o.position + Vec3(0, h / 2 + 0.05f, 2));
        block.SetLayer(L::OBSTACLE);
        auto& body = block.Add<eng::Rigidbody>();
        body.m_mass = 2;
        block.Add<eng::BoxCollider>().m_size = {1.2f, h, 1.2f};
        // Stone grey: the pads' purple would promise a launch.
        Parts::Shape(block, "Mesh", Look::Rounded(), Look::Solid(0x9aa7b8, 0.3f), Vec3(0), {1.2f, h, 1.2f});
        block.Add<PushAwayFromCollision>().m_pushForce = o.piece->Get(Field::Force);
    }

    /// A gate across the lane that rises and drops on a loop; foam in front of it jams it where it is. Closed it is
    /// no taller than a wall the runner climbs by itself, and open it hangs above the runner's head.
    void Doors(const LevelLayout::Placed& o) {
        const float h = o.piece->Get(Field::Height);
        const float closedFor = o.piece->Get(Field::Delay);
        constexpr float kOpenFor = 1.4f, kMove = 0.5f, kThickness = 0.5f, kHeadroom = 2.6f;
        constexpr uint32_t kSteel = 0x8f9bb3;
        Object& doors = Parts::Child(track, "Doors", o.position + Vec3(0, 0, 2));
        // Only this child moves. The posts, the foam trigger and the pattern belong to the parent,
        // so they keep their place while the gate rises.
        Object& gate = Parts::Child(doors, "Gate", {0, h / 2, 0});
        gate.SetLayer(L::GROUND);
        auto& body = gate.Add<eng::Rigidbody>();
        body.m_type = eng::BodyType::Kinematic;
        gate.Add<eng::BoxCollider>().m_size = {LevelLayout::LANE_WIDTH + 0.4f, h, kThickness};
        // Steel, not the red of danger: a gate only holds the runner up.
        Parts::Shape(gate, "Leaf", Look::Rounded(), Look::Solid(kSteel, 0.45f), Vec3(0),
                     {LevelLayout::LANE_WIDTH + 0.4f, h, kThickness});
        // Posts only as tall as the shut gate: a frame up to the open gate would stand between the camera and
        // the runner.
        for (float x : {-1.0f, 1.0f})
            Parts::Shape(doors, "Post", Look::Rounded(), Look::Solid(Look::WOOD, 0.25f),
                         {x * (LevelLayout::LANE_WIDTH / 2 + 0.4f), (h + 0.3f) / 2, 0}, {0.3f, h + 0.3f, 0.6f});
        // These are centre positions in the parent's space. A gate 1.2 high has its centre at 0.6
        // when closed and 3.2 when open, which leaves its lower edge at the headroom of 2.6.
        const Vec3 closed{0, h / 2, 0}, open{0, h / 2 + kHeadroom, 0};
        auto& pattern = doors.Add<kit::Pattern>();
        // The pattern does not start by itself; RoutineDoors receives it below.
        pattern.m_playOnStart = false;
        struct Move {
            kit::PatternMovement::TYPE type;
            Vec3 from, to;
            float seconds;
        };
        // Each step starts where the one before ended, and the last ends at the first one's start,
        // so the loop repeats without a jump. With a closed time of 2 a full round takes 0.5 + 1.4
        // + 0.5 + 2 = 4.4.
        for (const Move& m : {Move{kit::PatternMovement::TYPE::POSITION, closed, open, kMove},
                              Move{kit::PatternMovement::TYPE::DELAY, open, open, kOpenFor},
                              Move{kit::PatternMovement::TYPE::POSITION, open, closed, kMove},
                              Move{kit::PatternMovement::TYPE::DELAY, closed, closed, closedFor}}) {
            auto& movement = doors.Add<kit::PatternMovement>();
            movement.m_type = m.type;
            movement.m_initial = m.from;
            movement.m_end = m.to;
            movement.m_duration = m.seconds;
            movement.m_curve = eng::Curve::EaseInOut(0, 0, 1, 1);
            movement.m_MovementTransform = gate;
        }
        auto& routine = doors.Add<RoutineDoors>();
        routine.m_routinePattern = pattern;
        routine.m_foamTrigger =
            &Parts::TriggerBox(doors, {0, h / 2, -0.9f}, {LevelLayout::LANE_WIDTH, h, 1.4f}, L::FOAM_TRIGGER);
    }

    // The layout keeps the cells of all targets in one flat list, and cell is the caller's running
    // position in it. With two targets of three cells, the first takes 0 to 2 and the second 3 to
    // 5. Resetting it between targets would give both the same cells.
    void TutorialTarget(const LevelLayout::Placed& o, size_t& cell) {
        const float length = o.piece->Get(Field::Length);
        Object& target = Parts::Child(track, "TutorialTarget", o.position);
        auto& ftue = target.Add<FTUETarget>();
        ftue.m_targetHitColliderPercent = o.piece->Get(Field::Percent);
        ftue.m_slowMoStartPos = Parts::Child(target, "SlowFrom", {0, 0, 0.5f});
        // The slow stretch begins 0.5 into the piece and stops 2.8 before its end: a length of 8
        // gives 0.5 to 5.2.
        ftue.m_slowMoEndPos = Parts::Child(target, "SlowTo", {0, 0, length - 2.8f});
        eng::Material m;
        m.color = eng::Color::Hex(Look::FOAM, 0.35f);
        m.blend = eng::Blend::Transparent;
        m.shading = eng::Shading::Unlit;
        const auto ghost = eng::MakeMaterial(m);
        const int cells = int(o.piece->Get(Field::Cells));
        // The second condition stops at the end of the list when a target asks for more cells than
        // remain.
        for (int c = 0; c < cells && cell < layout.targetCells.size(); ++c, ++cell) {
            const LevelLayout::Box& b = layout.targetCells[cell];
            // The cells' centres are in the track's space, so the target's position is taken off
            // to make them local to it.
            Object& o2 = Parts::Child(target, "Cell", b.center - o.position);
            Parts::TriggerBox(o2, Vec3(0), b.size, L::FOAM_TRIGGER);
            o2.Add<FTUEFoamTrigger>();
            Parts::Shape(o2, "Hint", Look::Sphere(), ghost, Vec3(0), Vec3(b.size.y));
        }
    }

    void Finish() {
        // BuildScene looks this object up by the name "Finish", so renaming it here would leave
        // the level without a destination.
        Object& line = Parts::Child(track, "Finish", layout.finish);
        // Lies from 0.2 to 0.8 beyond the line, so it is reached just after the painted stripe's
        // centre.
        Parts::TriggerBox(line, {0, 2, 0.5f}, {LevelLayout::LANE_WIDTH + 1, 4, 0.6f}, L::TRIGGER);
        auto& finish = line.Add<FinishLine>();
        const auto gold = Look::Glossy(Look::FINISH);
        for (float x : {-1, 1})
            Parts::Shape(line, "Pillar", Look::Rounded(), gold, {x * (LevelLayout::LANE_WIDTH / 2 + 0.2f), 1.6f, 0},
                         {0.3f, 3.2f, 0.3f});
        Parts::Shape(line, "Banner", Look::Rounded(), gold, {0, 3.3f, 0}, {LevelLayout::LANE_WIDTH + 0.8f, 0.5f, 0.3f});
        for (int i = 0; i < 6; ++i)
            Parts::Shape(line, "Check", Look::Box(), Look::Solid(i % 2 ? 0x222222 : 0xffffff, 0.1f),
                         {-LevelLayout::LANE_WIDTH / 2 + (float(i) + 0.5f) * LevelLayout::LANE_WIDTH / 6, 0.01f, 0},
                         {LevelLayout::LANE_WIDTH / 6, 0.02f, 0.6f});
        Object& confetti = Parts::Child(line, "Confetti", {0, 3.5f, 0});
        auto& burst = confetti.Add<eng::ParticleSystem>();
        burst.m_looping = false;
        // With no steady rate and no looping, the particles come from the burst list alone.
        burst.m_rateOverTime = 0;
        burst.m_bursts = {{0, 80}};
        burst.m_startSpeed = {4, 9};
        burst.m_startLifetime = {1.5f, 2.5f};
        burst.m_startSize = {0.12f, 0.2f};
        burst.m_gravityModifier = 0.6f;
        burst.m_coneAngle = 50;
        burst.m_aspect = 0.5f;
        burst.m_palette = {eng::Color::Hex(0xff4b5c), eng::Color::Hex(0xffd23f), eng::Color::Hex(0x5ad39a),
                           eng::Color::Hex(0x7fb7e6), eng::Color::Hex(0xb388ff)};
        // Kept off until the line is crossed; the finish line holds the reference.
        confetti.SetActive(false);
        finish.m_crossedParticleSystem = confetti;
    }
};

// Fills a template root with one level's track. The builder refers to the local layout, so all
// building has to finish before this returns.
void BuildTrack(Object& root, const LevelFile& level) {
    const LevelLayout layout = LevelLayout::Build(level);
    auto& track = root.Add<Track>();
    track.m_templatePath = TrackTemplate(level.id);
    Object& spawn = Parts::Child(root, "Spawn", Vec3(0));
    track.m_characterSpawnPoint = spawn;
    Builder b{root, layout};
    b.Ground();
    b.Checkpoints();
    // Declared outside the loop so that it carries on from one tutorial target to the next.
    size_t cell = 0;
    for (const LevelLayout::Placed& o : layout.objects) {
        switch (o.kind) {
            case Kind::Barrel:
                b.Barrel(o);
                break;
            case Kind::FallingFloor:
                b.FallingPlanks(o);
                break;
            case Kind::BouncePad:
                b.BouncePad(o);
                break;
            case Kind::LooseBlock:
                b.LooseBlock(o);
                break;
            case Kind::PushBlock:
                b.PushBlock(o);
                break;
            case Kind::Doors:
                b.Doors(o);
                break;
            case Kind::TutorialTarget:
                b.TutorialTarget(o, cell);
                break;
            // Kinds without a case here add no object of their own.
            default:
                break;
        }
    }
    b.Finish();
}

void BuildScene(const LevelFile& level) {
    const LevelLayout layout = LevelLayout::Build(level);
    // Everything of the level under one root with no offsets, so the scene lines up with its recorded runs
    // and unloads whole.
    Object& sceneRoot = Object::Create("SceneRoot");
    sceneRoot.Add<kit::SceneRoot>();
    DressLevel(sceneRoot);
    Object& levelObject = Parts::Child(sceneRoot, "Level");
    auto& lvl = levelObject.Add<Level>();
    lvl.m_distanceBetweenTracks = level.laneDistance;
    // The track comes from its template, not from a direct call to BuildTrack, so the template has
    // to be registered by the time the scene is built. RegisterLevel does that first.
    Object* track = eng::Templates::Instantiate(TrackTemplate(level.id), &levelObject);
    // Without a track the scene keeps its root and level object but gets no destination and no
    // stairs.
    if (!track) return;
    lvl.m_track = track->Get<Track>();
    lvl.m_destination = track->Find("Finish");

    Object& stairBase = Parts::Child(levelObject, "StairBase", {0, layout.stairBase.y, 0});
    Object& stairs = Parts::Child(stairBase, "EndLevelPlatforms", {-level.laneDistance / 2, 0, layout.stairBase.z});
    auto& platforms = stairs.Add<EndLevelPlatforms>();
    platforms.m_endLevelDestination = Parts::Child(stairs, "StairsEnd");
    // Undoes the stairs' sideways offset: with a lane distance of 6 the stairs stand at x = -3 and
    // this box at +3 from them, back at 0. It spans z from -15 to 75 relative to the stairs.
    Object& below = Parts::Child(stairs, "KillBox", {level.laneDistance / 2, -7, 30});
    Parts::TriggerBox(below, Vec3(0), {40, 2, 90}, L::KILLBOX);
    lvl.m_endLevelPlatforms = platforms;
}

}  // namespace

void RegisterLevels() {
    for (const LevelFile& level : ReadLevelFiles()) RegisterLevel(level);
}

void RegisterLevel(const LevelFile& level) {
    {
        // The two builders run after this call has returned, when the caller's level may be gone,
        // so they share ownership of one copy.
        auto shared = std::make_shared<LevelFile>(level);
        eng::Templates::Register(TrackTemplate(shared->id), [shared](Object& root) {
            // Done before building, since the objects are given layers as they are made; the scene
            // builder does the same.
            GameLayers::Register();
            BuildTrack(root, *shared);
        });
        eng::Scenes::Register(shared->id, [shared](eng::Scene&) {
            GameLayers::Register();
            BuildScene(*shared);
        });
    }
}

}  // namespace content
