// The suit announcements and the pass announcement: small cream plaques with a gold rim, the
// suit's sign at both ends and its name between them, lying on the cloth; in English and in
// each language the game speaks.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "art_common.h"
#include "core/cards.h"
#include "presentation/table_texts.h"
#include "resources/four_colour_names.h"
#include "table_art_parts.h"
#include "ttf_faces.h"

namespace tarrabel::art {

namespace {

constexpr int kWidth = 182, kHeight = 41;
constexpr Colour kPassInk{0.176, 0.220, 0.329};

struct Suit {
    const char* file;
    const char* sign;  // UTF-8
    Colour colour;
    Colour fourColour;  // the ink with the four-colour suits
};
// By suit code, as the plaques' words (presentation/table_texts.h).
constexpr Suit kSuits[] = {
    {"CLUBS.BMP", "\u2663", kSuitBlack, kClubsGreen},
    {"HEARTS.BMP", "\u2665", kSuitRed, kSuitRed},
    {"SPADES.BMP", "\u2660", kSuitBlack, kSuitBlack},
    {"DIAMONDS.BMP", "\u2666", kSuitRed, kDiamondsBlue},
};
static_assert(std::size(kSuits) == table_texts::kSuitPlaqueWords.size());

// The widest a word is drawn: between the suit's signs, and at most this much of the room
// between the pass's strokes.
constexpr double kWordRoom = 100;
// The pass's gilt strokes: from the plaque's ends inwards, stopping short of the word.
constexpr double kStrokeFrom = 22, kStrokeLength = 36, kStrokeGap = 8, kShortestStroke = 12;

// A rounded rectangle from corner (x0, y0) to corner (x1, y1), as the only path.
void RoundedRect(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
    cairo_new_path(cr);
    RoundedRectPath(cr, x0, y0, x1 - x0, y1 - y0, r);
}

void PaintPlaque(cairo_t* cr) {
    RoundedRect(cr, 1, 1, kWidth - 1, kHeight - 1, 11);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, kHeight);
    const Colour top = Mix(kBannerCream, {1, 1, 1}, 0.5);
    const Colour bottom = Mix(kBannerCream, {0.85, 0.78, 0.62}, 0.45);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.45, kBannerCream.r, kBannerCream.g, kBannerCream.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // The gold rim, lighter along the top edge where the light falls.
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, kHeight);
    const Colour light = Mix(kGold, {1, 0.95, 0.75}, 0.45),
                 dark = Mix(kGold, {0.3, 0.2, 0.05}, 0.35);
    cairo_pattern_add_color_stop_rgb(rim, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(rim, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    // A fine inner line.
    RoundedRect(cr, 4.5, 4.5, kWidth - 4.5, kHeight - 4.5, 8);
    cairo_set_source_rgba(cr, kGold.r, kGold.g, kGold.b, 0.55);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// Draws a word centred on the plaque, narrowed if it would not fit `maxWidth`; answers the
// width of its ink.
double PaintWord(cairo_t* cr, const TtfFace& face, const std::string& word, Colour colour,
                 double maxWidth) {
    face.Use(cr, 21);
    const cairo_text_extents_t e = InkExtents(cr, word);
    const double squeeze = std::min(1.0, maxWidth / e.width);
    cairo_save(cr);
    cairo_translate(cr, kWidth / 2.0, 0);
    cairo_scale(cr, squeeze, 1);
    cairo_move_to(cr, -e.x_bearing - e.width / 2, 27.5);
    SetColour(cr, colour);
    cairo_show_text(cr, word.c_str());
    cairo_restore(cr);
    return e.width * squeeze;
}

bool Save(cairo_surface_t* surface, const std::string& dir, const std::string& file, int density,
          std::string* error) {
    // Announcements show on the cloth towards the players, between its middle and its rim.
    MatteOnto(surface, FeltColourAt(150, 300), 0.4);
    return SavePicture(surface, dir, file, Keying::Keyed, density, error);
}

}  // namespace

bool MakeSuitBanners(const std::string& numbersDir, int density, const PictureLanguage& language,
                     std::string* error) {
    TtfFace serif, symbols;
    if (!serif.Open("DejaVuSerifCondensed-Bold.ttf", error) ||
        !symbols.Open("DejaVuSans.ttf", error))
        return false;
    for (size_t s = 0; s < std::size(kSuits); ++s) {
        const Suit& suit = kSuits[s];
        const std::string name = language.Say(table_texts::kSuitPlaqueWords[s]);
        // The banner in the usual inks, and again in the four-colour one where that differs.
        for (const bool fourColour : {false, true}) {
            if (fourColour && !HasFourColourPicture(suit.file)) continue;
            const Colour ink = fourColour ? suit.fourColour : suit.colour;
            cairo_t* cr = nullptr;
            cairo_surface_t* surface = NewPicture(kWidth, kHeight, density, &cr);
            PaintPlaque(cr);
            symbols.Use(cr, 27);
            SetColour(cr, ink);
            ShowCentred(cr, suit.sign, 23, 30);
            ShowCentred(cr, suit.sign, kWidth - 23, 30);
            PaintWord(cr, serif, name, ink, kWordRoom);
            cairo_destroy(cr);
            const bool ok =
                Save(surface, numbersDir,
                     language.Name(SuitColourPictureName(suit.file, fourColour)), density, error);
            cairo_surface_destroy(surface);
            if (!ok) return false;
        }
    }
    cairo_t* cr = nullptr;
    cairo_surface_t* surface = NewPicture(kWidth, kHeight, density, &cr);
    PaintPlaque(cr);
    const double word =
        PaintWord(cr, serif, language.Say(table_texts::kPassPlaqueWord), kPassInk, kWordRoom);
    // Short gold strokes either side of the word, shortened for a long word, left out where
    // the word leaves no room for them.
    const double inner =
        std::min(kStrokeFrom + kStrokeLength, kWidth / 2.0 - word / 2 - kStrokeGap);
    if (inner - kStrokeFrom >= kShortestStroke) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 1.6);
        SetColour(cr, kGold);
        cairo_move_to(cr, kStrokeFrom, 20.5);
        cairo_line_to(cr, inner, 20.5);
        cairo_move_to(cr, kWidth - inner, 20.5);
        cairo_line_to(cr, kWidth - kStrokeFrom, 20.5);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    const bool ok = Save(surface, numbersDir, language.Name(kPassFileName), density, error);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace tarrabel::art
