/*
 * Turns a narrated sentence back into what it says by matching it against every translated
 * template. The constructor builds the word tables, the table of small letters by capital, and a
 * token list for each template, then SetGame fills the words for the game's cards. SetNames must
 * be called before any {player} field can read. Read tries each whole-sentence pattern through
 * Match, which walks the tokens recursively and asks FieldReads whether each candidate value
 * parses, and Fill converts the values of the one winning pattern. Lists of cards and scores go
 * through SplitList, and each score item is matched against its own three small patterns.
 */
#include "sentence_reader.h"

#include <algorithm>

#include "core/card_power.h"
#include "core/utf8_text.h"
#include "narration/sentence_fields.h"

namespace tarrabel::sim {

namespace {

// Cuts the text at each occurrence of `by`. The result always has at least one part, so text with
// no separator, even empty text, gives one part, and a separator at either end gives an empty
// part. For example, "a, b, c" split by ", " gives "a", "b" and "c".
std::vector<std::string_view> Split(std::string_view text, std::string_view by) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    for (size_t next = text.find(by); next != std::string_view::npos; next = text.find(by, at)) {
        parts.push_back(text.substr(at, next - at));
        at = next + by.size();
    }
    parts.push_back(text.substr(at));
    return parts;
}

// A template's fields filled in: "{rank}" and "{suit}" of a card's words.
std::string FillIn(std::string_view templ, std::string_view rank, std::string_view suit) {
    std::string out;
    size_t i = 0;
    while (i < templ.size()) {
        const size_t open = templ.find('{', i);
        const size_t close = open == std::string_view::npos ? open : templ.find('}', open);
        if (close == std::string_view::npos) {
            out += templ.substr(i);
            break;
        }
        out += templ.substr(i, open - i);
        const std::string_view name = templ.substr(open + 1, close - open - 1);
        // Any other field name is written bare, without its braces, and an unclosed "{" is copied
        // with the rest of the text as it stands. For example, "the {rank} of {suit}" with "nine"
        // and "clubs" gives "the nine of clubs".
        out += name == "rank" ? rank : name == "suit" ? suit : name;
        i = close + 1;
    }
    return out;
}

// Breaks a template into literal and field tokens in order, and pushes onto `field` whether each
// one is a field name, so the two vectors stay parallel. "{player} takes {count} cards" gives
// "player", " takes ", "count" and " cards", flagged true, false, true, false. No empty literal is
// made between two adjacent fields, and an unclosed "{" becomes one literal together with what
// follows it.
std::vector<std::string_view> TokenTexts(std::string_view templ, std::vector<bool>& field) {
    std::vector<std::string_view> texts;
    size_t i = 0;
    while (i < templ.size()) {
        const size_t open = templ.find('{', i);
        if (open == std::string_view::npos) {
            texts.push_back(templ.substr(i));
            field.push_back(false);
            break;
        }
        if (open > i) {
            texts.push_back(templ.substr(i, open - i));
            field.push_back(false);
        }
        const size_t close = templ.find('}', open);
        if (close == std::string_view::npos) {
            texts.push_back(templ.substr(open));
            field.push_back(false);
            break;
        }
        texts.push_back(templ.substr(open + 1, close - open - 1));
        field.push_back(true);
        i = close + 1;
    }
    return texts;
}

// EncodeCharacter writes the code point's UTF-8 bytes into the buffer, and its return is taken as
// their count.
std::string Utf8Of(char32_t c) {
    char bytes[4];
    return std::string(bytes, EncodeCharacter(c, bytes));
}

// The bytes of the first character of UTF-8 text.
size_t FirstCharacterBytes(std::string_view text) {
    size_t at = 0;
    // NextCharacter moves `at` past the first character, so the place where it stops is that
    // character's byte count.
    if (!text.empty()) NextCharacter(text, &at);
    return at;
}

// The text with its first letter made a capital, as the narrator makes a whole sentence's.
std::string Capitalised(std::string_view text, bool turkish) {
    Sentence s;
    // The narrator's own CapitaliseFirstLetter runs on a Sentence, so the reader makes exactly the
    // capital the narrator makes. Text beyond Sentence::kMaxBytes is dropped.
    s.Length = uint16_t(std::min(text.size(), Sentence::kMaxBytes));
    std::copy_n(text.data(), s.Length, s.Text);
    CapitaliseFirstLetter(s, turkish);
    return std::string(s.View());
}

// The narrator's French drops the e of "de" before a game's name that begins with a vowel.
bool BeginsWithVowel(std::string_view text) {
    // Only ASCII vowels count, and only the first byte is tested, so a name that begins with an
    // accented vowel keeps its "de".
    return !text.empty() && std::string_view("AEIOUaeiou").find(text[0]) != std::string_view::npos;
}

// A literal that ends in the word "de", before the game's name.
bool EndsInDeBeforeGame(const std::vector<std::string_view>& texts, const std::vector<bool>& field,
                        size_t i) {
    // True only for a literal followed directly by the {game} field. "de" must be a whole word: a
    // literal that is just "de " must be the first token, and a longer literal needs a space
    // before "de". So " de " qualifies and "monde " does not.
    if (field[i] || i + 1 >= texts.size() || !field[i + 1] || texts[i + 1] != "game") return false;
    const std::string_view t = texts[i];
    if (t.size() < 3 || t.substr(t.size() - 3) != "de ") return false;
    return t.size() == 3 ? i == 0 : t[t.size() - 4] == ' ';
}

// Reads one to six ASCII digits, so the value is at most 999999, and no sign, space or separator
// is accepted. Leading zeros read, so "007" gives 7. On failure, n may hold the digits read so
// far.
bool DigitsOf(std::string_view text, int& n) {
    if (text.empty() || text.size() > 6) return false;
    n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return true;
}

// A count of cards: in words up to twenty, as a person says them, or in digits.
bool CountOf(const std::array<std::string_view, 21>& numberWords, std::string_view text, int& n) {
    // A number word's place in the table is its value, 0 to 20, and the first equal entry wins.
    // Text that is no number word falls back to DigitsOf.
    for (size_t i = 0; i < numberWords.size(); ++i)
        if (text == numberWords[i]) {
            n = int(i);
            return true;
        }
    return DigitsOf(text, n);
}

// Gives the place of the first entry equal to the text at or after `from`, or -1. Rank lookups
// start at 1 to skip the empty entry 0.
template <size_t N>
int IndexIn(const std::array<std::string_view, N>& words, std::string_view text, size_t from = 0) {
    for (size_t i = from; i < N; ++i)
        if (words[i] == text) return int(i);
    return -1;
}

// These three templates are not whole sentences but the items of a {scores} list, so the
// constructor keeps them apart in scoreItems_.
bool IsListItemTemplate(Say id) {
    return id == Say::PersonScore || id == Say::OtherScore || id == Say::OtherOutOfMatch;
}

// The sentences said of one card and of more. A language whose "one card" is its "a card"
// (Turkish "bir kart") says the second with a count of one as it says the first; the narrator
// says the first for one card, and so the reader hears it.
constexpr std::array<std::pair<Say, Say>, 6> kOneAndMore = {{
    {Say::PersonTakesOneAndMisses, Say::PersonTakesAndMisses},
    {Say::PersonTakesOne, Say::PersonTakes},
    {Say::OtherTakesOneAndMisses, Say::OtherTakesAndMisses},
    {Say::OtherTakesOneThenPlays, Say::OtherTakesThenPlays},
    {Say::PersonTakesOneForRun, Say::PersonTakesForRun},
    {Say::OtherTakesOneForRun, Say::OtherTakesForRun},
}};

// Order matters: the first Say must be the one-card form and the second its counted form.
bool IsOneAndMore(Say one, Say more) {
    return std::find(kOneAndMore.begin(), kOneAndMore.end(), std::pair(one, more)) !=
           kOneAndMore.end();
}

}  // namespace

