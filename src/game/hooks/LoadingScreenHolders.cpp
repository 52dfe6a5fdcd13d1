/*
 * Registers the owner with the game core as a loading-screen holder, then unregisters and destroys
 * it when a level is generated.
 */
#include "game/hooks/LoadingScreenHolders.h"

#include "core/facade/Zudorova.h"
#include "core/loading/GameCoreAccess.h"
#include "game/level/LevelManager.h"

void FakeSplashScreen::OnCreate() { Hold(); }

void FakeSplashScreen::Hold() {
    // Only an object without a parent is kept across scenes.
    if (!Owner().Parent()) Owner().KeepAcrossScenes();
    LevelManager::LevelGenerated.Add(this, &FakeSplashScreen::LevelManager_LevelGenerated);
    if (auto* core = core::Zudorova::GameCore()) core->RegisterObject(&Owner());
    m_holding = true;
}

void FakeSplashScreen::LevelManager_LevelGenerated() {
    if (m_holding)
        if (auto* core = core::Zudorova::GameCore()) core->UnregisterObject(&Owner());
    // Cleared so that a second event cannot unregister the owner again.
    m_holding = false;
    eng::Object::Destroy(Owner());
}

void FakeSplashScreen::OnDestroy() {
    LevelManager::LevelGenerated.Remove(this, &FakeSplashScreen::LevelManager_LevelGenerated);
}
