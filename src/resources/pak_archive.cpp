/*
 * PakArchive reads the archive's directory once, in Open, checks every entry against the file's
 * size, and keeps the header, entries and path only when all checks pass. ReadEntry reopens the
 * file by that path for each read, checks the size again and undoes the one-higher byte shift.
 * SaveEntry gets the whole entry through ReadEntry, then writes it to a temporary file beside the
 * target and renames it into place. Every message is filled in through words_, and each open
 * handle is closed by File on every return path.
 */
#include "resources/pak_archive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "narration/fill_in.h"
#include "resources/resource_texts.h"

namespace tarrabel {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A null error pointer drops the message; the caller still sees false.
void Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Little-endian whatever the host's byte order: bytes 40 00 00 00 give 64. A top byte of 0x80 or
// more gives a negative value, which Open refuses.
int32_t ReadInt32(const uint8_t* p) {
    const uint32_t u =
        uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return int32_t(u);
}

// The size of an open file, or -1.
int64_t FileSize(std::FILE* f) {
    // Seeks back to the start after measuring; -1 if either seek or the tell fails.
    if (fseeko(f, 0, SEEK_END) != 0) return -1;
    const off_t size = ftello(f);
    if (size < 0 || fseeko(f, 0, SEEK_SET) != 0) return -1;
    return int64_t(size);
}

bool ReadExactly(std::FILE* f, int64_t pos, void* into, size_t n) {
    if (fseeko(f, off_t(pos), SEEK_SET) != 0) return false;
    // Seeking first means a position past the end fails here rather than later.
    if (n == 0) return true;  // an empty entry: nothing to read, and `into` may be null
    return std::fread(into, 1, n, f) == n;
}

}  // namespace

bool PakArchive::Open(const std::string& path, std::string* error) {
    using namespace resource_texts;
    // The message about this archive, in the player's language.
    const auto say = [&](std::string_view message, std::string_view entry = {},
                         std::string_view reason = {}) {
        Fail(error, FillInTranslated(words_, message,
                                     {{"archive", path}, {"entry", entry}, {"reason", reason}}));
        return false;
    };
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return say(kCannotOpen, {}, std::strerror(errno));
    const int64_t size = FileSize(f.get());
    if (size < 0) return say(kCannotRead, {}, std::strerror(errno));
    uint8_t head[16] = {};
    // A file under 12 bytes is refused. A 12 to 15 byte file reads only 12, so Reserved stays 0
    // from head's zero fill.
    if (size < kPakHeaderSize ||
        !ReadExactly(f.get(), 0, head, size_t(size < 16 ? kPakHeaderSize : 16)) ||
        std::memcmp(head, kPakMagic.data(), 4) != 0)
        return say(kNotAPak);
    PakHeader header;
    std::memcpy(header.Magic.data(), head, 4);
    header.DirOffset = ReadInt32(head + 4);
    header.DirLength = ReadInt32(head + 8);
    header.Reserved = ReadInt32(head + 12);

    // Negatives are refused first, so the sum below adds two non-negative values. It is done in
    // int64 so that offset 2147483647 plus any length cannot overflow.
    if (header.DirOffset < 0 || header.DirLength < 0) return say(kDirectoryNegative);
    if (header.DirLength % kPakEntrySize != 0) {
        Fail(error, FillInTranslated(words_, kDirectoryNotWhole,
                                     {{"archive", path},
                                      {"length", std::to_string(header.DirLength)},
                                      {"size", std::to_string(kPakEntrySize)}}));
        return false;
    }
    // Size 1000, offset 960, length 64: 1024 > 1000, refused.
    if (int64_t(header.DirOffset) + header.DirLength > size) return say(kDirectoryPastEnd);

    // A directory length of 0 gives no entries and no read; such an archive opens.
    const size_t count = size_t(header.DirLength / kPakEntrySize);
    std::vector<uint8_t> dir(size_t(header.DirLength));
    if (count > 0 && !ReadExactly(f.get(), header.DirOffset, dir.data(), dir.size()))
        return say(kDirectoryCutShort);
    std::vector<PakEntry> entries(count);
    for (size_t i = 0; i < count; ++i) {
        // Each 64-byte record holds the name at 0, the position at 56 and the length at 60.
        const uint8_t* raw = dir.data() + i * kPakEntrySize;
        PakEntry& e = entries[i];
        std::memcpy(e.Name.data(), raw, kPakNameSize);
        e.FilePos = ReadInt32(raw + kPakNameSize);
        e.FileLen = ReadInt32(raw + kPakNameSize + 4);
        if (e.FilePos < 0 || e.FileLen < 0) return say(kEntryNegative, std::to_string(i));
        if (int64_t(e.FilePos) + e.FileLen > size) return say(kEntryPastEnd, std::to_string(i));
    }

    // Nothing is assigned before this point, so a failed Open keeps the previous archive.
    header_ = header;
    entries_ = std::move(entries);
    path_ = path;
    return true;
}