bool SentenceReader::SplitList(std::string_view words, std::vector<std::string_view>& items) const {
    items.clear();
    if (words.empty()) return false;
    // With the list words written ", " and " and ", "a, b and c" splits at the commas into "a" and
    // "b and c", and the last part splits into "b" and "c", giving a, b, c. "a" alone gives one
    // item. "a, b" (commas without a final "and") and "a and b and c" are refused, and so is a
    // list with an empty item, such as "a, , b and c".
    std::vector<std::string_view> parts = Split(words, listComma_);
    const std::vector<std::string_view> last = Split(parts.back(), listAnd_);
    // "a and b" or "a, b and c": the last two are joined by "and", the rest by commas.
    if (last.size() > 2 || (parts.size() > 1 && last.size() != 2)) return false;
    parts.pop_back();
    items = parts;
    items.insert(items.end(), last.begin(), last.end());
    for (const std::string_view item : items)
        if (item.empty()) return false;
    return true;
}

// Without a catalogue the language is empty, so neither the Turkish nor the French rules apply.
SentenceReader::SentenceReader(const Catalogue* words) : words_(words) {
    const std::string_view language = words ? words->Language() : "";
    turkish_ = language == "tr";
    french_ = language == "fr";
    // The small letters of the game's alphabets (Latin-1, Latin Extended-A, Greek) by the
    // capital the narrator makes of them.
    const auto addSmall = [&](char32_t c) {
        // A letter the narrator leaves unchanged has no capital to undo, so it is skipped. Several
        // small letters may share one capital, so each capital keeps a list, in the order the
        // letters are met.
        const std::string small = Utf8Of(c);
        const std::string capital = Capitalised(small, turkish_);
        if (capital == small) return;
        auto at = std::find_if(smallLetters_.begin(), smallLetters_.end(),
                               [&](const auto& entry) { return entry.first == capital; });
        if (at == smallLetters_.end()) at = smallLetters_.insert(at, {capital, {}});
        at->second.push_back(small);
    };
    for (char32_t c = U'a'; c <= U'z'; ++c)
        addSmall(c);
    for (char32_t c = 0xDF; c <= 0x17F; ++c)
        addSmall(c);
    for (char32_t c = 0x3AC; c <= 0x3CE; ++c)
        addSmall(c);

    for (size_t i = 0; i < suitWords_.size(); ++i)
        suitWords_[i] = Translated(words, kSuitWords[i]);
    for (size_t i = 0; i < rankWithArticle_.size(); ++i)
        rankWithArticle_[i] = i == 0 ? "" : Translated(words, kRankWithArticle[i]);
    for (size_t i = 0; i < numberWords_.size(); ++i)
        numberWords_[i] = Translated(words, kNumberWords[i]);
    listComma_ = Translated(words, kListComma);
    listAnd_ = Translated(words, kListAnd);

    // Counts the list-item templates met so far; each one takes the next of the three scoreItems_
    // slots, in catalogue order.
    int item = 0;
    for (const SentenceTemplate& t : kSentenceTemplates) {
        Pattern p{t.Id, {}};
        std::vector<bool> field;
        const std::vector<std::string_view> texts = TokenTexts(Translated(words, t.Text), field);
        for (size_t i = 0; i < texts.size(); ++i) {
            p.Tokens.push_back(
                {field[i], std::string(texts[i]), french_ && EndsInDeBeforeGame(texts, field, i)});
        }
        if (IsListItemTemplate(t.Id)) {
            // A score's value is a number said in digits, not a count of cards.
            for (Token& token : p.Tokens)
                if (token.Field && token.Text == "count") token.Text = "number";
            scoreItems_[size_t(item++)] = std::move(p);
        } else {
            // A whole sentence is said with its first letter a capital.
            if (!p.Tokens.empty() && !p.Tokens[0].Field)
                p.Tokens[0].Text = Capitalised(p.Tokens[0].Text, turkish_);
            sentences_.push_back(std::move(p));
        }
    }
    // A reader starts on the default game's cards; SetGame replaces them when another game is
    // played.
    SetGame(GameVariant::Tarrabel);
}

