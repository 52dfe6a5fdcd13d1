// Plays every screen and pop-up a player can reach, once in each language the game ships, and holds what the
// German and Portuguese players read against what the English player read at the same places.
#include "analytics/localisation/LocalisedLanguage.h"
#include "content/game/Racers.h"
#include "core/boot/Bootstrap.h"
#include "platform/data/Json.h"
#include "platform/storage/Resources.h"
#include "platform/ui/UiSystem.h"
#include "support/GameRig.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"
#include "xpromo/engine/XPromoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using eng::Value;

constexpr const char* LANGUAGES[] = {"en", "de", "pt"};

/// Texts that read the same in every language: numbers, prices and signs (a close cross among them), the game's
/// and the characters' names, "OK", "MAX" and "TURBO", and the level caption, which the start screen shows
/// unlocalised by design.
bool SameInEveryLanguage(const std::string& text) {
    static const std::regex untranslatable(
        R"re([^A-Za-z]*|[^A-Za-z]*[$€][^A-Za-z]*|[xX]\d*|\d*x|LEVEL (\d+|\{0\})|PELLOMAR|Pellomar|VIP|OK|MAX|TURBO|)re"
        R"re(SUNNY|MINT|BERRY|BOLT|COCOA|NOVA)re");
    return std::regex_match(text, untranslatable);
}

/// The labels of the desktop's stand-ins for the phone's store sheet and the advert networks: they are not the
/// game's, and a phone draws its own in its own language.
bool StandInLabel(const std::string& text) {
    static const std::set<std::string> labels{"TEST",
                                              "Test banner",
                                              "TEST ADVERT",
                                              "Rewarded video",
                                              "Interstitial",
                                              "Watch to the end for your reward",
                                              "This advert closes by itself",
                                              "Dismiss",
                                              "Test store",
                                              "This is a test purchase.\nNo money is taken.",
                                              "Buy",
                                              "Cancel",
                                              "no_ads",
                                              "no_ads_banner",
                                              "sub_weekly",
                                              "sub_monthly"};
    return labels.count(text) > 0;
}

/// The game played through the rig by a player whose device speaks one language, in the EU (so that consent
/// is asked), against the local server, with adverts that fill and a store sheet that asks.
class Walk {
public:
    explicit Walk(std::string language) : m_language(std::move(language)) {
        m_home.Write("config/pellomar/device.json", DeviceJson("fill"));
    }

    /// Each text seen, with the first place it was seen at.
    const std::map<std::string, std::string>& Texts() const { return m_texts; }
    /// The class names of the screens and pop-ups that showed.
    const std::set<std::string>& Places() const { return m_places; }
    const std::vector<std::string>& Errors() const { return m_errors; }
    /// Whether a full-screen advert was ever up.
    bool SawAdvert() const { return m_sawAdvert; }

    void Play() {
        Launch(m_epochMs);
        FirstLaunch();
        Tutorial();
        StartScreen();
        Race(true);
        Race(false);
        AdvertsThatDoNotFill();
        ComeBackLater();
    }

