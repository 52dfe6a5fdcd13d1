/*
 * Builds a scene in which a timeline plays a fixed run over a short course. RegisterDemo files the
 * course and the builder; BuildDemo then makes the course, the runner, the camera, the timeline
 * and the canvas, and hands the moving objects to the CPIAnimationPlayer. The waypoints in kRun
 * feed both the runner's path and the camera's, and the time constants set the spray, the foam
 * puffs and the animation changes against them. Course, waypoints and foam positions are separate
 * numbers that have to agree, so a change to one must be carried over to the others.
 */
#include "content/game/demo/DemoScene.h"

#include "analytics/localisation/TextManager.h"
#include "content/game/Levels.h"
#include "content/game/Look.h"
#include "content/game/Parts.h"
#include "content/game/Screens.h"
#include "content/game/look/Characters.h"
#include "content/kit/KitUi.h"
#include "core/device/DeviceSettings.h"
#include "core/ui/UIAnimator.h"
#include "core/ui/UiAnimationController.h"
#include "game/demo/CPIAnimationPlayer.h"
#include "game/demo/CPICanvas.h"
#include "game/demo/CPICompletedEvent.h"
#include "game/demo/CPIFTUE.h"
#include "game/level/LevelFile.h"
#include "game/race/GameLayers.h"
#include "kit/components/TouchArea.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <memory>

