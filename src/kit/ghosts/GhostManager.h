#pragma once

#include "core/singletons/MonoSingleton.h"
#include "kit/ghosts/GhostData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

/// Owns the recorded runs of the current level: loads the packaged track files of a level, orders them and
/// hands them out one per race; also records a run frame by frame and writes it in the same format.
class GhostManager : public core::MonoSingleton<GhostManager> {
public:
    using GhostData = kit::GhostData;
    using Frame = GhostFrame;
    using Metadata = GhostMetadata;

    /// The order of the loaded runs.
    enum class CompareType : int32_t { TIME = 0, FRAMES = 1, RANDOM = 2 };

    // Authored.
    float m_frameRate = 30;  ///< frames per second of recordings
    bool m_useRubberBandingOnPlay = false;
    /// Where recordings are written; the packaged resources' folder when empty.
    std::filesystem::path m_authoringFolder;

    /// Loads and orders the runs of a level and returns how many were loaded.
    int BuildFileNamesForLevel(std::string_view levelID, CompareType compareType);
    void SortFiles(std::string_view levelID, CompareType compareType);
    int GetNumLoadedRecordings() const { return int(m_loadedGhostFiles.size()); }
    /// The run at that place, or nothing outside the list.
    std::optional<GhostData> GetGhostData(int index) const;
    /// As GetGhostData, and a run found leaves the list, so each run is handed out once per build.
    std::optional<GhostData> GetAndRemoveGhostData(int index);
    std::optional<GhostData> LoadGhostData(std::string_view fileName) const { return RetrieveGhostData(fileName); }
    /// Reads one packaged run; nothing when it is missing or cannot be played.
    std::optional<GhostData> RetrieveGhostData(std::string_view fileName) const;

    static std::string GhostFileName(std::string_view id, int ghostNum);
    static bool GhostFileExists(std::string_view id, int ghostNum);
    static int FileCount(std::string_view id);
    static std::string NextFileName(std::string_view id);
    /// Level ids come from the backend: only plain names may become part of a resource path.
    static bool IsValidLevelId(std::string_view id);
    static bool RubberBandingOnPlay();

    // Recording (authoring).
    void StartRecording(eng::Vec3 position, eng::Quat rotation);
    void Record(eng::Vec3 position, eng::Quat targetRotation);
    void RecordEvent(int recordedEvent);
    void AddMetadata(int key, eng::Vec3 value);
    void AddMetadata(int key, float value);
    void AddMetadata(int key, int value);
    void PauseRecording() { m_paused = true; }
    void ResumeRecording() { m_paused = false; }
    void FinishRecording(std::string_view id);
    void SaveGhostData(std::string_view id);
    bool IsRecording() const { return m_record; }
    bool IsPaused() const { return m_paused; }

protected:
    void Init() override { m_record = false; }

private:
    int32_t EncodeEvents();
    void WriteFrame(eng::Vec3 position, eng::Quat rotation, int32_t events);
    double ElapsedRecordingTime() const;

    bool m_record = false;
    bool m_paused = false;
    std::vector<int> m_pendingEvents;
    std::vector<Metadata> m_pendingMetadata;
    std::vector<Frame> m_ghostDataList;
    float m_nextFrameTime = 0;
    float m_frameDuration = 0;
    float m_finishingTime = -1;
    double m_recordingStartTime = 0;
    std::vector<GhostData> m_loadedGhostFiles;
};

}  // namespace kit
