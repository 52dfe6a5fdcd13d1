#include "ads/AdsFixture.h"
#include "analytics/localisation/TextManager.h"
#include "core/facade/LocalisationAccess.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

#include <map>

namespace {

using AdvertTexts = test::AdsFixture;

// Every text of the advert pop-ups and controls comes from the language in use: none is missing from a language
// file, and none stays in English when the player reads German or Portuguese.
TEST_F(AdvertTexts, ThePopUpsSpeakThePlayersLanguage) {
    StartAds();
    std::map<std::string, std::map<std::string, std::string>> shown;  // language -> object name -> text
    for (const char* language : {"en", "de", "pt"}) {
        analytics::TextManager texts;
        texts.Initialise(std::string(language));
        ASSERT_EQ(texts.Manager()->CurrentLanguageID(), language);
        core::Zudorova::Register(std::make_unique<core::Zudorova::LocalisationAccess>(texts));
        for (const char* path :
             {content::POPUP_REWARD_AD_BLOCKER, content::POPUP_CLEAR_INTERSTITIAL, content::BANNER_CLOSE_BUTTON}) {
            eng::Object* object = eng::Templates::Instantiate(path, &Canvas());
            ASSERT_NE(object, nullptr) << path;
            std::vector<eng::Text*> labels;
            object->GetAllInChildren(labels, true);
            ASSERT_FALSE(labels.empty()) << path;
            for (eng::Text* label : labels) {
                const std::string where =
                    std::string(path) + "/" + label->Owner().Parent()->Name() + "/" + label->Owner().Name();
                EXPECT_FALSE(label->GetText().empty()) << where << " in " << language;
                EXPECT_EQ(label->GetText().find("KEY NOT FOUND"), std::string::npos) << where << " in " << language;
                shown[language][where] = label->GetText();
            }
            eng::Object::Destroy(*object);
        }
        Frame();
    }
    for (const char* language : {"de", "pt"})
        for (const auto& [where, english] : shown["en"])
            if (english.size() > 1) EXPECT_NE(shown[language][where], english) << where << " in " << language;
}

}  // namespace