void SentenceReader::SetGame(GameVariant game) {
    game_ = game;
    const CardTables& cards = CardTablesFor(game);
    const int deckSize = kVariantSettings[int(game)].DeckSize;
    // Every entry is cleared first. Indexes past this deck's size, and cards that are neither
    // jokers nor ranked, suited cards, stay empty and never read as cards.
    for (std::string& words : cardWords_)
        words.clear();
    for (int c = 0; c < deckSize; ++c) {
        const int16_t rank = cards.Rank[size_t(c)];
        const int32_t suit = cards.Suit[size_t(c)];
        std::string words;
        // A joker's colour is told by its file name: the one named by the first joker file name is
        // the red joker.
        if (rank == kJoker) {
            words = Translated(
                words_, cards.FileName[size_t(c)] == kJokerFileNames[0] ? kRedJoker : kBlackJoker);
        } else if (rank >= kAce && rank <= kKing && suit < kNoSuit) {
            // A card whose power makes it an eleven-card jack is named with its own template
            // instead of the plain rank-of-suit one.
            const std::string_view templ =
                PowerOf(game, rank, suit).IsElevenCards() ? kElevenCardJack : kCardOfSuit;
            words = FillIn(Translated(words_, templ), Translated(words_, kRankWords[size_t(rank)]),
                           suitWords_[size_t(suit)]);
        }
        // The second copy of a face reads as the first.
        if (std::find(cardWords_.begin(), cardWords_.begin() + c, words) != cardWords_.begin() + c)
            continue;
        // A later copy of a face is skipped and left empty. So CardOf finds only the lowest index
        // with those words, and WordsOf says "no card" for the other copy.
        cardWords_[size_t(c)] = std::move(words);
    }
}

