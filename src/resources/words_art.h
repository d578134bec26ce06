// The pictures of the table in words (presentation/table_words.h): the small font the play
// log and the caption line are written in, the dark panel the log is written on and the gilt
// marker at the seat whose turn it is. The art tool draws them by the figures here and the
// table places them by the same ones, so that the two never disagree about a cell or a band.
//
// The font holds more than ASCII (resources/font_cells.h): its cells run through blocks of
// Unicode characters one after the other, ASCII first (so cell k is still character 32 + k
// there), then the accented Latin letters, Greek and a little punctuation, enough for the
// languages the game is to speak. Header only: the art tool links no game library.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "resources/font_cells.h"

namespace tarrabel {

// --- The words font -------------------------------------------------------------------------
//
// Ivory characters of DejaVu Sans Mono in cells of 8 x 16 table units, 32 to a row, each
// character's advance the whole cell (nothing overlaps): a line of 80 characters is 640
// units. Its soft edges are blended into the log panel's colour.

inline constexpr std::string_view kWordsFontFile = "fntWords.bmp";  // in fntFonts
inline constexpr int32_t kWordsCellWidth = 8, kWordsCellHeight = 16, kWordsColumns = 32;
inline constexpr std::array<CharacterBlock, 5> kWordsFontBlocks = {{
    {0x20, 96},    // ASCII from the space (the last cell, DEL, stays blank)
    {0xA0, 224},   // Latin-1 Supplement and Latin Extended-A: French, German, Spanish, Turkish
    {0x370, 144},  // Greek
    {0x2010, 24},  // dashes, quotation marks, the bullet and the ellipsis
    {0x2190, 4},   // the arrows of the keys: left, up, right, down
}};
inline constexpr int32_t kWordsFontCells = CellCount(kWordsFontBlocks);
inline constexpr int32_t kWordsFontRows = (kWordsFontCells + kWordsColumns - 1) / kWordsColumns;

// The colours, as 8-bit RGB: the ink, the log panel it is blended into, and the gilt the
// table makes of the ink for the log's title (presentation/pictures.h).
struct WordsColour {
    uint8_t R, G, B;
};
inline constexpr WordsColour kWordsInk{238, 230, 206};
// A deep green darker than the cloth's shaded rim, exact in the table's 16-bit format.
inline constexpr WordsColour kLogPanelColour{16, 40, 32};
inline constexpr WordsColour kWordsGilt{222, 186, 104};

// The caption line fades out in steps: the font again at kWordsShades - 1 shades, each
// nearer the cloth under the line (made when the pictures are loaded).
inline constexpr int32_t kWordsShades = 4;

// --- The log panel ---------------------------------------------------------------------------
//
// The log is written on a dark panel with a gilt frame, laid over the middle of the table
// band by band: the picture holds four bands of one text line's height, one above the other
// (the top edge with its rounded corners, a plain middle, a middle crossed by a gilt rule,
// the bottom edge), and the table stacks them to the panel's height.

inline constexpr std::string_view kLogPanelFile = "LogPanel.bmp";  // in Bitmaps
inline constexpr int32_t kLogPanelWidth = 680;
inline constexpr int32_t kLogBand = kWordsCellHeight;
enum class LogPanelBand : int32_t { Top, Middle, Rule, Bottom };
inline constexpr int32_t kLogPanelBands = 4;
// The text keeps this far from the panel's left and right edges: 80 characters fit.
inline constexpr int32_t kLogTextInset = 20;
inline constexpr int32_t kLogColumns = (kLogPanelWidth - 2 * kLogTextInset) / kWordsCellWidth;

// --- The turn marker ---------------------------------------------------------------------------
//
// A small gilt arrowhead on the cloth beside the hand whose turn it is, pointing at it: two
// square cells, the first pointing right, the second left.

inline constexpr std::string_view kTurnMarkerFile = "TurnMarker.bmp";  // in Bitmaps
inline constexpr int32_t kTurnMarkerSize = 12;
enum class MarkerPoints : int32_t { Right, Left };

}  // namespace tarrabel
