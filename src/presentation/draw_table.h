// Composing the card table, once per frame, as the list of copies that make it up: every card on
// the table, the suit prompt and announcements, the score page at the end of a deal, and the clock.
// Drawing only reads the game.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "presentation/draw_list.h"

namespace tarrabel {

class Catalogue;
struct Game;
struct TablePictures;

// Everything DrawTable needs besides the game: the pictures, the list the frame's copies go
// into (begun by the caller, with the table's clip and density), and the language the
// table's own words are written in.
struct TableCanvas {
    TablePictures& Pictures;  // the fonts are moved to where they write
    DrawList& List;
    const Catalogue* Words = nullptr;  // null: English
};

// The cards, icons, banners, score page and clock, in the order that makes later items
// cover earlier ones. The background is the caller's (the frame draws it first).
void DrawTable(const Game& g, TableCanvas& canvas, double secondsOfDay);

// The texts of the score page: names, the history of up to ten deals, totals, result; the
// heading and the result in the canvas's language.
void DrawScorePage(const Game& g, TableCanvas& canvas);

// The heading of the person's column on the score page in the catalogue's language (English
// when null): four characters, a word of up to three and a space after it (" Me " in
// English); written into `out` and answered.
std::string_view ScoreMeHeading(const Catalogue* words, std::span<char> out);

// A text with a count in the catalogue's language: `one` when n is 1, else `more` with its
// field {count} filled in with n's digits; written into `out` (cut between characters when
// longer) and answered. Nothing is allocated.
std::string_view CountedWords(const Catalogue* words, std::string_view one, std::string_view more,
                              int n, std::span<char> out);

// "hh:mm AM": the 12-hour clock with two-digit hours and minutes.
std::string ClockText(double secondsOfDay);

// A number right-aligned in a field of four characters ("   7", " 125").
std::string ScoreField(int value);

}  // namespace tarrabel
