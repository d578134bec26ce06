// A GNU gettext catalogue (.mo) made in memory, as msgfmt writes one: a header of seven
// words, the tables of originals and translations (a length and an offset each), then the
// strings, each followed by a zero byte. The tests give it to Catalogue::Load.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarrabel::test {

// The bytes of a catalogue holding the pairs (original, translation): sorted by original as
// msgfmt sorts them unless `sorted` is false (to make a damaged one), little-endian unless
// `bigEndian`.
inline std::string MessageCatalogueBytes(std::vector<std::pair<std::string, std::string>> pairs,
                                         bool bigEndian = false, bool sorted = true) {
    if (sorted) std::sort(pairs.begin(), pairs.end());
    std::string out;
    const auto put = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += char(bigEndian ? (v >> (8 * (3 - i))) & 0xff : (v >> (8 * i)) & 0xff);
    };
    const uint32_t n = uint32_t(pairs.size());
    const uint32_t originals = 28, translations = originals + 8 * n;
    const uint32_t at = translations + 8 * n;
    put(0x950412de);
    put(0);
    put(n);
    put(originals);
    put(translations);
    put(0);  // no hash table
    put(0);
    std::string strings;
    std::vector<uint32_t> table;
    for (int side = 0; side < 2; ++side)
        for (const auto& [original, translation] : pairs) {
            const std::string& s = side == 0 ? original : translation;
            table.push_back(uint32_t(s.size()));
            table.push_back(at + uint32_t(strings.size()));
            strings += s;
            strings += '\0';
        }
    for (uint32_t v : table)
        put(v);
    return out + strings;
}

}  // namespace tarrabel::test
