/*
 * Turns dialog controls into sentences for speech. SpokenSentence picks a translated pattern by
 * the control's kind, and by On for choices and check boxes, then fills in its fields. A text
 * page's text field comes from PageText, which flattens each section's heading and every line of
 * its body into one run of sentences through AddSentence.
 */
#include "app/spoken_controls.h"

#include "app/dialog_texts.h"

namespace tarrabel {

namespace {

// A colon counts as an end too, so a line such as "Keys:" gets no full stop after it.
bool EndsASentence(std::string_view text) {
    if (text.empty()) return true;
    const char last = text.back();
    return last == '.' || last == '!' || last == '?' || last == ':';
}

// A heading, a paragraph or a list item, said as a sentence of its own: a list item without
// its "- ", and a full stop where the screen's layout alone ended it.
void AddSentence(std::string& out, std::string_view text) {
    // Only one leading "- " goes. The trimming below then drops spaces on either side, and a line
    // left empty adds nothing, not even a separating space. Example: "- Deal " becomes "Deal.",
    // appended after one space.
    if (text.substr(0, 2) == "- ") text.remove_prefix(2);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty()) return;
    if (!out.empty()) out += ' ';
    out += text;
    if (!EndsASentence(text)) out += '.';
}

}  // namespace

std::string PageText(const TextSection* sections, size_t count, const Catalogue* words) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (!sections[i].Heading.empty()) AddSentence(out, Translated(words, sections[i].Heading));
        std::string_view body = Translated(words, sections[i].Body);
        while (!body.empty()) {
            // A body ending in a newline ends the loop with no empty last line; blank lines
            // between paragraphs come out as empty lines, which AddSentence skips.
            const size_t end = body.find('\n');
            AddSentence(out, body.substr(0, end));
            body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
        }
    }
    return out;
}

std::string SpokenSentence(const SpokenControl& c) {
    const auto in = [&c](std::string_view pattern) { return Translated(c.Words, pattern); };
    switch (c.Kind) {
        case ControlKind::Tab: {
            const std::string position = std::to_string(c.Position);
            const std::string count = std::to_string(c.Count);
            return FillIn(in(dialog::kSpokenTab),
                          {{"caption", c.Caption}, {"position", position}, {"count", count}});
        }
        case ControlKind::Choice:
            return FillIn(
                c.On ? in(dialog::kSpokenChoiceSelected) : in(dialog::kSpokenChoiceNotSelected),
                {{"caption", c.Caption}, {"group", c.Group}});
        case ControlKind::CheckBox:
            return FillIn(
                c.On ? in(dialog::kSpokenCheckBoxChecked) : in(dialog::kSpokenCheckBoxNotChecked),
                {{"caption", c.Caption}});
        case ControlKind::Button:
            if (c.Detail.empty())
                return FillIn(in(dialog::kSpokenButton), {{"caption", c.Caption}});
            return FillIn(in(dialog::kSpokenButtonWithDetail),
                          {{"caption", c.Caption}, {"detail", c.Detail}});
        case ControlKind::TextPage:
            return FillIn(
                in(dialog::kSpokenTextPage),
                {{"caption", c.Caption}, {"text", PageText(c.Sections, c.SectionCount, c.Words)}});
        case ControlKind::List:
            return FillIn(in(dialog::kSpokenList), {{"caption", c.Caption}, {"value", c.Detail}});
    }
    // Reached only for a Kind outside the enumerators; the bare caption is said then.
    return std::string(c.Caption);
}

}  // namespace tarrabel
