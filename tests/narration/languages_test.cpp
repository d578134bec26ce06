// The game's words in every language it ships, read from the catalogues the build compiles
// from po/: every text translated with exactly the fields of the English one (msgfmt does
// not look inside the braces), each of the narrator's sentences translated, and every card
// named in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/options.h"
#include "narration/catalogue.h"
#include "narration/narration_texts.h"
#include "narration/sentence_fields.h"
#include "support/table_fixture.h"

namespace tarrabel::test {
namespace {

std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> languages;
    std::stringstream list(TARRABEL_LINGUAS);
    for (std::string code; std::getline(list, code, ',');)
        if (!code.empty()) languages.push_back(code);
    return languages;
}

// The names in braces, sorted: "{player} plays {card}." gives card, player.
std::vector<std::string_view> FieldsOf(std::string_view text) {
    std::vector<std::string_view> fields;
    for (size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        fields.push_back(text.substr(open + 1, close - open - 1));
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

// Whether the text has letters of its own, outside its fields.
bool HasWords(std::string_view text) {
    bool inField = false;
    for (char c : text) {
        if (c == '{' || c == '}')
            inField = c == '{';
        else if (!inField && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return true;
    }
    return false;
}

class Language : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        const std::string path =
            std::string(TARRABEL_LOCALE_DIR) + "/" + GetParam() + "/LC_MESSAGES/tarrabel.mo";
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::string why;
        ASSERT_TRUE(words_.Load(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            &why))
            << path << ": " << why;
    }
    Catalogue words_;
};

TEST_P(Language, EverySentenceIsTranslatedWithTheFieldsOfTheEnglishOne) {
    for (const SentenceTemplate& t : kSentenceTemplates) {
        SCOPED_TRACE(t.Text);
        const std::string_view said = words_.Translate(t.Text);
        // "{player} {count}" says the same in every language.
        if (HasWords(t.Text)) {
            EXPECT_NE(said, t.Text) << "not translated";
        }
        EXPECT_EQ(FieldsOf(said), FieldsOf(t.Text));
    }
    for (std::string_view words : {kCardOfSuit, kElevenCardJack}) {
        SCOPED_TRACE(words);
        EXPECT_EQ(FieldsOf(words_.Translate(words)), FieldsOf(words));
    }
}

// Every text of every file of texts, the narrator's and the dialog's as the command line's
// and the messages': its translation holds exactly the fields of the English, which the code
// fills by name (a field lost or misspelt would show as its name, or not at all).
TEST_P(Language, EveryTextKeepsTheFieldsOfItsEnglish) {
    ASSERT_FALSE(words_.Empty());
    for (const auto& [english, translation] : words_.Entries()) {
        SCOPED_TRACE(english);
        EXPECT_EQ(FieldsOf(translation), FieldsOf(english));
    }
}

// The levels' names, which the statistics table and the "Resume" line look up as the options
// dialog's captions, are in every catalogue.
TEST_P(Language, HoldsTheLevelsNames) {
    for (std::string_view level : kAiLevelNames) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(std::any_of(words_.Entries().begin(), words_.Entries().end(),
                                [level](const auto& entry) { return entry.first == level; }));
    }
}

// Every card of every game named without a field left open and without being cut short.
TEST_P(Language, EveryCardIsNamedInFull) {
    for (GameVariant game : kAllVariants) {
        const CardTables& tables = CardTablesFor(game);
        for (int card = 0; card < kCardTableSize; ++card) {
            if (tables.Rank[size_t(card)] == kNoRank) continue;
            std::array<char, 128> buffer;
            const std::string_view named = CardWords(game, card, buffer, &words_);
            SCOPED_TRACE(named);
            EXPECT_FALSE(named.empty());
            EXPECT_EQ(named.find('{'), std::string_view::npos);
            EXPECT_LT(named.size(), buffer.size() - 1) << "cut short";
            std::array<char, 128> english;
            EXPECT_NE(named, CardWords(game, card, english)) << "still English";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Language, ::testing::ValuesIn(ShippedLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tarrabel::test
