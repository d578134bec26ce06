#include "presentation/pictures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/game.h"
#include "narration/fill_in.h"
#include "platform/picture_load.h"
#include "platform/platform.h"
#include "presentation/picture_texts.h"
#include "presentation/table_words.h"
#include "resources/density_names.h"
#include "resources/font_cells.h"
#include "resources/four_colour_names.h"
#include "resources/language_names.h"
#include "resources/unpack.h"
#include "rules/rules_text.h"

namespace tarrabel {

namespace {

class Loader {
  public:
    Loader(platform::Platform& p, const ResourceTree& tree, int density, std::string_view language,
           std::string* error, const Catalogue* words)
        : p_(p),
          tree_(tree),
          density_(density),
          language_(language),
          error_(error),
          words_(words) {}

    // A picture with words in it in the table's language: its copy in that language where
    // the tree holds one (resources/language_names.h), else the English picture itself.
    std::string InLanguage(std::string_view relative) const {
        if (IsEnglish(language_)) return std::string(relative);
        const size_t slash = relative.rfind('\\');
        const size_t at = slash == std::string_view::npos ? 0 : slash + 1;
        const std::string copy = std::string(relative.substr(0, at)) +
                                 LanguagePictureName(relative.substr(at), language_);
        const std::filesystem::path path = ResourcePath(tree_, PicturePathAt(copy, density_));
        std::error_code ec;
        return !path.empty() && std::filesystem::is_regular_file(path, ec) ? copy
                                                                           : std::string(relative);
    }

    // One picture of the density's set, keyed with the art's colour unless it is drawn opaque.
    bool Picture(platform::Surface& s, std::string_view relative, bool keyed = true) {
        return PictureFile(s, PicturePathAt(relative, density_), keyed);
    }

    // The table background, which the unpacking made from the density's JPEG.
    bool Felt(platform::Surface& s) {
        const std::string bmp = DensityPictureName(kBackgroundJpeg, density_, true);
        return PictureFile(s, "res\\bitmaps\\" + bmp, false);
    }

    bool Font(BitmapFont& f, std::string_view relative, int cellWidth = kFontCellWidth,
              int cellHeight = kFontCellHeight, int columns = kFontColumns) {
        const std::string atDensity = PicturePathAt(relative, density_);
        const std::string path = ResourcePath(tree_, atDensity).string();
        f.Density = density_;
        if (!f.Load(p_, path.empty() ? atDensity : path, cellWidth, cellHeight, columns, error_))
            return false;
        f.SetTransparent(platform::ColorKey::ArtKey);
        return true;
    }

    // A picture's file as it is, to be decoded when it is first shown.
    bool FileBytes(std::vector<uint8_t>& bytes, std::string& name, std::string_view relative) {
        const std::string atDensity = PicturePathAt(relative, density_);
        const std::string path = ResourcePath(tree_, atDensity).string();
        std::ifstream in(path, std::ios::binary);
        if (!path.empty() && in) {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (in.good() || in.eof()) {
                name = atDensity;
                return true;
            }
        }
        if (error_)
            *error_ =
                "Error in function CreateSurfaceFromFile() \r\nError Number: 53\r\n" +
                FillInTranslated(words_, picture_texts::kNoSuchResource, {{"file", atDensity}});
        return false;
    }

  private:
    bool PictureFile(platform::Surface& s, std::string_view relative, bool keyed) {
        std::string why;
        const std::string path = ResourcePath(tree_, relative).string();
        if (path.empty()) {
            why = FillInTranslated(words_, picture_texts::kNoSuchResource, {{"file", relative}});
        } else if (p_.LoadPicture(path, &s, &why)) {
            if (keyed) platform::SetSurfaceColorKey(s, platform::ColorKey::ArtKey);
            return true;
        }
        // 53 is the number the game's messages have always used for a missing file.
        if (error_)
            *error_ = "Error in function CreateSurfaceFromFile() \r\nError Number: 53\r\n" + why;
        return false;
    }

