/*
 * Unpacks the resource archive into a `res` tree, finds files in it and deletes it again.
 * UnpackResources first reuses a tree already on disk when TreeServes finds it fits the density
 * and language. Otherwise it classifies every archive entry and requires the witness before
 * writing anything, writes the entries EntryIsUnpackedAt selects into a staging folder and
 * converts the background. It then clears any old `res` with DeleteTree and renames the staging
 * folder into place. DeleteResources removes the tree through the same DeleteTree, ResourcePath
 * maps the game's relative names onto it, and every message goes through the optional Catalogue.
 */
#include "resources/unpack.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "core/cards.h"
#include "narration/fill_in.h"
#include "resources/density_names.h"
#include "resources/language_names.h"
#include "resources/pak_archive.h"
#include "resources/resource_texts.h"

namespace tarrabel {
namespace fs = std::filesystem;
namespace {

// Prefix of staging folders beside the archive; a later run recognises and removes leftovers of a
// killed run by this prefix alone.
constexpr std::string_view kStagingStem = ".res-unpack-";

// A null `error` is allowed: the message is then dropped, which lets every caller report
// unconditionally.
void Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    // substr clamps the count, so a `s` shorter than `prefix` compares as itself and simply fails
    // to match.
    return s.substr(0, prefix.size()) == prefix;
}

// ASCII-only case folding; bytes outside A-Z compare exactly, so "Sounds" matches "SOUNDS" but
// accented letters are not folded.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A readable form of an entry name for messages: up to the fill, odd bytes as \xNN.
std::string Printable(std::string_view name) {
    // Strips the trailing space/NUL fill of a fixed-size name field before escaping, e.g. a field
    // holding "Xounds_A" plus a 0x01 byte and spaces prints as Xounds_A\x01.
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
        name.remove_suffix(1);
    std::string out;
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : name) {
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A new folder with a unique name made from `stem` inside `parent`; errno on failure.
bool MakeUniqueFolder(const fs::path& parent, const std::string& stem, fs::path* made) {
    // mkdtemp replaces the six trailing X's in place and creates the folder, so `templ` holds the
    // real name on success; errno is left for the caller to inspect.
    std::string templ = (parent / (stem + "XXXXXX")).string();
    if (!mkdtemp(templ.data())) return false;
    *made = templ;
    return true;
}

// One more problem of a clean-up, in the catalogue's language: {folder} or {file} the path,
// {reason} the system's.
void AddProblem(std::string* problems, const Catalogue* words, std::string_view problem,
                const fs::path& path, const std::error_code& ec = {}) {
    // Problems are joined with "; " so several can go into one message; both {folder} and {file}
    // get the same path, so either wording of a text fits.
    if (!problems->empty()) *problems += "; ";
    const std::string where = path.string();
    const std::string reason = ec ? ec.message() : std::string();
    *problems +=
        FillInTranslated(words, problem, {{"folder", where}, {"file", where}, {"reason", reason}});
}

// Deletes the plain files of the seven folders, the folders and `res` itself. Each folder
// is listed once, so a file that cannot be deleted is reported, never retried.
void DeleteTree(const fs::path& res, std::string* problems, const Catalogue* words) {
    using namespace resource_texts;
    std::error_code ec;
    // symlink_status does not follow links, so a `res` that is a symlink is reported as not a
    // folder rather than having its target emptied.
    const fs::file_status top = fs::symlink_status(res, ec);
    if (ec || !fs::exists(top)) return;
    if (!fs::is_directory(top)) {
        AddProblem(problems, words, kNotAFolder, res);
        return;
    }
    // The order the game has always cleaned up in.
    static constexpr std::string_view order[] = {"Sounds", "Numbers", "Bitmaps", "fntFonts",
                                                 "Royal",  "Roya2",   "Roya3"};
    for (std::string_view name : order) {
        const fs::path folder = res / name;
        const fs::file_status st = fs::symlink_status(folder, ec);
        if (ec || !fs::exists(st)) continue;
        if (!fs::is_directory(st)) {
            AddProblem(problems, words, kNotAFolder, folder);
            continue;
        }
        std::vector<fs::path> files;
        // Files are collected first and deleted after the listing ends, so the directory is not
        // modified while it is being iterated.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::file_status fst = it->symlink_status(ec);
            if (ec) break;
            // Subfolders are never descended into or removed; each is reported, which later makes
            // the folder's own removal fail too.
            if (fs::is_directory(fst))
                AddProblem(problems, words, kFolderLeftAlone, it->path());
            else
                files.push_back(it->path());
        }
        if (ec) AddProblem(problems, words, kCannotList, folder, ec);
        for (const fs::path& file : files) {
            // remove returns false without an error when the file is already gone; only a real
            // failure is recorded.
            if (!fs::remove(file, ec) && ec) AddProblem(problems, words, kCannotDelete, file, ec);
        }
        if (!fs::remove(folder, ec) && ec) AddProblem(problems, words, kCannotRemove, folder, ec);
    }
    if (!fs::remove(res, ec) && ec) AddProblem(problems, words, kCannotRemove, res, ec);
}

}  // namespace

