/*
 * Tests text lookup against small language files written to a temporary folder that serves as the
 * resources root. A test packages its files first, then lets TextManager choose a language with
 * fallback or LocalisationManager read one file by version. The later tests reach the same texts
 * through a scene component and through the core's facade. A failed lookup gives a fixed marker
 * text from the manager, but an empty optional from the core.
 */
#include "analytics/localisation/TextManager.h"
#include "analytics/localisation/UITextLookup.h"
#include "core/facade/LocalisationAccess.h"
#include "core/facade/LocalisedText.h"
#include "platform/scene/Object.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace analytics;
namespace fs = std::filesystem;

// Packages a few language files in a folder of their own.
class LocalisationTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_previousRoot = eng::Resources::Root();
        // The process id in the name keeps test processes that run side by side out of each
        // other's files.
        m_root = fs::temp_directory_path() / ("pellomar-texts-" + std::to_string(::getpid()));
        fs::create_directories(m_root / "Configs/Localisation");
        eng::Resources::SetRoot(m_root);
    }
    void TearDown() override {
        // The root goes back before the folder is deleted, so Resources doesn't point at a folder
        // that is gone.
        eng::Resources::SetRoot(m_previousRoot);
        fs::remove_all(m_root);
        EngineFixture::TearDown();
    }
    // The stream is a temporary, so the file is complete and closed when the statement ends.
    // Packaging the same id again replaces the earlier file, which the version test relies on.
    void Package(const std::string& id, const std::string& json) {
        std::ofstream(m_root / "Configs/Localisation" / ("Localisation_" + id + ".txt")) << json;
    }

    fs::path m_root, m_previousRoot;
};

TEST_F(LocalisationTest, LanguageFallsBackToItsBaseThenToEnglish) {
    Package("en", R"({"version": 1, "locale": "en", "text": {"Hello": "Hello"}})");
    Package("pt", R"({"version": 1, "locale": "pt", "text": {"Hello": "Olá"}})");
    struct Case {
        const char* device;
        const char* chosen;
        const char* text;
    };
    // No file exists for "pt_BR", so its base "pt" is taken. "de" has neither a file nor a
    // packaged base and ends at "en".
    for (auto [device, chosen, text] : {Case{"pt_BR", "pt", "Olá"}, {"de", "en", "Hello"}, {"", "en", "Hello"}}) {
        TextManager texts;
        texts.Initialise(std::string(device));
        EXPECT_EQ(texts.Manager()->CurrentLanguageID(), chosen) << device;
        EXPECT_EQ(texts.Get("Hello"), text) << device;
    }
}

TEST_F(LocalisationTest, DottedKeysAndArrays) {
    Package("en", R"({"version": 2, "locale": "en", "text": {
        "L": ["top"],
        "A": {"B": "leaf", "L": ["a1", "a2", "a3", "a4"]},
        "C": {"L": ["c1"], "D": {"E": "deep"}}}})");
    TextManager texts;
    texts.Initialise(std::nullopt);
    EXPECT_EQ(texts.Get("A.B"), "leaf");
    EXPECT_EQ(texts.Get("C.D.E"), "deep");
    // A path that goes on past a text fails, and so does one that stops at a table, as "A" does
    // below.
    EXPECT_EQ(texts.Get("A.B.C"), "-KEY NOT FOUND-");
    EXPECT_EQ(texts.Get("A"), "-KEY NOT FOUND-");
    EXPECT_EQ(texts.Count("A.L"), 4);
    EXPECT_EQ(texts.Count("C.L"), 1);
    // A leading dot names an array at the top level, so ".L" finds ["top"] and not one of the
    // nested arrays called L.
    EXPECT_EQ(texts.Count(".L"), 1);
    EXPECT_EQ(texts.Get("A.L", 3), "a4");
    // Indices start at 0, so with four entries 3 is the last valid one; 4 and -1 both give the
    // marker.
    EXPECT_EQ(texts.Get("A.L", 4), "-KEY NOT FOUND-");
    EXPECT_EQ(texts.Get("A.L", -1), "-KEY NOT FOUND-");
    EXPECT_EQ(texts.GetRandom("Missing"), "-KEY NOT FOUND-");
    // An array with a single entry makes the random choice predictable.
    EXPECT_EQ(texts.GetRandom("C.L"), "c1");
    // Contains is true for the table "A" but false for the text "A.B", although Get finds that
    // text. It is therefore no test for whether Get will succeed.
    EXPECT_TRUE(texts.Contains("A"));
    EXPECT_FALSE(texts.Contains("A.B"));
}

