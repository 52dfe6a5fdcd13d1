#pragma once

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A named state of an animator layer: a clip played at a speed, and optionally the state it moves on to
/// by itself once played through.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  ///< none: the state holds the rest pose
    float speed = 1;
    std::string next;    ///< the state to move on to, or "" to stay
    float exitTime = 1;  ///< normalised time at which it moves on
    float fade = 0.1f;   ///< normalised duration of that cross-fade
};

/// A layer of states. Layers above the first blend over it by their weight, on the bones of their mask.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    /// Bone paths (each with everything below it) the layer drives; empty drives every bone.
    std::vector<std::string> mask;
    std::vector<AnimatorState> states;
    std::string defaultState;  ///< "" starts in the first state
};

/// The states and layers of an animated model, shared by every copy of it.
class AnimatorController {
public:
    std::vector<AnimatorLayer> layers;

    /// The non-negative hash by which states are also named (a state's "short name hash").
    static int Hash(std::string_view name);
    /// Index of the state with this hash on the layer, or -1.
    int FindState(int layer, int hash) const;
};

}  // namespace eng
