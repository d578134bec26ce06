// How the table's bitmap fonts lay their characters out: a picture of equally sized cells,
// row by row, one character to a cell. A font may hold more than ASCII: its cells run through
// blocks of Unicode characters one after the other, ASCII first (so cell k is still the
// character 32 + k there), then what the texts it writes need, and its texts are UTF-8.
//
// The art tool draws the fonts by these figures and the table finds its characters by the
// same ones. Header only: the art tool links no game library.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tarrabel {

// A run of consecutive characters (Unicode code points) in consecutive cells of a font.
struct CharacterBlock {
    char32_t First;
    int32_t Count;
};

// The cell of character c in a font whose cells hold `blocks` one after the other from
// cell 0; -1 for a character the font does not hold.
constexpr int32_t CellOfCharacter(std::span<const CharacterBlock> blocks, char32_t c) {
    int32_t cell = 0;
    for (const CharacterBlock& b : blocks) {
        if (c >= b.First && c < b.First + char32_t(b.Count)) return cell + int32_t(c - b.First);
        cell += b.Count;
    }
    return -1;
}

constexpr int32_t CellCount(std::span<const CharacterBlock> blocks) {
    int32_t n = 0;
    for (const CharacterBlock& b : blocks)
        n += b.Count;
    return n;
}

// Drawn where a text holds a character the font lacks.
inline constexpr char32_t kMissingCharacter = U'?';

// --- The old fonts ------------------------------------------------------------------------
//
// The score page's handwriting (fntHandParker), the clock's digits (fntDigit) and the gilt
// serif (fntDeluxe): cells of 19 x 27 table units, 20 to a row, drawn 17 units apart (each
// glyph keeps clear of its cell's edges, so neighbours never touch).

inline constexpr int32_t kFontCellWidth = 19, kFontCellHeight = 27, kFontColumns = 20;

// The clock and the gilt serif hold ASCII alone, from the space to "~".
inline constexpr std::array<CharacterBlock, 1> kAsciiFontBlocks = {{{0x20, 95}}};

// The handwriting writes the score page in every language the game speaks: after ASCII the
// accented Latin letters of French, German, Spanish and Turkish, the Greek letters with their
// accents, and the typographer's dashes and quotation marks.
inline constexpr std::array<CharacterBlock, 4> kHandwritingFontBlocks = {{
    {0x20, 95},    // ASCII from the space to "~"
    {0xA0, 224},   // Latin-1 Supplement and Latin Extended-A
    {0x37E, 81},   // Greek, from its question mark to omega with tonos
    {0x2010, 24},  // dashes, quotation marks, the bullet and the ellipsis
}};

// The rows of a font picture holding `blocks`.
constexpr int32_t FontRows(std::span<const CharacterBlock> blocks, int32_t columns) {
    return (CellCount(blocks) + columns - 1) / columns;
}

}  // namespace tarrabel
