/*
 * Fills sentence templates from named fields kept in one fixed buffer, then capitalises the
 * result. Text, Number, Count and the list calls copy their values into buffer_ through Keep, and
 * FillSentence looks each {name} up with Get. Clear resets the buffer, so every value handed out
 * before it is stale afterwards. CardWords builds a card's words with its own local fields and a
 * temporary Sentence, so the caller's fields are untouched.
 */
#include "narration/sentence_fields.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/card_power.h"
#include "core/utf8_text.h"
#include "narration/narration_texts.h"

namespace tarrabel {

void SentenceFields::Clear() {
    used_ = 0;
    count_ = 0;
    itemCount_ = 0;
}

std::string_view SentenceFields::Keep(std::string_view text) {
    // Copies only what still fits: once the 4096 bytes are used up, values come back shortened,
    // down to empty.
    const size_t n = std::min(text.size(), kBufferBytes - used_);
    std::copy_n(text.data(), n, buffer_.data() + used_);
    const std::string_view kept(buffer_.data() + used_, n);
    used_ += n;
    return kept;
}

SentenceFields& SentenceFields::Text(std::string_view name, std::string_view value) {
    // The name is stored as the view it was given, not copied, and a name set twice keeps only its
    // last value.
    const std::string_view kept = Keep(value);
    for (int i = 0; i < count_; ++i)
        if (fields_[size_t(i)].Name == name) {
            fields_[size_t(i)].Value = kept;
            return *this;
        }
    if (count_ < kMaxFields) fields_[size_t(count_++)] = {name, kept};
    return *this;
}

SentenceFields& SentenceFields::Number(std::string_view name, int n) {
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", n);
    // snprintf answers the length it would have written, and a negative one on error; the clamp
    // keeps the view inside digits. Text copies the digits before the local array goes away.
    return Text(name, {digits, size_t(std::clamp(length, 0, int(sizeof digits) - 1))});
}

SentenceFields& SentenceFields::Count(std::string_view name, int n) {
    // Only counts from zero to one less than the table's size have words; negative or larger ones
    // fall back to digits.
    if (n >= 0 && n < int(kNumberWords.size()))
        return Text(name, Translated(words_, kNumberWords[size_t(n)]));
    return Number(name, n);
}

void SentenceFields::BeginList() {
    itemCount_ = 0;
}

void SentenceFields::AddToList(std::string_view item) {
    if (itemCount_ < kMaxListItems) items_[size_t(itemCount_++)] = Keep(item);
}

SentenceFields& SentenceFields::EndList(std::string_view name) {
    // The joined list is written after its items, then becomes the field.
    const size_t start = used_;
    for (int i = 0; i < itemCount_; ++i) {
        // With items a, b, c the joiners are kListComma before b and kListAnd before c; the items
        // already sit in the buffer, so a list costs its bytes twice.
        if (i > 0) Keep(Translated(words_, i + 1 == itemCount_ ? kListAnd : kListComma));
        Keep(items_[size_t(i)]);
    }
    const std::string_view joined(buffer_.data() + start, used_ - start);
    // Resetting here lets the next list start empty even without BeginList.
    itemCount_ = 0;
    for (int i = 0; i < count_; ++i)
        if (fields_[size_t(i)].Name == name) {
            fields_[size_t(i)].Value = joined;
            return *this;
        }
    if (count_ < kMaxFields) fields_[size_t(count_++)] = {name, joined};
    return *this;
}

std::string_view SentenceFields::Get(std::string_view name) const {
    for (int i = 0; i < count_; ++i)
        if (fields_[size_t(i)].Name == name) return fields_[size_t(i)].Value;
    return {};
}

namespace {

// The capital of a small letter of the languages the game speaks: Latin-1, Latin
// Extended-A and Greek; any other character as it is. In Turkish the dotted i has the dotted
// capital İ.
char32_t CapitalOf(char32_t c, bool turkish) {
    if (c >= U'a' && c <= U'z') return turkish && c == U'i' ? U'İ' : c - 32;
    // Latin-1 à to þ sit 32 above their capitals; ÷ has no capital, and ÿ lies outside the range.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == U'ı') return U'I';
    // ĸ (0x138) and ŉ (0x149) have no capital. For example, ā (0x101) is odd and outside the odd
    // pairs, so it gives 0x100, Ā; ľ (0x13E) is even inside them and gives 0x13D.
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149) {
        // Pairs, the capital first: from Ā to ķ on even code points, from Ĺ to ň and from Ź
        // to ž on odd ones, and from Ŋ to ŷ on even ones again.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs) return (c % 2 == 0) ? c - 1 : c;
        if (c <= 0x177) return (c % 2 == 1) ? c - 1 : c;
        // Ÿ and ſ (0x178 to 0x17F) are left out of the paired runs and come back unchanged.
        return c;
    }
    // Final sigma ς (0x3C2) has no capital of its own 32 below.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    switch (c) {
        case U'ά':
            return U'Ά';
        case U'έ':
            return U'Έ';
        case U'ή':
            return U'Ή';
        case U'ί':
            return U'Ί';
        case U'ό':
            return U'Ό';
        case U'ύ':
            return U'Ύ';
        case U'ώ':
            return U'Ώ';
        default:
            return c;
    }
}

