/*
 * Gives the rest of the SDK one entry to the load manager and to level progress. The load manager
 * is only referred to, while the progress manager is held by value and so is created along with
 * this access object.
 */
#pragma once

#include "core/facade/Zudorova.h"
#include "core/loading/ProgressManager.h"

#include <memory>

namespace core {

class VxLoadManager;

/// The game-core access: the loading screen's holders and the SDK's level progress.
class Zudorova::GameCoreAccess {
public:
    class ProgressManagerAccess {
    public:
        int32_t GetCurrentLevel() const { return m_progressManager.CurrentLevel(); }
        int32_t GetCurrentStage() const { return m_progressManager.CurrentStage(); }
        void StartStage(int32_t stage) { m_progressManager.StartStage(stage); }
        // The stage has no default here, unlike in ProgressManager; pass -1 to report the current
        // one.
        bool CompleteStage(int32_t levelSize, int32_t score, int32_t stage) {
            return m_progressManager.CompleteStage(levelSize, score, stage);
        }
        void FailStage(int32_t score, int32_t stage) { m_progressManager.FailStage(score, stage); }
        void OverrideLevel(int32_t level) { m_progressManager.OverrideLevel(level); }
        void OverrideStage(int32_t stage) { m_progressManager.OverrideStage(stage); }

    private:
        // Its constructor reads the saved level and stage through the core access, so that access
        // must be registered before this object is created; otherwise both start at 0.
        ProgressManager m_progressManager;
    };

    explicit GameCoreAccess(VxLoadManager* loadManager) : m_loadManager(loadManager) {}

    ProgressManagerAccess& ProgressManager() { return m_progressManagerAccess; }
    /// Holds the loading screen open until the same object is unregistered.
    void RegisterObject(const void* object);
    // Only an untyped address arrives, so pass the pointer as the same class as at registration;
    // converting from another base class can give a different address.
    void UnregisterObject(const void* object);
    VxLoadManager* LoadManager() const { return m_loadManager; }

private:
    VxLoadManager* m_loadManager;
    ProgressManagerAccess m_progressManagerAccess;
};

void InitialiseGameCoreZudorova(VxLoadManager* loadManager);

}  // namespace core
