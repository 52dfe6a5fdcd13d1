/*
 * Turns a recorded run into a JSON value and back. Writing walks the frames and their metadata
 * straight into tables. Reading passes the fields through small checked readers that throw
 * Malformed at the first bad value; FromJson catches it and answers with an empty optional, so
 * callers see neither the exception nor a partly filled run. The key names are spelled out in both
 * directions and must be changed together, or saved runs stop loading.
 */
#include "kit/ghosts/GhostData.h"

#include <cmath>

namespace kit {

namespace {

using eng::Value;

// A run is either read whole or not at all: a half-read run would teleport the rival.
struct Malformed {};

float Number(const Value& v) {
    auto d = v.AsDouble();
    if (!d || !std::isfinite(*d)) throw Malformed{};
    return float(*d);
}

int32_t Integer(const Value& v) {
    auto l = v.AsLong();
    if (!l) throw Malformed{};
    return int32_t(*l);
}

Value VectorJson(eng::Vec3 v) { return eng::Table{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
eng::Vec3 ReadVector(const Value& v) { return {Number(v["x"]), Number(v["y"]), Number(v["z"])}; }

Value MetadataJson(const GhostMetadata& m) {
    return eng::Table{{"key", m.key},
                      {"vector3Value", VectorJson(m.vector3Value)},
                      {"integerValue", m.integerValue},
                      {"floatValue", m.floatValue}};
}

GhostFrame ReadFrame(const Value& f) {
    if (!f.IsTable()) throw Malformed{};
    GhostFrame frame;
    frame.position = ReadVector(f["position"]);
    const Value& r = f["rotation"];
    // The constructor takes w first, while the table is read by key, so the x, y, z, w order used
    // in ToJson does not matter here.
    frame.rotation = eng::Quat(Number(r["w"]), Number(r["x"]), Number(r["y"]), Number(r["z"]));
    frame.events = Integer(f["events"]);
    const Value& metadata = f["metadata"];
    // Three cases: a list is read entry by entry, null leaves the frame without metadata, and
    // another type, such as a string, rejects the whole run.
    if (const eng::List* list = metadata.AsList()) {
        for (const Value& m : *list) {
            if (!m.IsTable()) throw Malformed{};
            frame.metadata.emplace_back(Integer(m["key"]), ReadVector(m["vector3Value"]), Integer(m["integerValue"]),
                                        Number(m["floatValue"]));
        }
    } else if (!metadata.IsNull()) {
        throw Malformed{};
    }
    return frame;
}

}  // namespace

Value GhostData::ToJson() const {
    eng::List frames;
    frames.reserve(m_frames.size());
    for (const GhostFrame& f : m_frames) {
        eng::List metadata;
        for (const GhostMetadata& m : f.metadata) metadata.push_back(MetadataJson(m));
        frames.push_back(
            eng::Table{{"position", VectorJson(f.position)},
                       {"rotation",
                        eng::Table{{"x", f.rotation.x}, {"y", f.rotation.y}, {"z", f.rotation.z}, {"w", f.rotation.w}}},
                       {"events", f.events},
                       {"metadata", std::move(metadata)}});
    }
    return eng::Table{{"m_fileName", m_fileName},
                      {"m_recordingTime", m_recordingTime},
                      {"m_frameRate", m_frameRate},
                      {"m_frames", std::move(frames)}};
}

std::optional<GhostData> GhostData::FromJson(const Value& json) {
    try {
        if (!json.IsTable()) return std::nullopt;
        GhostData data;
        const std::string* name = json["m_fileName"].AsString();
        const eng::List* frames = json["m_frames"].AsList();
        if (!name || !frames) return std::nullopt;
        data.m_fileName = *name;
        data.m_recordingTime = Number(json["m_recordingTime"]);
        data.m_frameRate = Number(json["m_frameRate"]);
        // GhostPlayer multiplies its clock by this rate to find the frame. At 0 the index would
        // stay at 0 and a run of two or more frames would never end; a negative rate would give
        // negative indexes.
        if (!(data.m_frameRate > 0)) return std::nullopt;
        data.m_frames.reserve(frames->size());
        // An empty frame list is accepted; GhostPlayer then finishes such a run on its first
        // moving step.
        for (const Value& f : *frames) data.m_frames.push_back(ReadFrame(f));
        return data;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace kit
