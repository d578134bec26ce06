// Reading UTF-8 text a character at a time, for the fonts that hold more than ASCII: the
// table's sentences come in UTF-8, and the words font gives each character (each Unicode
// code point) one cell. Nothing here allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarrabel {

// Stands for a byte that begins no well-formed character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that begins at byte *at of the text, moving *at past it. A malformed or
// cut-off sequence gives kReplacementCharacter and moves one byte on, so that a text of any
// bytes is read to its end.
constexpr char32_t NextCharacter(std::string_view text, size_t* at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(*at);
    if (lead < 0x80) {
        ++*at;
        return lead;
    }
    // Lead bytes of two, three and four bytes; 0x80 to 0xC1 and 0xF5 up begin nothing.
    const int extra = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
    if (extra == 0 || *at + size_t(extra) >= text.size()) {
        ++*at;
        return kReplacementCharacter;
    }
    char32_t c = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(*at + size_t(i));
        if ((next & 0xC0) != 0x80) {
            ++*at;
            return kReplacementCharacter;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, the surrogates and what lies past Unicode are not characters.
    constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kLeast[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++*at;
        return kReplacementCharacter;
    }
    *at += size_t(extra) + 1;
    return c;
}

// Writes the character as UTF-8 into out, and says how many bytes it took (1 to 4).
constexpr size_t EncodeCharacter(char32_t c, char out[4]) {
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = char(0xE0 | (c >> 12));
        out[1] = char(0x80 | ((c >> 6) & 0x3F));
        out[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (c >> 18));
    out[1] = char(0x80 | ((c >> 12) & 0x3F));
    out[2] = char(0x80 | ((c >> 6) & 0x3F));
    out[3] = char(0x80 | (c & 0x3F));
    return 4;
}

// How many characters the text holds (each malformed byte counting as one).
constexpr int32_t CharacterCount(std::string_view text) {
    int32_t n = 0;
    for (size_t at = 0; at < text.size(); ++n)
        NextCharacter(text, &at);
    return n;
}

// The first `count` characters of the text (all of it when it holds fewer).
constexpr std::string_view FirstCharacters(std::string_view text, int32_t count) {
    size_t at = 0;
    for (int32_t n = 0; n < count && at < text.size(); ++n)
        NextCharacter(text, &at);
    return text.substr(0, at);
}

// The longest start of the text, at most `bytes` long, that cuts no character in two.
constexpr std::string_view WholeCharactersWithin(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return text;
    size_t end = bytes;
    // Back off the continuation bytes of a character the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

}  // namespace tarrabel
