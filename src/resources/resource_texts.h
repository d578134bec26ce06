// The messages about the resource archive (res134.pak) and the tree unpacked from it: a
// missing or damaged archive, one the game refuses, a folder it cannot unpack into or clean
// up. The player reads them in the error box and on stderr. Every string literal here is a
// text to translate (po/update.sh takes them all into the catalogues); fields are named in
// braces and keep their names in every language: {archive}, {file} and {folder} paths,
// {reason} what the system says went wrong, {entry} an entry's number in the archive.
#pragma once

#include <string_view>

namespace tarrabel::resource_texts {

// ---- the archive read (pak_archive.cpp) ----------------------------------------------------

inline constexpr std::string_view kCannotOpen =
    "The resource archive \"{archive}\" cannot be opened: {reason}";
inline constexpr std::string_view kCannotRead =
    "The resource archive \"{archive}\" cannot be read: {reason}";
inline constexpr std::string_view kNotAPak =
    "The resource archive \"{archive}\" is not a PAK archive";
inline constexpr std::string_view kDirectoryNegative =
    "The resource archive \"{archive}\" is damaged: its directory has a negative position or "
    "length";
// {length}: the directory's length in bytes; {size}: the bytes of one entry.
inline constexpr std::string_view kDirectoryNotWhole =
    "The resource archive \"{archive}\" is damaged: its directory length {length} is not a "
    "multiple of {size}";
inline constexpr std::string_view kDirectoryPastEnd =
    "The resource archive \"{archive}\" is damaged: its directory runs past the end of the file";
inline constexpr std::string_view kDirectoryCutShort =
    "The resource archive \"{archive}\" cannot be read: its directory is cut short";
inline constexpr std::string_view kEntryNegative =
    "The resource archive \"{archive}\" is damaged: entry {entry} has a negative position or "
    "length";
inline constexpr std::string_view kEntryPastEnd =
    "The resource archive \"{archive}\" is damaged: entry {entry} runs past the end of the file";
inline constexpr std::string_view kNoArchiveLoaded = "No resource archive is loaded";
inline constexpr std::string_view kNoSuchEntry =
    "The resource archive \"{archive}\" has no entry {entry}";
inline constexpr std::string_view kEntryNowPastEnd =
    "The resource archive \"{archive}\" has changed: entry {entry} now runs past the end of the "
    "file";
inline constexpr std::string_view kCannotReadEntry =
    "The resource archive \"{archive}\" cannot be read at entry {entry}";
inline constexpr std::string_view kCannotWriteFile = "Cannot write \"{file}\": {reason}";

// ---- the archive unpacked (unpack.cpp) -----------------------------------------------------

// Why an entry is refused, said after its number and name ({reason} below).
inline constexpr std::string_view kNotAPlainFileName = "its file name is not a plain file name";
inline constexpr std::string_view kOtherVersion =
    "the archive does not belong to this version of the game";
inline constexpr std::string_view kNoKnownPrefix =
    "its name carries none of the known folder prefixes";
// {name}: the entry's name as it is written in the archive.
inline constexpr std::string_view kEntryRefused =
    "The resource archive \"{archive}\" is refused: entry {entry} \"{name}\": {reason}";
// {file}: the one file every archive of the game holds (Sounds/CARD_FLIP.WAV).
inline constexpr std::string_view kWitnessMissing =
    "The resource archive \"{archive}\" is refused: it holds no {file}";
// {density}: the sharpness asked for; the archive has sets at 1, 2 and 3 times.
inline constexpr std::string_view kNoSuchDensity =
    "There are no pictures at density {density} (1, 2 or 3)";
inline constexpr std::string_view kCannotUnpackInto =
    "Cannot unpack the resources into \"{folder}\": {reason}";
// {parent}: the system's folder for temporary files.
inline constexpr std::string_view kNoPrivateFolder =
    "Cannot unpack the resources: \"{folder}\" is read-only and no private folder can be made "
    "in \"{parent}\"";
inline constexpr std::string_view kCannotCreate = "Cannot create \"{folder}\": {reason}";
inline constexpr std::string_view kNoConverter = "No picture converter for \"{file}\"";
inline constexpr std::string_view kCannotConvert = "Cannot convert \"{file}\"";
// {problems}: the problems below, one after another, each ended by "; " but the last.
inline constexpr std::string_view kCannotReplaceTree =
    "Cannot replace the unfinished resource folder \"{folder}\": {problems}";
inline constexpr std::string_view kNotAllDeleted =
    "The unpacked resources were not all deleted: {problems}";
inline constexpr std::string_view kNotAFolder = "\"{folder}\" is not a folder";
inline constexpr std::string_view kFolderLeftAlone = "\"{folder}\" is a folder and is left alone";
inline constexpr std::string_view kCannotList = "cannot list \"{folder}\": {reason}";
inline constexpr std::string_view kCannotDelete = "cannot delete \"{file}\": {reason}";
inline constexpr std::string_view kCannotRemove = "cannot remove \"{folder}\": {reason}";

}  // namespace tarrabel::resource_texts