    platform::Platform& p_;
    const ResourceTree& tree_;
    int density_;
    std::string_view language_;
    std::string* error_;
    const Catalogue* words_;
};

std::string Join(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}

// The pick frame's blue turned to amber, shade for shade (its brightness kept), the
// transparent pixels left as they are: blue and amber stay apart for every kind of colour
// sight.
platform::Surface AmberCopyOf(const platform::Surface& blue) {
    platform::Surface amber = blue;
    for (uint16_t& px : amber.Pixels) {
        if (amber.HasKey && px >= amber.KeyLow && px <= amber.KeyHigh) continue;
        const int r = (px >> 11) & 31, g = (px >> 5) & 63, b = px & 31;
        // The strongest channel sets the shade; amber is full red, two thirds green.
        const int v = std::max({r * 2, g, b * 2});  // 0..63
        const int red = std::min(31, v / 2 + 2), green = std::min(63, v * 2 / 3 + 4);
        px = uint16_t((red << 11) | (green << 5) | (std::max(0, v / 2 - 24) & 31));
    }
    return amber;
}

// --- The words font's shades ------------------------------------------------------------

struct Rgb8 {
    int R, G, B;
};

Rgb8 Expand(uint16_t px) {
    const int r = (px >> 11) & 31, g = (px >> 5) & 63, b = px & 31;
    return {(r * 255 + 15) / 31, (g * 255 + 31) / 63, (b * 255 + 15) / 31};
}

// A painted pixel never takes the key's value: its green goes up one step instead.
uint16_t Painted(int r, int g, int b) {
    const uint16_t px =
        platform::Rgb565(uint8_t(std::clamp(r, 0, 255)), uint8_t(std::clamp(g, 0, 255)),
                         uint8_t(std::clamp(b, 0, 255)));
    return px == platform::kArtKey565 ? uint16_t(px | (1 << 5)) : px;
}

bool IsKeyed(const platform::Surface& s, uint16_t px) {
    return s.HasKey && px >= s.KeyLow && px <= s.KeyHigh;
}

// The cloth's mean colour under the caption line, where the fading captions go.
Rgb8 FeltUnderCaptions(const platform::Surface& felt, int density) {
    long sum[3] = {0, 0, 0}, n = 0;
    for (int32_t y = kCaptionTop * density; y < (kCaptionTop + kWordsCellHeight) * density; ++y)
        for (int32_t x = kCaptionLeft * density; x < kCaptionRight * density; x += density) {
            if (y >= felt.Height || x >= felt.Width) continue;
            const Rgb8 c = Expand(felt.At(x, y));
            sum[0] += c.R, sum[1] += c.G, sum[2] += c.B, ++n;
        }
    if (n == 0) return {kLogPanelColour.R, kLogPanelColour.G, kLogPanelColour.B};
    return {int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)};
}

// The font with every painted pixel moved `share` of the way (0..1) towards `target`.
platform::Surface TintedCopyOf(const platform::Surface& font, Rgb8 target, double share) {
    platform::Surface copy = font;
    for (uint16_t& px : copy.Pixels) {
        if (IsKeyed(copy, px)) continue;
        const Rgb8 c = Expand(px);
        px = Painted(int(std::lround(c.R + (target.R - c.R) * share)),
                     int(std::lround(c.G + (target.G - c.G) * share)),
                     int(std::lround(c.B + (target.B - c.B) * share)));
    }
    return copy;
}

// The font in gilt: each pixel's share of ink (from the panel's colour, which its soft edges
// are blended into, to the ivory) laid in gilt instead.
platform::Surface GiltCopyOf(const platform::Surface& font) {
    auto light = [](int r, int g, int b) { return 2 * r + 5 * g + b; };
    const WordsColour ink = kWordsInk, panel = kLogPanelColour, gilt = kWordsGilt;
    const double from = light(panel.R, panel.G, panel.B), to = light(ink.R, ink.G, ink.B);
    platform::Surface copy = font;
    for (uint16_t& px : copy.Pixels) {
        if (IsKeyed(copy, px)) continue;
        const Rgb8 c = Expand(px);
        const double t = std::clamp((light(c.R, c.G, c.B) - from) / (to - from), 0.0, 1.0);
        px = Painted(int(std::lround(panel.R + (gilt.R - panel.R) * t)),
                     int(std::lround(panel.G + (gilt.G - panel.G) * t)),
                     int(std::lround(panel.B + (gilt.B - panel.B) * t)));
    }
    return copy;
}

// How far each shade of the words font has gone towards the cloth.
constexpr std::array<double, kWordsShades> kShadeShares = {0, 0.4, 0.65, 0.85};

// The words font's copies: the shades the captions fade out in, and the gilt.
void MakeWordsFontCopies(TablePictures& pics) {
    const BitmapFont& ivory = pics.WordsFonts[0];
    const Rgb8 felt = FeltUnderCaptions(pics.Felt, std::max(1, pics.Density));
    auto likeIvory = [&](BitmapFont& f, platform::Surface picture) {
        f.SetCells(ivory.CellWidth, ivory.CellHeight, ivory.Columns());
        f.Blocks = ivory.Blocks;
        f.Overlap = ivory.Overlap;
        f.Density = ivory.Density;
        f.SharedPicture = nullptr;
        f.Picture = std::move(picture);
        f.SetTransparent(platform::ColorKey::ArtKey);
    };
    for (size_t k = 1; k < pics.WordsFonts.size(); ++k)
        likeIvory(pics.WordsFonts[k], TintedCopyOf(ivory.Picture, felt, kShadeShares[k]));
    likeIvory(pics.WordsGiltFont, GiltCopyOf(ivory.Picture));
}

}  // namespace

