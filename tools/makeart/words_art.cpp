// The art of the table in words (resources/words_art.h): the small ivory font of the play
// log and the caption line, the dark panel with its gilt frame that the log is written on,
// and the gilt arrowhead that marks the seat whose turn it is.
//
//   fntWords  DejaVu Sans Mono, ivory, one character per 8 x 16 cell: ASCII, then the
//             accented Latin letters, Greek, a little punctuation and four arrows;
//   LogPanel  four bands of the panel (its top edge, a plain middle, a middle crossed by a
//             gilt rule, its bottom edge) that the table stacks to the height it needs;
//   TurnMarker two small arrowheads, pointing right and pointing left.
#include <algorithm>
#include <cmath>
#include <string>

#include "art_common.h"
#include "resources/words_art.h"
#include "table_art_parts.h"
#include "ttf_faces.h"

namespace tarrabel::art {

namespace {

constexpr Colour ColourOf(WordsColour c) {
    return {c.R / 255.0, c.G / 255.0, c.B / 255.0};
}

// --- The font ----------------------------------------------------------------------------

// The size at which a DejaVu Sans Mono character advances exactly one cell (its advance is
// 1233/2048 of the size), and the baseline inside the cell: room above it for the accents
// of capitals, below it for the descenders.
constexpr double kFontSize = kWordsCellWidth * 2048.0 / 1233.0;
constexpr double kBaseline = 13.0;

bool MakeWordsFont(const std::string& fontsDir, int density, std::string* error) {
    TtfFace mono;
    if (!mono.Open("DejaVuSansMono.ttf", error)) return false;
    cairo_t* cr = nullptr;
    cairo_surface_t* surface = NewPicture(kWordsColumns * kWordsCellWidth,
                                          kWordsFontRows * kWordsCellHeight, density, &cr);
    mono.Use(cr, kFontSize);
    SetColour(cr, ColourOf(kWordsInk));
    int32_t cell = 0;
    for (const CharacterBlock& block : kWordsFontBlocks) {
        for (int32_t i = 0; i < block.Count; ++i, ++cell) {
            const char32_t c = block.First + char32_t(i);
            // The spaces (plain and no-break) and the control characters stay blank.
            if (c <= 0x20 || c == 0x7F || c == 0xA0 || !HasGlyph(cr, c)) continue;
            const double x = (cell % kWordsColumns) * kWordsCellWidth;
            const double y = (cell / kWordsColumns) * kWordsCellHeight;
            cairo_save(cr);
            cairo_rectangle(cr, x, y, kWordsCellWidth, kWordsCellHeight);
            cairo_clip(cr);
            cairo_move_to(cr, x, y + kBaseline);
            cairo_show_text(cr, Utf8Of(c).c_str());
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    // Blended into the panel down to faint coverage: on the panel the characters keep all
    // their smoothness; on the cloth the faintest edge pixels read as a thin dark rim.
    MatteOnto(surface, ColourOf(kLogPanelColour), 0.2);
    const bool ok =
        SavePicture(surface, fontsDir, std::string(kWordsFontFile), Keying::Keyed, density, error);
    cairo_surface_destroy(surface);
    return ok;
}

// --- The panel -----------------------------------------------------------------------------

// The panel as it would be drawn whole, kVirtualHeight tall; each band of the picture shows
// the part of it from its own height on.
constexpr double kVirtualHeight = 400;
constexpr double kCorner = 9;

void PaintWholePanel(cairo_t* cr, bool rule) {
    constexpr double w = kLogPanelWidth, h = kVirtualHeight;
    cairo_new_path(cr);
    RoundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, kCorner);
    SetColour(cr, ColourOf(kLogPanelColour));
    cairo_fill_preserve(cr);
    // The gilt rim, and a fine line inside it.
    SetColour(cr, Mix(kGold, {0.25, 0.18, 0.06}, 0.15));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, 4.5, 4.5, w - 9, h - 9, kCorner - 3.5);
    cairo_set_source_rgba(cr, kGold.r, kGold.g, kGold.b, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // A light catching the top edge.
    cairo_new_path(cr);
    cairo_move_to(cr, kCorner + 2, 1.2);
    cairo_line_to(cr, w - kCorner - 2, 1.2);
    const Colour light = Mix(kGold, {1, 0.95, 0.78}, 0.5);
    cairo_set_source_rgba(cr, light.r, light.g, light.b, 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    if (!rule) return;
    // The rule under the title and above the sentences: a gilt hairline across the text's
    // width, fading out towards its ends, with a small lozenge in its middle.
    const double y = h / 2 + kLogBand / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_linear(kLogTextInset, 0, w - kLogTextInset, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, kGold.r, kGold.g, kGold.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.15, kGold.r, kGold.g, kGold.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.85, kGold.r, kGold.g, kGold.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, kGold.r, kGold.g, kGold.b, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, kLogTextInset, y - 0.5, w - 2 * kLogTextInset, 1);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, kGold);
    cairo_move_to(cr, w / 2 - 5, y);
    cairo_line_to(cr, w / 2, y - 3);
    cairo_line_to(cr, w / 2 + 5, y);
    cairo_line_to(cr, w / 2, y + 3);
    cairo_close_path(cr);
    cairo_fill(cr);
}

bool MakeLogPanel(const std::string& bitmapsDir, int density, std::string* error) {
    cairo_t* cr = nullptr;
    cairo_surface_t* surface = NewPicture(kLogPanelWidth, kLogPanelBands * kLogBand, density, &cr);
    for (int32_t band = 0; band < kLogPanelBands; ++band) {
        // Where the band's top lies on the whole panel.
        const auto which = LogPanelBand(band);
        const double from = which == LogPanelBand::Top      ? 0
                            : which == LogPanelBand::Bottom ? kVirtualHeight - kLogBand
                                                            : kVirtualHeight / 2;
        cairo_save(cr);
        cairo_rectangle(cr, 0, band * kLogBand, kLogPanelWidth, kLogBand);
        cairo_clip(cr);
        cairo_translate(cr, 0, band * kLogBand - from);
        PaintWholePanel(cr, which == LogPanelBand::Rule);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    // Only the rounded corners show the cloth, near the middle of the table.
    MatteOnto(surface, FeltColourAt(400, 300), 0.4);
    const bool ok =
        SavePicture(surface, bitmapsDir, std::string(kLogPanelFile), Keying::Keyed, density, error);
    cairo_surface_destroy(surface);
    return ok;
}

// --- The turn marker ---------------------------------------------------------------------

void ArrowheadPath(cairo_t* cr, double left, bool pointsRight) {
    constexpr double s = kTurnMarkerSize;
    // A blunt arrowhead, a little narrower than tall, in the middle of its cell.
    const double back = pointsRight ? 2.5 : s - 2.5, tip = pointsRight ? s - 2 : 2;
    cairo_new_path(cr);
    cairo_move_to(cr, left + back, 1.5);
    cairo_line_to(cr, left + tip, s / 2);
    cairo_line_to(cr, left + back, s - 1.5);
    cairo_close_path(cr);
}

bool MakeTurnMarker(const std::string& bitmapsDir, int density, std::string* error) {
    cairo_t* cr = nullptr;
    cairo_surface_t* surface = NewPicture(2 * kTurnMarkerSize, kTurnMarkerSize, density, &cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const bool right : {true, false}) {
        const double left = right ? 0 : kTurnMarkerSize;
        ArrowheadPath(cr, left, right);
        cairo_set_source_rgb(cr, 0.22, 0.13, 0.04);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* gold = cairo_pattern_create_linear(0, 1, 0, kTurnMarkerSize - 1);
        cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.93, 0.62);
        cairo_pattern_add_color_stop_rgb(gold, 0.5, kGold.r, kGold.g, kGold.b);
        cairo_pattern_add_color_stop_rgb(gold, 1, 0.60, 0.43, 0.14);
        cairo_set_source(cr, gold);
        cairo_fill(cr);
        cairo_pattern_destroy(gold);
    }
    cairo_destroy(cr);
    // Beside the hands, on the cloth between the middle and its rim.
    MatteOnto(surface, FeltColourAt(150, 300), 0.4);
    const bool ok = SavePicture(surface, bitmapsDir, std::string(kTurnMarkerFile), Keying::Keyed,
                                density, error);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

bool MakeWordsArt(const std::string& fontsDir, const std::string& bitmapsDir, int density,
                  std::string* error) {
    return MakeWordsFont(fontsDir, density, error) && MakeLogPanel(bitmapsDir, density, error) &&
           MakeTurnMarker(bitmapsDir, density, error);
}

}  // namespace tarrabel::art
