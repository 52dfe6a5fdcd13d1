/*
 * Loads a level's runs into a list that races draw from, and records new runs into files of the
 * same format. Runs of a level are numbered from 0 without gaps, and both loading and the choice
 * of the next file name rest on counting up to the first missing number. Recording goes from
 * StartRecording through repeated Record calls to FinishRecording; events and metadata gather in
 * pending lists in between and leave with the next frame written. Problems with files are logged
 * and not thrown to the caller.
 */
#include "kit/ghosts/GhostManager.h"

#include "kit/utils/ListExtensions.h"
#include "platform/data/Json.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "platform/storage/Resources.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <system_error>

namespace kit {

namespace {
constexpr std::string_view kFolder = "GhostData/";
}

// The id becomes part of a path, so separators and dots are refused: "../x" fails on its first
// character, while "level_01-b" passes. An empty id or one above 64 characters fails too.
bool GhostManager::IsValidLevelId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Id "abc" with number 2 gives "Track_labc_g2". The name has neither folder nor extension; the
// callers add what they need.
std::string GhostManager::GhostFileName(std::string_view id, int ghostNum) {
    std::string name = "Track_l" + std::string(id) + "_g" + std::to_string(ghostNum);
    eng::Log::Debug("{}", name);
    return name;
}

bool GhostManager::GhostFileExists(std::string_view id, int ghostNum) {
    if (!IsValidLevelId(id)) return false;
    std::string path = std::string(kFolder) + GhostFileName(id, ghostNum);
    eng::Log::Debug("{}", path);
    return eng::Resources::Exists(path);
}

// Stops at the first gap: with runs 0, 1 and 3 present the answer is 2, so run 3 is not loaded and
// the next file name gets number 2. An invalid id counts as 0 files.
int GhostManager::FileCount(std::string_view id) {
    int n = 0;
    while (GhostFileExists(id, n)) ++n;
    return n;
}

std::string GhostManager::NextFileName(std::string_view id) { return GhostFileName(id, FileCount(id)); }

bool GhostManager::RubberBandingOnPlay() {
    GhostManager* instance = Instance();
    return instance && instance->m_useRubberBandingOnPlay;
}

int GhostManager::BuildFileNamesForLevel(std::string_view levelID, CompareType compareType) {
    SortFiles(levelID, compareType);
    return GetNumLoadedRecordings();
}

// Rebuilds the list from the files, so runs taken out by GetAndRemoveGhostData come back. Runs
// that cannot be read are skipped, which can leave fewer entries than files and means a list index
// is not a run number.
void GhostManager::SortFiles(std::string_view levelID, CompareType compareType) {
    const int n = FileCount(levelID);
    m_loadedGhostFiles.clear();
    for (int i = 0; i < n; ++i)
        if (auto data = RetrieveGhostData(GhostFileName(levelID, i))) m_loadedGhostFiles.push_back(std::move(*data));

    auto& runs = m_loadedGhostFiles;
    switch (compareType) {
        // TIME puts the shortest time first, but FRAMES puts the run with the most frames first.
        // std::sort is not stable, so runs that tie may come in either order.
        case CompareType::TIME:
            std::sort(runs.begin(), runs.end(),
                      [](const GhostData& a, const GhostData& b) { return a.m_recordingTime < b.m_recordingTime; });
            break;
        case CompareType::FRAMES:
            std::sort(runs.begin(), runs.end(),
                      [](const GhostData& a, const GhostData& b) { return a.m_frames.size() > b.m_frames.size(); });
            break;
        case CompareType::RANDOM:
            ListExtensions::Shuffle(runs);
            break;
    }
}

std::optional<GhostData> GhostManager::GetGhostData(int index) const {
    if (index < 0 || size_t(index) >= m_loadedGhostFiles.size()) return std::nullopt;
    return m_loadedGhostFiles[size_t(index)];
}

std::optional<GhostData> GhostManager::GetAndRemoveGhostData(int index) {
    if (index < 0 || size_t(index) >= m_loadedGhostFiles.size()) return std::nullopt;
    // The run is moved out before its slot is erased. Later runs then move down one place, so
    // indexes a caller kept from before no longer fit.
    GhostData data = std::move(m_loadedGhostFiles[size_t(index)]);
    m_loadedGhostFiles.erase(m_loadedGhostFiles.begin() + index);
    return data;
}

// An exception while reading is logged as an error, an absent text gives nothing without a log
// entry here, and text that does not decode to a playable run gives a warning. The caller sees an
// empty optional in all three cases.
std::optional<GhostData> GhostManager::RetrieveGhostData(std::string_view fileName) const {
    std::optional<std::string> text;
    try {
        text = eng::Resources::Text(std::string(kFolder) + std::string(fileName));
    } catch (const std::exception& e) {
        eng::Log::Error("{}\n Cannot open file.", e.what());
        return std::nullopt;
    }
    if (!text) return std::nullopt;
    std::optional<eng::Value> json = eng::Json::Decode(*text);
    std::optional<GhostData> data = json ? GhostData::FromJson(*json) : std::nullopt;
    // A damaged run is left out; the level still plays with the others, or with none.
    if (!data) eng::Log::Warning("The run {} cannot be played and is left out", fileName);
    return data;
}

double GhostManager::ElapsedRecordingTime() const { return eng::Time::GameTime() - m_recordingStartTime; }

// The pending lists are emptied before the first WriteFrame, so frame 0 holds just the starting
// pose. The next frame is due one frame duration later. m_frameRate must keep its value until the
// run is saved, because SaveGhostData stores it beside frames that were spaced by the duration
// computed here.
void GhostManager::StartRecording(eng::Vec3 position, eng::Quat rotation) {
    m_ghostDataList.clear();
    m_pendingEvents.clear();
    m_pendingMetadata.clear();
    m_frameDuration = 1.0f / m_frameRate;
    WriteFrame(position, rotation, 0);
    m_record = true;
    m_nextFrameTime = m_frameDuration;
    m_recordingStartTime = eng::Time::GameTime();
}

void GhostManager::Record(eng::Vec3 position, eng::Quat targetRotation) {
    if (!m_record || m_paused) return;
    // At most one frame per call: a caller that falls behind catches up one frame per call.
    if (m_nextFrameTime < ElapsedRecordingTime()) {
        WriteFrame(position, targetRotation, EncodeEvents());
        // The due time advances by a fixed step and not to the current time, so late calls do not
        // stretch the spacing. At 30 frames per second, a call at 0.05 s writes the frame due at
        // 0.033 s, and the next stays due at 0.067 s.
        m_nextFrameTime += m_frameDuration;
    }
}

void GhostManager::RecordEvent(int recordedEvent) {
    if (m_record) m_pendingEvents.push_back(recordedEvent);
}

void GhostManager::AddMetadata(int key, eng::Vec3 value) {
    if (m_record) m_pendingMetadata.emplace_back(key, value);
}
void GhostManager::AddMetadata(int key, float value) {
    if (m_record) m_pendingMetadata.emplace_back(key, value);
}
void GhostManager::AddMetadata(int key, int value) {
    if (m_record) m_pendingMetadata.emplace_back(key, int32_t(value));
}

// Packs the pending events into one bit set and empties the list. Events 0, 3 and 3 give 1 | 8 =
// 9, so repeats within a frame merge into one. Callers must keep to 0 to 30: the mask merely keeps
// the shift within the width of the type, so 33 would land on bit 1.
int32_t GhostManager::EncodeEvents() {
    uint32_t bits = 0;
    for (int e : m_pendingEvents) bits |= 1u << (uint32_t(e) & 31u);
    m_pendingEvents.clear();
    return int32_t(bits);
}

void GhostManager::WriteFrame(eng::Vec3 position, eng::Quat rotation, int32_t events) {
    // The frame takes its own copy of the pending metadata; clearing the list afterwards keeps the
    // values from being repeated in the next frame.
    m_ghostDataList.push_back({position, rotation, events, m_pendingMetadata});
    m_pendingMetadata.clear();
}

void GhostManager::FinishRecording(std::string_view id) {
    if (!m_record) return;
    // Taken before saving, because SaveGhostData writes this member as the run's recording time.
    // Recording ends afterwards whether or not the file could be written.
    m_finishingTime = float(ElapsedRecordingTime());
    SaveGhostData(id);
    m_record = false;
}

void GhostManager::SaveGhostData(std::string_view id) {
    if (!IsValidLevelId(id)) {
        eng::Log::Error("{} is not a level id a run can be saved under", id);
        return;
    }
    GhostData data{NextFileName(id), m_finishingTime, m_frameRate, m_ghostDataList};
    std::filesystem::path folder =
        (m_authoringFolder.empty() ? eng::Resources::Root() : m_authoringFolder) / "GhostData";
    std::filesystem::path path = folder / (data.m_fileName + ".bytes");
    eng::Log::Info("{}", path.string());
    std::error_code error;
    // The error-code overload does not throw for a file system error. The code is not examined
    // here; a folder that could not be made shows up when the stream fails to open.
    std::filesystem::create_directories(folder, error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        eng::Log::Error("{}\n Cannot create file.", std::error_code(errno, std::generic_category()).message());
        return;
    }
    // If encoding yields nothing, "{}" is written, which FromJson turns down because it has no
    // file name or frames.
    out << eng::Json::Encode(data.ToJson()).value_or("{}");
    // Flushing here brings out write errors while they can still be logged; the stream's
    // destructor would not report them.
    if (!out.flush())
        eng::Log::Error("{}\n Cannot write to file.", std::error_code(errno, std::generic_category()).message());
}

}  // namespace kit