TEST_F(LocalisationTest, OnlyANewerVersionReplacesALoadedLanguage) {
    Package("en", R"({"version": 3, "locale": "en", "text": {"K": "three"}})");
    LocalisationManager manager;
    EXPECT_TRUE(manager.ReadLanguageFile("en"));
    // The file still has version 3, the same as the loaded one, so reading it again changes
    // nothing and returns false.
    EXPECT_FALSE(manager.ReadLanguageFile("en"));
    manager.SetLanguage("en");
    Package("en", R"({"version": 4, "locale": "en", "text": {"K": "four"}})");
    EXPECT_TRUE(manager.ReadLanguageFile("en"));
    // The new text shows without a second SetLanguage: replacing a loaded language also updates
    // the current one.
    EXPECT_EQ(manager.GetString("K"), "four");
    EXPECT_EQ(manager.GetCurrentVersion(), 4);
}

TEST_F(LocalisationTest, BrokenFilesCountAsMissing) {
    Package("en", R"({"version": 1, "locale": "en", "text": {"K": "ok"}})");
    Package("de", R"({"version": 1, "locale": "de", "text": {"K": 5}})");
    Package("fr", "not json");
    // Announces one error for each broken file. "de" is valid JSON with a number where a text
    // belongs, and "fr" isn't JSON; both then fall back to "en".
    ExpectErrors(2);
    TextManager texts;
    for (const char* id : {"de", "fr"}) {
        texts.SetCurrentLanguage(id);
        EXPECT_EQ(texts.Manager()->CurrentLanguageID(), "en") << id;
        EXPECT_EQ(texts.Get("K"), "ok");
    }
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(LocalisationTest, NothingIsFoundBeforeALanguageIsChosen) {
    TextManager texts;
    // Lookups made before a language is set return the marker or a count of 0, so early callers
    // get an answer and not a failure.
    EXPECT_EQ(texts.Get("K"), "-KEY NOT FOUND-");
    EXPECT_EQ(texts.Get("K", 0), "-KEY NOT FOUND-");
    EXPECT_EQ(texts.Count("K"), 0);
}

}  // namespace

namespace {

TEST_F(LocalisationTest, TextLookupShowsTheKeysText) {
    Package("en", R"({"version": 1, "locale": "en", "text": {"Menu": {"Play": "PLAY"}}})");
    analytics::TextManager texts;
    texts.Initialise(std::string("en"));
    // Registered before the label is built, because the component isn't given the manager and has
    // to find it through the facade.
    core::Zudorova::Register(std::make_unique<core::Zudorova::LocalisationAccess>(texts));

    eng::Object* object;
    analytics::UITextLookup* lookup;
    {
        // Keeps the object under construction until its key is set. Once the scope ends, the label
        // shows the text without a further call.
        eng::Construction construction;
        object = &eng::Object::Create("Label");
        object->Add<eng::Text>();
        lookup = &object->Add<analytics::UITextLookup>();
        lookup->m_stringKey = "Menu.Play";
    }
    EXPECT_EQ(object->Get<eng::Text>()->GetText(), "PLAY");
    // Takes a key to look up, not the text to show.
    lookup->SetText("Menu.Missing");
    EXPECT_EQ(object->Get<eng::Text>()->GetText(), "-KEY NOT FOUND-");
}

}  // namespace

namespace {

// The core's own screens ask for dotted keys and keep their text when the language has none.
TEST_F(LocalisationTest, TheCoreFindsDottedKeysAndNothingForMissingOnes) {
    Package("en",
            R"({"version": 1, "locale": "en", "text": {"LoadingScreen": {"Loading": "Loading..."}, "Top": "t"}})");
    analytics::TextManager texts;
    texts.Initialise(std::string("en"));
    core::Zudorova::Register(std::make_unique<core::Zudorova::LocalisationAccess>(texts));
    EXPECT_EQ(core::LocalisedText::Find("LoadingScreen.Loading"), "Loading...");
    EXPECT_EQ(core::LocalisedText::Find("Top"), "t");
    // The manager's marker text doesn't come through here. A missing key and a path that stops at
    // a table both give an empty optional, so the caller can tell that there is no text.
    EXPECT_EQ(core::LocalisedText::Find("LoadingScreen.Missing"), std::nullopt);
    EXPECT_EQ(core::LocalisedText::Find("LoadingScreen"), std::nullopt);
}

}  // namespace