bool IsSafeResourceFileName(std::string_view name) {
    // Length is bounded by the archive's name field size, so any name that fits an entry can be
    // checked; "." and ".." would otherwise climb out of the folder.
    if (name.empty() || name.size() > size_t(kPakNameSize) || name == "." || name == "..")
        return false;
    for (unsigned char c : name) {
        if (c < 0x20 || c >= 0x7F || c == '/' || c == '\\') return false;
    }
    return true;
}

bool ClassifyEntry(std::string_view nameField, EntryTarget* target, std::string* error,
                   const Catalogue* words) {
    // Fill is trimmed before prefix matching but the marker test below uses the untrimmed field.
    std::string_view name = nameField;
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
        name.remove_suffix(1);
    // Folders are tried in kResourceFolders order and the first matching prefix wins; the
    // remainder after the prefix must be a safe file name or the entry is refused.
    for (int i = 0; i < kResourceFolderCount; ++i) {
        const ResourceFolder& folder = kResourceFolders[i];
        if (!StartsWith(name, folder.EntryPrefix)) continue;
        const std::string_view file = name.substr(folder.EntryPrefix.size());
        if (!IsSafeResourceFileName(file)) {
            Fail(error, std::string(Translated(words, resource_texts::kNotAPlainFileName)));
            return false;
        }
        target->Marker = false;
        target->Folder = i;
        target->FileName = std::string(file);
        // Only pictures carry a density and language; sounds and fonts get density 1 and no
        // language, which EntryIsUnpackedAt treats as always wanted.
        target->Density = IsPictureFile(file) ? DensityOfFileName(file) : 1;
        target->Language =
            IsPictureFile(file) ? std::string(LanguageOfFileName(file)) : std::string();
        return true;
    }
    if (StartsWith(nameField, kMarkerStart)) {
        // Both known markers are exactly seven characters, so comparing the first seven bytes
        // accepts "dumm134" and "dummy2_" followed by any fill, while another "dumm" name is a
        // foreign version.
        const std::string_view first7 = nameField.substr(0, 7);
        for (std::string_view marker : kMarkers) {
            if (first7 == marker) {
                target->Marker = true;
                target->Folder = -1;
                target->FileName.clear();
                target->Density = 1;
                target->Language.clear();
                return true;
            }
        }
        Fail(error, std::string(Translated(words, resource_texts::kOtherVersion)));
        return false;
    }
    Fail(error, std::string(Translated(words, resource_texts::kNoKnownPrefix)));
    return false;
}

bool EntryIsUnpackedAt(const EntryTarget& target, int density, std::string_view language) {
    // Examples at density 2, language "el": an English @2x picture and a Greek @2x copy pass, a 1x
    // picture or a German copy does not; with English, only pictures with no language pass.
    if (target.Marker) return false;
    if (!IsPictureFile(target.FileName)) return true;
    return target.Density == density &&
           (target.Language.empty() || (!IsEnglish(language) && target.Language == language));
}

