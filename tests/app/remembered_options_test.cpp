// The line beside "Resume" that names the match left unfinished: its game, the computer
// players' level, the deals scored and the person's total so far, in English as the dialog
// has always shown it and in every shipped language.
#include "app/remembered_options.h"

#include <gtest/gtest.h>

#include <string>

#include "narration/catalogue.h"
#include "support/shipped_languages.h"

namespace tarrabel::test {
namespace {

struct Left {
    GameVariant Game;
    AiLevel Level;
    int32_t Deals;
    int16_t Total;
    const char* Label;
    const char* ShortLabel;
};

const Left kLeft[] = {
    {GameVariant::PisYedili, AiLevel::Expert, 3, 41,
     "Unfinished: Pis Yedili against Expert players, 3 deals, you 41",
     "Unfinished: Pis Yedili, 3 deals"},
    {GameVariant::Agonia, AiLevel::Standard, 1, 12,
     "Unfinished: Agonia against Standard players, 1 deal, you 12", "Unfinished: Agonia, 1 deal"},
    // Before the first deal is scored there is no total to tell.
    {GameVariant::IllustratedAgonia, AiLevel::Easy, 0, 0,
     "Unfinished: Illustrated Agonia against Easy players, first deal",
     "Unfinished: Illustrated Agonia, first deal"},
};

KeptMatch KeptOf(const Left& left) {
    KeptMatch k;
    k.Options = DefaultOptions(left.Game);
    k.Options.ComputerLevel = left.Level;
    k.DealsScored = left.Deals;
    k.Totals[kHuman] = left.Total;
    return k;
}

TEST(ResumeLabel, NamesTheMatchLeft) {
    for (const Left& left : kLeft) {
        SCOPED_TRACE(left.Label);
        EXPECT_EQ(ResumeLabel(KeptOf(left)), left.Label);
        EXPECT_EQ(ResumeShortLabel(KeptOf(left)), left.ShortLabel);
    }
}

// In every language the game keeps its name, the level is the dialog's word for it, and the
// deals and the total are all there.
TEST(ResumeLabel, NamesTheMatchLeftInEveryLanguage) {
    for (const std::string& code : ShippedLanguages()) {
        SCOPED_TRACE(code);
        Catalogue words;
        std::string why;
        ASSERT_TRUE(LoadShippedCatalogue(code, &words, &why)) << why;
        for (const Left& left : kLeft) {
            SCOPED_TRACE(left.Label);
            const std::string label = ResumeLabel(KeptOf(left), &words);
            const std::string shortLabel = ResumeShortLabel(KeptOf(left), &words);
            EXPECT_NE(label, left.Label);
            EXPECT_NE(shortLabel, left.ShortLabel);
            for (const std::string& said : {label, shortLabel}) {
                EXPECT_NE(said.find(VariantName(left.Game)), std::string::npos) << said;
                EXPECT_EQ(said.find('{'), std::string::npos) << said;
                if (left.Deals > 1) {
                    EXPECT_NE(said.find(std::to_string(left.Deals)), std::string::npos) << said;
                }
            }
            EXPECT_NE(label.find(words.Translate(AiLevelName(left.Level))), std::string::npos)
                << label;
            if (left.Deals > 0) {
                EXPECT_NE(label.find(std::to_string(left.Total)), std::string::npos) << label;
            }
        }
    }
}

}  // namespace
}  // namespace tarrabel::test
