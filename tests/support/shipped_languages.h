// The languages the game ships (po/LINGUAS) and their catalogues as this build compiled them
// (TARRABEL_LINGUAS and TARRABEL_LOCALE_DIR, set by tests/CMakeLists.txt): for the tests that
// see the table's words fit in every language.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "narration/catalogue.h"

namespace tarrabel::test {

inline std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> languages;
    std::stringstream list(TARRABEL_LINGUAS);
    for (std::string code; std::getline(list, code, ',');)
        if (!code.empty()) languages.push_back(code);
    return languages;
}

// The build's catalogue of one language; false with the reason when it cannot be read.
inline bool LoadShippedCatalogue(const std::string& code, Catalogue* words, std::string* why) {
    const std::string path =
        std::string(TARRABEL_LOCALE_DIR) + "/" + code + "/LC_MESSAGES/tarrabel.mo";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = path + " cannot be read";
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (words->Load(std::move(bytes), why)) return true;
    *why = path + ": " + *why;
    return false;
}

}  // namespace tarrabel::test