void SentenceReader::SetNames(const std::array<std::string, kSeats>& names) {
    // Seat 0's name is cleared because SeatOf looks only at seats 1 and up, and the PersonScore
    // item stands for seat 0 without a name.
    names_ = names;
    names_[0].clear();
}

std::string_view SentenceReader::WordsOf(int card) const {
    // Out-of-range indexes, cards outside the deck and second copies all answer "no card".
    if (card < 0 || card >= kCardTableSize || cardWords_[size_t(card)].empty()) return "no card";
    return cardWords_[size_t(card)];
}

int SentenceReader::CardOf(std::string_view words) const {
    // Empty words are refused first, because unused entries of cardWords_ are empty strings and
    // would otherwise match.
    if (words.empty()) return -1;
    for (int c = 0; c < kCardTableSize; ++c)
        if (cardWords_[size_t(c)] == words) return c;
    return -1;
}

// `cards` may be null to check the words only. Every item must name a card exactly.
bool SentenceReader::CardsOf(std::string_view words, std::vector<int>* cards) const {
    std::vector<std::string_view> items;
    if (!SplitList(words, items)) return false;
    if (cards) cards->clear();
    for (const std::string_view item : items) {
        const int c = CardOf(item);
        if (c < 0) return false;
        if (cards) cards->push_back(c);
    }
    return true;
}

int SentenceReader::SeatOf(std::string_view name) const {
    // Names are compared whole and exactly. With no names set, no {player} field can read.
    for (int seat = 1; seat < kSeats; ++seat)
        if (!names_[size_t(seat)].empty() && names_[size_t(seat)] == name) return seat;
    return -1;
}

