#include "sentence_reader.h"

#include <algorithm>

#include "core/card_power.h"

namespace tarrabel::sim {

namespace {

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
        out += name == "rank" ? rank : name == "suit" ? suit : name;
        i = close + 1;
    }
    return out;
}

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
        texts.push_back(templ.substr(open + 1, close - open - 1));
        field.push_back(true);
        i = close + 1;
    }
    return texts;
}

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
bool CountOf(std::string_view text, int& n) {
    for (size_t i = 0; i < kNumberWords.size(); ++i)
        if (text == kNumberWords[i]) {
            n = int(i);
            return true;
        }
    return DigitsOf(text, n);
}

template <size_t N>
int IndexIn(const std::array<std::string_view, N>& words, std::string_view text, size_t from = 0) {
    for (size_t i = from; i < N; ++i)
        if (words[i] == text) return int(i);
    return -1;
}

bool IsListItemTemplate(Say id) {
    return id == Say::PersonScore || id == Say::OtherScore || id == Say::OtherOutOfMatch;
}

}  // namespace

bool SplitList(std::string_view words, std::vector<std::string_view>& items) {
    items.clear();
    if (words.empty()) return false;
    std::vector<std::string_view> parts = Split(words, kListComma);
    const std::vector<std::string_view> last = Split(parts.back(), kListAnd);
    // "a and b" or "a, b and c": the last two are joined by "and", the rest by commas.
    if (last.size() > 2 || (parts.size() > 1 && last.size() != 2)) return false;
    parts.pop_back();
    items = parts;
    items.insert(items.end(), last.begin(), last.end());
    for (const std::string_view item : items)
        if (item.empty()) return false;
    return true;
}

SentenceReader::SentenceReader() {
    int item = 0;
    for (const SentenceTemplate& t : kSentenceTemplates) {
        Pattern p{t.Id, {}};
        std::vector<bool> field;
        const std::vector<std::string_view> texts = TokenTexts(t.Text, field);
        for (size_t i = 0; i < texts.size(); ++i)
            p.Tokens.push_back({field[i], texts[i]});
        if (IsListItemTemplate(t.Id)) {
            // A score's value is a number said in digits, not a count of cards.
            for (Token& token : p.Tokens)
                if (token.Field && token.Text == "count") token.Text = "number";
            scoreItems_[size_t(item++)] = std::move(p);
        } else {
            sentences_.push_back(std::move(p));
        }
    }
    SetGame(GameVariant::Tarrabel);
}

void SentenceReader::SetGame(GameVariant game) {
    game_ = game;
    const CardTables& cards = CardTablesFor(game);
    const int deckSize = kVariantSettings[int(game)].DeckSize;
    for (std::string& words : cardWords_)
        words.clear();
    for (int c = 0; c < deckSize; ++c) {
        const int16_t rank = cards.Rank[size_t(c)];
        const int32_t suit = cards.Suit[size_t(c)];
        std::string words;
        if (rank == kJoker) {
            words = cards.FileName[size_t(c)] == kJokerFileNames[0] ? kRedJoker : kBlackJoker;
        } else if (rank >= kAce && rank <= kKing && suit < kNoSuit) {
            const std::string_view templ =
                PowerOf(game, rank, suit).IsElevenCards() ? kElevenCardJack : kCardOfSuit;
            words = FillIn(templ, kRankWords[size_t(rank)], kSuitWords[size_t(suit)]);
        }
        // The second copy of a face reads as the first.
        if (std::find(cardWords_.begin(), cardWords_.begin() + c, words) != cardWords_.begin() + c)
            continue;
        cardWords_[size_t(c)] = std::move(words);
    }
}

void SentenceReader::SetNames(const std::array<std::string, kSeats>& names) {
    names_ = names;
    names_[0].clear();
}

std::string_view SentenceReader::WordsOf(int card) const {
    if (card < 0 || card >= kCardTableSize || cardWords_[size_t(card)].empty()) return "no card";
    return cardWords_[size_t(card)];
}

