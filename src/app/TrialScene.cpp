/*
 * Builds a small scene in code: camera, light, ground, a block, and a canvas with a title and a
 * button. BuildTrial wires a TrialBlock component to the block's renderer and to the button; from
 * then on the component turns the block in OnFrame and answers presses in Recolour.
 * RegisterTrialScene makes the builder loadable under TRIAL_SCENE.
 */
#include "app/TrialScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace app {
namespace {

using namespace eng;

/// Spins the block, leans it towards the finger and cycles its colour on each press of the button.
class TrialBlock : public Component {
public:
    MeshRenderer* m_renderer = nullptr;
    Button* m_button = nullptr;

protected:
    void OnCreate() override { m_button->m_onClick.Add(this, &TrialBlock::Recolour); }
    // Mirrors OnCreate, so the button keeps no handler pointing at a destroyed block.
    void OnDestroy() override { m_button->m_onClick.Remove(this, &TrialBlock::Recolour); }
    void OnFrame() override {
        m_angle += 40 * Time::Delta();
        const Input::Pointer& p = Input::GetPointer();
        Vec2 size = Input::ScreenSize();
        // Maps the pointer across the screen to -30 to 30: at three quarters of the width, (0.75 -
        // 0.5) * 60 gives 15. The width test avoids a division by zero, and lifting the finger
        // sets the lean back to 0.
        float lean = p.down && size.x > 0 ? (p.position.x / size.x - 0.5f) * 60 : 0;
        Owner().SetEuler({0, m_angle, lean});
    }

private:
    void Recolour() {
        if (auto* chime = Owner().Get<AudioSource>()) chime->Play();
        static const uint32_t colours[] = {0xef476f, 0xffd166, 0x06d6a0, 0x118ab2};
        // Wraps 3 back to 0. The block is built in the colour of index 0, so the first press
        // already shows a different one.
        m_colour = (m_colour + 1) % 4;
        m_renderer->m_color = Color::Hex(colours[m_colour]);
    }
    float m_angle = 30;
    int m_colour = 0;
};

Object& Place(std::string name, Mesh mesh, Color color, Vec3 at) {
    Object& o = Object::Create(std::move(name));
    o.SetPosition(at);
    auto& renderer = o.Add<MeshRenderer>();
    // The material is white for all objects placed here; the colour sits in the renderer's
    // m_color, which Recolour changes later.
    renderer.Set(MakeMesh(std::move(mesh)), MakeMaterial(Color::Hex(0xffffff), 0.4f));
    renderer.m_color = color;
    return o;
}

Object& Label(Object& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 at, float fontSize) {
    Object& o = Object::Create(std::move(name), &parent);
    o.Add<RectTransform>().Place(anchor, size, at);
    auto& t = o.Add<Text>();
    t.SetText(std::move(text));
    t.m_fontSize = fontSize;
    t.m_outlineWidth = 4;
    return o;
}

void BuildTrial(Scene&) {
    Object& camera = Object::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 3, -7});
    camera.LookAt({0, 0.8f, 0});
    camera.Add<Camera>();
    Object& sun = Object::Create("Sun");
    sun.SetEuler({50, 30, 0});
    sun.Add<Light>();

    Place("Ground", Mesh::Plane({30, 30}), Color::Hex(0x8fbf6a), {0, 0, 0});
    Object& block = Place("Block", Mesh::RoundedBox({1.6f, 1.6f, 1.6f}, 0.2f), Color::Hex(0xef476f), {0, 1.2f, 0});

    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>();
    Label(canvas, "Title", "PELLOMAR", {0.5f, 1}, {500, 120}, {0, -130}, 80);
    Object& face = Object::Create("Trial", &canvas);
    face.Add<RectTransform>().Place({0.5f, 0}, {320, 110}, {0, 160});
    auto& image = face.Add<Image>();
    image.m_color = Color::Hex(0x118ab2);
    image.m_cornerRadius = 40;
    auto& button = face.Add<Button>();
    Label(face, "Label", "COLOUR", {0.5f, 0.5f}, {300, 100}, {0, 0}, 52);

    // A short falling chime for each press.
    auto& chime = block.Add<AudioSource>();
    // The phase holds 600 * t * t, so the pitch falls by 1200 Hz per second, from 880 Hz to 580 Hz
    // at 0.25 s. The factor 1 - 4t reaches 0 at that same moment, so the sound fades out without a
    // click; a new length needs a new factor.
    chime.clip = AudioClip::Synthesize("Chime", 0.25f, [](float t) {
        return 0.4f * std::sin(6.2831853f * (880.0f - 600.0f * t) * t) * (1.0f - 4.0f * t);
    });
    // OnCreate uses m_button without a null check, so both pointers must be set before it runs.
    auto& trial = block.Add<TrialBlock>();
    trial.m_renderer = block.Get<MeshRenderer>();
    trial.m_button = &button;
}

}  // namespace

void RegisterTrialScene() { Scenes::Register(TRIAL_SCENE, BuildTrial); }

}  // namespace app
