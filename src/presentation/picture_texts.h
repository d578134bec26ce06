// The messages of the table's pictures: a picture or font the unpacked tree lacks, and a
// sharpness the game has no pictures for. Every string literal here is a text to translate
// (po/update.sh takes them all into the catalogues); the fields, in braces, keep their names
// in every language.
#pragma once

#include <string_view>

namespace tarrabel::picture_texts {

// {file}: the picture's path in the tree, as the game names it ("res\bitmaps\mouse.bmp").
inline constexpr std::string_view kNoSuchResource = "No such resource: {file}";
// {density}: the pixels per table unit asked for.
inline constexpr std::string_view kNoPicturesAtDensity =
    "There are no pictures at density {density}";

}  // namespace tarrabel::picture_texts
