/*
 * Builds the filled text in one left-to-right pass, copying the text before each "{" and then
 * either the field's value or the braced name unchanged.
 */
#include "narration/fill_in.h"

namespace tarrabel {

std::string FillIn(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string out;
    out.reserve(pattern.size() + 64);
    while (!pattern.empty()) {
        const size_t open = pattern.find('{');
        const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // A "{" with no "}" after it, or no "{" at all, ends the scan, and the rest is copied as
        // written.
        if (close == std::string_view::npos) break;
        out += pattern.substr(0, open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const std::pair<std::string_view, std::string_view>* field = nullptr;
        // If a name is paired twice in fields, the last pair wins.
        for (const auto& f : fields)
            if (f.first == name) field = &f;
        if (field)
            out += field->second;
        else
            out += pattern.substr(open, close - open + 1);
        // Values are appended but never rescanned, so a brace inside a value stays as it is.
        pattern.remove_prefix(close + 1);
    }
    out += pattern;
    return out;
}

}  // namespace tarrabel
