#include "app/spoken_controls.h"

#include "app/dialog_texts.h"

namespace tarrabel {

namespace {

bool EndsASentence(std::string_view text) {
    if (text.empty()) return true;
    const char last = text.back();
    return last == '.' || last == '!' || last == '?' || last == ':';
}

// A heading, a paragraph or a list item, said as a sentence of its own: a list item without
// its "- ", and a full stop where the screen's layout alone ended it.
void AddSentence(std::string& out, std::string_view text) {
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

std::string FillIn(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string out;
    out.reserve(pattern.size() + 64);
    while (!pattern.empty()) {
        const size_t open = pattern.find('{');
        const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) break;
        out += pattern.substr(0, open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const std::pair<std::string_view, std::string_view>* field = nullptr;
        for (const auto& f : fields)
            if (f.first == name) field = &f;
        if (field)
            out += field->second;
        else
            out += pattern.substr(open, close - open + 1);
        pattern.remove_prefix(close + 1);
    }
    out += pattern;
    return out;
}

std::string PageText(const TextSection* sections, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        AddSentence(out, sections[i].Heading);
        std::string_view body = sections[i].Body;
        while (!body.empty()) {
            const size_t end = body.find('\n');
            AddSentence(out, body.substr(0, end));
            body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
        }
    }
    return out;
}

std::string SpokenSentence(const SpokenControl& c) {
    switch (c.Kind) {
        case ControlKind::Tab: {
            const std::string position = std::to_string(c.Position);
            const std::string count = std::to_string(c.Count);
            return FillIn(dialog::kSpokenTab,
                          {{"caption", c.Caption}, {"position", position}, {"count", count}});
        }
        case ControlKind::Choice:
            return FillIn(c.On ? dialog::kSpokenChoiceSelected : dialog::kSpokenChoiceNotSelected,
                          {{"caption", c.Caption}, {"group", c.Group}});
        case ControlKind::CheckBox:
            return FillIn(c.On ? dialog::kSpokenCheckBoxChecked : dialog::kSpokenCheckBoxNotChecked,
                          {{"caption", c.Caption}});
        case ControlKind::Button:
            if (c.Detail.empty()) return FillIn(dialog::kSpokenButton, {{"caption", c.Caption}});
            return FillIn(dialog::kSpokenButtonWithDetail,
                          {{"caption", c.Caption}, {"detail", c.Detail}});
        case ControlKind::TextPage:
            return FillIn(dialog::kSpokenTextPage,
                          {{"caption", c.Caption}, {"text", PageText(c.Sections, c.SectionCount)}});
    }
    return std::string(c.Caption);
}

}  // namespace tarrabel
