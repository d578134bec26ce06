// The names of the pictures with words in them in the other languages: the language's code
// before the extension, the sharper sets' "@kx" after it, and every name read back as the
// language it belongs to, the English pictures' names as English.
#include "resources/language_names.h"

#include <gtest/gtest.h>

#include "resources/density_names.h"
#include "resources/four_colour_names.h"
#include "resources/unpack.h"

namespace tarrabel::test {
namespace {

TEST(LanguageNames, ACopyCarriesItsLanguageAtEveryDensity) {
    struct Case {
        const char* file;  // the English 1x name
        const char* language;
        const char* copy;     // its 1x name in the language
        const char* atThree;  // at 3x
    };
    const Case cases[] = {
        {"PASS.BMP", "el", "PASS.el.png", "PASS.el@3x.png"},
        {"RulesPage_4.BMP", "tr", "RulesPage_4.tr.png", "RulesPage_4.tr@3x.png"},
        {"Scorepage_800x600.bmp", "de", "Scorepage_800x600.de.png", "Scorepage_800x600.de@3x.png"},
        {"CLUBS_4c.BMP", "pt_BR", "CLUBS_4c.pt_BR.png", "CLUBS_4c.pt_BR@3x.png"},
        // English is the picture itself.
        {"PASS.BMP", "", "PASS.BMP", "PASS@3x.png"},
        {"PASS.BMP", "en", "PASS.BMP", "PASS@3x.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " in \"" << c.language << "\"");
        const std::string copy = LanguagePictureName(c.file, c.language);
        EXPECT_EQ(copy, c.copy);
        EXPECT_EQ(DensityPictureName(copy, 3), c.atThree);
        const std::string_view language = IsEnglish(c.language) ? "" : c.language;
        for (int density = 1; density <= kMaxDensity; ++density) {
            const std::string name = DensityPictureName(copy, density);
            EXPECT_EQ(LanguageOfFileName(name), language) << name;
            EXPECT_EQ(DensityOfFileName(name), density) << name;
            EXPECT_TRUE(IsSafeResourceFileName(name)) << name;
        }
    }
    // The four-colour plaque is named for its colour first, then its language.
    EXPECT_EQ(LanguagePictureName(SuitColourPictureName("DIAMONDS.BMP", true), "es"),
              "DIAMONDS_4c.es.png");
}

TEST(LanguageNames, EveryOtherFileIsEnglish) {
    for (const char* file : {"AC.BMP", "AC_4c@2x.png", "Back_800x600.jpg", "Back_800x600@3x.bmp",
                             "fntWords.bmp", "CARD_FLIP.WAV", "S_joker2.BMP", "noextension",
                             "Version.1.BMP", "name.ELL.png", "name.e.png", "name.el_gr.png"})
        EXPECT_EQ(LanguageOfFileName(file), "") << file;
}

TEST(LanguageNames, CodesAreTheCataloguesCodes) {
    for (const char* code : {"el", "tr", "fr", "ast", "pt_BR", "en"})
        EXPECT_TRUE(IsLanguageCode(code)) << code;
    for (const char* code : {"", "e", "engl", "EL", "el_", "el_gr", "el_GRC", "e1", "el.png"})
        EXPECT_FALSE(IsLanguageCode(code)) << code;
}

}  // namespace
}  // namespace tarrabel::test