std::string PakArchive::EntryName(int32_t id) const {
    if (!InTable(id)) return {};
    const auto& name = entries_[size_t(id)].Name;
    // The full 56 bytes, NUL or space padding included.
    return std::string(name.data(), name.size());
}

int32_t PakArchive::EntryOffset(int32_t id) const {
    return InTable(id) ? entries_[size_t(id)].FilePos : 0;
}

int32_t PakArchive::EntrySize(int32_t id) const {
    return InTable(id) ? entries_[size_t(id)].FileLen : 0;
}

bool PakArchive::ReadEntry(int32_t id, std::vector<uint8_t>* bytes, std::string* error) const {
    using namespace resource_texts;
    const std::string entry = std::to_string(id);
    const auto say = [&](std::string_view message, std::string_view reason = {}) {
        Fail(error, FillInTranslated(words_, message,
                                     {{"archive", path_}, {"entry", entry}, {"reason", reason}}));
        return false;
    };
    // Cleared first, so every failure below leaves *bytes empty.
    bytes->clear();
    // Before any Open, path_ is empty and entries_ too, so the message says no archive is loaded.
    if (!InTable(id)) return say(path_.empty() ? kNoArchiveLoaded : kNoSuchEntry);
    const PakEntry& e = entries_[size_t(id)];
    File in(std::fopen(path_.c_str(), "rb"));
    if (!in) return say(kCannotOpen, std::strerror(errno));
    // The directory was checked against the file when it was opened; the file may have
    // been replaced or cut since.
    const int64_t size = FileSize(in.get());
    if (size < int64_t(e.FilePos) + e.FileLen) return say(kEntryNowPastEnd);
    std::vector<uint8_t> data(size_t(e.FileLen));
    if (!data.empty() && !ReadExactly(in.get(), e.FilePos, data.data(), data.size()))
        return say(kCannotReadEntry);
    // A stored 0 becomes 255.
    for (uint8_t& b : data)
        b = PakUnshift(b);
    *bytes = std::move(data);
    return true;
}

bool PakArchive::SaveEntry(int32_t id, const std::string& path, std::string* error) const {
    // The whole entry is read before the target is touched, so a damaged archive leaves
    // any file of that name as it was.
    std::vector<uint8_t> data;
    if (!ReadEntry(id, &data, error)) return false;

    const auto cannot = [&](int errorNumber) {
        return FillInTranslated(words_, resource_texts::kCannotWriteFile,
                                {{"file", path}, {"reason", std::strerror(errorNumber)}});
    };
    // The temporary file sits in the target's own folder, so the rename stays on one filesystem;
    // mkstemp overwrites the X's in place.
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        Fail(error, cannot(errno));
        return false;
    }
    // mkstemp creates the file readable by its owner only.
    fchmod(fd, 0644);
    File out(fdopen(fd, "wb"));
    if (!out) {
        const int err = errno;
        // fdopen failed, so no FILE owns fd: it is closed directly.
        close(fd);
        unlink(temp.c_str());
        Fail(error, cannot(err));
        return false;
    }
    std::string failure;
    // An empty entry writes nothing (and fwrite must not see the empty vector's null data).
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), out.get()) != data.size())
        failure = cannot(errno);
    // release() keeps the deleter from closing it a second time. fclose can report buffered write
    // errors, and the first failure recorded is the one kept.
    if (std::fclose(out.release()) != 0 && failure.empty()) failure = cannot(errno);
    // The rename runs only after a full, flushed write, and replaces any file at path.
    if (failure.empty() && std::rename(temp.c_str(), path.c_str()) != 0) failure = cannot(errno);
    if (!failure.empty()) {
        unlink(temp.c_str());
        Fail(error, std::move(failure));
        return false;
    }
    return true;
}

}  // namespace tarrabel
