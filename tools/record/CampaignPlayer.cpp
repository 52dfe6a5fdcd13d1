/*
 * Drives the game tick by tick: it lets game time pass, looks at what the screen offers and taps
 * at most one control, while a pilot closure supplies the finger. JumpTo puts a level in place;
 * PlayRace then leads from there through the race and its payout to the next start screen. What
 * happened is gathered in two ways, from events caught by a Watch that lives for one race, and
 * from polling the runner and the screen between waits.
 */
#include "CampaignPlayer.h"

#include "core/facade/Vantrel.h"
#include "game/hooks/BucketGameplay.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/pilot/Pilot.h"
#include "game/race/GameManager.h"
#include "game/race/GameUpgrades.h"
#include "game/race/GameplayEvents.h"
#include "game/runner/CharacterPlayer.h"
#include "game/screens/GameScreenManager.h"
#include "kit/bank/SimpleBank.h"
#include "kit/progress/GameProgressManager.h"
#include "kit/rewards/ProgressRewardManager.h"
#include "kit/upgrades/UpgradeManager.h"
#include "platform/app/DriverProbe.h"
#include "platform/data/Json.h"
#include "platform/scene/Time.h"
#include "platform/storage/Resources.h"
#include "support/GameRig.h"

#include <algorithm>
#include <map>

namespace tools {

namespace {

constexpr double kTick = 0.1;  // seconds of game between looks at the screen

bool Has(const eng::Value& list, std::string_view name) {
    if (const eng::List* l = list.AsList())
        for (const eng::Value& v : *l)
            if (v.GetString() == name) return true;
    return false;
}

}  // namespace

/// What the game announces during one race, gathered through its event hubs.
struct CampaignPlayer::Watch {
    bool started = false, completed = false, won = false;
    // Zero means the event has not come yet; PlayRace relies on that for lineTime.
    double startTime = 0, lineTime = 0, finishTime = 0;
    int deaths = 0;
    int64_t coinsAtStart = 0;
    float multiplier = 1;
    std::string rewardReady;

