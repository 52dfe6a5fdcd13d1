#pragma once

#include "platform/data/Value.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kit {

/// One extra value recorded with a frame: a kind and one of three values (the others zero). What the kinds
/// mean belongs to the racer that plays the run.
struct GhostMetadata {
    int32_t key = 0;
    eng::Vec3 vector3Value{0};
    int32_t integerValue = 0;
    float floatValue = 0;

    GhostMetadata() = default;
    GhostMetadata(int32_t k, eng::Vec3 v) : key(k), vector3Value(v) {}
    GhostMetadata(int32_t k, float f) : key(k), floatValue(f) {}
    GhostMetadata(int32_t k, int32_t i) : key(k), integerValue(i) {}
    GhostMetadata(int32_t k, eng::Vec3 v, int32_t i, float f)
        : key(k), vector3Value(v), integerValue(i), floatValue(f) {}
    bool operator==(const GhostMetadata&) const = default;
};

/// One sample of a run: the pose, the events recorded since the previous frame as a bit set (bit n for event
/// n, 0 to 30) and the extra values recorded since then.
struct GhostFrame {
    eng::Vec3 position{0};
    eng::Quat rotation = eng::kIdentity;
    int32_t events = 0;
    std::vector<GhostMetadata> metadata;
    bool operator==(const GhostFrame&) const = default;
};

/// A recorded run as its track file holds it: frame k stands for k / m_frameRate seconds after the start.
struct GhostData {
    std::string m_fileName;     ///< "Track_l" + level id + "_g" + run number
    float m_recordingTime = 0;  ///< seconds from the start to the finish
    float m_frameRate = 30;     ///< frames per second
    std::vector<GhostFrame> m_frames;

    /// The track file's JSON: one object with "m_fileName", "m_recordingTime", "m_frameRate" and "m_frames".
    eng::Value ToJson() const;
    /// The run of a track file's JSON; nothing when it is not a run that can be played (a missing or
    /// mistyped field, a frame rate that is not a positive number, a value that is not finite). A missing or
    /// empty "metadata" is no metadata.
    static std::optional<GhostData> FromJson(const eng::Value& json);
};

}  // namespace kit
