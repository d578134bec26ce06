// Reads the table's sentences back into what they say: each sentence is matched against the
// narrator's own templates (narration/narration_texts.h), and its named fields are turned back
// into cards, counts, suits, seats and scores with the same word tables the narrator fills
// them from. The words are the game's language: the templates and every word table looked up
// in the catalogue the narrator speaks from (English without one), read with the narrator's
// grammar (a whole sentence's first letter a capital in any alphabet, Turkish i as İ; French
// "d'Agonia" for "de Agonia"). A sentence that no template reads, or that two templates read,
// is not understood.
//
// A card comes back as a card index made up from its rank and suit: the lowest index of the
// game's deck with that face (the two copies of a two-pack game read as one).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/cards.h"
#include "narration/catalogue.h"
#include "narration/narration_texts.h"

namespace tarrabel::sim {

// One sentence read back. Only the fields its template has are set.
struct HeardSentence {
    Say Id = Say::NothingSaidYet;
    GameVariant Game = GameVariant::Tarrabel;  // {game}
    int Number = -1;                           // {number}: a deal's number
    int Target = -1;                           // {target}: the points that end the match
    int Count = -1;                            // {count}
    int Seat = -1;                             // {player}: seat 1 to 3
    int32_t Suit = kNoSuit;                    // {suit}
    int16_t Rank = kNoRank;                    // {answer} or {wild}: a rank with its article
    int Card = -1;                             // {card}
    std::vector<int> Cards;                    // {cards}, in the order said
    std::array<std::string, kSeats> Names;     // {right}, {top}, {left}: seats 1 to 3
    // {scores}: one item per seat, in seat order: a value, or "out" of the match.
    std::array<int, kSeats> Scores{};
    std::array<bool, kSeats> Out{};
};

class SentenceReader {
  public:
    // Reads the sentences of the catalogue's language (English when null); the catalogue
    // outlives the reader.
    explicit SentenceReader(const Catalogue* words = nullptr);

    // The game whose cards the sentences name (its deck, and the words of its special
    // cards), and the computer players' names, seats 1 to 3.
    void SetGame(GameVariant game);
    void SetNames(const std::array<std::string, kSeats>& names);
    GameVariant Game() const { return game_; }

    // Reads one sentence. Answers false, with the reason in `why`, when no template reads
    // it or more than one does.
    bool Read(std::string_view text, HeardSentence& out, std::string& why) const;

    // A card index in words, for messages ("the nine of clubs").
    std::string_view WordsOf(int card) const;

  private:
    struct Token {
        bool Field = false;
        std::string Text;  // the literal, or the field's name
        // French: a literal ending in "de" before the game's name, said "d'" before a vowel.
        bool ElidesBeforeGame = false;
    };
    struct Pattern {
        Say Id;
        std::vector<Token> Tokens;
    };
    using Got = std::vector<std::pair<std::string_view, std::string>>;

    bool Match(const Pattern& p, size_t token, std::string_view rest, bool atStart, Got& got) const;
    bool FieldReads(std::string_view name, std::string_view value) const;
    void Fill(const Got& got, HeardSentence& out) const;
    // Splits a list said as the language says it ("a", "a and b", "a, b and c") into its
    // items; false when it is not joined that way.
    bool SplitList(std::string_view words, std::vector<std::string_view>& items) const;

    int CardOf(std::string_view words) const;
    bool CardsOf(std::string_view words, std::vector<int>* cards) const;
    bool ScoresOf(std::string_view words, HeardSentence* out) const;
    int SeatOf(std::string_view name) const;

    const Catalogue* words_ = nullptr;
    bool turkish_ = false;  // the dotted i's capital is İ, the dotless ı's I
    bool french_ = false;   // "de" drops its e before a game's name that begins with a vowel
    // The small letters whose capital begins a whole sentence, by that capital (UTF-8).
    std::vector<std::pair<std::string, std::vector<std::string>>> smallLetters_;

    std::vector<Pattern> sentences_;     // every whole sentence
    std::array<Pattern, 3> scoreItems_;  // "you 5", "Jim 5", "Jim out"
    // The word tables in the language's words.
    std::array<std::string_view, 4> suitWords_;
    std::array<std::string_view, 14> rankWithArticle_;
    std::array<std::string_view, 21> numberWords_;
    std::string_view listComma_, listAnd_;

    GameVariant game_ = GameVariant::Tarrabel;
    std::array<std::string, kCardTableSize> cardWords_;  // by card index; empty: not a card
    std::array<std::string, kSeats> names_;
};

}  // namespace tarrabel::sim