namespace {

// Whether a tree left on disk (by a developer, or a run killed before it was cleaned up) can
// be used for a table at `density` that speaks `language`: it has the witness and no other
// density's background, and above 1x its own; no other language's pictures, and in a
// language other than English its pass announcement at the density (every language's
// pictures include it).
bool TreeServes(const fs::path& res, int density, std::string_view language) {
    std::error_code ec;
    // Without the witness the tree counts as unfinished and is never reused.
    if (!fs::is_regular_file(res / kWitnessFolder / kWitnessFile, ec)) return false;
    const fs::path bitmaps = res / "Bitmaps";
    for (int d = 1; d <= kMaxDensity; ++d) {
        const bool there = fs::exists(bitmaps / DensityPictureName(kBackgroundJpeg, d), ec);
        // At density 2 the @2x background must be present and the 1x and 3x ones absent; at
        // density 1 none of the other densities' backgrounds may be present, and the 1x one is not
        // required.
        if (d == density && d != 1 && !there) return false;
        if (d != density && there) return false;
    }
    const fs::path numbers = res / "Numbers";
    // English speaks no picture language, so any language copy found in Numbers disqualifies the
    // tree.
    const std::string_view spoken = IsEnglish(language) ? std::string_view{} : language;
    if (!spoken.empty() &&
        !fs::exists(
            numbers / DensityPictureName(LanguagePictureName(kPassFileName, spoken), density), ec))
        return false;
    // (A tree without the folder holds no language's pictures.)
    for (fs::directory_iterator it(numbers, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        const std::string_view copyOf = LanguageOfFileName(file);
        // A listing error ends the loop quietly and the tree is accepted on the checks above; a
        // missing Numbers folder likewise holds no foreign copies.
        if (!copyOf.empty() && copyOf != spoken) return false;
    }
    return true;
}

}  // namespace

bool UnpackResources(const UnpackOptions& options, const PictureConverter& convert,
                     ResourceTree* tree, std::string* error) {
    using namespace resource_texts;
    const Catalogue* words = options.Words;
    // A message in the player's language, about a folder or file and why.
    const auto message = [words](std::string_view text, const fs::path& path,
                                 std::string_view reason = {}) {
        const std::string where = path.string();
        return FillInTranslated(words, text,
                                {{"folder", where}, {"file", where}, {"reason", reason}});
    };
    std::error_code ec;
    const fs::path archiveFolder = options.ArchiveFolder;
    if (!IsDensity(options.Density)) {
        Fail(error, FillInTranslated(words, kNoSuchDensity,
                                     {{"density", std::to_string(options.Density)}}));
        return false;
    }
    // A tree that serves is reused as is, without opening the archive or writing anything.
    if (TreeServes(archiveFolder / kResFolder, options.Density, options.Language)) {
        *tree = {archiveFolder, false};
        return true;
    }

    // Check the whole archive before anything is written.
    const fs::path pakPath = archiveFolder / options.PakFileName;
    PakArchive pak;
    pak.UseWords(words);
    if (!pak.Open(pakPath.string(), error)) return false;
    // Every entry is classified before any file is written, so one refused name fails the whole
    // unpack with its index and a printable form of its name.
    std::vector<EntryTarget> targets(size_t(pak.EntryCount()));
    bool hasWitness = false;
    for (int32_t i = 0; i < pak.EntryCount(); ++i) {
        std::string why;
        const std::string name = pak.EntryName(i);
        if (!ClassifyEntry(name, &targets[size_t(i)], &why, words)) {
            Fail(error, FillInTranslated(words, kEntryRefused,
                                         {{"archive", pakPath.string()},
                                          {"entry", std::to_string(i)},
                                          {"name", Printable(name)},
                                          {"reason", why}}));
            return false;
        }
        const EntryTarget& t = targets[size_t(i)];
        // The witness must be in the archive, since a tree written without it would never be
        // recognised by TreeServes and would be unpacked again on every run.
        if (!t.Marker && kResourceFolders[t.Folder].Name == kWitnessFolder &&
            t.FileName == kWitnessFile)
            hasWitness = true;
    }
    if (!hasWitness) {
        const std::string witness = std::string(kWitnessFolder) + "/" + std::string(kWitnessFile);
        Fail(error, FillInTranslated(words, kWitnessMissing,
                                     {{"archive", pakPath.string()}, {"file", witness}}));
        return false;
    }

    // Staging folders a killed run left behind go first; their names are ours alone.
    for (fs::directory_iterator it(archiveFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (StartsWith(it->path().filename().string(), kStagingStem) && it->is_directory(ignored) &&
            !it->is_symlink(ignored))
            fs::remove_all(it->path(), ignored);
    }
    // A failed listing above must not leak into the later error checks that share `ec`.
    ec.clear();

    // A staging folder beside where `res` goes; in a private folder when the executable's
    // folder cannot be written.
    ResourceTree where{archiveFolder, false};
    fs::path staging;
    if (!MakeUniqueFolder(archiveFolder, std::string(kStagingStem), &staging)) {
        const int err = errno;
        // Only permission and read-only errors fall back to a private folder; any other failure to
        // create the staging folder ends the unpack.
        if (err != EACCES && err != EPERM && err != EROFS) {
            Fail(error, message(kCannotUnpackInto, archiveFolder, std::strerror(err)));
            return false;
        }
        fs::path parent = options.TempParent;
        ec.clear();
        if (parent.empty()) parent = fs::temp_directory_path(ec);
        if (ec || !MakeUniqueFolder(parent, "tarrabel-", &where.Root)) {
            Fail(error, FillInTranslated(
                            words, kNoPrivateFolder,
                            {{"folder", archiveFolder.string()}, {"parent", parent.string()}}));
            return false;
        }
        where.PrivateFolder = true;
        // The private root is freshly created and unique, so a fixed staging name inside it cannot
        // collide.
        staging = where.Root / ".res-unpack";
        if (!fs::create_directory(staging, ec)) {
            Fail(error, message(kCannotCreate, staging, ec.message()));
            // The private root made just above is removed again, so nothing stays behind on this
            // failure.
            fs::remove(where.Root, ec);
            return false;
        }
    }
    // Every later failure goes through here: the staging folder (and a private root with it) is
    // removed, so a failed unpack leaves nothing on disk; it returns false for `return
    // abandon(...)`.
    const auto abandon = [&](std::string message) {
        fs::remove_all(staging, ec);
        if (where.PrivateFolder) fs::remove_all(where.Root, ec);
        Fail(error, std::move(message));
        return false;
    };

    // All seven folders are created even when none of their entries is written, so the finished
    // tree always has the full layout DeleteTree and ResourcePath expect.
    for (const ResourceFolder& folder : kResourceFolders) {
        if (!fs::create_directory(staging / folder.Name, ec))
            return abandon(message(kCannotCreate, staging / folder.Name, ec.message()));
    }
    const std::string backgroundJpeg = DensityPictureName(kBackgroundJpeg, options.Density);
    const std::string backgroundBmp = DensityPictureName(kBackgroundJpeg, options.Density, true);
    for (int32_t i = 0; i < pak.EntryCount(); ++i) {
        const EntryTarget& t = targets[size_t(i)];
        if (!EntryIsUnpackedAt(t, options.Density, options.Language)) continue;
        const fs::path folder = staging / kResourceFolders[t.Folder].Name;
        std::string why;
        if (!pak.SaveEntry(i, (folder / t.FileName).string(), &why)) return abandon(why);
        // Leading spaces are ignored only when spotting the background; the file itself keeps its
        // archive name.
        std::string_view trimmed = t.FileName;
        while (!trimmed.empty() && trimmed.front() == ' ')
            trimmed.remove_prefix(1);
        if (trimmed == backgroundJpeg) {
            // The converter is needed only when the background of this density is actually
            // written; the JPEG stays beside the BMP it is converted to.
            if (!convert) return abandon(message(kNoConverter, folder / t.FileName));
            if (!convert(folder / t.FileName, folder / backgroundBmp, &why))
                return abandon(why.empty() ? message(kCannotConvert, folder / t.FileName) : why);
        }
    }

    // A `res` folder without the witness is what an unfinished run left: replace it.
    const fs::path res = where.Root / kResFolder;
    std::string problems;
    // A `res` here did not serve (checked above), so it is cleared first; any leftover problem
    // aborts, so the rename never lands on a half-deleted tree.
    DeleteTree(res, &problems, words);
    if (!problems.empty())
        return abandon(FillInTranslated(words, kCannotReplaceTree,
                                        {{"folder", res.string()}, {"problems", problems}}));
    // Staging and `res` share the same parent folder, so this rename moves the finished tree into
    // place in one step.
    fs::rename(staging, res, ec);
    if (ec) return abandon(message(kCannotCreate, res, ec.message()));
    *tree = where;
    return true;
}

bool DeleteResources(const ResourceTree& tree, std::string* error, const Catalogue* words) {
    // An empty root means no tree was ever set up, which counts as nothing to delete.
    if (tree.Root.empty()) return true;
    std::string problems;
    DeleteTree(tree.Root / kResFolder, &problems, words);
    std::error_code ec;
    // remove deletes only an empty folder, so a private root still holding anything fails here and
    // is reported.
    if (tree.PrivateFolder && fs::exists(fs::symlink_status(tree.Root, ec)) &&
        !fs::remove(tree.Root, ec) && ec)
        AddProblem(&problems, words, resource_texts::kCannotRemove, tree.Root, ec);
    if (problems.empty()) return true;
    Fail(error, FillInTranslated(words, resource_texts::kNotAllDeleted, {{"problems", problems}}));
    return false;
}

fs::path ResourcePath(const ResourceTree& tree, std::string_view relative) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= relative.size(); ++i) {
        // Both separators split, so "res\bitmaps\mouse.bmp" becomes res, bitmaps, mouse.bmp; an
        // empty, leading or doubled separator yields an empty part, which fails the checks below.
        if (i == relative.size() || relative[i] == '\\' || relative[i] == '/') {
            parts.push_back(relative.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() != 3 || !SameIgnoringCase(parts[0], kResFolder) ||
        !IsSafeResourceFileName(parts[2]))
        return {};
    for (const ResourceFolder& folder : kResourceFolders) {
        if (!SameIgnoringCase(parts[1], folder.Name)) continue;
        const fs::path dir = tree.Root / kResFolder / folder.Name;
        fs::path file = dir / parts[2];
        std::error_code ec;
        // An exact name is preferred; otherwise the folder is scanned for a case-insensitive
        // match, and with neither the exact path is returned even though it does not exist.
        if (fs::exists(file, ec)) return file;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (SameIgnoringCase(it->path().filename().string(), parts[2])) return it->path();
        }
        return file;
    }
    return {};
}

fs::path ExecutableFolder() {
    std::error_code ec;
    // Reads the Linux /proc link to the running executable; without procfs the result is empty.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

}  // namespace tarrabel
