// The options dialog in words: the sentence each kind of control is said with in each of its
// states, the fields of a sentence filled in whatever their order, and a page of text read
// out without the marks that lay it out on the screen.
#include "app/spoken_controls.h"

#include <gtest/gtest.h>

#include <string>

#include "app/dialog_texts.h"

namespace tarrabel::test {
namespace {

SpokenControl Control(ControlKind kind, std::string_view caption, bool on = false) {
    SpokenControl c;
    c.Kind = kind;
    c.Caption = caption;
    c.On = on;
    return c;
}

struct SentenceCase {
    const char* Name;
    SpokenControl Control;
    std::string Sentence;
};

SentenceCase Tab(const char* name, std::string_view caption, int position, int count,
                 std::string sentence) {
    SpokenControl c = Control(ControlKind::Tab, caption);
    c.Position = position;
    c.Count = count;
    return {name, c, std::move(sentence)};
}

SentenceCase Choice(const char* name, std::string_view caption, std::string_view group, bool on,
                    std::string sentence) {
    SpokenControl c = Control(ControlKind::Choice, caption, on);
    c.Group = group;
    return {name, c, std::move(sentence)};
}

SentenceCase Button(const char* name, std::string_view caption, std::string_view detail,
                    std::string sentence) {
    SpokenControl c = Control(ControlKind::Button, caption);
    c.Detail = detail;
    return {name, c, std::move(sentence)};
}

TEST(SpokenControls, EachKindOfControlIsSaidWithItsState) {
    const SentenceCase cases[] = {
        Tab("FirstTab", "Deck", 1, 6, "Deck tab, 1 of 6"),
        Tab("LastTab", "Statistics", 6, 6, "Statistics tab, 6 of 6"),
        Choice("ChoiceSelected", "Expert", "computer players", true,
               "Expert, computer players, selected"),
        Choice("ChoiceNotSelected", "Expert", "computer players", false,
               "Expert, computer players, not selected"),
        {"CheckBoxChecked", Control(ControlKind::CheckBox, "Slow animation", true),
         "Slow animation, check box, checked"},
        {"CheckBoxNotChecked", Control(ControlKind::CheckBox, "Slow animation", false),
         "Slow animation, check box, not checked"},
        Button("Button", "Start", "", "Start, button"),
        // "Resume" says which match it goes back to.
        Button("ButtonWithWhatItDoes", "Resume", "Unfinished: Agonia, 3 deals",
               "Resume, button. Unfinished: Agonia, 3 deals"),
    };
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SpokenSentence(c.Control), c.Sentence);
    }
}

TEST(SpokenControls, APageOfTextIsReadWhole) {
    const TextSection sections[] = {
        {"At the table", "- P pauses the game\n- F1 shows the rules.\n\nSpace plays: the card."},
        {"", "Enter starts"},
    };
    SpokenControl page = Control(ControlKind::TextPage, "Keys");
    page.Sections = sections;
    page.SectionCount = std::size(sections);
    // Headings, list items and paragraphs each end as a sentence; the list marks and the
    // blank lines are the screen's.
    EXPECT_EQ(SpokenSentence(page),
              "Keys page. At the table. P pauses the game. F1 shows the rules. Space plays: the "
              "card. Enter starts.");
}

// The dialog's own pages read out in full: every heading and every item is in the text.
TEST(SpokenControls, TheKeysPageLosesNothingReadOut) {
    const std::string text = PageText(dialog::kKeysSections.data(), dialog::kKeysSections.size());
    for (const TextSection& s : dialog::kKeysSections) {
        EXPECT_NE(text.find(s.Heading), std::string::npos) << s.Heading;
        std::string_view body = s.Body;
        while (!body.empty()) {
            const size_t end = body.find('\n');
            std::string_view line = body.substr(0, end);
            body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
            if (line.substr(0, 2) == "- ") line.remove_prefix(2);
            EXPECT_NE(text.find(line), std::string::npos) << line;
        }
    }
    EXPECT_EQ(text.find("\n"), std::string::npos);
    EXPECT_EQ(text.find(". - "), std::string::npos);
}

TEST(SpokenControls, FieldsAreFilledInWhereverThePatternPutsThem) {
    struct Case {
        std::string_view Pattern;
        std::string Filled;
    };
    const Case cases[] = {
        {"{caption}, {group}, selected", "Expert, computer players, selected"},
        // A translation may put the fields in another order, or a field twice.
        {"{group}: {caption} ({caption})", "computer players: Expert (Expert)"},
        {"no field at all", "no field at all"},
        // A field the sentence has no value for stays visible, for the translator to see.
        {"{caption} {unknown}", "Expert {unknown}"},
        {"an open { brace", "an open { brace"},
        {"{caption}", "Expert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pattern);
        EXPECT_EQ(FillIn(c.Pattern, {{"caption", "Expert"}, {"group", "computer players"}}),
                  c.Filled);
    }
}

}  // namespace
}  // namespace tarrabel::test