int SentenceReader::CardOf(std::string_view words) const {
    if (words.empty()) return -1;
    for (int c = 0; c < kCardTableSize; ++c)
        if (cardWords_[size_t(c)] == words) return c;
    return -1;
}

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
    for (int seat = 1; seat < kSeats; ++seat)
        if (!names_[size_t(seat)].empty() && names_[size_t(seat)] == name) return seat;
    return -1;
}

bool SentenceReader::ScoresOf(std::string_view words, HeardSentence* out) const {
    std::vector<std::string_view> items;
    if (!SplitList(words, items) || items.size() != size_t(kSeats)) return false;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string_view item = items[size_t(seat)];
        // Each item is one of the three small templates, for the seat in its place.
        bool read = false;
        for (const Pattern& p : scoreItems_) {
            Got got;
            if (!Match(p, 0, item, false, got)) continue;
            int value = 0;
            int at = p.Id == Say::PersonScore ? 0 : -1;
            for (const auto& [name, text] : got) {
                if (name == "player") at = SeatOf(text);
                if (name == "number") DigitsOf(text, value);
            }
            if (at != seat) continue;
            if (out) {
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

bool SentenceReader::FieldReads(std::string_view name, std::string_view value) const {
    int n = 0;
    if (value.empty()) return false;
    if (name == "card") return CardOf(value) >= 0;
    if (name == "cards") return CardsOf(value, nullptr);
    if (name == "player") return SeatOf(value) >= 0;
    if (name == "count") return CountOf(value, n);
    if (name == "number" || name == "target") return DigitsOf(value, n);
    if (name == "suit") return IndexIn(kSuitWords, value) >= 0;
    if (name == "answer" || name == "wild") return IndexIn(kRankWithArticle, value, 1) >= 0;
    if (name == "game") return IndexIn(kVariantNames, value) >= 0;
    if (name == "scores") return ScoresOf(value, nullptr);
    if (name == "right" || name == "top" || name == "left")
        return value.find(',') == std::string_view::npos;
    return false;
}

// Fields are matched shortest first against the literal that follows them; a field that
// begins the sentence had its first letter made a capital.
bool SentenceReader::Match(const Pattern& p, size_t token, std::string_view rest, bool atStart,
                           Got& got) const {
    if (token == p.Tokens.size()) return rest.empty();
    const Token& t = p.Tokens[token];
    if (!t.Field) {
        if (rest.substr(0, t.Text.size()) != t.Text) return false;
        return Match(p, token + 1, rest.substr(t.Text.size()), false, got);
    }
    auto tryValue = [&](std::string_view raw, std::string_view after) {
        std::string value(raw);
        bool reads = FieldReads(t.Text, value);
        if (!reads && atStart && !value.empty() && value[0] >= 'A' && value[0] <= 'Z') {
            value[0] = char(value[0] + 32);
            reads = FieldReads(t.Text, value);
        }
        if (!reads) return false;
        got.emplace_back(t.Text, value);
        if (Match(p, token + 1, after, false, got)) return true;
        got.pop_back();
        return false;
    };
    if (token + 1 == p.Tokens.size()) return tryValue(rest, {});
    const std::string_view next = p.Tokens[token + 1].Text;
    for (size_t at = rest.find(next, 1); at != std::string_view::npos; at = rest.find(next, at + 1))
        if (tryValue(rest.substr(0, at), rest.substr(at))) return true;
    return false;
}

void SentenceReader::Fill(const Got& got, HeardSentence& out) const {
    for (const auto& [name, value] : got) {
        if (name == "card") out.Card = CardOf(value);
        if (name == "cards") CardsOf(value, &out.Cards);
        if (name == "player") out.Seat = SeatOf(value);
        if (name == "count") CountOf(value, out.Count);
        if (name == "number") DigitsOf(value, out.Number);
        if (name == "target") DigitsOf(value, out.Target);
        if (name == "suit") out.Suit = IndexIn(kSuitWords, value);
        if (name == "answer" || name == "wild")
            out.Rank = int16_t(IndexIn(kRankWithArticle, value, 1));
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
    for (const Pattern& p : sentences_) {
        Got got;
        if (!Match(p, 0, text, true, got)) continue;
        if (found) {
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
    out = HeardSentence{};
    out.Id = found->Id;
    Fill(foundGot, out);
    return true;
}

}  // namespace tarrabel::sim
