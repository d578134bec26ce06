// The archive reader: the directory, extraction with the shift undone, and the archives it
// refuses.
#include "resources/pak_archive.h"

#include <gtest/gtest.h>

#include "narration/catalogue.h"
#include "resources/pak_fixture.h"
#include "support/shipped_languages.h"

namespace tarrabel::test {
namespace {

class PakReading : public ::testing::Test {
  protected:
    fs::path Pak(const std::vector<uint8_t>& bytes, const std::string& name = "a.pak") {
        const fs::path p = tmp.Path() / name;
        WriteFile(p, bytes);
        return p;
    }
    TempFolder tmp;
};

TEST_F(PakReading, ReadsTheDirectory) {
    const fs::path p = Pak(RawPak({{"Xounds_CARD_FLIP.WAV", Bytes("abc")},
                                   {"dumm134", {}},
                                   {"Xitmaps_mouse.bmp", Bytes("BM")}}));
    PakArchive pak;
    ASSERT_TRUE(pak.Open(p.string()));
    // The directory holds three 64-byte records, so its length is 3 × 64 = 192.
    EXPECT_EQ(pak.Header().DirLength, 192);
    EXPECT_EQ(pak.EntryCount(), 3);
    EXPECT_EQ(pak.Path(), p.string());
    // The name field is 56 bytes wide and padded with NULs; EntryName hands back all 56
    // characters, not the name cut at its first NUL.
    std::string name(56, '\0');
    name.replace(0, 17, "Xitmaps_mouse.bmp");
    EXPECT_EQ(pak.EntryName(2), name) << "the whole field, fill included";
    // The header is 12 bytes: the magic in bytes 0 to 3, the directory's offset at 4 and its
    // length at 8, as the damage cases below write them. So the first entry's data starts at 12.
    EXPECT_EQ(pak.EntryOffset(0), 12);
    EXPECT_EQ(pak.EntrySize(0), 3);
    // Entry 0 fills bytes 12 to 14 ("abc") and entry 1 is empty at 15, so entry 2 also starts at
    // 15.
    EXPECT_EQ(pak.EntryOffset(2), 15);
    EXPECT_EQ(pak.EntrySize(1), 0);
}

TEST_F(PakReading, AnArchiveOfOnlyAHeaderHasNoEntries) {
    PakArchive pak;
    // RawPak({}) gives a header and an empty directory. It opens, but index 0 is already outside
    // the table.
    ASSERT_TRUE(pak.Open(Pak(RawPak({})).string()));
    EXPECT_EQ(pak.EntryCount(), 0);
    EXPECT_FALSE(pak.SaveEntry(0, (tmp.Path() / "x").string()));
}

TEST_F(PakReading, ExtractionUndoesTheShift) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[size_t(i)] = uint8_t(i);
    // RawPak stores each entry already shifted, so entry 1 reads back as `all`. Bytes 12 to 14 are
    // then overwritten with raw stored bytes that skip that shift.
    std::vector<uint8_t> bytes = RawPak({{"Xounds_a", {0, 0, 0}}, {"Xounds_b", all}});
    bytes[12] = 0x01;  // the stored bytes of entry 0
    bytes[13] = 0x42;
    bytes[14] = 0x00;
    PakArchive pak;
    ASSERT_TRUE(pak.Open(Pak(bytes).string()));
    const fs::path out = tmp.Path() / "out";
    ASSERT_TRUE(pak.SaveEntry(0, out.string()));
    // Extraction subtracts one from each byte, modulo 256: 0x01 becomes 0x00, 0x42 becomes 0x41,
    // and 0x00 wraps to 0xFF.
    EXPECT_EQ(ReadFile(out), (std::vector<uint8_t>{0x00, 0x41, 0xFF}));
    ASSERT_TRUE(pak.SaveEntry(1, out.string()));
    // All 256 values round-trip, including both ends of the wrap.
    EXPECT_EQ(ReadFile(out), all);
}

TEST_F(PakReading, ExtractionReplacesTheFileWithExactlyTheEntry) {
    PakArchive pak;
    ASSERT_TRUE(pak.Open(Pak(RawPak({{"Xounds_e", {}}, {"Xounds_f", Bytes("xy")}})).string()));
    const fs::path out = tmp.Path() / "out";
    // The old file is longer than the entry, so it must be replaced whole, not overwritten from
    // its start.
    WriteFile(out, Bytes("a much longer file that was there before"));
    ASSERT_TRUE(pak.SaveEntry(1, out.string()));
    EXPECT_EQ(ReadFile(out), Bytes("xy"));
    // An empty entry still leaves a file at the target, of size zero.
    ASSERT_TRUE(pak.SaveEntry(0, out.string()));
    EXPECT_TRUE(fs::exists(out));
    EXPECT_EQ(fs::file_size(out), 0u);
    // Only the archive and the target remain, so no intermediate file is left in the folder.
    EXPECT_EQ(Listing(tmp.Path()), (std::set<std::string>{"a.pak", "out"})) << "no temp left";
}

// Before any Open, every accessor gives its empty value and extraction fails with a message.
TEST_F(PakReading, AFreshReaderHasNothingToGive) {
    PakArchive pak;
    EXPECT_EQ(pak.EntryCount(), 0);
    EXPECT_EQ(pak.Path(), "");
    EXPECT_EQ(pak.EntryName(0), "");
    EXPECT_EQ(pak.EntrySize(0), 0);
    std::string error;
    EXPECT_FALSE(pak.SaveEntry(0, (tmp.Path() / "x").string(), &error));
    // An error text is given even though no archive was ever loaded.
    EXPECT_NE(error, "");
    EXPECT_FALSE(fs::exists(tmp.Path() / "x"));
}

TEST_F(PakReading, IndexesOutsideTheTableAreRefused) {
    PakArchive pak;
    ASSERT_TRUE(pak.Open(Pak(RawPak({{"Xounds_a", Bytes("a")}})).string()));
    // The table has one entry, so -1 and 1 lie just outside it and 1000 lies far beyond.
    for (int32_t id : {-1, 1, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(pak.EntryName(id), "");
        EXPECT_EQ(pak.EntryOffset(id), 0);
        EXPECT_EQ(pak.EntrySize(id), 0);
        std::string error;
        EXPECT_FALSE(pak.SaveEntry(id, (tmp.Path() / "x").string(), &error));
        EXPECT_NE(error.find("no entry"), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(tmp.Path() / "x"));
    }
}

// Each case spoils one field of a good two-entry archive.
struct Damage {
    const char* what;
    // Edits the bytes of the good archive in place, before they are written to disk.
    void (*spoil)(std::vector<uint8_t>&);
    // A piece of text that the refusal must contain.
    const char* message;
};

// The archive these cases spoil has its directory at the end, since dropping its last byte cuts
// the directory. Each 64-byte record holds the name in bytes 0 to 55, the position at 56 and the
// length at 60; entry 1's record starts 64 bytes after entry 0's. 0x7FFFFFC0 is a whole multiple
// of 64, so only the end-of-file check can refuse it.
const Damage kDamages[] = {
    {"wrong magic", [](auto& b) { b[3] = 'C'; }, "not a PAK archive"},
    {"cut inside the header", [](auto& b) { b.resize(10); }, "not a PAK archive"},
    {"empty file", [](auto& b) { b.clear(); }, "not a PAK archive"},
    {"directory past the end", [](auto& b) { PutInt32(b, 4, int32_t(b.size()) - 64); },
     "directory runs past the end"},
    {"directory cut short", [](auto& b) { b.pop_back(); }, "directory runs past the end"},
    {"negative directory offset", [](auto& b) { PutInt32(b, 4, -64); }, "negative"},
    {"negative directory length", [](auto& b) { PutInt32(b, 8, -128); }, "negative"},
    {"directory length not whole entries", [](auto& b) { PutInt32(b, 8, 100); },
     "not a multiple of 64"},
    {"huge directory length", [](auto& b) { PutInt32(b, 8, 0x7FFFFFC0); },
     "directory runs past the end"},
    {"entry past the end",
     [](auto& b) { PutInt32(b, size_t(DirOffsetOf(b)) + 64 + 60, int32_t(b.size())); },
     "entry 1 runs past the end"},
    {"entry position past the end",
     [](auto& b) { PutInt32(b, size_t(DirOffsetOf(b)) + 56, 0x7FFFFFFF); },
     "entry 0 runs past the end"},
    {"negative entry length", [](auto& b) { PutInt32(b, size_t(DirOffsetOf(b)) + 60, -1); },
     "entry 0 has a negative"},
    {"negative entry position", [](auto& b) { PutInt32(b, size_t(DirOffsetOf(b)) + 64 + 56, -5); },
     "entry 1 has a negative"},
};

// A failed Open must leave the reader as it was: empty if it was empty, and still holding the good
// archive if one was loaded.
TEST_F(PakReading, DamagedArchivesAreRefusedAndTheReaderKeepsItsArchive) {
    const fs::path good = Pak(RawPak({{"Xounds_ok", Bytes("ok")}}), "good.pak");
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        // The two entries give a 128-byte directory, which the offset and length spoils below work
        // against.
        std::vector<uint8_t> bytes = RawPak({{"Xounds_a", Bytes("abc")}, {"Xounds_b", Bytes("d")}});
        d.spoil(bytes);
        const fs::path bad = Pak(bytes, "bad.pak");
        PakArchive pak;
        std::string error;
        // The refusal names the file it was given as well as the reason.
        EXPECT_FALSE(pak.Open(bad.string(), &error));
        EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
        EXPECT_NE(error.find(d.message), std::string::npos) << error;
        EXPECT_EQ(pak.Path(), "");
        EXPECT_EQ(pak.EntryCount(), 0);

        // The good archive loads first, so the second, failed Open below must not replace it.
        ASSERT_TRUE(pak.Open(good.string()));
        EXPECT_FALSE(pak.Open(bad.string()));
        EXPECT_EQ(pak.Path(), good.string());
        EXPECT_EQ(pak.EntryCount(), 1);
        EXPECT_EQ(pak.EntrySize(0), 2);
    }
}

// The same refusals in each shipped language: the message is the language's, and still
// names the archive, with the system's reason where it gives one.
TEST_F(PakReading, RefusalsAreToldInThePlayersLanguage) {
    // Every shipped catalogue must load. A failure here is reported with the loader's reason.
    for (const std::string& code : ShippedLanguages()) {
        SCOPED_TRACE(code);
        Catalogue words;
        std::string why;
        ASSERT_TRUE(LoadShippedCatalogue(code, &words, &why)) << why;
        for (const Damage& d : kDamages) {
            SCOPED_TRACE(d.what);
            std::vector<uint8_t> bytes =
                RawPak({{"Xounds_a", Bytes("abc")}, {"Xounds_b", Bytes("d")}});
            d.spoil(bytes);
            const fs::path bad = Pak(bytes, "bad.pak");
            PakArchive pak;
            std::string english, said;
            // The same reader fails once with no words, which gives the English text, and then
            // again after UseWords, which must give different text.
            EXPECT_FALSE(pak.Open(bad.string(), &english));
            pak.UseWords(&words);
            EXPECT_FALSE(pak.Open(bad.string(), &said));
            EXPECT_NE(said, english);
            EXPECT_NE(said.find(bad.string()), std::string::npos) << said;
            // The text must carry no '{', as a slot left unfilled in the catalogue's wording would
            // show one.
            EXPECT_EQ(said.find('{'), std::string::npos) << said;
        }
        PakArchive pak;
        pak.UseWords(&words);
        std::string said;
        const fs::path missing = tmp.Path() / "res134.pak";
        EXPECT_FALSE(pak.Open(missing.string(), &said));
        EXPECT_NE(said.find(missing.string()), std::string::npos) << said;
        // The system's reason for a missing file is expected in its own wording whatever the
        // catalogue.
        EXPECT_NE(said.find("No such file"), std::string::npos) << said;  // the system's words
    }
}

TEST_F(PakReading, AMissingArchiveIsNamed) {
    PakArchive pak;
    std::string error;
    const fs::path missing = tmp.Path() / "res134.pak";
    EXPECT_FALSE(pak.Open(missing.string(), &error));
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST_F(PakReading, AnArchiveCutShortAfterOpeningFailsWithoutTouchingTheTarget) {
    std::vector<uint8_t> bytes = RawPak({{"Xounds_a", Bytes("abcdef")}});
    const fs::path p = Pak(bytes);
    PakArchive pak;
    ASSERT_TRUE(pak.Open(p.string()));
    // 14 bytes keep the 12-byte header and 2 of the 6 data bytes, and the directory is gone. The
    // reader opened the whole file before the cut.
    bytes.resize(14);
    WriteFile(p, bytes);
    const fs::path out = tmp.Path() / "out";
    WriteFile(out, Bytes("before"));
    std::string error;
    // Extraction reads the file again, so the cut shows up now, and the refusal names the archive.
    EXPECT_FALSE(pak.SaveEntry(0, out.string(), &error));
    EXPECT_NE(error.find(p.string()), std::string::npos) << error;
    EXPECT_EQ(ReadFile(out), Bytes("before"));
    // The target keeps its old contents, and no other file is left beside it.
    EXPECT_EQ(Listing(tmp.Path()), (std::set<std::string>{"a.pak", "out"}));
}

TEST_F(PakReading, AFolderThatCannotBeWrittenIsNamed) {
    PakArchive pak;
    ASSERT_TRUE(pak.Open(Pak(RawPak({{"Xounds_a", Bytes("a")}})).string()));
    // The parent folder does not exist, so the write fails, and the refusal names the target path.
    const fs::path out = tmp.Path() / "no such folder" / "a";
    std::string error;
    EXPECT_FALSE(pak.SaveEntry(0, out.string(), &error));
    EXPECT_NE(error.find(out.string()), std::string::npos) << error;
}

// Reading into memory gives exactly the bytes extraction writes, for every byte value and
// for an empty entry.
TEST_F(PakReading, ReadEntryGivesTheBytesExtractionWrites) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[size_t(i)] = uint8_t(255 - i);
    const std::vector<RawEntry> entries = {
        {"Xoyal_Card01.bmp", all}, {"Xounds_silence.wav", {}}, {"Xitmaps_x", Bytes("BM\xff")}};
    PakArchive pak;
    ASSERT_TRUE(pak.Open(Pak(RawPak(entries)).string()));
    for (int32_t id = 0; id < pak.EntryCount(); ++id) {
        SCOPED_TRACE(id);
        // The buffer starts filled, so the test shows that ReadEntry replaces its contents rather
        // than appending to them.
        std::vector<uint8_t> bytes = Bytes("left over from before");
        std::string error;
        ASSERT_TRUE(pak.ReadEntry(id, &bytes, &error)) << error;
        EXPECT_EQ(bytes, entries[size_t(id)].Data);
        const fs::path out = tmp.Path() / "out";
        ASSERT_TRUE(pak.SaveEntry(id, out.string()));
        // The bytes in memory and the file written for the same entry must be identical.
        EXPECT_EQ(ReadFile(out), bytes);
    }
}

// Each case leaves the reader unable to give entry 0; the result is empty and named.
struct Unreadable {
    const char* what;
    // Prepares the reader, and may change or remove the archive after it has been opened.
    void (*spoil)(PakArchive& pak, const fs::path& archive);
    // The index asked for, which is outside the one-entry table in two of the cases.
    int32_t id;
    const char* message;
};

// Each case needs a fresh archive, because two of them truncate or delete it.
const Unreadable kUnreadables[] = {
    {"nothing loaded", [](PakArchive&, const fs::path&) {}, 0, "No resource archive is loaded"},
    {"index past the end", [](PakArchive& p, const fs::path& a) { p.Open(a.string()); }, 1,
     "has no entry 1"},
    {"negative index", [](PakArchive& p, const fs::path& a) { p.Open(a.string()); }, -1,
     "has no entry -1"},
    {"archive cut after opening",
     [](PakArchive& p, const fs::path& a) {
         p.Open(a.string());
         // The file is cut to the 12-byte header and 2 data bytes after a good Open.
         fs::resize_file(a, 14);
     },
     0, "now runs past the end"},
    {"archive removed after opening",
     [](PakArchive& p, const fs::path& a) {
         p.Open(a.string());
         fs::remove(a);
     },
     0, "cannot be opened"},
};

TEST_F(PakReading, ReadEntryRefusesWhatExtractionRefuses) {
    for (const Unreadable& u : kUnreadables) {
        SCOPED_TRACE(u.what);
        // Writing a.pak again restores the archive that the previous case cut or removed.
        const fs::path archive = Pak(RawPak({{"Xounds_a", Bytes("abcdef")}}));
        PakArchive pak;
        u.spoil(pak, archive);
        std::vector<uint8_t> bytes = Bytes("stale");
        std::string error;
        EXPECT_FALSE(pak.ReadEntry(u.id, &bytes, &error));
        // A failed read empties the buffer and leaves nothing stale in it.
        EXPECT_TRUE(bytes.empty());
        EXPECT_NE(error.find(u.message), std::string::npos) << error;
        std::string saveError;
        EXPECT_FALSE(pak.SaveEntry(u.id, (tmp.Path() / "out").string(), &saveError));
        // Extraction fails for the same reason and gives word for word the same text as ReadEntry.
        EXPECT_EQ(saveError, error);
        EXPECT_FALSE(fs::exists(tmp.Path() / "out"));
    }
}

}  // namespace
}  // namespace tarrabel::test