    /// What the first walk does not meet, some races into the game: the rating prompt, the pop-up that holds
    /// the race back without a connection, an own advert's trailer and end card, and the pop-up of a version
    /// the backend no longer takes.
    void PlayTheRest() {
        eng::Table settings = m_server.Server().GetDocument("settings");
        eng::Table ratings = *settings.Find("ratingsSettings")->AsTable();
        ratings.Set("showAfterXGames", 0);
        settings.Set("ratingsSettings", std::move(ratings));
        eng::Table connection = *settings.Find("forceConnectionSettings")->AsTable();
        connection.Set("enabled", true);
        settings.Set("forceConnectionSettings", std::move(connection));
        m_server.Server().SetDocument("settings", std::move(settings));
        tools::AddXPromoEndpoints(m_server.Server());
        CopyAdvertContent(m_home.Path() / "server/content");
        eng::Table file{{"BUCKET_GAMEPLAYSUBMODULE", R"({"progress_manager_level": 3})"}};
        m_home.Write("data/pellomar/preferences.json", eng::Json::Encode(Value(std::move(file))).value());
        Launch(m_epochMs);
        // The prompt comes over the consent card and the special offer.
        Rating();
        NoConnection();
        OwnAdvert();
        UpdateNeeded();
        Quit();
    }

private:
    std::string DeviceJson(const std::string& adverts) const {
        const std::string hosts = R"({"backendLive": "live.test", "backendTest": "uat.test",
                                      "countersLive": "counters.test", "countersTest": "counters-uat.test",
                                      "content": "content.test"})";
        return "{\"hosts\": " + hosts + ", \"connectTo\": \"127.0.0.1:" + std::to_string(m_server.Port()) +
               "\", \"caFile\": \"" + m_server.AuthorityFile().string() + "\", \"language\": \"" + m_language +
               "\", \"region\": \"DE\", \"adverts\": \"" + adverts + "\", \"store\": \"ask\"}";
    }
    void Launch(int64_t epochMs) {
        Quit();
        test::GameRigOptions options;
        options.home = m_home.Path();
        options.epochMs = epochMs;
        m_rig = std::make_unique<test::GameRig>(options);
        // Every frame of the first second, when the loading screen is up.
        for (int frame = 0; frame < 60; ++frame) {
            Look();
            m_rig->Frame();
        }
        Watch(3);
    }
    void Quit() {
        if (!m_rig) return;
        for (const std::string& e : m_rig->Errors()) m_errors.push_back(e);
        m_rig->Quit();
        m_rig.reset();
    }

    /// Notes what is on screen now.
    void Look() {
        const eng::Table state = m_rig->State();
        std::string where = state.Find("screen")->GetString();
        for (const Value& popup : *state.Find("popups")->AsList()) where += " > " + popup.GetString();
        if (state.Find("advert")->GetBool()) where += " > advert";
        m_sawAdvert = m_sawAdvert || state.Find("advert")->GetBool();
        for (const Value& p : *state.Find("popups")->AsList()) m_places.insert(p.GetString());
        m_places.insert(state.Find("screen")->GetString());
        for (const Value& text : *state.Find("texts")->AsList()) m_texts.emplace(text.GetString(), where);
    }
    /// Runs for this long, looking at every frame a player could read (ten a second).
    void Watch(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            Look();
            m_rig->Wait(0.1);
        }
        Look();
    }
    /// Runs until the condition holds, looking all the while; false when it did not within `seconds`.
    bool WatchUntil(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (condition()) return true;
            Look();
            m_rig->Wait(0.1);
        }
        return condition();
    }
    static bool Has(const std::string& control) {
        const std::vector<std::string> controls = eng::UiSystem::Get().PressableControls();
        return std::find(controls.begin(), controls.end(), control) != controls.end();
    }
    bool Tap(const std::string& control) {
        if (!WatchUntil([&] { return Has(control); }, 5)) {
            ADD_FAILURE() << m_language << ": no " << control << " to tap; on screen: " << OnScreen();
            return false;
        }
        Look();
        EXPECT_EQ(m_rig->Tap(control), std::nullopt) << m_language << ": " << control;
        Watch(0.6);
        return true;
    }
    static bool Shows(const std::string& text) {
        const std::vector<std::string> texts = eng::UiSystem::Get().VisibleTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::string Screen() { return m_rig->State().Find("screen")->GetString(); }
    bool PopupsOpen() { return !m_rig->State().Find("popups")->AsList()->empty(); }
    std::string OnScreen() { return eng::Json::Encode(Value(m_rig->State())).value_or(""); }

    /// Leaves whatever covers the start screen by its way out, accepting a reward where one is offered so that
    /// what follows it shows too.
    void BackToStart(std::initializer_list<const char*> ways = {"Claim", "Dismiss", "Collect"}) {
        const bool reached = WatchUntil(
            [&] {
                if (Has("StartRace") && !PopupsOpen()) return true;
                for (const char* way : ways) {
                    if (Has(way)) {
                        Look();
                        m_rig->Tap(way);
                        break;
                    }
                }
                return false;
            },
            30);
        ASSERT_TRUE(reached) << m_language << ": " << OnScreen();
    }

    void FirstLaunch() {
        // The consent card, then whatever it leads to.
        ASSERT_TRUE(WatchUntil([&] { return Has("TickBox"); }, 5)) << m_language << ": " << OnScreen();
        Tap("Dismiss");
        while (PopupsOpen() && Has("Dismiss")) Tap("Dismiss");
    }

    void Tutorial() {
        ASSERT_TRUE(WatchUntil([&] { return m_rig->State().Find("levelId")->GetString() == "tutorial"; }, 10));
        m_rig->SetAutoplay(true);
        ASSERT_TRUE(WatchUntil([&] { return Screen() == "LevelCompleteScreen"; }, 90)) << m_language;
        m_rig->SetAutoplay(false);
        Watch(3);
        Tap("Collect");
        BackToStart();
    }

    void StartScreen() {
        Watch(1);
        Tap("Settings");
        Tap("Dismiss");
        // Support without a connection says so.
        m_rig->SetNetwork(false);
        Tap("Settings");
        Tap("Support");
        Tap("Dismiss");
        Tap("Dismiss");
        m_rig->SetNetwork(true);
        // The no-ads offer opens the store's sheet, for the start screen's product: the banner's cross, which sells
        // a product of its own, has a name of its own.
        ASSERT_TRUE(WatchUntil([&] { return Has("BannerNoAds"); }, 10)) << m_language << ": " << OnScreen();
        Tap("NoAds");
        EXPECT_TRUE(Shows("no_ads") && !Shows("no_ads_banner")) << m_language << ": " << OnScreen();
        if (Has("Dismiss")) Tap("Dismiss");
        BackToStart();
    }

    /// A race won by the pilot, with a turbo and a pause on the way and the reward doubled; or one lost by
    /// standing still until the rival is home.
    void Race(bool win) {
        Tap("StartRace");
        Watch(3);
        if (win) {
            Tap("Turbo");
            while (Has("Dismiss")) Tap("Dismiss");
            m_rig->SetFocus(false);
            Watch(0.5);
            m_rig->SetFocus(true);
            Watch(0.5);
            m_rig->SetAutoplay(true);
        } else {
            // Standing still loses; the pilot takes the runner over the line once the rival is there.
            Watch(60);
            m_rig->SetAutoplay(true);
        }
        ASSERT_TRUE(WatchUntil([&] { return Screen() == "LevelCompleteScreen"; }, 240)) << m_language;
        m_rig->SetAutoplay(false);
        Watch(3);
        if (win && Has("Double")) {
            Tap("Double");
            while (Has("Dismiss") && Screen() == "LevelCompleteScreen") Tap("Dismiss");
        }
        if (Has("Collect")) Tap("Collect");
        BackToStart();
    }

    /// Without a filled advert, the reward's blocker shows while the game waits for one.
    void AdvertsThatDoNotFill() {
        m_home.Write("config/pellomar/device.json", DeviceJson("noFill"));
        Launch(m_epochMs += 60'000);
        BackToStart();
        Tap("StartRace");
        Watch(3);
        Tap("Turbo");
        Watch(2);
        while (Has("Dismiss")) Tap("Dismiss");
        m_rig->SetAutoplay(true);
        ASSERT_TRUE(WatchUntil([&] { return Screen() == "LevelCompleteScreen"; }, 240)) << m_language;
        m_rig->SetAutoplay(false);
        Watch(3);
        if (Has("Double")) Tap("Double");
        Watch(2);
        // A reward that needs an advert cannot be had now.
        BackToStart({"Dismiss", "Collect"});
    }

    /// Hours later, on a later level: the offline earnings, the special offer and the subscriptions greet the
    /// player; a purchase on the way opens the store's sheet.
    void ComeBackLater() {
        m_home.Write("config/pellomar/device.json", DeviceJson("fill"));
        Launch(m_epochMs += 3 * 3600'000);
        Watch(3);
        for (int i = 0; i < 8 && PopupsOpen(); ++i) {
            if (Has("SubscribeWeekly")) {
                Tap("SubscribeWeekly");
                Tap("Dismiss");
            }
            if (Has("Dismiss"))
                Tap("Dismiss");
            else if (Has("Collect"))
                Tap("Collect");
        }
        Look();
        Quit();
    }

    /// The prompt with a low rating first, changed to a happy one before its feedback button shows.
    void Rating() {
        ASSERT_TRUE(WatchUntil([&] { return Has("Star3"); }, 10)) << m_language << ": " << OnScreen();
        Tap("Star3");
        Watch(0.5);
        Tap("Star5");
        Tap("Dismiss");
        BackToStart();
    }

    /// Without a connection the race does not start, and the pop-up says why.
    void NoConnection() {
        m_rig->SetNetwork(false);
        Tap("StartRace");
        Tap("Dismiss");
        m_rig->SetNetwork(true);
        BackToStart();
    }

    /// The trailer of an invented title, skipped, then its end card, closed.
    void OwnAdvert() {
        auto* engine = core::Bootstrap::Instance()->m_xPromoManager.get();
        ASSERT_NE(engine, nullptr);
        engine->ForceAdSelection("kitewake_trailer");
        ASSERT_TRUE(WatchUntil([engine] { return engine->IsInterstitialAdAvailable(); }, 20)) << m_language;
        engine->ShowInterstitialAd("own-1", "completeStage", nullptr, false, {});
        Watch(1);
        Tap("Skip");
        Tap("Dismiss");
        BackToStart();
    }

    /// The backend refuses this version: the pop-up that says so is the last the player sees.
    void UpdateNeeded() {
        m_server.Server().SetOverride(
            {"games-settings", 426, R"({"message": "update required", "status": 426})", 0, -1});
        Launch(m_epochMs += 60'000);
        WatchUntil([&] { return Has("Update"); }, 10);
        EXPECT_TRUE(Has("Update")) << m_language << ": " << OnScreen();
        Watch(0.5);
    }

    /// The content host's files for the own advert: the picture and video the build made.
    static void CopyAdvertContent(const std::filesystem::path& to) {
        const std::filesystem::path built =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
        std::filesystem::create_directories(to / "promo");
        for (const char* file : {"promo/kitewake.mp4", "promo/kitewake.png"})
            std::filesystem::copy_file(built / file, to / file, std::filesystem::copy_options::overwrite_existing);
    }

    std::string m_language;
    test::TempFolder m_home;
    test::LocalServer m_server{m_home.Path() / "server"};
    std::unique_ptr<test::GameRig> m_rig;
    int64_t m_epochMs = 1767225600000;
    std::map<std::string, std::string> m_texts;
    std::set<std::string> m_places;
    std::vector<std::string> m_errors;
    bool m_sawAdvert = false;
};

/// Plays the walk in each language and holds what the German and Portuguese players read against what the
/// English player read: no text reads as in English, save names, numbers and the start screen's level caption.
void ExpectEveryLanguageOnTheWalk(const std::function<void(Walk&)>& play, std::initializer_list<const char*> places,
                                  bool advert) {
    std::map<std::string, std::map<std::string, std::string>> seen;  // language -> text -> where
    for (const char* language : LANGUAGES) {
        Walk walk(language);
        play(walk);
        EXPECT_TRUE(walk.Errors().empty()) << language << ": " << walk.Errors().front();
        for (const char* place : places) EXPECT_TRUE(walk.Places().count(place)) << language << ": never saw " << place;
        EXPECT_TRUE(!advert || walk.SawAdvert()) << language << ": never saw the own advert";
        for (const auto& [text, where] : walk.Texts())
            EXPECT_EQ(text.find("KEY NOT FOUND"), std::string::npos) << language << " at " << where;
        seen[language] = walk.Texts();
    }
    for (const char* language : {"de", "pt"})
        for (const auto& [text, where] : seen[language])
            if (seen["en"].count(text) && !SameInEveryLanguage(text) && !StandInLabel(text))
                ADD_FAILURE() << language << ": \"" << text << "\" is English, at " << where;
}

// Every screen and pop-up on the walk speaks the player's language.
TEST(Languages, EveryScreenAndPopUpSpeaksThePlayersLanguage) {
    ExpectEveryLanguageOnTheWalk([](Walk& walk) { walk.Play(); },
                                 {"PopUpGDPR", "GameScreen", "LevelCompleteScreen", "StartScreen", "PopUpSettings",
                                  "PopUpInfo", "RewardAdBlocker", "OfflineEarningsPopUp", "SpecialOfferPopup",
                                  "SubscriptionFullScreenPopUp", "PopUpProgressReward", "ClearInterstitialPopUp"},
                                 false);
}

// The pop-ups the first walk cannot reach in its time speak the player's language too: the rating prompt, the
// pop-up that holds a race back without a connection, an own advert's stages and the forced update.
TEST(Languages, EveryRarerPopUpSpeaksThePlayersLanguage) {
    ExpectEveryLanguageOnTheWalk([](Walk& walk) { walk.PlayTheRest(); },
                                 {"RatePopUp", "PopUpForceConnection", "PopupForceUpgrade"}, true);
}

/// The keys the game declares for its texts, read from their table so that a key added there is checked too.
std::vector<std::string> DeclaredKeys() {
    std::ifstream in(eng::Resources::Root() / "../src/game/hooks/LocalisationKeys.h");
    std::stringstream source;
    source << in.rdbuf();
    const std::string text = source.str();
    std::vector<std::string> keys;
    const std::regex constant(R"re(= "([^"]+)";)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it)
        keys.push_back((*it)[1]);
    return keys;
}

std::map<std::string, std::string> Flatten(const eng::Table& table, const std::string& prefix = "") {
    std::map<std::string, std::string> out;
    for (const auto& [name, value] : table) {
        const std::string key = prefix.empty() ? name : prefix + "." + name;
        if (const eng::Table* inner = value.AsTable())
            out.merge(Flatten(*inner, key));
        else if (value.IsString())
            out[key] = value.GetString();
    }
    return out;
}

// What the walk cannot reach (reminders, the store's listing, texts of other platforms) is held to the same rule
// in the files: each language has every text the game declares or English has, in words of its own.
TEST(Languages, EveryLanguageFileHasEveryTextInItsOwnWords) {
    std::map<std::string, std::map<std::string, std::string>> texts;  // language -> key -> text
    for (const char* language : LANGUAGES) {
        const auto json = eng::Json::Decode(
            eng::Resources::RequireText(std::string("Configs/Localisation/Localisation_") + language + ".txt"));
        ASSERT_TRUE(json && json->IsTable()) << language;
        ASSERT_TRUE(analytics::LocalisedLanguage::Parse(*json)) << language;
        texts[language] = Flatten(*json->AsTable()->Find("text")->AsTable());
    }
    std::vector<std::string> keys = DeclaredKeys();
    ASSERT_GT(keys.size(), 150u);
    for (const kit::CosmeticRef& character : content::GameCosmetics()) keys.push_back(character->localKey);
    for (const auto& [key, english] : texts["en"]) keys.push_back(key);
    for (const char* language : LANGUAGES)
        for (const std::string& key : keys) {
            auto text = texts[language].find(key);
            ASSERT_NE(text, texts[language].end()) << language << ": " << key;
            EXPECT_FALSE(text->second.empty()) << language << ": " << key;
            // Addresses and formats hold no words.
            if (std::string(language) != "en" && key.find("Email") == std::string::npos &&
                key.find("Format") == std::string::npos)
                EXPECT_TRUE(text->second != texts["en"][key] || SameInEveryLanguage(text->second))
                    << language << ": " << key << " is \"" << text->second << "\" as in English";
        }
}

}  // namespace