std::string_view DeckFolder(std::string_view deckName) {
    if (deckName == "Roya2") return "res\\Roya2\\";
    if (deckName == "Roya3") return "res\\Roya3\\";
    return "res\\Royal\\";
}

std::string PicturePathAt(std::string_view relative, int density) {
    const size_t slash = relative.rfind('\\');
    const size_t at = slash == std::string_view::npos ? 0 : slash + 1;
    return std::string(relative.substr(0, at)) + DensityPictureName(relative.substr(at), density);
}

bool LoadPictures(platform::Platform& p, const ResourceTree& tree, const Game& g,
                  TablePictures& pics, std::string* error, int density, std::string_view language,
                  const Catalogue* catalogue) {
    if (!IsDensity(density)) {
        if (error)
            *error = FillInTranslated(catalogue, picture_texts::kNoPicturesAtDensity,
                                      {{"density", std::to_string(density)}});
        return false;
    }
    pics.Density = density;
    Loader load(p, tree, density, language, error, catalogue);
    if (!load.Felt(pics.Felt)) return false;
    const std::string_view deck = DeckFolder(g.Options.DeckName);
    if (!load.Picture(pics.CardBack, Join(deck, "S_cardback.bmp"))) return false;
    pics.CardsLoaded = 0;
    // The games of two packs show each face twice: the second shows the first's picture,
    // neither read nor kept twice (decoding is most of the start-up at the higher
    // densities, and a 3x face is some 300 KB).
    pics.FaceCopyOf.fill(0);
    // With four-colour suits the clubs and diamonds, and their banners, are drawn in their
    // own inks (resources/four_colour_names.h).
    const bool fourColour = g.Options.FourColourSuits;
    const int faces = std::min<int>(g.Rules.DeckSize, kCardTableSize);
    for (int i = 0; i < faces; ++i) {
        int same = 0;
        while (same < i && g.Cards->FileName[same] != g.Cards->FileName[i])
            ++same;
        pics.CardFaces[i] = platform::Surface{};
        if (same < i)
            pics.FaceCopyOf[i] = int16_t(same + 1);
        else if (!load.Picture(pics.CardFaces[i],
                               Join(deck, SuitColourPictureName(g.Cards->FileName[i], fourColour))))
            return false;
        pics.CardsLoaded = i + 1;
    }
    // The announcements, the score sheet and the rules page have words in them: they are
    // the table's language's where it has them.
    for (int i = 0; i < 4; ++i)
        if (!load.Picture(
                pics.SuitIcons[i],
                load.InLanguage(
                    Join("res\\Numbers\\", SuitColourPictureName(kSuitFileNames[i], fourColour)))))
            return false;
    if (!load.Picture(pics.PassBanner, load.InLanguage(Join("res\\Numbers\\", kPassFileName))))
        return false;
    const std::string_view scorePage = g.Options.Resolution == "800x600"
                                           ? "res\\bitmaps\\Scorepage_800x600.bmp"
                                           : "res\\bitmaps\\Scorepage.bmp";
    if (!load.Picture(pics.ScorePage, load.InLanguage(scorePage))) return false;
    if (!load.Picture(pics.PickFrame, Join(deck, "FrameBlue.bmp")) ||
        !load.Picture(pics.ScoreRuleTop, "res\\bitmaps\\line_horz.bmp") ||
        !load.Picture(pics.ScoreRuleSide, "res\\bitmaps\\line_vert.bmp") ||
        !load.Picture(pics.ScoreRuleBottom, "res\\bitmaps\\line_horz.bmp") ||
        !load.Picture(pics.Pointer, "res\\bitmaps\\mouse.bmp"))
        return false;
    // Only the rules of the game being played, and only as its file: a page is some 7 MB of
    // pixels at 3x and 50 ms of decoding, for a page most players never open
    // (ShowRulesPage decodes it the first time).
    const size_t variant = size_t(g.Options.Variant);
    for (auto& page : pics.RulesPages)
        page = platform::Surface{};
    pics.RulesPageFile.clear();
    if (variant < pics.RulesPages.size() &&
        !load.FileBytes(pics.RulesPageFile, pics.RulesPageName,
                        load.InLanguage(Join("res\\bitmaps\\", kRulesPageFileNames[variant]))))
        return false;
    pics.FocusFrame = AmberCopyOf(pics.PickFrame);
    // The handwriting holds the letters of every language the game speaks, and reads its
    // texts as UTF-8; the clock and the gilt serif hold ASCII, a cell a byte
    // (resources/font_cells.h).
    pics.HandwritingFont.Blocks = kHandwritingFontBlocks;
    if (!load.Font(pics.HandwritingFont, "res\\fntFonts\\fntHandParker.bmp") ||
        !load.Font(pics.ClockFont, "res\\fntFonts\\fntDigit.bmp") ||
        !load.Font(pics.GiltFont, "res\\fntFonts\\fntDeluxe.bmp"))
        return false;
    // The table in words: the panel, the marker and the words font with its copies.
    BitmapFont& words = pics.WordsFonts[0];
    words.Blocks = kWordsFontBlocks;
    words.Overlap = 0;
    if (!load.Picture(pics.LogPanel, Join("res\\bitmaps\\", kLogPanelFile)) ||
        !load.Picture(pics.TurnMarker, Join("res\\bitmaps\\", kTurnMarkerFile)) ||
        !load.Font(words, Join("res\\fntFonts\\", kWordsFontFile), kWordsCellWidth,
                   kWordsCellHeight, kWordsColumns))
        return false;
    MakeWordsFontCopies(pics);
    // Every line of the score page is written with a font of its own in the same hand.
    for (auto& f : pics.ScoreLineFonts) {
        f.SetCells(kFontCellWidth, kFontCellHeight, kFontColumns);
        f.Blocks = pics.HandwritingFont.Blocks;
        f.Picture = platform::Surface{};
        f.SharedPicture = &pics.HandwritingFont.Picture;
        f.Density = density;
    }
    return true;
}

