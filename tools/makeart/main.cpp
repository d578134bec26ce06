// makeart OUTDIR [--docs DOCSDIR] [--locale LOCALEDIR --languages CODE,CODE...]
// makeart OUTDIR --density K [--locale LOCALEDIR --languages CODE,CODE...]
// makeart --icons ICONDIR
//
// Makes all of the game's art into OUTDIR, as the folders of the resource tree: the three
// card decks from the free decks Debian ships for card games, the table pictures, the
// bitmap fonts and the sound effects. With --density 2 or 3, makes only the pictures and
// fonts, at that many pixels per table unit, as the "@2x"/"@3x" PNG files of the sharper
// sets (each density is its own run, so the build makes them side by side). The pictures
// with words in them are made in English and again in each language of --languages, in the
// words of its catalogue LOCALEDIR/CODE/LC_MESSAGES/tarrabel.mo (the build's). With --icons,
// makes only the desktop icons into ICONDIR instead (tarrabel-SIZE.png), which are
// installed beside the game, not packed. The same input gives the same bytes every time.
#include <SDL.h>

#include <cstdlib>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "art.h"

namespace {

constexpr const char* kUsage =
    "usage: makeart OUTDIR [--docs DOCSDIR] [--locale LOCALEDIR --languages CODE,CODE...]\n"
    "       makeart OUTDIR --density 2|3 [--locale LOCALEDIR --languages CODE,CODE...]\n"
    "       makeart --icons ICONDIR\n";

std::vector<std::string> CommaList(const std::string& list) {
    std::vector<std::string> items;
    size_t at = 0;
    while (at <= list.size()) {
        const size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at) items.push_back(list.substr(at, comma - at));
        at = comma + 1;
    }
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, docs, icons, locale;
    std::vector<std::string> languages;
    bool languagesGiven = false;
    int density = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--docs" && i + 1 < argc)
            docs = argv[++i];
        else if (arg == "--locale" && i + 1 < argc)
            locale = argv[++i];
        else if (arg == "--languages" && i + 1 < argc) {
            languages = CommaList(argv[++i]);
            languagesGiven = true;
        } else if (arg == "--density" && i + 1 < argc)
            density = std::atoi(argv[++i]);
        else if (arg == "--icons" && i + 1 < argc)
            icons = argv[++i];
        else if (out.empty() && arg.rfind("--", 0) != 0)
            out = arg;
        else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (out.empty() == icons.empty() || (!icons.empty() && !docs.empty()) || density < 1 ||
        density > 3 || (density != 1 && (!docs.empty() || !icons.empty())) ||
        locale.empty() == languagesGiven || (!icons.empty() && languagesGiven)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string error;
    using namespace tarrabel::art;
    std::vector<ArtLanguage> words;
    const bool ok = !icons.empty() ? MakeIcons(icons, &error)
                                   : ReadArtLanguages(locale, languages, &words, &error) &&
                                         MakeDecks(out, docs, density, &error) &&
                                         MakeTableArt(out, density, words, &error) &&
                                         (density != 1 || MakeSounds(out, &error));
    if (!ok) {
        std::fprintf(stderr, "makeart: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
