// A language made by the tests to see that a translation fits: every text of the template
// (po/tarrabel.pot) some 40 % longer, its letters accented and its words lengthened with
// Greek and Turkish letters, its fields ("{player}"), printf conversions, line breaks and
// list marks kept. Built as a real .mo catalogue, so the game reads it as it reads French.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/utf8_text.h"
#include "narration/catalogue.h"
#include "support/message_catalogue.h"

namespace tarrabel::test {

// The texts of a .po or .pot file, without the header.
inline std::vector<std::string> TemplateTexts(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> texts;
    std::string line, current;
    bool inId = false;
    const auto unquote = [](std::string_view q) {
        std::string out;
        q = q.substr(q.find('"') + 1);
        q = q.substr(0, q.rfind('"'));
        for (size_t i = 0; i < q.size(); ++i) {
            if (q[i] != '\\' || i + 1 == q.size()) {
                out += q[i];
                continue;
            }
            const char c = q[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        }
        return out;
    };
    const auto finish = [&] {
        if (inId && !current.empty()) texts.push_back(current);
        inId = false;
        current.clear();
    };
    while (std::getline(in, line)) {
        if (line.rfind("msgid ", 0) == 0) {
            finish();
            inId = true;
            current = unquote(line);
        } else if (inId && !line.empty() && line[0] == '"') {
            current += unquote(line);
        } else if (line.rfind("msgstr", 0) == 0) {
            finish();
        }
    }
    finish();
    return texts;
}

// Appends the UTF-8 of code point c.
inline void AppendUtf8(std::string& out, char32_t c) {
    char bytes[4];
    out.append(bytes, EncodeCharacter(c, bytes));
}

// The pseudo-translation of one English text.
inline std::string Pseudo(std::string_view english) {
    static const std::map<char, char32_t> kAccented = {
        {'a', U'á'}, {'e', U'ë'}, {'i', U'ï'}, {'o', U'ô'}, {'u', U'ü'}, {'c', U'ç'},
        {'n', U'ñ'}, {'s', U'ş'}, {'g', U'ğ'}, {'A', U'Å'}, {'E', U'É'}, {'I', U'İ'},
        {'O', U'Ö'}, {'U', U'Ü'}, {'S', U'Ş'}, {'C', U'Ç'}};
    // What lengthens each word: Greek and Turkish letters among accented Latin ones.
    static constexpr char32_t kFiller[] = {U'ß', U'ω', U'ğ', U'λ', U'ı', U'é', U'Σ', U'ş'};
    std::string out;
    int filler = 0;
    size_t word = 0;  // letters of the word being written
    const auto endWord = [&] {
        for (size_t extra = (word * 2 + 4) / 5; extra > 0; --extra)
            AppendUtf8(out, kFiller[filler++ % 8]);
        word = 0;
    };
    for (size_t i = 0; i < english.size(); ++i) {
        const char c = english[i];
        if (c == '{' || c == '%') {
            // A field or a printf conversion stays as the code fills it in.
            endWord();
            const size_t end =
                c == '{' ? english.find('}', i) : english.find_first_of("dsuf%", i + 1);
            const size_t last = end == std::string_view::npos ? english.size() - 1 : end;
            out += english.substr(i, last - i + 1);
            i = last;
            continue;
        }
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter) {
            if (word > 0) endWord();
            out += c;
            continue;
        }
        ++word;
        const auto accented = kAccented.find(c);
        if (accented != kAccented.end())
            AppendUtf8(out, accented->second);
        else
            out += c;
    }
    if (word > 0) endWord();
    return out;
}

// The pseudo-language of every text of the template at `templatePath`.
inline bool LoadPseudoLanguage(const std::string& templatePath, Catalogue* catalogue,
                               std::string* why) {
    // The games' names are names: every language keeps them as they are.
    constexpr std::string_view kNames[] = {"Tarrabel", "Huit Americain", "Agonia",
                                           "Illustrated Agonia", "Pis Yedili"};
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& text : TemplateTexts(templatePath))
        if (std::find(std::begin(kNames), std::end(kNames), text) == std::end(kNames))
            pairs.push_back({text, Pseudo(text)});
    if (pairs.empty()) {
        if (why) *why = "no texts in " + templatePath;
        return false;
    }
    return catalogue->Load(MessageCatalogueBytes(std::move(pairs)), why);
}

}  // namespace tarrabel::test
