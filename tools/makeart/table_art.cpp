// The table art: background, score page, pointer, suit banners, the bitmap fonts, the art of
// the table in words and the rules pages; the pictures with words in every language.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "art.h"
#include "art_common.h"
#include "rules_pages.h"
#include "table_art_parts.h"

namespace tarrabel::art {

// Cairo is flushed before its pixels are read directly and marked dirty after they are written, so
// no cached copy of the old pixels outlives the change.
void MatteOnto(cairo_surface_t* surface, Colour background, double threshold) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Coverage is compared in 0..255 steps. For example, a threshold of 0.2 gives 51, so alpha 50
    // is cleared. A threshold of 0 still gives 1, so pixels with no coverage always become 0.
    const int minAlpha = std::max(1, int(std::lround(threshold * 255)));
    const double bg[3] = {background.r * 255, background.g * 255, background.b * 255};
    for (int y = 0; y < h; ++y) {
        // Rows are reached through the stride, which may be wider than w * 4 bytes.
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            // An ARGB32 pixel is one native 32-bit word with alpha in its top byte and colour
            // already multiplied by alpha.
            const int a = int(p >> 24);
            if (a < minAlpha) {
                row[x] = 0;
                continue;
            }
            // Premultiplied colour plus the background showing through what is not covered.
            const double rest = (255 - a) / 255.0;
            // Worked example: with a = 128, a red byte of 100 and a background red of 0.5 (127.5),
            // rest is 127/255, so red = lround(100 + 63.5) = 164. The min below keeps any rounding
            // overshoot within 255.
            const int r = int(std::lround(((p >> 16) & 0xFF) + bg[0] * rest));
            const int g = int(std::lround(((p >> 8) & 0xFF) + bg[1] * rest));
            const int b = int(std::lround((p & 0xFF) + bg[2] * rest));
            row[x] = 0xFF000000u | uint32_t(std::min(r, 255)) << 16 |
                     uint32_t(std::min(g, 255)) << 8 | uint32_t(std::min(b, 255));
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Stops at the first bad code and leaves in languages the ones read before it. English is refused
// here because MakeTableArt always draws English with no catalogue.
bool ReadArtLanguages(const std::string& localeDir, const std::vector<std::string>& codes,
                      std::vector<ArtLanguage>* languages, std::string* error) {
    languages->clear();
    for (const std::string& code : codes) {
        const std::string path = localeDir + "/" + code + "/LC_MESSAGES/tarrabel.mo";
        if (!IsLanguageCode(code) || IsEnglish(code)) {
            if (error) *error = "\"" + code + "\" is not a language to draw the pictures in";
            return false;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            if (error) *error = path + ": the language's catalogue cannot be read";
            return false;
        }
        // The whole catalogue file is read into memory and handed to Load.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto words = std::make_unique<Catalogue>();
        std::string why;
        if (!words->Load(std::move(bytes), &why)) {
            if (error) *error = path + ": " + why;
            return false;
        }
        // A catalogue that loads but holds no entries is refused, since its pictures would only
        // repeat the English ones.
        if (words->Empty()) {
            if (error) *error = path + ": the catalogue translates nothing";
            return false;
        }
        languages->push_back({code, std::move(words)});
    }
    return true;
}

// The folders are made first because every later step writes into them. Each chain stops at the
// first failure, and any pictures already written are left on disk.
bool MakeTableArt(const std::string& outDir, int density, const std::vector<ArtLanguage>& languages,
                  std::string* error) {
    const std::string numbers = outDir + "/Numbers";
    const std::string bitmaps = outDir + "/Bitmaps";
    const std::string fonts = outDir + "/fntFonts";
    if (!MakeFolder(numbers, error) || !MakeFolder(bitmaps, error) || !MakeFolder(fonts, error) ||
        !MakeTableBackground(bitmaps, density, error) || !MakeScoreRules(bitmaps, density, error) ||
        !MakePointer(bitmaps, density, error) || !MakeFonts(fonts, density, error) ||
        !MakeWordsArt(fonts, bitmaps, density, error))
        return false;
    // The pictures with words in them: in English, then in every other language.
    std::vector<PictureLanguage> all(1);
    // The first entry is a default PictureLanguage, with an empty code and no catalogue, which
    // draws English. Catalogues are borrowed through get(), so languages must outlive this loop.
    for (const ArtLanguage& language : languages)
        all.push_back({language.Code, language.Words.get()});
    // For each language the score page, the suit banners and then the rules pages are drawn; a
    // failure in any of them ends the whole run.
    for (const PictureLanguage& language : all)
        if (!MakeScorePage(bitmaps, density, language, error) ||
            !MakeSuitBanners(numbers, density, language, error) ||
            !MakeRulesPages(bitmaps, density, language, error))
            return false;
    return true;
}

}  // namespace tarrabel::art
