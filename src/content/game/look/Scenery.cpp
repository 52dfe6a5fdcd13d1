#include "content/game/look/Scenery.h"

#include "content/game/Look.h"
#include "content/game/Parts.h"
#include "game/world/ReColour.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace content::scenery {

using eng::Object;
using eng::Vec3;

namespace {

// The scenery covers the longest level with its staircase, and a little before the start.
constexpr float kFrom = -60, kTo = 330;

/// A fixed scatter: the same scenery on every run, without a generator to seed.
float Hash(int i, int salt) {
    const uint32_t h = uint32_t(i) * 2654435761u ^ uint32_t(salt) * 40503u;
    return float((h ^ (h >> 15)) % 10000u) / 10000.0f;
}

struct Meshes {
    eng::MeshRef box = Look::Box(), rounded = Look::Rounded();
    eng::MeshRef ball = eng::MakeMesh(eng::Mesh::Sphere(0.5f, 12, 8));
    eng::MeshRef cone = eng::MakeMesh(eng::Mesh::Cone(0.5f, 1, 10));
    eng::MeshRef cylinder = eng::MakeMesh(eng::Mesh::Cylinder(0.5f, 1, 12));
    static const Meshes& Get() {
        static Meshes m;
        return m;
    }
};

/// A matte material: scenery must never outshine the track.
eng::MaterialRef Matte(uint32_t rgb) { return Look::Solid(rgb, 0.12f); }

eng::MaterialRef Glow(uint32_t rgb) {
    eng::Material m;
    m.color = eng::Color::Hex(rgb);
    const eng::Color c = m.color;
    m.emission = {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1};
    m.gloss = 0;
    return eng::MakeMaterial(m);
}

Object& Put(Object& parent, const char* name, const eng::MeshRef& mesh, const eng::MaterialRef& material, Vec3 at,
            Vec3 size, float yaw = 0) {
    Object& o = Parts::Shape(parent, name, mesh, material, at, size);
    if (yaw != 0) o.SetLocalRotation(eng::AngleAxis(yaw, {0, 1, 0}));
    // Scenery is far from the racers: its shadows would cost a pass and show nothing.
    o.Get<eng::MeshRenderer>()->m_castShadows = false;
    return o;
}

/// The sea (or river) under everything, in the palette's water, and the hazy hills on the horizon in its
/// terrain colour.
void WaterAndHills(Object& root, float waterY, float hillsY, float width = 420, float centreX = -170) {
    const Meshes& m = Meshes::Get();
    auto& water = root.Add<ReColour>();
    water.m_location = PaletteLocation::WATER;
    Object& sea = Put(root, "Water", eng::MakeMesh(eng::Mesh::Plane({width, kTo - kFrom + 120}, 44)),
                      Look::Solid(0x2b9ad6), {centreX, waterY, (kFrom + kTo) / 2}, Vec3(1));
    sea.Get<eng::MeshRenderer>()->m_receiveShadows = false;
    water.m_meshRenderers.push_back(*sea.Get<eng::MeshRenderer>());

    Object& hills = Parts::Child(root, "Hills");
    auto& haze = hills.Add<ReColour>();
    haze.m_location = PaletteLocation::TERRAIN;
    const auto hillMaterial = Matte(0x9cc7dd);
    for (int i = 0; i < 9; ++i) {
        const float z = kFrom + float(i) * 50 + Hash(i, 1) * 20;
        const float w = 70 + Hash(i, 2) * 50, h = 18 + Hash(i, 3) * 22;
        Object& hill = Put(hills, "Hill", m.ball, hillMaterial, {-210 - Hash(i, 4) * 40, hillsY, z}, {w, h, w * 0.8f});
        haze.m_terrains.push_back(*hill.Get<eng::MeshRenderer>());
    }
}

void Boat(Object& root, Vec3 at, float yaw, uint32_t hull) {
    const Meshes& m = Meshes::Get();
    Object& boat = Parts::Child(root, "Boat", at);
    boat.SetLocalRotation(eng::AngleAxis(yaw, {0, 1, 0}));
    Put(boat, "Hull", m.rounded, Matte(hull), {0, 0.3f, 0}, {2.2f, 1.1f, 5.5f});
    Put(boat, "Deck", m.rounded, Matte(0xf7efe2), {0, 0.95f, -0.6f}, {1.6f, 0.9f, 2});
    Put(boat, "Funnel", m.cylinder, Matte(0xffd23f), {0, 1.8f, -0.9f}, {0.5f, 0.9f, 0.5f});
}

void BuildHarbour(Object& root) {
    const Meshes& m = Meshes::Get();
    WaterAndHills(root, -5, -8);
    // The quay beyond the rival's lane, with its containers and cranes.
    const auto stone = Matte(0xe6d8c3), edge = Matte(0xcbb89c);
    Put(root, "Quay", m.box, stone, {-44, -3.5f, (kFrom + kTo) / 2}, {14, 3, kTo - kFrom});
    Put(root, "QuayEdge", m.box, edge, {-36.8f, -3.4f, (kFrom + kTo) / 2}, {0.6f, 3.2f, kTo - kFrom});
    constexpr uint32_t kContainers[] = {0x3fb6c9, 0xffb547, 0x4f7fe0, 0x5ad39a, 0xf7efe2, 0x8f7ae0};
    for (int i = 0; kFrom + float(i) * 9 < kTo; ++i) {
        const float z = kFrom + float(i) * 9;
        const int stack = 1 + int(Hash(i, 5) * 3);
        for (int s = 0; s < stack; ++s)
            Put(root, "Container", m.rounded, Matte(kContainers[(i * 3 + s) % 6]),
                {-44 - Hash(i, 6) * 3, -1.0f + 1.3f + float(s) * 2.6f, z}, {2.6f, 2.6f, 6});
    }
    const auto crane = Matte(0xffc93c), cab = Matte(0x4f7fe0);
    for (int i = 0; i < 5; ++i) {
        const float z = kFrom + 40 + float(i) * 75;
        for (float dz : {-3.0f, 3.0f}) Put(root, "CraneLeg", m.box, crane, {-50, 8, z + dz}, {0.8f, 18, 0.8f});
        Put(root, "CraneBeam", m.box, crane, {-42, 17.5f, z}, {26, 1, 1.2f});
        Put(root, "CraneCab", m.rounded, cab, {-50, 15.5f, z}, {2.4f, 2.4f, 3});
    }
    // A lighthouse, blue and white: red belongs to danger alone.
    Object& tower = Parts::Child(root, "Lighthouse", {-80, -5, 60});
    for (int b = 0; b < 6; ++b)
        Put(tower, "Band", m.cylinder, Matte(b % 2 ? 0x4f7fe0 : 0xf7f7f7), {0, 2 + float(b) * 4, 0},
            {5 - float(b) * 0.35f, 4, 5 - float(b) * 0.35f});
    Put(tower, "Lamp", m.ball, Glow(0xffe08a), {0, 26, 0}, Vec3(2.6f));
    Put(tower, "Cap", m.cone, Matte(0x4f7fe0), {0, 28.5f, 0}, {3.6f, 2.4f, 3.6f});
    constexpr uint32_t kHulls[] = {0xf7efe2, 0x3fb6c9, 0xffb547, 0x8f7ae0};
    for (int i = 0; i < 8; ++i)
        Boat(root, {-60 - Hash(i, 7) * 60, -5.3f, kFrom + 20 + float(i) * 42}, Hash(i, 8) * 360, kHulls[i % 4]);
    for (int i = 0; i < 4; ++i) Boat(root, {-10, -5.3f, float(i) * 80 + 25}, 8, kHulls[(i + 1) % 4]);
    // Buoys between the lanes mark the way, never in the red of danger.
    for (int i = 0; kFrom + float(i) * 24 < kTo; ++i)
        Put(root, "Buoy", m.ball, Matte(i % 2 ? 0xffd23f : 0xf7f7f7),
            {-4 - Hash(i, 9) * 12, -4.8f, kFrom + float(i) * 24}, Vec3(1.1f));
}

void BuildCanyon(Object& root) {
    const Meshes& m = Meshes::Get();
    // A river far below, between sandy banks.
    WaterAndHills(root, -15.9f, -18, 22, -12);
    const auto sand = Matte(0xf7bf78);
    Put(root, "Floor", m.box, sand, {-100, -17, (kFrom + kTo) / 2}, {280, 2, kTo - kFrom + 120});
    constexpr uint32_t kRock[] = {0xe8875a, 0xf2a46f, 0xd9744e, 0xf7bd85};
    for (int i = 0; i < 26; ++i) {
        const float z = kFrom + float(i) * 15 + Hash(i, 1) * 8;
        // Well behind the rival's lane, so that its racer stands against open sky and sand.
        const float x = -50 - Hash(i, 2) * 70;
        const float w = 8 + Hash(i, 3) * 10, h = 14 + Hash(i, 4) * 26;
        Object& mesa = Parts::Child(root, "Mesa", {x, -16, z});
        // Layered rock: bands of two tones, each a little narrower.
        const int bands = 3 + int(Hash(i, 5) * 2);
        for (int b = 0; b < bands; ++b) {
            const float bh = h / float(bands), k = 1 - float(b) * 0.08f;
            Put(mesa, "Band", m.rounded, Matte(kRock[(i + b) % 4]), {0, bh * (float(b) + 0.5f), 0},
                {w * k, bh + 0.2f, w * k * 1.2f}, Hash(i, 6) * 30);
        }
    }
    // Pillars of rock between the lanes, low enough to leave the rival in view.
    for (int i = 0; kFrom + float(i) * 20 < kTo; ++i)
        Put(root, "Pillar", m.rounded, Matte(kRock[i % 4]), {-10 - Hash(i, 7) * 4, -14, kFrom + float(i) * 20},
            {3 + Hash(i, 8) * 2, 6, 3 + Hash(i, 8) * 2}, Hash(i, 9) * 45);
    const auto cactus = Matte(0x4fbf7a);
    for (int i = 0; i < 14; ++i) {
        Object& c = Parts::Child(root, "Cactus", {-28 - Hash(i, 10) * 20, -16, kFrom + float(i) * 27});
        Put(c, "Stem", m.rounded, cactus, {0, 2.2f, 0}, {1, 4.4f, 1});
        Put(c, "Arm", m.rounded, cactus, {0.9f, 2.6f, 0}, {0.6f, 1.8f, 0.6f});
    }
    Object& arch = Parts::Child(root, "Arch", {-60, -16, 150});
    const auto archRock = Matte(0xe8875a);
    Put(arch, "LegA", m.rounded, archRock, {-7, 9, 0}, {4, 18, 5});
    Put(arch, "LegB", m.rounded, archRock, {7, 9, 0}, {4, 18, 5});
    Put(arch, "Top", m.rounded, archRock, {0, 19, 0}, {19, 4, 5});
}

void BuildGlacier(Object& root) {
    const Meshes& m = Meshes::Get();
    WaterAndHills(root, -5, -8);
    const auto snow = Matte(0xf7fbff), ice = Look::Solid(0xbfeaff, 0.55f), rock = Matte(0x8c9bb0);
    // Snowy peaks behind the water: rock with a cap of snow.
    for (int i = 0; i < 9; ++i) {
        const float z = kFrom + float(i) * 45 + Hash(i, 1) * 15;
        const float s = 40 + Hash(i, 2) * 30;
        Object& peak = Parts::Child(root, "Peak", {-130 - Hash(i, 3) * 40, -6, z});
        Put(peak, "Rock", m.cone, rock, {0, s * 0.5f, 0}, {s * 1.2f, s, s * 1.2f});
        Put(peak, "Snow", m.cone, snow, {0, s * 0.8f, 0}, {s * 0.48f, s * 0.4f, s * 0.48f});
    }
    for (int i = 0; i < 22; ++i) {
        const float z = kFrom + float(i) * 18 + Hash(i, 4) * 8;
        const float s = 3 + Hash(i, 5) * 6;
        Object& berg = Parts::Child(root, "Iceberg", {-30 - Hash(i, 6) * 70, -5, z});
        Put(berg, "Body", m.rounded, ice, {0, s * 0.3f, 0}, {s * 1.6f, s * 1.2f, s * 1.3f}, Hash(i, 7) * 90);
        Put(berg, "Top", m.rounded, snow, {0, s * 0.95f, 0}, {s * 1.3f, s * 0.3f, s * 1.1f}, Hash(i, 7) * 90);
    }
    // Floes between the lanes, with a penguin or two.
    const auto black = Matte(0x2a3045), belly = Matte(0xffffff), beak = Matte(0xffb547);
    for (int i = 0; kFrom + float(i) * 16 < kTo; ++i) {
        const Vec3 at{-6 - Hash(i, 8) * 10, -4.9f, kFrom + float(i) * 16};
        Put(root, "Floe", m.cylinder, snow, at, {4 + Hash(i, 9) * 3, 0.5f, 3 + Hash(i, 9) * 2});
        if (i % 3 == 0) {
            Object& p = Parts::Child(root, "Penguin", at + Vec3(0, 0.25f, 0));
            p.SetLocalRotation(eng::AngleAxis(60 + Hash(i, 10) * 60, {0, 1, 0}));
            Put(p, "Body", m.ball, black, {0, 0.6f, 0}, {0.8f, 1.2f, 0.7f});
            Put(p, "Belly", m.ball, belly, {0, 0.55f, 0.16f}, {0.6f, 0.95f, 0.5f});
            Put(p, "Beak", m.cone, beak, {0, 1.05f, 0.38f}, {0.16f, 0.3f, 0.16f}).SetLocalEuler({90, 0, 0});
        }
    }
}

void BuildRooftops(Object& root) {
    const Meshes& m = Meshes::Get();
    // The canal far below catches the evening light.
    WaterAndHills(root, -36, -40);
    constexpr uint32_t kWalls[] = {0xf2a6a0, 0xf7d08a, 0x9fb8f0, 0xc9a8e8, 0x8fd6c4, 0xf0c0a0};
    const auto window = Glow(0xffe08a), roof = Matte(0x6a6f8a), tank = Matte(0xb07a5a), lamp = Glow(0xfff0c0);
    auto building = [&](Object& parent, Vec3 base, Vec3 size, int i, bool lit) {
        Object& b = Parts::Child(parent, "Building", base);
        Put(b, "Walls", m.box, Matte(kWalls[i % 6]), {0, size.y / 2, 0}, size);
        Put(b, "Roof", m.box, roof, {0, size.y + 0.15f, 0}, {size.x + 0.4f, 0.3f, size.z + 0.4f});
        // Lit floors as bands: a window each would cost a draw entry apiece for the same look.
        if (lit)
            for (float y = 2.5f; y < size.y - 1; y += 4.5f)
                Put(b, "Windows", m.box, window, {size.x / 2 + 0.02f, y, 0}, {0.05f, 0.7f, size.z * 0.7f});
        if (i % 3 == 0) {
            Put(b, "Tank", m.cylinder, tank, {0, size.y + 2.2f, 0}, {2, 2.4f, 2});
            Put(b, "TankCap", m.cone, tank, {0, size.y + 3.9f, 0}, {2.3f, 1, 2.3f});
        }
        if (i % 4 == 1) {
            Put(b, "Mast", m.box, roof, {0, size.y + 3, 0}, {0.2f, 6, 0.2f});
            Put(b, "Beacon", m.ball, Glow(0xffd23f), {0, size.y + 6.2f, 0}, Vec3(0.6f));
        }
    };
    // Low roofs between the lanes, tall towers behind the rival's lane and far skyline blocks.
    for (int i = 0; kFrom + float(i) * 13 < kTo; ++i) {
        const float top = -6 - Hash(i, 1) * 6;
        building(root, {-11, -36, kFrom + float(i) * 13}, {8 + Hash(i, 2) * 3, top + 36, 9 + Hash(i, 3) * 3}, i, false);
    }
    // Behind the rival's lane the roofs stay below it, so the rival runs against the skyline, not a wall.
    for (int i = 0; kFrom + float(i) * 15 < kTo; ++i) {
        const float h = 36 - 4 - Hash(i, 4) * 8;
        building(root, {-36 - Hash(i, 5) * 8, -36, kFrom + float(i) * 15},
                 {10 + Hash(i, 6) * 6, h, 11 + Hash(i, 7) * 3}, i + 2, false);
    }
    for (int i = 0; i < 24; ++i) {
        const float h = 50 + Hash(i, 8) * 60;
        building(root, {-95 - Hash(i, 9) * 60, -36, kFrom + float(i) * 17}, {14, h, 14}, i + 4, true);
    }
    // Strings of lamps across the gaps between the low roofs.
    for (int i = 0; kFrom + float(i) * 26 < kTo; ++i)
        for (int k = 0; k < 6; ++k)
            Put(root, "Lamp", m.ball, lamp,
                {-3 - float(k) * 2.6f, -4.5f - 0.5f * std::sin(float(k) * 0.6f), kFrom + float(i) * 26 + 6},
                Vec3(0.35f));
}

}  // namespace

void Register() {
    eng::Templates::Register(HARBOUR, BuildHarbour);
    eng::Templates::Register(CANYON, BuildCanyon);
    eng::Templates::Register(GLACIER, BuildGlacier);
    eng::Templates::Register(ROOFTOPS, BuildRooftops);
}

}  // namespace content::scenery