// French drops the e of "de" before a game whose name begins with a vowel: "une partie
// d'Agonia", as against "de Tarrabel" and "de Huit Americain" (an aspirated h).
bool ElidesBefore(std::string_view value) {
    return !value.empty() &&
           std::string_view("AEIOUaeiou").find(value[0]) != std::string_view::npos;
}

}  // namespace

void CapitaliseFirstLetter(Sentence& s, bool turkish) {
    if (s.Length == 0) return;
    size_t length = 0;
    // length receives the number of bytes the first character takes.
    const char32_t first = NextCharacter(std::string_view(s.Text, s.Length), &length);
    const char32_t capital = CapitalOf(first, turkish);
    if (capital == first) return;
    char bytes[4];
    const size_t capitalLength = EncodeCharacter(capital, bytes);
    // A capital a byte longer (i to İ) moves the rest along, as far as the sentence holds.
    const size_t rest = std::min<size_t>(s.Length - length, Sentence::kMaxBytes - capitalLength);
    // memmove, because the source and the target overlap.
    std::memmove(s.Text + capitalLength, s.Text + length, rest);
    std::copy_n(bytes, capitalLength, s.Text);
    s.Length = uint16_t(capitalLength + rest);
}

void FillSentence(std::string_view templ, const SentenceFields& fields, SentenceKind kind,
                  Sentence& out, bool wholeSentence) {
    const std::string_view language = fields.Words() ? fields.Words()->Language() : "";
    out.Kind = kind;
    size_t at = 0;
    auto put = [&](std::string_view s) {
        // Text beyond kMaxBytes is cut off without notice.
        const size_t n = std::min(s.size(), Sentence::kMaxBytes - at);
        std::copy_n(s.data(), n, out.Text + at);
        at += n;
    };
    size_t i = 0;
    while (i < templ.size()) {
        const size_t open = templ.find('{', i);
        if (open == std::string_view::npos) {
            put(templ.substr(i));
            break;
        }
        put(templ.substr(i, open - i));
        const size_t close = templ.find('}', open);
        // A { with no closing } is copied as it stands.
        if (close == std::string_view::npos) {
            put(templ.substr(open));
            break;
        }
        const std::string_view name = templ.substr(open + 1, close - open - 1);
        const std::string_view value = fields.Get(name);
        // "une partie de {game}" with Agonia: at -= 1 drops the space, and the e becomes an
        // apostrophe, giving "d'Agonia". The test on the byte before "de" keeps words merely
        // ending in "de" untouched.
        if (language == "fr" && name == "game" && ElidesBefore(value) && at >= 3 &&
            std::string_view(out.Text + at - 3, 3) == "de " && (at == 3 || out.Text[at - 4] == ' '))
            at -= 1, out.Text[at - 1] = '\'';
        put(value.empty() ? name : value);
        i = close + 1;
    }
    out.Length = uint16_t(at);
    // The catalogue's language "tr" turns on the dotted capital İ.
    if (wholeSentence) CapitaliseFirstLetter(out, language == "tr");
}

std::string_view CardWords(GameVariant game, int card, std::array<char, 128>& out,
                           const Catalogue* words_in) {
    const CardTables& tables = CardTablesFor(game);
    // A card outside the table gets kNoRank and kNoSuit and so ends up as kSomeCard.
    const int16_t rank = card >= 0 && card < kCardTableSize ? tables.Rank[size_t(card)] : kNoRank;
    const int32_t suit = card >= 0 && card < kCardTableSize ? tables.Suit[size_t(card)] : kNoSuit;
    std::string_view words;
    SentenceFields fields;
    std::string_view templ = Translated(words_in, kCardOfSuit);
    if (rank == kJoker) {
        words =
            Translated(words_in, tables.FileName[size_t(card)] == kJokerFileNames[0] ? kRedJoker
                                                                                     : kBlackJoker);
    } else if (rank >= kAce && rank <= kKing && suit >= 0 && suit < 4) {
        if (PowerOf(game, rank, suit).IsElevenCards())
            templ = Translated(words_in, kElevenCardJack);
        fields.Text("rank", Translated(words_in, kRankWords[size_t(rank)]))
            .Text("suit", Translated(words_in, kSuitWords[size_t(suit)]));
    } else {
        words = Translated(words_in, kSomeCard);
    }
    // Empty words mean a rank and suit to fill in. They are filled without a capital, since they
    // go inside another sentence, and copied into out before the temporary s goes away; the result
    // is cut at 128 bytes.
    if (words.empty()) {
        Sentence s;
        FillSentence(templ, fields, SentenceKind::Move, s, false);
        words = s.View();
        const size_t n = std::min(words.size(), out.size());
        std::copy_n(words.data(), n, out.data());
        return {out.data(), n};
    }
    const size_t n = std::min(words.size(), out.size());
    std::copy_n(words.data(), n, out.data());
    return {out.data(), n};
}

}  // namespace tarrabel
