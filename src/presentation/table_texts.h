// The table's own words, apart from the narrator's sentences: the words the art tool paints
// into the table's pictures (the suit and pass announcements, the score sheet's title; the
// rules pages take theirs from rules/rules_text.h), and the lines the table writes with its
// bitmap fonts on the score page and in the play log. Every string literal here is a text to
// translate (po/update.sh takes them all into the catalogues); a count that changes the words
// has a text of its own for one and for more, the number in the field {count}. Header only,
// constants alone: the art tool reads it without linking a game library.
#pragma once

#include <array>
#include <string_view>

namespace tarrabel::table_texts {

// ---- painted into the pictures ------------------------------------------------------------

// The announcement of the suit named after a wild card, by suit code (the plaques
// CLUBS.BMP, HEARTS.BMP, SPADES.BMP, DIAMONDS.BMP): the suit's name between two of its
// signs, some ten letters at most.
inline constexpr std::array<std::string_view, 4> kSuitPlaqueWords = {"Clubs", "Hearts", "Spades",
                                                                     "Diamonds"};
// The announcement of a player who passes his turn (PASS.BMP), between two gilt strokes.
inline constexpr std::string_view kPassPlaqueWord = "Pass";
// The printed title of the score sheet, between small suit signs.
inline constexpr std::string_view kScoreSheetTitle = "Score";

// ---- the score page, in the handwriting ---------------------------------------------------

// The heading of the person's column, over a column of four letters: a word of three letters
// at most (a space keeps it from the first name after it), written from the column's second
// letter when it is shorter (" Me ").
inline constexpr std::string_view kScoreMe = "Me";
// The result of the match, under the totals. The rules keep the English words in the game
// (Game::ResultText); the page writes them in the player's language. Eighteen letters at
// most: a line of the sheet.
inline constexpr std::string_view kScoreWon = "We Won!";
inline constexpr std::string_view kScoreLost = "We lost!";
// Under a match won with the expert's hints: how many were taken.
inline constexpr std::string_view kScoreOneHint = "(1 hint)";
inline constexpr std::string_view kScoreHints = "({count} hints)";

// ---- the play log, in the words font ------------------------------------------------------

// Its title, the deal it shows.
inline constexpr std::string_view kLogThisDeal = "Play log - this deal";
inline constexpr std::string_view kLogPreviousDeal = "Play log - the previous deal";
// Under the title: the keys that close and scroll it.
inline constexpr std::string_view kLogKeys = "L or Esc closes, arrows and PgUp/PgDn scroll";
// In place of the sentences before the deal's first.
inline constexpr std::string_view kLogEmpty = "Nothing has happened in this deal yet.";
// The person among the players whose cards are counted beside the title ("You 5  Mia 4").
inline constexpr std::string_view kLogPersonsName = "You";
}  // namespace tarrabel::table_texts
