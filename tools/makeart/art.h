// The parts of the game's art, each made into its folder of the resource tree. The pictures
// are made at a density: 1 gives the game's own BMP files; 2 or 3 the same pictures drawn
// at twice or three times their size from the same vectors, as PNG files named with "@2x"
// or "@3x" (resources/density_names.h) in the same folders. The pictures with words in them
// come again in each language the game speaks, PNG files at every density
// (resources/language_names.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "narration/catalogue.h"

namespace tarrabel::art {

// A language the pictures with words are drawn in besides English: its code, as po/LINGUAS
// has it, and its words, the catalogue the build compiled from po/CODE.po.
struct ArtLanguage {
    std::string Code;
    std::unique_ptr<Catalogue> Words;  // its texts look into its own bytes: never copied
};

// Reads the catalogue of each of `codes` from localeDir/CODE/LC_MESSAGES/tarrabel.mo. False
// with a message naming the file when one is missing or is not a catalogue.
bool ReadArtLanguages(const std::string& localeDir, const std::vector<std::string>& codes,
                      std::vector<ArtLanguage>* languages, std::string* error);

// res/Royal, res/Roya2, res/Roya3: the 52 faces, two jokers, card back and selection frame
// of each deck. With docsDir not empty, also a PNG contact sheet of each deck there (1x only).
bool MakeDecks(const std::string& outDir, const std::string& docsDir, int density,
               std::string* error);

// res/Numbers (suit banners, pass), res/Bitmaps (table, score page and its rules, pointer,
// each game's rules page) and res/fntFonts (the bitmap fonts). The pictures with words in
// them (the banners, the score page, the rules pages) in English and again in each of
// `languages` (resources/language_names.h).
bool MakeTableArt(const std::string& outDir, int density, const std::vector<ArtLanguage>& languages,
                  std::string* error);

// res/Sounds: the ten sound effects (they have no density).
bool MakeSounds(const std::string& outDir, std::string* error);

// The desktop icon in the sizes the game installs, as iconDir/tarrabel-SIZE.png (48 and
// 256 pixels square). Not part of the resource tree.
bool MakeIcons(const std::string& iconDir, std::string* error);

}  // namespace tarrabel::art