    Watch() {
        // The handlers capture this and are filed under it, so a Watch cannot be copied and its
        // destructor has to take the same key off all five hubs.
        const void* key = this;
        GameplayEvents::CountdownFinishedEvent.Add(key, std::function<void()>([this] {
                                                       started = true;
                                                       startTime = eng::Time::GameTime();
                                                       // Read when the countdown ends, so coins that LeadOn
                                                       // spent on upgrades before it are already gone and
                                                       // do not count against the race.
                                                       coinsAtStart = Coins();
                                                   }));
        kit::ProgressRewardManager::ItemAtTargetPercent.Add(
            key, std::function<void(const std::string&)>([this](const std::string& id) { rewardReady = id; }));
        GameplayEvents::FinishLineEvent.Add(key, std::function<void()>([this] { lineTime = eng::Time::GameTime(); }));
        // Only the player's own deaths count; with fallOnce, the pilot closure waits for this
        // number to leave zero.
        GameplayEvents::RacerDiedEvent.Add(
            key, std::function<void(bool)>([this](bool player) { deaths += player ? 1 : 0; }));
        GameplayEvents::RaceComplete.Add(key, std::function<void()>([this] {
                                             completed = true;
                                             finishTime = eng::Time::GameTime();
                                             const GameManager* game = GameManager::Existing();
                                             won = game && game->PlayerHasWon();
                                             multiplier = Vantrel::GetFloat(BucketGameplay::MINIGAME_MULTRIPLIER, 1.0f);
                                         }));
    }
    Watch(const Watch&) = delete;
    ~Watch() {
        GameplayEvents::CountdownFinishedEvent.RemoveKey(this);
        kit::ProgressRewardManager::ItemAtTargetPercent.RemoveKey(this);
        GameplayEvents::FinishLineEvent.RemoveKey(this);
        GameplayEvents::RacerDiedEvent.RemoveKey(this);
        GameplayEvents::RaceComplete.RemoveKey(this);
    }
};

// The wait is bounded: 600 ticks of 0.1 s make one minute, after which construction carries on
// either way.
CampaignPlayer::CampaignPlayer(test::GameRig& rig, Options options) : m_rig(rig), m_options(options) {
    // The game is up once its level manager has a level loaded.
    for (int i = 0; i < 600 && !(LevelManager::Existing() && Level::Instance()); ++i) m_rig.Wait(kTick);
    m_rig.SetAutoplay(true);
}

CampaignPlayer::~CampaignPlayer() = default;

int64_t CampaignPlayer::Coins() {
    const kit::SimpleBank* bank = kit::SimpleBank::Exist() ? kit::SimpleBank::Instance() : nullptr;
    return bank ? bank->Money() : 0;
}

// Resolves the ordered ids to client ids through a map. Positions matter, because callers pass an
// entry's index to JumpTo as the level number: an id without a level entry still takes its place,
// as an empty string. If the file is absent or does not decode, the list is empty.
std::vector<std::string> CampaignPlayer::LevelOrder() {
    const auto text = eng::Resources::Text("Configs/Levels.json");
    const auto json = text ? eng::Json::Decode(*text) : std::nullopt;
    if (!json) return {};
    std::map<std::string, std::string> clientIds;
    if (const eng::List* levels = (*json)["levels"].AsList())
        for (const eng::Value& l : *levels) clientIds[l["object_id"].GetString()] = l["client_id"].GetString();
    std::vector<std::string> order;
    if (const eng::List* ids = (*json)["level_order"]["ordered_level_ids"].AsList())
        for (const eng::Value& id : *ids) order.push_back(clientIds[id.GetString()]);
    return order;
}

void CampaignPlayer::JumpTo(int levelIndex) {
    GameManager::SetTimeScaleNormal();
    // The number has to be set before LoadNextLevel, which is given no level of its own.
    kit::GameProgressManager::Instance()->OverrideLevel(levelIndex);
    GameScreenManager::ReplaceScreen(levelIndex == 0 ? GameScreenManager::GAME_SCREEN
                                                     : GameScreenManager::START_SCREEN);
    LevelManager::Instance()->LoadNextLevel();
    // PlayRace reads the current level as soon as it is called, so the load gets half a second
    // first.
    m_rig.Wait(0.5);
}

bool CampaignPlayer::LeadOn() {
    eng::Table state = m_rig.State();
    const eng::Value& controls = state["controls"];
    // With an advert or a pop-up on top, upgrades, Collect and StartRace are left alone and only
    // Dismiss may be tapped.
    const bool covered = state["advert"].GetBool() || (state["popups"].AsList() && !state["popups"].AsList()->empty());
    // The slower upgrade first: a runner's speed wears off with every win, its foam more slowly.
    if (m_options.buyUpgrades && !covered && Has(controls, "StartRace"))
        for (auto [control, upgrade] :
             {std::pair{"UpgradeSpeed", GameUpgrades::SPEED}, {"UpgradeFoam", GameUpgrades::FOAM}})
            if (Has(controls, control) && Coins() >= kit::UpgradeManager::Instance()->GetCost(upgrade))
                return !m_rig.Tap(control).has_value();
    // The order is the priority: clear what covers the screen, then take the payout, and start a
    // race only when neither is offered.
    for (const char* name : {"Dismiss", "Collect", "StartRace"}) {
        if (!Has(controls, name)) continue;
        if (covered && std::string_view(name) != "Dismiss") continue;
        // Tap hands back a value when it fails. Either way the call ends here, and PlayRace looks
        // again on its next tick.
        return !m_rig.Tap(name).has_value();
    }
    return false;
}

CampaignPlayer::Race CampaignPlayer::PlayRace(double limit) {
    // Subscribed before the first tap, so the end of the countdown cannot be missed.
    Watch watch;
    Race race;
    race.levelIndex = kit::GameProgressManager::CurrentLevel();
    if (const LevelManager* levels = LevelManager::Existing()) race.levelId = levels->GetCurrentLevelClientId();

    // A fresh pilot each race: it keeps only what it noticed about the race in front of it.
    auto pilot = std::make_shared<Pilot>(m_options.skill);
    const Options options = m_options;
    // The closure below keeps this pointer into the local watch, so it must not be called once
    // PlayRace has returned.
    const int* deaths = &watch.deaths;
    eng::DriverProbe::SetPilot([pilot, options, deaths]() -> std::optional<eng::Vec2> {
        if (options.idle || (options.fallOnce && *deaths == 0)) return std::nullopt;
        if (const GameManager* game = GameManager::Existing(); options.idleOnStairs && game && game->MinigameActive())
            return std::nullopt;
        return pilot->Finger();
    });

    bool collected = false, wasDead = false;
    // This outer bound also covers menus, countdown and payout: with a limit of 240 the loop gives
    // up after about 960 s, even if no race ever starts.
    for (double waited = 0; waited < limit * 4; waited += kTick) {
        m_rig.Wait(kTick);
        if (watch.started && !watch.completed && eng::Time::GameTime() - watch.startTime > limit) break;
        if (!watch.started) {
            LeadOn();
            continue;
        }
        if (!watch.completed) {
            const Level* level = Level::Instance();
            if (const CharacterPlayer* runner = level ? level->GetPlayer() : nullptr) {
                const bool dead = runner->GetState() == CharacterPlayer::State::DEAD;
                // Noted only on the tick where the runner turns dead, so a death lasting several
                // ticks gives one entry. This is polled every 0.1 s while watch.deaths counts
                // events, so the two need not agree.
                if (dead && !wasDead) race.deathsAt.push_back(runner->Owner().Position().z);
                wasDead = dead;
            }
            if (m_options.whileRacing) m_options.whileRacing(eng::Time::GameTime() - watch.startTime);
            continue;
        }
        // After the race: collect the payout, then stop at the next start screen (the tutorial's next level has
        // one too) without starting it.
        eng::Table state = m_rig.State();
        if (const eng::List* popups = state["popups"].AsList())
            for (const eng::Value& p : *popups)
                if (std::find(race.popups.begin(), race.popups.end(), p.GetString()) == race.popups.end())
                    race.popups.push_back(p.GetString());
        // Has to come before LeadOn, which would tap StartRace here and let the next countdown
        // overwrite the start time and coins in watch.
        if (collected && Has(state["controls"], "StartRace") && !state["advert"].GetBool() &&
            state["popups"].AsList() && state["popups"].AsList()->empty())
            break;
        if (Has(state["controls"], "Collect") && !state["advert"].GetBool()) collected = true;
        LeadOn();
    }
    Pilot::Install(1);
    race.finished = watch.completed;
    race.won = watch.won;
    // Time stops at the line, not at RaceComplete: a start at 12.0 and a line at 55.5 give 43.5 s.
    // A runner that never crossed is given the full limit.
    race.seconds = watch.lineTime > 0 ? watch.lineTime - watch.startTime : limit;
    race.deaths = watch.deaths;
    race.coinsBefore = watch.coinsAtStart;
    // Read after the loop, once the payout has been tapped through, unlike coinsBefore.
    race.coinsAfter = Coins();
    race.multiplier = watch.multiplier;
    race.rewardReady = watch.rewardReady;
    return race;
}

}  // namespace tools
