#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/HumanBone.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Animator;

/// Implemented by components on an animator's object that hear its clip events or take part in its
/// inverse-kinematics pass (which runs after the pose of each frame, before late callbacks).
class AnimatorListener {
public:
    virtual ~AnimatorListener() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) {}
    /// Set the goals here (SetIKPosition, weights); they are solved when every listener has run.
    virtual void OnAnimatorIK(Animator& animator, int layer) {}
};

/// What a layer is playing.
struct AnimatorStateInfo {
    int shortNameHash = -1;  ///< -1 when the layer plays no state
    std::string_view name;
    float normalizedTime = 0;  ///< 0 at the start; whole numbers count the loops played
    float length = 0;          ///< seconds of the clip
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return n == name; }
};

/// Plays the states of an AnimatorController on the bones below its object, each frame in the animation
/// phase: cross-fades, layer weights and masks, clip events and inverse kinematics for the limbs.
class Animator : public Component {
public:
    // Authored.
    std::shared_ptr<const AnimatorController> m_controller;
    float m_speed = 1;
    bool m_unscaledTime = false;  ///< run on real time, unaffected by the time scale
    /// Paths below the object of the bones that code refers to by role ("" where the model has none).
    std::array<std::string, kHumanBoneCount> m_humanBones;

    /// Starts a state at once, cutting any cross-fade. Without a time, a state that is already playing
    /// goes on where it is and another starts from 0. A layer of -1 is the first layer with that state.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    void Play(int stateHash, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    /// Blends into a state over `normalizedDuration` of the current state's length. Fading to the state
    /// that is playing (or already being faded to) changes nothing.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   std::optional<float> normalizedTime = std::nullopt);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                   std::optional<float> normalizedTime = std::nullopt);

    /// The state a layer plays; during a cross-fade, the one being left.
    AnimatorStateInfo CurrentState(int layer) const;
    /// The state being faded to, if any.
    std::optional<AnimatorStateInfo> NextState(int layer) const;
    bool IsInTransition(int layer) const;
    /// Length in seconds of the clip the layer plays now, or none when its state has no clip.
    std::optional<float> CurrentClipLength(int layer) const;
    bool HasState(int layer, int stateHash) const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    int LayerCount() const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Advances by `seconds` (times its speed) and poses the bones now.
    void Update(float seconds);

    /// The bone of a role, or null.
    Object* GetBone(HumanBone bone) const;

    // Inverse kinematics: goals set during OnAnimatorIK, weights back to 0 before each pass.
    void SetIKPosition(IKGoal goal, Vec3 position);
    void SetIKRotation(IKGoal goal, Quat rotation);
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotationWeight(IKGoal goal, float weight);
    Vec3 IKPosition(IKGoal goal) const;
    float IKPositionWeight(IKGoal goal) const;

    /// The blend weight of the state being faded to on a layer, 0 to 1.
    float FadeWeight(int layer) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Playback {
        int state = -1;  ///< index in the layer, -1 for none
        float time = 0;  ///< seconds
    };
    struct LayerRuntime {
        Playback current, next;
        bool fading = false;
        float fade = 0, fadeDuration = 0;  ///< seconds
        float weight = 1;
    };
    struct Binding {
        std::string path;
        Ref<Object> bone;
        Vec3 restPosition{0}, restScale{1};
        Quat restRotation = kIdentity;
        bool inMask[32] = {};
    };
    struct Pose {
        Vec3 position{0}, scale{1};
        Quat rotation = kIdentity;
    };
    struct Goal {
        Vec3 position{0};
        Quat rotation = kIdentity;
        float positionWeight = 0, rotationWeight = 0;
    };

    void Evaluate(float seconds);
    void Bind();
    int ResolveLayer(int layer, int hash) const;
    /// The layer of a state for Play and CrossFade; -1, with a warning, when there is none.
    int LayerForState(int hash, int layer);
    const AnimatorState* StateOf(int layer, const Playback& p) const;
    float LengthOf(const AnimatorState* s) const;
    void Advance(int layer, float seconds);
    void FireEvents(const AnimatorState* s, float from, float to);
    void Sample(int layer, const Playback& p, std::vector<Pose>& out, std::vector<char>& touched);
    void SolveIK();
    AnimatorStateInfo Info(int layer, const Playback& p) const;

    std::vector<LayerRuntime> m_layers;
    std::vector<Binding> m_bindings;
    std::unordered_map<const AnimationClip*, std::vector<int>> m_trackBindings;  // per track, a binding
    std::vector<Pose> m_pose, m_scratch, m_layerPose;  // per binding; kept to spare allocations
    std::vector<char> m_touched, m_scratchTouched, m_layerTouched;
    std::array<Goal, kIKGoalCount> m_goals{};
    const AnimatorController* m_boundController = nullptr;
};

}  // namespace eng
