/*
 * Plays a controller's states on its layers and writes the blended pose to the bones. Evaluate is
 * the frame path: it advances the layers, which fires events and automatic transitions, then
 * samples and blends them, writes the bones and solves inverse kinematics on top. Play and
 * CrossFade only change a layer's playback, and the pose follows at the next Evaluate. The pose
 * arrays share their index with m_bindings, and m_layers shares its index with the controller's
 * layers, so Bind must rebuild them together when the controller changes.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/TwoBoneIK.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace eng {

// ---- Controller --------------------------------------------------------------------------------------------

int AnimatorController::Hash(std::string_view name) {
    // FNV-1a: stable across runs and builds, so hashes may be stored. Kept non-negative, so that -1 can mean
    // "no state" or "not hashed yet", and equal to the UI controller's hash of the same name.
    uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps characters above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return int(h & 0x7fffffffu);
}

// Hashes each name and returns the first match, so the earlier of two states with equal hashes
// wins. A layer out of range gives -1, like a missing state.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= int(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (Hash(states[i].name) == hash) return int(i);
    return -1;
}

// ---- Set-up ------------------------------------------------------------------------------------------------

void Animator::OnCreate() { Bind(); }

void Animator::OnEnable() { AnimationSystem::Get().Add(*this); }

void Animator::OnDisable() {
    // Uses Current, not Get, so that switching off an animator during shutdown does not create a
    // new system.
    if (auto* system = AnimationSystem::Current()) system->Remove(*this);
}

// Rebuilds all data that is indexed by bone or layer. Playback starts again from the default
// states, layer weights return to the authored ones, and the bones' present local transforms
// become the rest pose, so the moment of the call matters.
void Animator::Bind() {
    // Remembered even when null, since LayerForState and Evaluate compare it with m_controller to
    // notice a swap.
    m_boundController = m_controller.get();
    m_bindings.clear();
    m_trackBindings.clear();
    m_layers.clear();
    if (!m_controller) return;
    // Returns the index of the one binding for a path, making it on first use, so that clips
    // driving the same bone meet in the same pose slot.
    auto bindingFor = [&](const std::string& path) {
        for (size_t i = 0; i < m_bindings.size(); ++i)
            if (m_bindings[i].path == path) return int(i);
        Binding b;
        b.path = path;
        // May be null when the bone does not exist yet; Evaluate then looks for it again.
        Object* bone = path.empty() ? &Owner() : Owner().Find(path);
        b.bone = bone;
        if (bone) {
            // The pose a bone returns to where the playing clips do not drive it.
            b.restPosition = bone->LocalPosition();
            b.restRotation = bone->LocalRotation();
            b.restScale = bone->LocalScale();
        }
        m_bindings.push_back(std::move(b));
        return int(m_bindings.size() - 1);
    };
    for (const AnimatorLayer& layer : m_controller->layers)
        for (const AnimatorState& state : layer.states) {
            // A clip used by several states is bound once, and a state may have no clip.
            if (!state.clip || m_trackBindings.count(state.clip.get())) continue;
            std::vector<int> indices;
            // Entry k belongs to the clip's track k, which Sample relies on.
            for (const auto& track : state.clip->Tracks()) indices.push_back(bindingFor(track.path));
            m_trackBindings[state.clip.get()] = std::move(indices);
        }
    // The mask has slots for 32 layers; Evaluate lets higher layers use the last slot.
    for (size_t l = 0; l < m_controller->layers.size() && l < 32; ++l) {
        const auto& mask = m_controller->layers[l].mask;
        for (Binding& b : m_bindings) {
            // An empty mask lets every bone in.
            bool in = mask.empty();
            // An entry covers its bone and all bones below it. "Hips/Spine" takes in
            // "Hips/Spine/Neck" but not "Hips/Spine2", because a slash must follow the prefix.
            for (const std::string& m : mask)
                if (b.path == m || (b.path.size() > m.size() && b.path.compare(0, m.size(), m) == 0 &&
                                    (m.empty() || b.path[m.size()] == '/')))
                    in = true;
            b.inMask[l] = in;
        }
    }
    for (const AnimatorLayer& layer : m_controller->layers) {
        LayerRuntime r;
        r.weight = layer.weight;
        if (!layer.states.empty()) {
            int first = layer.defaultState.empty()
                            ? 0
                            : m_controller->FindState(int(&layer - &m_controller->layers[0]),
                                                      AnimatorController::Hash(layer.defaultState));
            // An unknown default name gives -1, which becomes the first state.
            r.current.state = std::max(first, 0);
        }
        // Pushed even for a layer without states, or later layers would slip to the wrong index.
        m_layers.push_back(r);
    }
    m_pose.assign(m_bindings.size(), {});
    m_scratch.assign(m_bindings.size(), {});
    m_layerPose.assign(m_bindings.size(), {});
    m_layerTouched.assign(m_bindings.size(), 0);
    m_touched.assign(m_bindings.size(), 0);
    m_scratchTouched.assign(m_bindings.size(), 0);
}

// ---- Control -----------------------------------------------------------------------------------------------

int Animator::LayerForState(int hash, int layer) {
    // The controller may have been swapped since the last frame; without this the layer found
    // could lie outside m_layers.
    if (m_controller.get() != m_boundController) Bind();
    int l = ResolveLayer(layer, hash);
    if (l < 0) Log::Warning("{}: no animation state with hash {} on layer {}", Name(), hash, layer);
    return l;
}

int Animator::ResolveLayer(int layer, int hash) const {
    if (!m_controller) return -1;
    // A layer of 0 or more must hold the state itself; a negative one means the first layer that
    // has it.
    if (layer >= 0) return m_controller->FindState(layer, hash) >= 0 ? layer : -1;
    for (int l = 0; l < int(m_controller->layers.size()); ++l)
        if (m_controller->FindState(l, hash) >= 0) return l;
    return -1;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    Play(AnimatorController::Hash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, std::optional<float> normalizedTime) {
    int l = LayerForState(stateHash, layer);
    if (l < 0) return;
    LayerRuntime& r = m_layers[l];
    int index = m_controller->FindState(l, stateHash);
    // Playing the state that already runs keeps its time, so repeated calls do not restart it.
    // During a fade this does not hold, and the state starts from 0.
    bool same = r.current.state == index && !r.fading;
    r.fading = false;
    r.next = {};
    if (!same) r.current = {index, 0};
    // Normalised time is a share of the clip: 0.5 of a 2 second clip sets 1 second. Without a clip
    // the result is 0.
    if (normalizedTime) r.current.time = *normalizedTime * LengthOf(StateOf(l, r.current));
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer,
                         std::optional<float> normalizedTime) {
    CrossFade(AnimatorController::Hash(state), normalizedDuration, layer, normalizedTime);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, std::optional<float> normalizedTime) {
    int l = LayerForState(stateHash, layer);
    if (l < 0) return;
    LayerRuntime& r = m_layers[l];
    int index = m_controller->FindState(l, stateHash);
    // Asking again for the state that runs, or for the one being faded to, changes nothing, so
    // callers may repeat the call each frame without restarting the fade.
    if ((!r.fading && r.current.state == index) || (r.fading && r.next.state == index)) return;
    // The duration is a share of the current state's length: 0.25 of a 2 second clip fades for 0.5
    // seconds. A state without length gives 0, which switches at once below.
    float duration = std::max(normalizedDuration, 0.0f) * LengthOf(StateOf(l, r.current));
    // At 0.3 seconds into a 0.5 second fade the share is 0.6, so the old target is kept as the
    // start; at 0.2 seconds it is 0.4 and the old target is dropped.
    if (r.fading) {
        // Fading on from a fade: the state that has the larger share becomes the one left behind.
        if (r.fade / std::max(r.fadeDuration, 1e-6f) > 0.5f) r.current = r.next;
    }
    Playback target{index, 0};
    if (normalizedTime) target.time = *normalizedTime * LengthOf(StateOf(l, target));
    if (duration <= 0) {
        r.current = target;
        r.fading = false;
        return;
    }
    r.next = target;
    r.fading = true;
    r.fade = 0;
    r.fadeDuration = duration;
}

// Returns null for a missing controller, a layer out of range or an index without a state, so
// callers test only the pointer.
const AnimatorState* Animator::StateOf(int layer, const Playback& p) const {
    if (!m_controller || layer < 0 || layer >= int(m_controller->layers.size()) || p.state < 0) return nullptr;
    const auto& states = m_controller->layers[layer].states;
    return p.state < int(states.size()) ? &states[p.state] : nullptr;
}

float Animator::LengthOf(const AnimatorState* s) const { return s && s->clip ? s->clip->Length() : 0; }

AnimatorStateInfo Animator::Info(int layer, const Playback& p) const {
    const AnimatorState* s = StateOf(layer, p);
    if (!s) return {};
    float length = LengthOf(s);
    // The normalised time is not wrapped: 3 seconds into a looping 2 second clip reads 1.5. A
    // state without length reports 1, as if played through.
    return {AnimatorController::Hash(s->name), s->name, length > 0 ? p.time / length : 1, length, s->speed,
            s->clip && s->clip->Loops()};
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= int(m_layers.size())) return {};
    return Info(layer, m_layers[layer].current);
}

std::optional<AnimatorStateInfo> Animator::NextState(int layer) const {
    if (!IsInTransition(layer)) return std::nullopt;
    return Info(layer, m_layers[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < int(m_layers.size()) && m_layers[layer].fading;
}

std::optional<float> Animator::CurrentClipLength(int layer) const {
    if (layer < 0 || layer >= int(m_layers.size())) return std::nullopt;
    const AnimatorState* s = StateOf(layer, m_layers[layer].current);
    // An empty result means there is no clip, which a plain 0 could not tell from a clip of zero
    // length.
    if (!s || !s->clip) return std::nullopt;
    return s->clip->Length();
}

bool Animator::HasState(int layer, int stateHash) const {
    return m_controller && m_controller->FindState(layer, stateHash) >= 0;
}

int Animator::LayerCount() const { return int(m_layers.size()); }

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < int(m_layers.size()) ? m_layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The weight of layer 0 is stored but does not affect the pose, as Evaluate gives that layer
    // full weight.
    if (layer >= 0 && layer < int(m_layers.size())) m_layers[layer].weight = Clamp01(weight);
}

float Animator::FadeWeight(int layer) const {
    if (!IsInTransition(layer)) return 0;
    const LayerRuntime& r = m_layers[layer];
    // The lower bound on the duration avoids a division by zero.
    return Clamp01(r.fade / std::max(r.fadeDuration, 1e-6f));
}

Object* Animator::GetBone(HumanBone bone) const {
    size_t i = size_t(bone);
    if (i >= kHumanBoneCount || m_humanBones[i].empty()) return nullptr;
    // Searched by path on each call, so a bone added or replaced later is found.
    return Owner().Find(m_humanBones[i]);
}

void Animator::SetIKPosition(IKGoal goal, Vec3 position) { m_goals[size_t(goal)].position = position; }
void Animator::SetIKRotation(IKGoal goal, Quat rotation) { m_goals[size_t(goal)].rotation = rotation; }
// Weights have to be set inside OnAnimatorIK: SolveIK zeroes them just before it calls the
// listeners. Positions and rotations are kept from frame to frame.
void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
    m_goals[size_t(goal)].positionWeight = Clamp01(weight);
}
void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
    m_goals[size_t(goal)].rotationWeight = Clamp01(weight);
}
Vec3 Animator::IKPosition(IKGoal goal) const { return m_goals[size_t(goal)].position; }
float Animator::IKPositionWeight(IKGoal goal) const { return m_goals[size_t(goal)].positionWeight; }

// ---- Playing -----------------------------------------------------------------------------------------------

void Animator::FireEvents(const AnimatorState* s, float from, float to) {
    // Time that stands still or runs backwards fires no events.
    if (!s || !s->clip || s->clip->Events().empty() || to <= from) return;
    float length = s->clip->Length();
    std::vector<AnimatorListener*> listeners;
    Owner().GetAll(listeners);
    // The start of the span is left out and the end is included, so an event on the border of two
    // frames fires once. The start counts only at time 0, where no earlier span could have covered
    // it.
    auto fire = [&](float a, float b, bool includeStart) {
        for (const AnimationEvent& e : s->clip->Events())
            if ((includeStart ? e.time >= a : e.time > a) && e.time <= b)
                for (AnimatorListener* l : listeners) {
                    try {
                        l->OnAnimationEvent(e);
                    } catch (const std::exception& ex) {
                        Log::Exception(Name() + ".OnAnimationEvent", ex.what());
                    }
                }
    };
    if (!s->clip->Loops() || length <= 0) {
        fire(from, to, from == 0);
        return;
    }
    // A looping clip passes its events once per loop, however many loops a frame covers.
    float loopStart = std::floor(from / length) * length;
    // For a 2 second clip going from 1.5 to 4.5, the spans are 1.5 to 2, 0 to 2 and 0 to 0.5.
    for (float base = loopStart; base < to; base += length) {
        float a = std::max(from, base) - base, b = std::min(to, base + length) - base;
        fire(a, b, a == 0);
    }
}

void Animator::Advance(int layer, float seconds) {
    LayerRuntime& r = m_layers[layer];
    auto step = [&](Playback& p) {
        const AnimatorState* s = StateOf(layer, p);
        if (!s) return;
        float from = p.time;
        p.time += seconds * s->speed;
        FireEvents(s, from, p.time);
    };
    // During a fade both states move on, and both fire their events.
    step(r.current);
    if (r.fading) {
        step(r.next);
        // The absolute value lets a fade finish even when the animator plays backwards.
        r.fade += std::fabs(seconds);
        if (r.fade >= r.fadeDuration) {
            // The target keeps the time it gathered during the fade, so the motion does not jump.
            r.current = r.next;
            r.next = {};
            r.fading = false;
        }
    }
    // A state with a successor moves on by itself once played through.
    const AnimatorState* s = StateOf(layer, r.current);
    // Tested after the fade has been settled, so a state that has just become current can move on
    // in the same step. With an exit time of 1, a 2 second clip leaves at 2 seconds, and a state
    // without length leaves at once.
    if (!r.fading && s && !s->next.empty()) {
        float length = LengthOf(s);
        float normalized = length > 0 ? r.current.time / length : 1;
        if (normalized >= s->exitTime) CrossFade(AnimatorController::Hash(s->next), s->fade, layer);
    }
}

// Starts from the rest pose and overwrites the channels that the clip drives, so a bone with only
// a rotation track keeps its rest position and scale. The touched flags tell Evaluate which bones
// the clip drives.
void Animator::Sample(int layer, const Playback& p, std::vector<Pose>& out, std::vector<char>& touched) {
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        out[i] = {m_bindings[i].restPosition, m_bindings[i].restScale, m_bindings[i].restRotation};
        touched[i] = 0;
    }
    const AnimatorState* s = StateOf(layer, p);
    if (!s || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    float t = p.time;
    float length = clip.Length();
    if (clip.Loops() && length > 0) {
        // The remainder takes the sign of t, so backwards play needs the correction: -0.5 in a 2
        // second clip becomes 1.5.
        t = std::fmod(t, length);
        if (t < 0) t += length;
    } else {
        // A clip that does not loop holds its first or last pose, however far the time has run.
        t = std::clamp(t, 0.0f, length);
    }
    const auto& indices = m_trackBindings[&clip];
    const auto& tracks = clip.Tracks();
    for (size_t k = 0; k < tracks.size(); ++k) {
        int b = indices[k];
        Vec4 v = AnimationClip::Sample(tracks[k], t);
        switch (tracks[k].channel) {
            case AnimationClip::Channel::Position:
                out[b].position = Vec3(v);
                break;
            case AnimationClip::Channel::Scale:
                out[b].scale = Vec3(v);
                break;
            case AnimationClip::Channel::Rotation:
                // Tracks store xyzw, while this constructor takes w first.
                out[b].rotation = Quat(v.w, v.x, v.y, v.z);
                break;
        }
        touched[b] = 1;
    }
}

namespace {
// Moves the first pose towards the second in place: w = 0 keeps it, w = 1 replaces it.
void Blend(Vec3& position, Quat& rotation, Vec3& scale, Vec3 p, Quat r, Vec3 s, float w) {
    position = glm::mix(position, p, w);
    scale = glm::mix(scale, s, w);
    rotation = Slerp(rotation, r, w);
}
}  // namespace

void Animator::Evaluate(float seconds) {
    if (m_controller.get() != m_boundController) Bind();
    if (!m_controller) return;
    float dt = seconds * m_speed;
    // All layers advance before the first is sampled, so a state that a listener starts from an
    // event already shows in this frame's pose. Layers with weight 0 advance too and fire their
    // events.
    for (int l = 0; l < int(m_layers.size()); ++l) Advance(l, dt);

    std::fill(m_touched.begin(), m_touched.end(), 0);
    for (int l = 0; l < int(m_layers.size()); ++l) {
        LayerRuntime& r = m_layers[l];
        // Layer 0 is the base and has full weight; the others blend over what lies below.
        float weight = l == 0 ? 1 : r.weight;
        if (weight <= 0) continue;
        std::vector<Pose>& layerPose = m_layerPose;
        std::vector<char>& layerTouched = m_layerTouched;
        Sample(l, r.current, layerPose, layerTouched);
        if (r.fading) {
            Sample(l, r.next, m_scratch, m_scratchTouched);
            float w = FadeWeight(l);
            for (size_t i = 0; i < m_bindings.size(); ++i) {
                Pose& a = layerPose[i];
                const Pose& b = m_scratch[i];
                Blend(a.position, a.rotation, a.scale, b.position, b.rotation, b.scale, w);
                // A bone that only one of the two states drives still counts as touched; it blends
                // between that state's pose and the rest pose.
                layerTouched[i] |= m_scratchTouched[i];
            }
        }
        for (size_t i = 0; i < m_bindings.size(); ++i) {
            // Bones that this layer does not drive, or that its mask shuts out, keep the result of
            // the layers below.
            if (!layerTouched[i] || !m_bindings[i].inMask[std::min(l, 31)]) continue;
            Pose& base = m_pose[i];
            // The first layer to reach a bone starts from the rest pose, not from last frame's
            // result. An upper layer with weight 0.4 alone on a bone therefore moves it 40% of the
            // way from rest.
            if (!m_touched[i]) {
                base = {m_bindings[i].restPosition, m_bindings[i].restScale, m_bindings[i].restRotation};
                m_touched[i] = 1;
            }
            const Pose& top = layerPose[i];
            // With x = 2 from below and x = 4 on this layer at weight 0.25, the result is 2.5.
            Blend(base.position, base.rotation, base.scale, top.position, top.rotation, top.scale, weight);
        }
    }
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        Binding& b = m_bindings[i];
        Object* bone = b.bone.Get();
        if (!bone && !b.path.empty() && (bone = Owner().Find(b.path))) {
            // A bone made after the animator (a model put together in code): bound when it appears.
            b.bone = bone;
            // Taken before the pose is written below, or the animated values would become the rest
            // pose.
            b.restPosition = bone->LocalPosition();
            b.restRotation = bone->LocalRotation();
            b.restScale = bone->LocalScale();
        }
        if (!bone) continue;
        // A bound bone that no layer touched goes back to rest, so it does not freeze in the last
        // pose of a clip that ended. This also overwrites local transforms set on it by other code
        // before this step.
        const Pose& p = m_touched[i] ? m_pose[i] : Pose{b.restPosition, b.restScale, b.restRotation};
        bone->SetLocalPose(p.position, p.rotation);
        if (bone->LocalScale() != p.scale) bone->SetLocalScale(p.scale);
    }
    // Comes after the bones are written, because it bends the limbs from the animated pose.
    SolveIK();
}

void Animator::SolveIK() {
    std::vector<AnimatorListener*> listeners;
    Owner().GetAll(listeners);
    // Goals come from listeners, so without one there is nothing to solve.
    if (listeners.empty()) return;
    for (Goal& g : m_goals) g.positionWeight = g.rotationWeight = 0;
    for (AnimatorListener* l : listeners) {
        try {
            l->OnAnimatorIK(*this, 0);
        } catch (const std::exception& e) {
            Log::Exception(Name() + ".OnAnimatorIK", e.what());
        }
    }
    struct Limb {
        IKGoal goal;
        HumanBone upper, lower, end;
    };
    static constexpr Limb kLimbs[] = {
        {IKGoal::LeftHand, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
        {IKGoal::RightHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand},
        {IKGoal::LeftFoot, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot},
        {IKGoal::RightFoot, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot},
    };
    for (const Limb& limb : kLimbs) {
        const Goal& g = m_goals[size_t(limb.goal)];
        // Goals that no listener gave a weight this time are skipped, and the limb keeps its
        // animated pose.
        if (g.positionWeight <= 0 && g.rotationWeight <= 0) continue;
        Object *upper = GetBone(limb.upper), *lower = GetBone(limb.lower), *end = GetBone(limb.end);
        // A limb needs all three bones; a model that lacks one simply goes without this goal.
        if (!upper || !lower || !end) continue;
        // Elbows bend backwards and knees forwards when the limb is straight.
        bool arm = limb.goal == IKGoal::LeftHand || limb.goal == IKGoal::RightHand;
        Vec3 hint = Owner().TransformDirection(arm ? -kForward : kForward);
        SolveTwoBoneIK(*upper, *lower, *end, g.position, g.positionWeight, hint);
        // Set after the solve, since turning the upper bones can carry the end bone along and
        // would spoil a rotation set earlier.
        if (g.rotationWeight > 0) end->SetRotation(Slerp(end->Rotation(), g.rotation, g.rotationWeight));
    }
}

// Runs a full step at once, outside the animation phase. If the system evaluates the same animator
// in that frame, both steps add to its time.
void Animator::Update(float seconds) { Evaluate(seconds); }

}  // namespace eng
