// Filling a text's named fields: "The resource archive \"{archive}\" cannot be opened:
// {reason}" with the archive's path and the system's reason. The texts a player reads apart
// from the table's sentences (the dialog spoken, the command line's help, the messages on
// stderr and in the error box) are whole templates written so, and looked up in the
// player's language before they are filled, so that a translation may put the fields in any
// order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "narration/catalogue.h"

namespace tarrabel {

// The pattern with each "{name}" replaced by its value; a name without a value stays as it
// is written.
std::string FillIn(std::string_view pattern,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

// The pattern in the catalogue's language (English without one), filled in.
inline std::string FillInTranslated(
    const Catalogue* words, std::string_view pattern,
    std::initializer_list<std::pair<std::string_view, std::string_view>> fields = {}) {
    return FillIn(Translated(words, pattern), fields);
}

}  // namespace tarrabel