bool SentenceReader::ScoresOf(std::string_view words, HeardSentence* out) const {
    std::vector<std::string_view> items;
    // The list must hold exactly one item per seat, and item k is seat k's score.
    if (!SplitList(words, items) || items.size() != size_t(kSeats)) return false;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string_view item = items[size_t(seat)];
        // Each item is one of the three small templates, for the seat in its place.
        bool read = false;
        for (const Pattern& p : scoreItems_) {
            Got got;
            // Items inside a list are not capitalised, so no retry with a small first letter is
            // made.
            if (!Match(p, 0, item, false, got)) continue;
            int value = 0;
            // PersonScore has no {player} field and stands for seat 0. The other items start at -1
            // and take the seat of their named player, so an item whose name is unknown or belongs
            // to another seat is refused in this place. For example, in place 1, "Jim 5" reads
            // only if Jim is seat 1's name.
            int at = p.Id == Say::PersonScore ? 0 : -1;
            for (const auto& [name, text] : got) {
                if (name == "player") at = SeatOf(text);
                if (name == "number") DigitsOf(text, value);
            }
            if (at != seat) continue;
            if (out) {
                // An out-of-match item scores 0 and sets Out.
                out->Scores[size_t(seat)] = p.Id == Say::OtherOutOfMatch ? 0 : value;
                out->Out[size_t(seat)] = p.Id == Say::OtherOutOfMatch;
            }
            read = true;
            break;
        }
        if (!read) return false;
    }
    return true;
}

// Checks that a value parses as the named field's kind, with the same lookups Fill applies later.
// An empty value or an unknown field name never reads. {right}, {top} and {left} take any name
// that contains no list comma.
bool SentenceReader::FieldReads(std::string_view name, std::string_view value) const {
    int n = 0;
    if (value.empty()) return false;
    if (name == "card") return CardOf(value) >= 0;
    if (name == "cards") return CardsOf(value, nullptr);
    if (name == "player") return SeatOf(value) >= 0;
    if (name == "count") return CountOf(numberWords_, value, n);
    if (name == "number" || name == "target") return DigitsOf(value, n);
    if (name == "suit") return IndexIn(suitWords_, value) >= 0;
    if (name == "answer" || name == "wild") return IndexIn(rankWithArticle_, value, 1) >= 0;
    if (name == "game") return IndexIn(kVariantNames, value) >= 0;
    if (name == "scores") return ScoresOf(value, nullptr);
    if (name == "right" || name == "top" || name == "left")
        return value.find(listComma_) == std::string_view::npos;
    return false;
}

// Fields are matched shortest first against the literal that follows them; a field that
// begins the sentence had its first letter made a capital.
bool SentenceReader::Match(const Pattern& p, size_t token, std::string_view rest, bool atStart,
                           Got& got) const {
    // When every token is used, the match holds only if the text is used up too.
    if (token == p.Tokens.size()) return rest.empty();
    const Token& t = p.Tokens[token];
    if (!t.Field) {
        const std::string_view literal = t.Text;
        if (t.ElidesBeforeGame) {
            // "de Tarrabel", "de Huit Americain", but "d'Agonia": never "de Agonia".
            const std::string elided = std::string(literal.substr(0, literal.size() - 2)) + "'";
            if (rest.substr(0, elided.size()) == elided &&
                BeginsWithVowel(rest.substr(elided.size())))
                return Match(p, token + 1, rest.substr(elided.size()), false, got);
            // The full "de " form is refused when a vowel follows it, because the narrator would
            // have elided it.
            if (BeginsWithVowel(rest.substr(std::min(rest.size(), literal.size())))) return false;
        }
        if (rest.substr(0, literal.size()) != literal) return false;
        return Match(p, token + 1, rest.substr(literal.size()), false, got);
    }
    const std::string_view name = t.Text;
    // Tries one candidate value for the field, then the rest of the pattern on the text after it.
    // The value is pushed onto got and popped again if the rest fails, so after a success got
    // holds exactly one value for each field, in order.
    auto tryValue = [&](std::string_view raw, std::string_view after) {
        std::string value(raw);
        bool reads = FieldReads(name, value);
        if (!reads && atStart) {
            // The words may begin with any small letter whose capital the sentence begins with.
            const size_t first = FirstCharacterBytes(raw);
            // If a sentence opens with a card, "The nine of clubs" fails to read, but its first
            // character "T" is listed with "t", so "the nine of clubs" is tried and stored.
            for (const auto& [capital, smalls] : smallLetters_) {
                if (capital != raw.substr(0, first)) continue;
                for (const std::string& small : smalls) {
                    value = small + std::string(raw.substr(first));
                    reads = FieldReads(name, value);
                    if (reads) break;
                }
            }
        }
        if (!reads) return false;
        got.emplace_back(name, value);
        if (Match(p, token + 1, after, false, got)) return true;
        got.pop_back();
        return false;
    };
    // The last field takes all the remaining text.
    if (token + 1 == p.Tokens.size()) return tryValue(rest, {});
    const std::string_view next = p.Tokens[token + 1].Text;
    // Before "d'" the field ends where "de" would have begun, less its e.
    const std::string_view nextStart =
        p.Tokens[token + 1].ElidesBeforeGame ? next.substr(0, next.size() - 2) : next;
    // A candidate value ends wherever the start of the next literal occurs. The search starts at 1
    // so the value is never empty, and the shortest value is tried first; if the rest fails, the
    // next, longer value is tried. For "{player} takes {count} cards" read on "Ann takes 3 cards",
    // the player value is "Ann", ending at the first " takes ".
    for (size_t at = rest.find(nextStart, 1); at != std::string_view::npos;
         at = rest.find(nextStart, at + 1))
        if (tryValue(rest.substr(0, at), rest.substr(at))) return true;
    return false;
}

