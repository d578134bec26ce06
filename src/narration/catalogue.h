// A language's words: a GNU gettext catalogue (the .mo file msgfmt compiles from po/LANG.po)
// read into memory, and looked up by the English text. It is read by the game itself rather
// than through gettext(), which translates nothing while the process runs in the C locale
// (often the only one a machine has generated): a player who asks for Greek gets Greek
// whatever locales the system holds.
//
// Looking up allocates nothing; an English text the catalogue does not hold comes back as it
// is, so a catalogue that lags behind the code shows English rather than nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarrabel {

class Catalogue {
  public:
    // Takes the bytes of a .mo file. False, with the reason in *why (may be null), when they
    // are not a catalogue or any of its tables points outside them; the catalogue is then
    // empty.
    bool Load(std::string bytes, std::string* why);

    // The translation of the English text, or the text itself when the catalogue has none
    // (an empty translation counts as none).
    std::string_view Translate(std::string_view english) const;

    // The entries with a translation (the header, the empty original, not counted).
    size_t Size() const { return entries_.size(); }
    // Each of them, original and translation, in the originals' order.
    const std::vector<std::pair<std::string_view, std::string_view>>& Entries() const {
        return entries_;
    }
    // The language its header names ("fr", "el"); empty when it names none.
    std::string_view Language() const { return language_; }
    bool Empty() const { return entries_.empty(); }

  private:
    std::string bytes_;
    std::string language_;
    // Original and translation, sorted by original as msgfmt writes them (checked on load).
    std::vector<std::pair<std::string_view, std::string_view>> entries_;
};

// The words in the catalogue's language; English without one.
inline std::string_view Translated(const Catalogue* words, std::string_view english) {
    return words ? words->Translate(english) : english;
}

}  // namespace tarrabel