namespace content {

using eng::AnimationClip;
using eng::Object;
using eng::Vec2;
using eng::Vec3;
using namespace kitui;

namespace {

// Ties the level filed by RegisterDemo to the track template that BuildDemo asks for.
constexpr const char* COURSE = "demo_course";
// A picture-in-picture reel of foam on water; made once with ffmpeg's "life" source, 4 s at 12 frames a second.
constexpr const char* REEL = "Videos/DemoReel.mp4";

/// Floor, a wall to foam a ramp up, a gap to foam a bridge over, and the finish.
LevelFile Course() {
    using Kind = LevelFile::Kind;
    using Field = LevelFile::Field;
    // Laid end to end from z = 0 the pieces cover 10 + 1.5 + 8 + 4 + 10 = 33.5 units, which is
    // where kRun ends. The wall thus spans z 10 to 11.5 and the gap 19.5 to 23.5; a new length
    // here shifts everything behind it.
    LevelFile level;
    level.id = COURSE;
    level.world = "harbour";
    // Values are stored under the number of their field. A field that is not named keeps what a
    // new Piece holds, as with the finish, which names none.
    auto piece = [&](Kind kind, std::initializer_list<std::pair<Field, float>> values = {}) {
        LevelFile::Piece p;
        p.kind = kind;
        for (auto [f, v] : values) p.values[size_t(f)] = v;
        level.pieces.push_back(p);
    };
    piece(Kind::Floor, {{Field::Length, 10}});
    piece(Kind::Wall, {{Field::Height, 2.5f}, {Field::Thickness, 1.5f}});
    piece(Kind::Floor, {{Field::Length, 8}});
    piece(Kind::Gap, {{Field::Length, 4}});
    piece(Kind::Floor, {{Field::Length, 10}});
    piece(Kind::Finish);
    return level;
}

// The run, as the show plays it: where the runner stands at each moment (feet on the course).
struct Waypoint {
    float time;
    Vec3 at;
};
// Times must rise, as they become animation keys unchanged. At 2.3 s the runner stands on the
// wall, 2.5 up at z 10.2; by 2.9 s it is back on the floor, and from 4.3 to 5.2 s it crosses the
// gap.
constexpr Waypoint kRun[] = {
    {0, {0, 0, 0}},        {1.5f, {0, 0, 6.9f}},  {2.3f, {0, 2.5f, 10.2f}},  {2.6f, {0, 2.6f, 11.3f}},
    {2.9f, {0, 0, 12.4f}}, {4.3f, {0, 0, 19.2f}}, {5.2f, {0, 0.25f, 23.6f}}, {7.2f, {0, 0, 33.5f}},
};
// These follow kRun: the climb starts 0.05 s after the key at the ramp's foot, OVER_AT is the key
// at z 11.3 on the wall, and FINISH_AT is the last key. COMPLETE_AT leaves 1.1 s for the cheer.
constexpr float CLIMB_AT = 1.55f, OVER_AT = 2.6f, FINISH_AT = 7.2f, COMPLETE_AT = 8.3f;
// Foam the runner sprays: a ramp up the wall, then a bridge over the gap, each puff appearing in turn.
constexpr float RAMP_FROM = 0.55f, BRIDGE_FROM = 3.0f;

/// Swings a limb about x between two angles over a loop.
void Swing(AnimationClip& clip, const char* bone, float a, float b, float length) {
    // The last key repeats the first, so the loop closes without a jump. The run's LegL goes 35,
    // -35, 35 at 0, 0.225 and 0.45 s.
    clip.Euler(bone, {{0, {a, 0, 0}}, {length / 2, {b, 0, 0}}, {length, {a, 0, 0}}});
}

// The controller gets three states and no transitions; the timeline's signals change between them
// by name. The clip names double as state names, so they must match the strings given to enter in
// BuildDemo.
std::shared_ptr<eng::AnimatorController> RunnerMoves() {
    auto run = std::make_shared<AnimationClip>("Run", true);
    Swing(*run, "LegL", 35, -35, 0.45f);
    Swing(*run, "LegR", -35, 35, 0.45f);
    Swing(*run, "ArmL", -30, 30, 0.45f);
    // The arm that holds the gun moves by just 6 degrees, which keeps the spray steady while the
    // other limbs swing widely.
    Swing(*run, "ArmR", -8, -14, 0.45f);
    // Two rises per loop, one for each step. The low point of 0.95 is the height at which the
    // character's model places its Body, so the bob starts from the rest pose.
    run->Position("Body", {{0, {0, 0.95f, 0}},
                           {0.11f, {0, 1.0f, 0}},
                           {0.225f, {0, 0.95f, 0}},
                           {0.34f, {0, 1.0f, 0}},
                           {0.45f, {0, 0.95f, 0}}});
    auto climb = std::make_shared<AnimationClip>("Climb", true);
    Swing(*climb, "LegL", 50, -10, 0.5f);
    Swing(*climb, "LegR", -10, 50, 0.5f);
    Swing(*climb, "ArmL", -150, -100, 0.5f);
    Swing(*climb, "ArmR", -40, -40, 0.5f);
    auto cheer = std::make_shared<AnimationClip>("Celebrate", true);
    cheer->Euler("ArmL", {{0, {-160, 0, -20}}, {0.3f, {-140, 0, -40}}, {0.6f, {-160, 0, -20}}});
    cheer->Euler("ArmR", {{0, {-160, 0, 20}}, {0.3f, {-140, 0, 40}}, {0.6f, {-160, 0, 20}}});
    cheer->Position("Body", {{0, {0, 0.95f, 0}}, {0.3f, {0, 1.1f, 0}}, {0.6f, {0, 0.95f, 0}}});

    auto controller = std::make_shared<eng::AnimatorController>();
    eng::AnimatorLayer layer;
    layer.name = "Base";
    for (const auto& clip : {run, climb, cheer}) {
        eng::AnimatorState state;
        state.name = clip->Name();
        state.clip = clip;
        layer.states.push_back(state);
    }
    controller->layers.push_back(std::move(layer));
    return controller;
}

/// The runner: the default character, moved by its own animator rather than the race's, with a gun that sprays.
Object& Runner(eng::Object*& spray) {
    // Two nested objects share the work: the timeline moves this outer one along the course, while
    // the animator on the model inside moves the bones.
    Object& runner = Object::Create("Runner");
    Object* model = eng::Templates::Instantiate(characters::Template(0), &runner);
    // Left enabled, the race's controller could pose the same bones as the animator set up below.
    if (auto* race = model->Get<core::UiAnimationController>()) race->SetEnabled(false);
    auto& animator = model->GetOrAdd<eng::Animator>();
    animator.m_controller = RunnerMoves();
    Object* hand = model->FindDeep("HandR");
    // Without a hand bone the gun hangs from the model itself, so the nozzle still exists for the
    // caller.
    Object& gun = Parts::Shape(hand ? *hand : *model, "Gun", Look::Rounded(), Look::Glossy(0x4fc3f7), {0, 0.02f, 0.1f},
                               {0.14f, 0.18f, 0.36f});
    Object& nozzle = Parts::Child(gun, "Nozzle", {0, 0, 0.6f});
    nozzle.SetEuler({-35, 0, 0});
    auto& particles = nozzle.Add<eng::ParticleSystem>();
    particles.m_rateOverTime = 60;
    particles.m_startSpeed = {5, 7};
    particles.m_startLifetime = {0.3f, 0.5f};
    particles.m_startSize = {0.12f, 0.22f};
    particles.m_gravityModifier = 0.6f;
    particles.m_startColor = eng::Color::Hex(Look::FOAM);
    // Off until the timeline's activation tracks open it; otherwise it would spray from the first
    // frame.
    nozzle.SetActive(false);
    spray = &nozzle;
    return runner;
}

std::shared_ptr<AnimationClip> RunnerPath() {
    auto path = std::make_shared<AnimationClip>("Path");
    std::vector<AnimationClip::Vec3Key> keys;
    for (const Waypoint& w : kRun) keys.push_back({w.time, w.at});
    path->Position("", keys, false);
    // The runner faces down the course until the finish, then turns 160 degrees in half a second,
    // back towards the camera, which trails behind and to the side.
    path->Euler("", {{0, Vec3(0)}, {FINISH_AT, Vec3(0)}, {FINISH_AT + 0.5f, {0, 160, 0}}}, false);
    return path;
}

/// The camera rides beside and behind the runner, as the race camera would.
std::shared_ptr<AnimationClip> CameraPath() {
    const Vec3 offset{6.5f, 4.5f, -7.5f};
    auto path = std::make_shared<AnimationClip>("CameraPath");
    std::vector<AnimationClip::Vec3Key> keys;
    // The camera takes half of the runner's height, so a climb still shows on screen: on the wall
    // at 2.5 it rises by 1.25, to 5.75.
    for (const Waypoint& w : kRun) keys.push_back({w.time, Vec3(0, w.at.y * 0.5f, w.at.z) + offset});
    path->Position("", keys);
    // The aim is a point 1 above and 3 ahead of the runner's feet, worked out once. Both rotation
    // keys are equal, so the camera travels without turning.
    const eng::Quat look = eng::LookRotation(eng::Normalized(Vec3(0, 1, 3) - offset));
    path->Rotation("", {{0, look}, {FINISH_AT, look}});
    return path;
}

/// Puffs of foam, each switched on at its moment by the timeline and left standing.
void Foam(Object& parent, eng::TimelinePlayer& show, int count, float from, Vec3 start, Vec3 step, float size) {
    // One material serves the whole row of puffs.
    const auto material = Look::Foam(Look::FOAM);
    for (int i = 0; i < count; ++i) {
        Object& puff = Parts::Shape(parent, "Puff" + std::to_string(i), Look::FoamPuff(), material,
                                    start + step * float(i), Vec3(size));
        puff.SetActive(false);
        // Puffs follow each other by 0.09 s; nine of them from 0.55 s end at 1.27 s. The far-off
        // end time keeps them standing after the show. The tracks are appended, so the caller must
        // set its own list first.
        show.m_activationTracks.push_back({puff, from + 0.09f * float(i), 1e6f});
    }
}

/// The hint to hold the finger down, fading in and out.
Object& Hint(Object& canvas, const analytics::TextManager& texts) {
    Object& hint = Object::Create("Hint", &canvas);
    hint.Add<eng::RectTransform>().Stretch();
    eng::Text& text = Label(hint, "Text", texts.Get("Demo.HoldToPlay"), Vec2(480, 90), Vec2(0, -250), 54);
    text.m_outlineWidth = 4;
    text.m_outlineColor = eng::Color::Hex(0x1d2340);
    eng::Image& finger = Panel(hint, "Finger", Vec2(80, 80), Vec2(0, -360), eng::Color{1, 1, 1, 0.9f}, 40);
    eng::Ref<eng::Text> textRef = text;
    eng::Ref<eng::Image> fingerRef = finger;
    // Builds a fade between two strengths. Progress past 1 is held at 1, so a late frame cannot
    // overshoot. The finger is scaled by the 0.9 it was created with: at half strength the text
    // has alpha 0.5 and the finger 0.45. The references are checked, as the callback may outlive
    // the widgets.
    auto fade = [textRef, fingerRef](float from, float to) {
        return [textRef, fingerRef, from, to](Object&, float t) {
            const float a = from + (to - from) * std::min(t, 1.0f);
            if (eng::Text* tx = textRef.Get()) tx->m_color.a = a;
            if (eng::Image* f = fingerRef.Get()) f->m_color.a = 0.9f * a;
        };
    };
    // The controller holds the fades and the animator below lists the same two names; a state
    // renamed in one must be renamed in the other.
    auto& controller = hint.Add<core::UiAnimationController>();
    controller.m_states = {{CPIFTUE::ANIM_CPI_FTUE_IN, 0.3f, false, "", fade(0, 1)},
                           {CPIFTUE::ANIM_CPI_FTUE_OUT, 0.2f, false, "", fade(1, 0)}};
    auto& animator = hint.Add<core::UIAnimator>();
    animator.AddState(CPIFTUE::ANIM_CPI_FTUE_IN);
    animator.AddState(CPIFTUE::ANIM_CPI_FTUE_OUT);
    hint.Add<CPIFTUE>();
    return hint;
}

/// The reel in the corner: a video on a rounded frame.
Object& Reel(Object& canvas, const analytics::TextManager& texts) {
    eng::Image& frame = Panel(canvas, "Reel", Vec2(116, 116), Vec2(0, 0), eng::Color::Hex(0x1d2340), 18);
    // Panel places the frame by its centre offset, so it is placed again here against the corner.
    frame.Owner().Get<eng::RectTransform>()->Place({1, 1}, Vec2(116, 116), Vec2(-72, -80));
    // At 104 inside 116, the picture leaves a rim of 6 on each side.
    eng::Image& picture = Panel(frame.Owner(), "Picture", Vec2(104, 104), Vec2(0, 0), eng::Color{1, 1, 1, 1}, 0);
    eng::Text& caption = Label(frame.Owner(), "Caption", texts.Get("Demo.FoamCam"), Vec2(140, 30), Vec2(0, -74), 18);
    caption.m_outlineWidth = 2;
    caption.m_outlineColor = eng::Color::Hex(0x1d2340);
    auto& video = frame.Owner().Add<eng::VideoPlayer>();
    const auto file = eng::Resources::Resolve(REEL);
    // An unresolved file gives an empty url instead of reading a missing path.
    video.url = file ? file->string() : "";
    video.playOnAwake = false;
    video.loopCount = -1;
    video.audioOutputMode = eng::VideoAudioOutput::None;
    eng::Ref<eng::Image> pictureRef = picture;
    // The texture is taken when the video reports itself prepared; until then the picture stays a
    // plain white panel.
    video.prepareCompleted.Add(&picture, [pictureRef](eng::VideoPlayer& p) {
        if (eng::Image* image = pictureRef.Get()) image->m_sprite = eng::Sprite::Of(p.Texture());
    });
    return frame.Owner();
}

/// Shown once the show has ended; its button starts it again.
Object& CompleteScreen(Object& canvas, const analytics::TextManager& texts) {
    Object& screen = Object::Create("Complete", &canvas);
    screen.Add<eng::RectTransform>().Stretch();
    // The size given first is a starting value; stretching makes the shade follow the screen.
    Panel(screen, "Shade", Vec2(540, 960), Vec2(0, 0), kShade, 0).Owner().Get<eng::RectTransform>()->Stretch();
    eng::Text& title = Label(screen, "Title", texts.Get("Demo.CourseClear"), Vec2(500, 110), Vec2(0, 160), 70);
    title.m_color = eng::Color::Hex(Look::FINISH);
    title.m_outlineWidth = 5;
    title.m_outlineColor = eng::Color::Hex(0x1d2340);
    auto& complete = screen.Add<CPILevelCompleteScreen>();
    // The button calls the component on this same screen, which is why that component is added
    // first.
    Button(screen, "Continue", texts.Get("Demo.PlayAgain"), Vec2(360, 100), Vec2(0, -60), kGreen)
        .m_onClick.Add(&complete, &CPILevelCompleteScreen::PressedContinue);
    return screen;
}

void BuildDemo(eng::Scene&) {
    // Comes before any model is made, because the runner's bones are put on the ragdoll layer as
    // they are built.
    GameLayers::Register();
    AddDaylight();
    Object& cameraObject = Object::Create("Camera");
    cameraObject.Add<eng::Camera>().m_fieldOfView = 50;

    Object& course = Object::Create("Course");
    eng::Templates::Instantiate(TrackTemplate(COURSE), &course);
    eng::Object* spray = nullptr;
    // Runner fills in spray before it returns, so the pointer can be dereferenced below.
    Object& runner = Runner(spray);

    Object& showObject = Object::Create("Show");
    auto& show = showObject.Add<eng::TimelinePlayer>();
    auto& completed = showObject.Add<CPICompletedEvent>();
    show.m_animationTracks = {{runner, RunnerPath(), 0}, {cameraObject, CameraPath(), 0}};
    // The nozzle runs from 0.4 to 1.45 s and from 2.85 to 4.0 s: it opens 0.15 s before the first
    // puff of a row and closes just after the last. This assignment replaces the list, so it must
    // stay ahead of the Foam calls, which add to it.
    show.m_activationTracks = {{*spray, RAMP_FROM - 0.15f, RAMP_FROM + 0.9f},
                               {*spray, BRIDGE_FROM - 0.15f, BRIDGE_FROM + 1.0f}};
    // The ramp's ninth puff lies at y 2.44, z 10.1, level with the wall's top. The bridge's tenth
    // lies at z 23.62, past the gap's far edge, and appears at 3.81 s, before the runner arrives
    // at 4.3 s.
    Foam(course, show, 9, RAMP_FROM, {0, 0.2f, 7.7f}, {0, 0.28f, 0.3f}, 0.9f);
    Foam(course, show, 10, BRIDGE_FROM, {0, -0.25f, 19.3f}, {0, 0, 0.48f}, 1.05f);
    eng::Ref<eng::Animator> moves(runner.GetInChildren<eng::Animator>());
    // The state is kept as a bare pointer, so pass string literals, which outlive the timeline.
    // The change blends over 0.2 s.
    auto enter = [moves](const char* state) {
        return [moves, state] {
            if (eng::Animator* a = moves.Get()) a->CrossFade(state, 0.2f);
        };
    };
    eng::Ref<CPICompletedEvent> end = completed;
    show.m_signals = {{CLIMB_AT, enter("Climb")},
                      {OVER_AT, enter("Run")},
                      {FINISH_AT, enter("Celebrate")},
                      {COMPLETE_AT, [end] {
                           if (CPICompletedEvent* e = end.Get()) e->TriggerCompleteEvent();
                       }}};

    Object& canvasObject = Object::Create("Canvas");
    canvasObject.Add<eng::RectTransform>();
    canvasObject.Add<eng::Canvas>();
    Object& touch = Object::Create("TouchArea", &canvasObject);
    touch.Add<eng::RectTransform>().Stretch();
    touch.Add<eng::HitArea>();
    touch.Add<kit::TouchArea>();
    // The show runs without the game's start-up, so it reads the device's language for its few texts itself.
    analytics::TextManager texts;
    texts.Initialise(core::AndroidDeviceSettings::NormaliseLanguageCode(eng::DeviceInfo::Current().language));
    Object& reel = Reel(canvasObject, texts);
    Hint(canvasObject, texts);
    canvasObject.Add<CPICanvas>().m_levelCompleteScreen = CompleteScreen(canvasObject, texts);

    auto& player = Object::Create("Player").Add<CPIAnimationPlayer>();
    // The runner carries the animator, the show the timeline and the reel the video. Camera, spray
    // and foam need no entry, since the timeline drives them.
    player.m_sceneObjects = {runner, showObject, reel};
    player.m_playStopTime = 0.35f;
}

}  // namespace

void RegisterDemo() {
    // The course must be registered before the scene is opened, as BuildDemo instantiates its
    // track.
    RegisterLevel(Course());
    eng::Scenes::Register(DEMO_SCENE, BuildDemo);
}

}  // namespace content