bool ShowRulesPage(TablePictures& pics, const Game& g, std::string* error) {
    const size_t variant = size_t(g.Options.Variant) % kVariantCount;
    if (!pics.RulesPages[variant].Empty()) return true;
    if (pics.RulesPageFile.empty()) return false;
    std::string why;
    if (!platform::LoadPictureFromMemory(pics.RulesPageFile, pics.RulesPageName,
                                         &pics.RulesPages[variant], &why)) {
        if (error) *error = why;
        pics.RulesPageFile.clear();  // not tried again
        return false;
    }
    pics.RulesPageFile.clear();
    pics.RulesPageFile.shrink_to_fit();
    return true;
}

void ReleasePictures(TablePictures& pics) {
    auto release = [](platform::Surface& s) { s = platform::Surface{}; };
    release(pics.Felt);
    release(pics.Pointer);
    release(pics.HandwritingFont.Picture);
    release(pics.ClockFont.Picture);
    for (auto& f : pics.ScoreLineFonts) {
        release(f.Picture);
        f.SharedPicture = nullptr;
    }
    release(pics.CardBack);
    for (auto& c : pics.CardFaces)
        release(c);
    pics.FaceCopyOf.fill(0);
    pics.CardsLoaded = 0;
    release(pics.ScorePage);
    release(pics.GiltFont.Picture);
    for (auto& s : pics.SuitIcons)
        release(s);
    release(pics.PassBanner);
    release(pics.PickFrame);
    release(pics.FocusFrame);
    release(pics.ScoreRuleTop);
    release(pics.ScoreRuleSide);
    release(pics.ScoreRuleBottom);
    release(pics.LogPanel);
    release(pics.TurnMarker);
    for (auto& f : pics.WordsFonts)
        release(f.Picture);
    release(pics.WordsGiltFont.Picture);
    for (auto& page : pics.RulesPages)
        release(page);
    pics.RulesPageFile.clear();
    pics.RulesPageFile.shrink_to_fit();
}

}  // namespace tarrabel
