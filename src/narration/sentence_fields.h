// Filling a sentence's template: the named fields ("{player}", "{card}") with their words,
// lists joined as a person says them ("a, b and c"), small counts as words. Everything goes
// into fixed buffers, so that no sentence touches the heap.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/cards.h"
#include "narration/catalogue.h"
#include "narration/sentence.h"

namespace tarrabel {

class SentenceFields {
  public:
    static constexpr size_t kBufferBytes = 4096;
    static constexpr int kMaxFields = 8;
    static constexpr int kMaxListItems = kHandSlots + 2;

    void Clear();
    // The language of the counts' words and of the lists' joiners (English when null); kept
    // across Clear.
    void UseWords(const Catalogue* words) { words_ = words; }
    const Catalogue* Words() const { return words_; }
    // The field `name` (without braces) says `value`; the value is copied.
    SentenceFields& Text(std::string_view name, std::string_view value);
    // A count of cards: words up to twenty ("two"), digits beyond.
    SentenceFields& Count(std::string_view name, int n);
    // A number as digits: points, totals, a deal's number.
    SentenceFields& Number(std::string_view name, int n);
    // A list, item by item, then joined into one field: "a", "a and b", "a, b and c".
    void BeginList();
    void AddToList(std::string_view item);
    SentenceFields& EndList(std::string_view name);

    // The value of a field, empty when it was not set.
    std::string_view Get(std::string_view name) const;

  private:
    std::string_view Keep(std::string_view text);

    std::array<char, kBufferBytes> buffer_{};
    size_t used_ = 0;
    struct Field {
        std::string_view Name, Value;
    };
    std::array<Field, kMaxFields> fields_{};
    int count_ = 0;
    std::array<std::string_view, kMaxListItems> items_{};
    int itemCount_ = 0;
    const Catalogue* words_ = nullptr;
};

// The template with its fields filled in and, for a whole sentence, its first letter made a
// capital (not for words that go inside another sentence). A field the fields do not have is
// left as its name, so a missing word shows rather than vanishes.
// Makes the sentence's first letter a capital, in any of the game's alphabets; in Turkish
// i becomes İ.
void CapitaliseFirstLetter(Sentence& s, bool turkish);

void FillSentence(std::string_view templ, const SentenceFields& fields, SentenceKind kind,
                  Sentence& out, bool wholeSentence = true);

// A card in words ("the seven of clubs", "the red joker", in Illustrated Agonia "the
// eleven-card jack of spades"), in the catalogue's language (English when null), written
// into `out`; answers the words.
std::string_view CardWords(GameVariant game, int card, std::array<char, 128>& out,
                           const Catalogue* words = nullptr);

}  // namespace tarrabel