// Turns each matched value into its HeardSentence field with the lookups FieldReads checked, so
// every value here already parses. A game's place in kVariantNames is taken as the GameVariant,
// and a rank's place in rankWithArticle_ as the Rank.
void SentenceReader::Fill(const Got& got, HeardSentence& out) const {
    for (const auto& [name, value] : got) {
        if (name == "card") out.Card = CardOf(value);
        if (name == "cards") CardsOf(value, &out.Cards);
        if (name == "player") out.Seat = SeatOf(value);
        if (name == "count") CountOf(numberWords_, value, out.Count);
        if (name == "number") DigitsOf(value, out.Number);
        if (name == "target") DigitsOf(value, out.Target);
        if (name == "suit") out.Suit = IndexIn(suitWords_, value);
        if (name == "answer" || name == "wild")
            out.Rank = int16_t(IndexIn(rankWithArticle_, value, 1));
        if (name == "game") out.Game = GameVariant(IndexIn(kVariantNames, value));
        if (name == "scores") ScoresOf(value, &out);
        if (name == "right") out.Names[1] = value;
        if (name == "top") out.Names[2] = value;
        if (name == "left") out.Names[3] = value;
    }
}

bool SentenceReader::Read(std::string_view text, HeardSentence& out, std::string& why) const {
    const Pattern* found = nullptr;
    Got foundGot;
    // Every whole-sentence pattern is tried, not just the first that matches, so that a text read
    // by two templates is caught.
    for (const Pattern& p : sentences_) {
        Got got;
        if (!Match(p, 0, text, true, got)) continue;
        if (found) {
            // "takes {count} cards" with a count of one, where one card is said as a card.
            HeardSentence first, second;
            Fill(foundGot, first);
            Fill(got, second);
            // The earlier match is the one-card form and this one reads a count of one, so the
            // one-card reading stands and this one is dropped.
            if (IsOneAndMore(found->Id, p.Id) && second.Count == 1) continue;
            // This match is the one-card form of an earlier counted match whose count is one, so
            // it replaces that match.
            if (IsOneAndMore(p.Id, found->Id) && first.Count == 1) {
                found = &p;
                foundGot = std::move(got);
                continue;
            }
            // Any other second match leaves the text ambiguous.
            why = "two templates read it";
            return false;
        }
        found = &p;
        foundGot = std::move(got);
    }
    if (!found) {
        why = "no template reads it";
        return false;
    }
    // out is reset first so that the fields the template lacks keep their defaults.
    out = HeardSentence{};
    out.Id = found->Id;
    Fill(foundGot, out);
    return true;
}

}  // namespace tarrabel::sim
