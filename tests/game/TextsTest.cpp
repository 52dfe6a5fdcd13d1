#include "analytics/localisation/LocalisedLanguage.h"
#include "content/game/Racers.h"
#include "platform/data/Json.h"
#include "platform/storage/Resources.h"
#include "support/EngineFixture.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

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

class Texts : public test::EngineFixture {};

// A missing key shows its placeholder on screen in that language only, so each language is checked alone.
TEST_F(Texts, EveryLanguageHasEveryKeyTheGameLooksUp) {
    std::vector<std::string> keys = DeclaredKeys();
    ASSERT_GT(keys.size(), 150u);
    for (const kit::CosmeticRef& character : content::GameCosmetics()) keys.push_back(character->localKey);
    for (const char* language : {"en", "de", "pt"}) {
        const auto json = eng::Json::Decode(
            eng::Resources::RequireText(std::string("Configs/Localisation/Localisation_") + language + ".txt"));
        ASSERT_TRUE(json) << language;
        const auto texts = analytics::LocalisedLanguage::Parse(*json);
        ASSERT_TRUE(texts) << language;
        for (const std::string& key : keys) {
            const std::optional<std::string> text = texts->GetString(key);
            EXPECT_TRUE(text && !text->empty()) << language << ": " << key;
        }
    }
}

}  // namespace
