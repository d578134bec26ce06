// Unpacking res134.pak into the res tree, deleting the tree, and the paths the loaders ask
// for.
#include "resources/unpack.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "resources/density_names.h"
#include "resources/pak_fixture.h"

namespace tarrabel::test {
namespace {

// Every archive that is accepted here carries this entry: one without Sounds/CARD_FLIP.WAV is
// refused, and a res tree on disk without it is unpacked again.
const RawEntry kWitness = {"Xounds_CARD_FLIP.WAV", Bytes("flip")};

class Unpack : public ::testing::Test {
  protected:
    // The constructor body runs after every member is initialised, so `app` already holds its path
    // here.
    Unpack() { fs::create_directory(app); }

    // Writes the archive into the game folder under the name the unpacker looks for, replacing any
    // earlier one.
    void Archive(const std::vector<RawEntry>& entries) {
        WriteFile(app / "res134.pak", RawPak(entries));
    }
    // Creates the private temp parent before each run, because the unpacker may put its tree there
    // when the game folder cannot be written.
    bool Run(std::string* error, int density = 1, std::string_view language = {}) {
        UnpackOptions options;
        options.ArchiveFolder = app;
        options.Density = density;
        options.Language = std::string(language);
        options.TempParent = tmp.Path() / "private";
        fs::create_directories(options.TempParent);
        return UnpackResources(options, convert, &tree, error);
    }
    // Stands in for the platform's JPEG decoder: the "BMP" is the JPEG's bytes behind "BM".
    PictureConverter convert = [this](const fs::path& jpeg, const fs::path& bmp, std::string*) {
        conversions.push_back({jpeg, bmp});
        std::vector<uint8_t> out = Bytes("BM");
        const std::vector<uint8_t> in = ReadFile(jpeg);
        out.insert(out.end(), in.begin(), in.end());
        WriteFile(bmp, out);
        return true;
    };

    // Declared before `app`, because members are initialised in declaration order and `app` is
    // built from tmp.Path().
    TempFolder tmp;
    const fs::path app = tmp.Path() / "app";
    ResourceTree tree;
    // Each pair is a (jpeg, bmp) pair that the converter was given. EachDensity clears it before
    // each case.
    std::vector<std::pair<fs::path, fs::path>> conversions;
};

TEST_F(Unpack, EachPrefixGoesToItsFolderAndTheBackgroundBecomesABitmap) {
    // The archive has one entry for each folder prefix, plus the two marker entries, which are
    // expected nowhere in the tree.
    Archive({{"dumm134", Bytes("1")},
             {"XntFonts_fntDigit.bmp", Bytes("font")},
             kWitness,
             {"Xitmaps_Back_800x600.jpg", Bytes("jpeg")},
             {"Xumbers_PASS.BMP", Bytes("pass")},
             {"Xoyal_S_cardback.bmp", Bytes("r1")},
             {"Xoya2_S_cardback.bmp", Bytes("r2")},
             {"Xoya3_S_cardback.bmp", Bytes("r3")},
             {"dummy2_version", Bytes("2")}});
    std::string error;
    ASSERT_TRUE(Run(&error)) << error;
    EXPECT_EQ(tree.Root, app);
    // The game folder can be written, so the tree is rooted there and is not private.
    EXPECT_FALSE(tree.PrivateFolder);
    const fs::path res = app / "res";
    // Xounds_ goes to Sounds, Xitmaps_ to Bitmaps, Xumbers_ to Numbers, XntFonts_ to fntFonts, and
    // Xoyal_, Xoya2_ and Xoya3_ go to Royal, Roya2 and Roya3. The JPEG is kept and its bitmap is
    // written beside it.
    EXPECT_EQ(Listing(res),
              (std::set<std::string>{"fntFonts", "fntFonts/fntDigit.bmp", "Sounds",
                                     "Sounds/CARD_FLIP.WAV", "Bitmaps", "Bitmaps/Back_800x600.jpg",
                                     "Bitmaps/Back_800x600.bmp", "Numbers", "Numbers/PASS.BMP",
                                     "Royal", "Royal/S_cardback.bmp", "Roya2",
                                     "Roya2/S_cardback.bmp", "Roya3", "Roya3/S_cardback.bmp"}));
    EXPECT_EQ(ReadFile(res / "Sounds/CARD_FLIP.WAV"), Bytes("flip"));
    EXPECT_EQ(ReadFile(res / "Roya2/S_cardback.bmp"), Bytes("r2"));
    ASSERT_EQ(conversions.size(), 1u);
    const auto& [jpeg, bmp] = conversions[0];
    EXPECT_EQ(jpeg.filename(), "Back_800x600.jpg");
    EXPECT_EQ(jpeg.parent_path().filename(), "Bitmaps");
    // The bitmap goes into the JPEG's own folder, under the JPEG's name with .bmp.
    EXPECT_EQ(bmp, jpeg.parent_path() / "Back_800x600.bmp");
    // The stub's output: "BM" followed by the JPEG's bytes "jpeg".
    EXPECT_EQ(ReadFile(res / "Bitmaps/Back_800x600.bmp"), Bytes("BMjpeg"));

    ASSERT_TRUE(DeleteResources(tree, &error)) << error;
    // Deleting removes the whole res folder and leaves the archive.
    EXPECT_EQ(Listing(app), (std::set<std::string>{"res134.pak"}));
}

TEST_F(Unpack, AnExistingTreeIsUsedWithoutOpeningTheArchive) {
    fs::create_directories(app / "res/Sounds");
    WriteFile(app / "res/Sounds/CARD_FLIP.WAV", Bytes("old"));
    std::string error;
    // The witness already in res is enough, so the run succeeds and adds no folder or file to the
    // tree.
    ASSERT_TRUE(Run(&error)) << error;  // there is no archive at all
    EXPECT_EQ(tree.Root, app);
    EXPECT_EQ(Listing(app),
              (std::set<std::string>{"res", "res/Sounds", "res/Sounds/CARD_FLIP.WAV"}));
    ASSERT_TRUE(DeleteResources(tree, &error)) << error;
    EXPECT_TRUE(fs::is_empty(app));
}

// The archive holds every picture at 1x, 2x and 3x; a table composed at one density needs
// only that set, and the sounds, which exist once.
TEST_F(Unpack, EachDensityWritesOnlyItsOwnPicturesBesideTheSounds) {
    Archive({{"dumm134", Bytes("1")},
             {"XntFonts_fntDigit.bmp", Bytes("f1")},
             {"XntFonts_fntDigit@2x.png", Bytes("f2")},
             {"XntFonts_fntDigit@3x.png", Bytes("f3")},
             kWitness,
             {"Xounds_SIGN1.WAV", Bytes("sign")},
             {"Xitmaps_Back_800x600.jpg", Bytes("j1")},
             {"Xitmaps_Back_800x600@2x.jpg", Bytes("j2")},
             {"Xitmaps_Back_800x600@3x.jpg", Bytes("j3")},
             {"Xoyal_AC.BMP", Bytes("c1")},
             {"Xoyal_AC@2x.png", Bytes("c2")},
             {"Xoyal_AC@3x.png", Bytes("c3")},
             {"dummy2_version", Bytes("2")}});
    // All seven folders are expected at every density, even the ones left empty, such as Numbers.
    const std::set<std::string> folders = {"fntFonts",
                                           "Sounds",
                                           "Sounds/CARD_FLIP.WAV",
                                           "Sounds/SIGN1.WAV",
                                           "Bitmaps",
                                           "Numbers",
                                           "Royal",
                                           "Roya2",
                                           "Roya3"};
    struct Case {
        int density;
        std::set<std::string> pictures;
        const char* felt;  // what the converted background holds
    };
    const Case cases[] = {
        {1,
         {"fntFonts/fntDigit.bmp", "Bitmaps/Back_800x600.jpg", "Bitmaps/Back_800x600.bmp",
          "Royal/AC.BMP"},
         "BMj1"},
        {2,
         {"fntFonts/fntDigit@2x.png", "Bitmaps/Back_800x600@2x.jpg", "Bitmaps/Back_800x600@2x.bmp",
          "Royal/AC@2x.png"},
         "BMj2"},
        {3,
         {"fntFonts/fntDigit@3x.png", "Bitmaps/Back_800x600@3x.jpg", "Bitmaps/Back_800x600@3x.bmp",
          "Royal/AC@3x.png"},
         "BMj3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        conversions.clear();
        std::string error;
        ASSERT_TRUE(Run(&error, c.density)) << error;
        std::set<std::string> expected = folders;
        expected.insert(c.pictures.begin(), c.pictures.end());
        EXPECT_EQ(Listing(app / "res"), expected);
        EXPECT_EQ(conversions.size(), 1u);
        const std::string bmp = DensityPictureName(kBackgroundJpeg, c.density, true);
        EXPECT_EQ(ReadFile(app / "res/Bitmaps" / bmp), Bytes(c.felt));
        // Each case deletes its tree, so the next density starts from the archive alone.
        ASSERT_TRUE(DeleteResources(tree, &error)) << error;
        EXPECT_EQ(Listing(app), (std::set<std::string>{"res134.pak"}));
    }
}

// A tree left on disk by a run killed before its clean-up is used again only by a table of
// the density it was unpacked for; any other density unpacks its own set in its place.
TEST_F(Unpack, ATreeLeftForAnotherDensityIsReplaced) {
    Archive({kWitness,
             {"Xitmaps_Back_800x600.jpg", Bytes("j1")},
             {"Xitmaps_Back_800x600@3x.jpg", Bytes("j3")}});
    struct Case {
        int left, wanted;
        bool reused;
    };
    // Two cases reuse the tree left by the same density; the rest replace it. At 2 the archive has
    // no background at all.
    const Case cases[] = {{1, 1, true}, {3, 3, true}, {1, 3, false}, {3, 1, false}, {3, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left at " << c.left << ", wanted at " << c.wanted);
        fs::remove_all(app / "res");
        fs::create_directories(app / "res/Sounds");
        fs::create_directories(app / "res/Bitmaps");
        WriteFile(app / "res/Sounds/CARD_FLIP.WAV", Bytes("old"));
        // The only density mark in the left tree is the background picture named for `left`.
        WriteFile(app / "res/Bitmaps" / DensityPictureName(kBackgroundJpeg, c.left), Bytes("old"));
        std::string error;
        ASSERT_TRUE(Run(&error, c.wanted)) << error;
        // "old" means the left tree was kept; "flip" means the tree was unpacked again from the
        // archive.
        EXPECT_EQ(ReadFile(app / "res/Sounds/CARD_FLIP.WAV"), Bytes(c.reused ? "old" : "flip"));
        const bool ownFelt =
            fs::exists(app / "res/Bitmaps" / DensityPictureName(kBackgroundJpeg, c.wanted));
        EXPECT_EQ(ownFelt, c.wanted != 2) << "the archive has no 2x background";
        ASSERT_TRUE(DeleteResources(tree, &error)) << error;
    }
}

// The pictures with words in them come in English and again in each language the game
// speaks: a table writes out its own language's copies beside the English pictures (which
// stand in for the ones its language lacks), at its own density, and no other language's.
TEST_F(Unpack, ALanguageWritesItsOwnCopiesBesideTheEnglishPictures) {
    Archive({kWitness,
             {"Xounds_SIGN1.WAV", Bytes("sign")},
             {"Xumbers_PASS.BMP", Bytes("p1")},
             {"Xumbers_PASS@2x.png", Bytes("p2")},
             {"Xumbers_PASS.el.png", Bytes("el1")},
             {"Xumbers_PASS.el@2x.png", Bytes("el2")},
             {"Xumbers_PASS.tr.png", Bytes("tr1")},
             {"Xumbers_CLUBS_4c.tr.png", Bytes("tr4c")},
             {"Xumbers_CLUBS_4c.BMP", Bytes("c4c")},
             {"Xitmaps_RulesPage_1.BMP", Bytes("r1")},
             {"Xitmaps_RulesPage_1.el.png", Bytes("rel")},
             {"Xitmaps_Back_800x600.jpg", Bytes("j1")},
             {"Xitmaps_Back_800x600@2x.jpg", Bytes("j2")}});
    // The folders and the two sounds appear in every case, whatever the language and density.
    const std::set<std::string> always = {"fntFonts",
                                          "Sounds",
                                          "Sounds/CARD_FLIP.WAV",
                                          "Sounds/SIGN1.WAV",
                                          "Bitmaps",
                                          "Numbers",
                                          "Royal",
                                          "Roya2",
                                          "Roya3"};
    const std::set<std::string> english = {"Numbers/PASS.BMP", "Numbers/CLUBS_4c.BMP",
                                           "Bitmaps/RulesPage_1.BMP", "Bitmaps/Back_800x600.jpg",
                                           "Bitmaps/Back_800x600.bmp"};
    struct Case {
        const char* language;
        int density;
        std::set<std::string> pictures;
    };
    // "" and "en" both mean English. "el" at 1x gets only the Greek copies, not the Turkish ones,
    // and at 2x only the 2x files.
    const Case cases[] = {
        {"", 1, english},
        {"en", 1, english},
        {"el", 1, {"Numbers/PASS.el.png", "Bitmaps/RulesPage_1.el.png"}},
        {"tr", 1, {"Numbers/PASS.tr.png", "Numbers/CLUBS_4c.tr.png"}},
        {"el",
         2,
         {"Numbers/PASS@2x.png", "Numbers/PASS.el@2x.png", "Bitmaps/Back_800x600@2x.jpg",
          "Bitmaps/Back_800x600@2x.bmp"}},
        // A language the archive has no pictures of: the English ones alone.
        {"it", 1, english},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.language << "\" at " << c.density << "x");
        std::string error;
        ASSERT_TRUE(Run(&error, c.density, c.language)) << error;
        std::set<std::string> expected = always;
        expected.insert(c.pictures.begin(), c.pictures.end());
        // At 1x the English pictures sit beside any language's copies. The 2x case lists its
        // English files itself, as the 1x set is absent there.
        if (c.density == 1) expected.insert(english.begin(), english.end());
        EXPECT_EQ(Listing(app / "res"), expected);
        ASSERT_TRUE(DeleteResources(tree, &error)) << error;
    }
}

// A tree left on disk is used again only by a table of the language it was unpacked for;
// another language unpacks its own pictures in its place.
TEST_F(Unpack, ATreeLeftForAnotherLanguageIsReplaced) {
    Archive({kWitness,
             {"Xumbers_PASS.BMP", Bytes("english")},
             {"Xumbers_PASS.el.png", Bytes("greek")},
             {"Xumbers_PASS.tr.png", Bytes("turkish")}});
    struct Case {
        const char* left;  // the language of the copy left in the tree; "" none
        const char* wanted;
        bool reused;
    };
    // The tree is reused only when the language left matches the one wanted. Leaving a Greek copy
    // and asking for English replaces the tree, as does the reverse.
    const Case cases[] = {{"", "", true},
                          {"el", "el", true},
                          {"el", "", false},
                          {"", "el", false},
                          {"el", "tr", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "left in \"" << c.left << "\", wanted in \"" << c.wanted << "\"");
        fs::remove_all(app / "res");
        fs::create_directories(app / "res/Sounds");
        fs::create_directories(app / "res/Numbers");
        WriteFile(app / "res/Sounds/CARD_FLIP.WAV", Bytes("old"));
        WriteFile(app / "res/Numbers/PASS.BMP", Bytes("old"));
        // An empty `left` means the tree holds only the English PASS.BMP.
        if (*c.left)
            WriteFile(app / "res/Numbers" / ("PASS." + std::string(c.left) + ".png"), Bytes("old"));
        std::string error;
        ASSERT_TRUE(Run(&error, 1, c.wanted)) << error;
        EXPECT_EQ(ReadFile(app / "res/Sounds/CARD_FLIP.WAV"), Bytes(c.reused ? "old" : "flip"));
        if (*c.wanted) {
            EXPECT_TRUE(
                fs::exists(app / "res/Numbers" / ("PASS." + std::string(c.wanted) + ".png")));
        }
        ASSERT_TRUE(DeleteResources(tree, &error)) << error;
    }
}

// Densities 1 to 3 are accepted in the tests above; 0, 4 and -1 must be refused before the tree or
// any folder is created.
TEST_F(Unpack, ADensityWithoutPicturesIsRefusedBeforeAnythingIsWritten) {
    Archive({kWitness});
    for (const int density : {0, 4, -1}) {
        std::string error;
        EXPECT_FALSE(Run(&error, density));
        EXPECT_NE(error.find("density " + std::to_string(density)), std::string::npos) << error;
        EXPECT_EQ(Listing(app), (std::set<std::string>{"res134.pak"}));
    }
}

// Every archive here must be refused with nothing written: the message names the archive
// and, where one entry is at fault, that entry.
struct Refused {
    const char* what;
    std::vector<RawEntry> entries;
    const char* message;
};

// The message names the entry by its index and its quoted name, and shows a NUL inside a name as
// \x00. A marker that differs from the dumm134 accepted above, or a "dummy" entry placed first, is
// refused.
const Refused kRefused[] = {
    {"parent folder", {kWitness, {"Xounds_../x", {}}}, "entry 1 \"Xounds_../x\""},
    {"two levels up", {kWitness, {"Xoyal_../../evil", {}}}, "Xoyal_../../evil"},
    {"absolute path", {kWitness, {"Xounds_/etc/x", {}}}, "not a plain file name"},
    {"backslash path", {kWitness, {"Xoya2_..\\..\\x", {}}}, "not a plain file name"},
    {"NUL inside", {kWitness, {std::string("Xounds_a\0b", 10), {}}}, "Xounds_a\\x00b"},
    {"line break", {kWitness, {"Xounds_a\nb", {}}}, "not a plain file name"},
    {"dot dot", {kWitness, {"Xitmaps_..", {}}}, "not a plain file name"},
    {"prefix alone", {kWitness, {"Xumbers_", {}}}, "not a plain file name"},
    {"no known prefix", {kWitness, {"Sounds_SIGN1.WAV", {}}}, "none of the known folder prefixes"},
    {"foreign marker", {kWitness, {"dumm133", {}}}, "does not belong to this version"},
    {"short marker", {kWitness, {"dumm", {}}}, "does not belong to this version"},
    {"marker before files", {{"dummy3_", {}}, kWitness}, "entry 0 \"dummy3_\""},
    {"no witness sound", {{"Xounds_SIGN1.WAV", Bytes("s")}}, "holds no Sounds/CARD_FLIP.WAV"},
    {"empty archive", {}, "holds no Sounds/CARD_FLIP.WAV"},
};

TEST_F(Unpack, ArchivesWithEntriesItMustNotWriteAreRefusedBeforeAnythingIsWritten) {
    for (const Refused& r : kRefused) {
        SCOPED_TRACE(r.what);
        Archive(r.entries);
        std::string error;
        EXPECT_FALSE(Run(&error));
        EXPECT_NE(error.find((app / "res134.pak").string()), std::string::npos) << error;
        EXPECT_NE(error.find(r.message), std::string::npos) << error;
        // The private parent stays empty, so nothing was staged there either.
        EXPECT_EQ(Listing(tmp.Path()), (std::set<std::string>{"app", "app/res134.pak", "private"}));
        EXPECT_TRUE(conversions.empty());
    }
}

TEST_F(Unpack, AMissingOrDamagedArchiveIsNamedAndNothingIsWritten) {
    const fs::path pak = app / "res134.pak";
    std::vector<uint8_t> cut = RawPak({kWitness});
    // Dropping the last 10 bytes cuts into the directory.
    cut.resize(cut.size() - 10);
    const std::pair<std::vector<uint8_t>, const char*> cases[] = {
        {{}, "No such file"}, {Bytes("not an archive"), "not a PAK archive"}, {cut, "damaged"}};
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        // The case with no bytes writes no file, so the unpacker meets a missing archive.
        fs::remove(pak);
        if (!bytes.empty()) WriteFile(pak, bytes);
        std::string error;
        EXPECT_FALSE(Run(&error));
        EXPECT_NE(error.find(pak.string()), std::string::npos) << error;
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(app / "res"));
        EXPECT_TRUE(fs::is_empty(tmp.Path() / "private"));
    }
}

TEST_F(Unpack, AFailedConversionLeavesNothingHalfUnpacked) {
    Archive({kWitness, {"Xitmaps_Back_800x600.jpg", Bytes("jpeg")}, {"Xoyal_a.bmp", Bytes("a")}});
    // A failing converter stands in for a picture that cannot be decoded. Its message must reach
    // the caller.
    convert = [](const fs::path& jpeg, const fs::path&, std::string* error) {
        *error = "cannot decode " + jpeg.string();
        return false;
    };
    std::string error;
    EXPECT_FALSE(Run(&error));
    EXPECT_NE(error.find("Back_800x600.jpg"), std::string::npos) << error;
    // The Royal picture written before the failure is gone as well: no res and no staging folder
    // remain.
    EXPECT_EQ(Listing(app), (std::set<std::string>{"res134.pak"}));
}

TEST_F(Unpack, AnUnfinishedTreeWithoutTheWitnessIsReplaced) {
    fs::create_directories(app / "res/Sounds");
    fs::create_directories(app / "res/Royal");
    WriteFile(app / "res/Sounds/OLD.WAV", Bytes("old"));
    Archive({kWitness});
    std::string error;
    ASSERT_TRUE(Run(&error)) << error;
    // The tree has no witness, so it is replaced whole, and a file the archive never held does not
    // survive.
    EXPECT_FALSE(fs::exists(app / "res/Sounds/OLD.WAV"));
    EXPECT_EQ(ReadFile(app / "res/Sounds/CARD_FLIP.WAV"), Bytes("flip"));
    // 10 = res134.pak + res + the seven folders + CARD_FLIP.WAV.
    EXPECT_EQ(Listing(app).size(), 10u) << "res134.pak, res, its seven folders and the witness";
}

TEST_F(Unpack, StagingFoldersOfAKilledRunAreCleared) {
    // A staging folder like those of a run killed midway: ".res-unpack-" plus a suffix, inside the
    // game folder.
    fs::create_directories(app / ".res-unpack-Ab12Cd/Sounds");
    WriteFile(app / ".res-unpack-Ab12Cd/Sounds/CARD_FLIP.WAV", Bytes("half"));
    Archive({kWitness});
    std::string error;
    ASSERT_TRUE(Run(&error)) << error;
    EXPECT_FALSE(fs::exists(app / ".res-unpack-Ab12Cd"));
    EXPECT_EQ(ReadFile(app / "res/Sounds/CARD_FLIP.WAV"), Bytes("flip"));
}

TEST_F(Unpack, AResFileInTheWayIsNamed) {
    // A plain file called res stops the unpack. It is named in the refusal and left untouched.
    WriteFile(app / "res", Bytes("a file, not a folder"));
    Archive({kWitness});
    std::string error;
    EXPECT_FALSE(Run(&error));
    EXPECT_NE(error.find((app / "res").string()), std::string::npos) << error;
    EXPECT_EQ(Listing(app), (std::set<std::string>{"res", "res134.pak"}));
}

// How a check of the read-only game folder runs: the folder must refuse writes to the
// process that unpacks, which a plain permission does not do for root (CI runs as root).
enum class ReadOnlyWay { Done, Failed, Impossible };

// The exit status a child uses when it could not make the folder unwritable. It is distinct from
// the 0, 1, 2 and 3 that `attempt` uses below, and a failed fork gives it too.
constexpr int kCannotMakeReadOnly = 77;

// Runs `check` in a child process that sees `app` read-only, and answers how it went. The
// child first drops to the unprivileged "nobody"; where that is refused it puts a read-only
// bind mount of `app` over it in a mount namespace of its own. The child's failures are
// printed by its own copy of the test and reported through its exit status.
ReadOnlyWay RunWithReadOnlyFolder(const fs::path& app, const std::function<void()>& check,
                                  std::string* why) {
    // Runs `check` in a forked child with `makeReadOnly` applied, and gives back the child's exit
    // status.
    const auto attempt = [&](const std::function<bool()>& makeReadOnly) {
        // Flushes before the fork, so that output still buffered is not written by both processes.
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = fork();
        if (child < 0) return kCannotMakeReadOnly;
        if (child == 0) {
            int code = kCannotMakeReadOnly;
            // The check runs only if the folder really refuses writes; otherwise the child reports
            // 77, so that the caller can try another way.
            if (makeReadOnly() && access(app.c_str(), W_OK) != 0) {
                try {
                    check();
                    code = ::testing::Test::HasFailure() ? 1 : 0;
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "exception: %s\n", e.what());
                    code = 2;
                }
            }
            std::fflush(stdout);
            std::fflush(stderr);
            // _exit skips the atexit handlers and static destructors of the test process copied
            // into the child; that is why the streams were flushed by hand just above.
            _exit(code);
        }
        int status = 0;
        // A child killed by a signal counts as status 3.
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 3;
        return WEXITSTATUS(status);
    };
    const auto asNobody = [] {
        constexpr uid_t kNobody = 65534;
        // The supplementary groups and the group are dropped before the user, because once the
        // user is no longer root, setgid and setgroups are refused.
        return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    };
    const auto readOnlyMount = [&app] {
        // Root keeps its own identity inside a new user namespace where that is allowed; a
        // mount namespace alone needs the right to mount.
        const bool ownUser = unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
        if (ownUser) {
            // Maps root inside the namespace onto the caller's own user, one id long.
            const std::string map = "0 " + std::to_string(getuid()) + " 1";
            const std::string gmap = "0 " + std::to_string(getgid()) + " 1";
            // "deny" must be written to setgroups before gid_map can be written from an
            // unprivileged namespace.
            WriteFile("/proc/self/setgroups", Bytes("deny"));
            WriteFile("/proc/self/uid_map", Bytes(map));
            WriteFile("/proc/self/gid_map", Bytes(gmap));
        } else if (unshare(CLONE_NEWNS) != 0) {
            return false;
        }
        // / is made recursively private, so the mounts below stay in this namespace. A bind mount
        // cannot be read-only when it is created, so `app` is bound onto itself and then remounted
        // read-only.
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount(app.c_str(), app.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               mount(nullptr, app.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    };
    // Dropping to "nobody" is tried first. The namespace mount is tried only if the first child
    // reported 77.
    int code = attempt(asNobody);
    if (code == kCannotMakeReadOnly) code = attempt(readOnlyMount);
    if (code == kCannotMakeReadOnly) {
        *why =
            "the folder stays writable: this process may neither drop to an unprivileged "
            "user nor mount a read-only copy of it in a namespace of its own";
        return ReadOnlyWay::Impossible;
    }
    if (code != 0)
        *why = "the check in the child process failed (exit status " + std::to_string(code) +
               "); its messages are above";
    return code == 0 ? ReadOnlyWay::Done : ReadOnlyWay::Failed;
}

// The game folder cannot be written, so the tree goes under the private parent and is deleted from
// there.
TEST_F(Unpack, AReadOnlyGameFolderUnpacksIntoAPrivateFolder) {
    Archive({kWitness, {"Xitmaps_mouse.bmp", Bytes("m")}});
    const fs::path privateParent = tmp.Path() / "private";
    fs::create_directories(privateParent);
    const auto check = [&] {
        std::string error;
        ASSERT_TRUE(Run(&error)) << error;
        EXPECT_TRUE(tree.PrivateFolder);
        EXPECT_EQ(tree.Root.parent_path(), privateParent);
        // The game asks with backslashes and lower case; ResourcePath finds the file in the
        // private tree.
        EXPECT_EQ(ReadFile(ResourcePath(tree, "res\\bitmaps\\mouse.bmp")), Bytes("m"));
        ASSERT_TRUE(DeleteResources(tree, &error)) << error;
        EXPECT_TRUE(fs::is_empty(privateParent));
        EXPECT_EQ(Listing(app), (std::set<std::string>{"res134.pak"}));
    };
    // Readable by everyone, writable by no one who respects permissions.
    struct ReadOnly {
        // Sets the folder to 0555: anyone may read and enter it, and no one may write.
        explicit ReadOnly(fs::path p) : path(std::move(p)) {
            using fs::perms;
            fs::permissions(path, perms::owner_read | perms::owner_exec | perms::group_read |
                                      perms::group_exec | perms::others_read | perms::others_exec);
        }
        // Gives write permission back on destruction, so the temp folder can be removed after the
        // test.
        ~ReadOnly() { fs::permissions(path, fs::perms::owner_write, fs::perm_options::add); }
        fs::path path;
    } readOnly(app);
    // Without privilege the permissions alone refuse the write, so the check runs in this process.
    if (access(app.c_str(), W_OK) != 0) return check();
    // A privileged process writes wherever the permissions say it may not: the check runs
    // in a child that cannot. "nobody" must reach the archive and write the private folder.
    fs::permissions(tmp.Path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(app / "res134.pak", fs::perms::others_read, fs::perm_options::add);
    fs::permissions(privateParent, fs::perms::all);
    std::string why;
    switch (RunWithReadOnlyFolder(app, check, &why)) {
        case ReadOnlyWay::Done:
            break;
        case ReadOnlyWay::Failed:
            ADD_FAILURE() << why;
            break;
        case ReadOnlyWay::Impossible:
            // Skipped, not failed, when neither way can make the folder unwritable in this
            // environment.
            GTEST_SKIP() << why;
    }
}

TEST_F(Unpack, DeletingSkipsWhatItCannotDeleteAndSaysSo) {
    Archive({kWitness, {"Xumbers_PASS.BMP", Bytes("p")}});
    std::string error;
    ASSERT_TRUE(Run(&error)) << error;
    // A folder the archive never held sits inside the tree.
    fs::create_directories(app / "res/Sounds/not ours");
    EXPECT_FALSE(DeleteResources(tree, &error));
    EXPECT_NE(error.find("not ours"), std::string::npos) << error;
    // The tree's own files are deleted. The foreign folder, and the folders that hold it, are left
    // and named.
    EXPECT_EQ(Listing(app),
              (std::set<std::string>{"res", "res/Sounds", "res/Sounds/not ours", "res134.pak"}));
    fs::remove(app / "res/Sounds/not ours");
    EXPECT_TRUE(DeleteResources(tree, &error)) << error;
    EXPECT_EQ(Listing(app), (std::set<std::string>{"res134.pak"}));
    // Deleting an already deleted tree succeeds.
    EXPECT_TRUE(DeleteResources(tree, &error)) << "nothing left to delete";
}

// The clean-up deletes inside `res` only: a link there, whether to a folder or a file, is
// never followed out of the tree. A link in place of a folder of the tree (or of `res`
// itself) is named and left; a link among a folder's files is deleted as the link it is.
struct LinkInTheTree {
    const char* what;
    const char* link;    // relative to the game folder
    // Relative to `outside`: "" is the outside folder itself.
    const char* target;  // relative to the folder outside
    const char* named;   // in the message; null: the clean-up succeeds
    std::set<std::string> left;
};

// Cases replacing a folder with a link must fail and keep the link; cases where the link sits
// among a folder's files delete the whole tree.
const LinkInTheTree kLinks[] = {
    {"a deck folder linked to a folder outside",
     "res/Royal",
     "",
     "res/Royal\" is not a folder",
     {"res", "res/Royal", "res134.pak"}},
    {"the res folder linked to a folder outside",
     "res",
     "",
     "res\" is not a folder",
     {"res", "res134.pak"}},
    {"a sound linked to a file outside",
     "res/Sounds/LINK.WAV",
     "Sounds/keep.wav",
     nullptr,
     {"res134.pak"}},
    {"a link among the sounds to a folder outside",
     "res/Sounds/linked",
     "",
     nullptr,
     {"res134.pak"}},
};

TEST_F(Unpack, CleanUpNeverFollowsALinkOutOfTheTree) {
    Archive({kWitness, {"Xoyal_AC.BMP", Bytes("ace")}});
    const fs::path outside = tmp.Path() / "outside";
    const std::set<std::string> outsideFiles = {"keep.bmp", "Sounds", "Sounds/keep.wav"};
    for (const LinkInTheTree& c : kLinks) {
        SCOPED_TRACE(c.what);
        fs::create_directories(outside / "Sounds");
        WriteFile(outside / "keep.bmp", Bytes("bmp"));
        WriteFile(outside / "Sounds/keep.wav", Bytes("wav"));
        std::string error;
        ASSERT_TRUE(Run(&error)) << error;
        const fs::path link = app / c.link, target = outside / c.target;
        // The real folder or file is removed first, so the link takes its place.
        fs::remove_all(link);
        // is_directory follows the target, so a folder target gets a directory link.
        if (fs::is_directory(target))
            fs::create_directory_symlink(target, link);
        else
            fs::create_symlink(target, link);

        error.clear();
        EXPECT_EQ(DeleteResources(tree, &error), c.named == nullptr) << error;
        if (c.named) {
            EXPECT_NE(error.find(c.named), std::string::npos) << error;
        }
        EXPECT_EQ(Listing(outside), outsideFiles);
        EXPECT_EQ(ReadFile(outside / "keep.bmp"), Bytes("bmp"));
        EXPECT_EQ(ReadFile(outside / "Sounds/keep.wav"), Bytes("wav"));
        // Listed by name: Listing() would show a link by where it leads.
        std::set<std::string> left;
        // The iterator does not descend into directory links by default, so a link is listed but
        // its target is not walked.
        for (const auto& e : fs::recursive_directory_iterator(app))
            left.insert(e.path().lexically_relative(app).generic_string());
        EXPECT_EQ(left, c.left);
        // Both are cleared, so the next case starts from a new unpack and a fresh outside folder.
        fs::remove_all(app / "res");
        fs::remove_all(outside);
    }
}

TEST(ResourcePath, MapsTheGamesPathsToTheFoldersOnDisk) {
    TempFolder tmp;
    // No file exists under this root; ResourcePath maps the names without them being on disk.
    const ResourceTree tree{tmp.Path(), false};
    const fs::path res = tmp.Path() / "res";
    // Folder names are matched regardless of case, and either slash is accepted. A trailing
    // separator, "..", a folder outside the seven, a subfolder, or an empty string all give an
    // empty path.
    const std::pair<const char*, fs::path> cases[] = {
        {"res\\bitmaps\\Back_800x600.bmp", res / "Bitmaps/Back_800x600.bmp"},
        {"res\\sounds\\CARD_FLIP.WAV", res / "Sounds/CARD_FLIP.WAV"},
        {"res\\fntFonts\\fntDigit.bmp", res / "fntFonts/fntDigit.bmp"},
        {"res\\Numbers\\CLUBS.BMP", res / "Numbers/CLUBS.BMP"},
        {"RES/ROYA3/x.bmp", res / "Roya3/x.bmp"},
        {"res\\Royal\\", {}},
        {"res\\bitmaps\\..", {}},
        {"res\\..\\x", {}},
        {"..\\res\\Sounds\\x", {}},
        {"res\\docs\\x", {}},
        {"res\\Sounds\\sub\\x", {}},
        {"", {}},
    };
    for (const auto& [relative, expected] : cases)
        EXPECT_EQ(ResourcePath(tree, relative), expected) << relative;
}

TEST(ResourcePath, FindsAFileWhoseCaseDiffers) {
    TempFolder tmp;
    fs::create_directories(tmp.Path() / "res/Royal");
    WriteFile(tmp.Path() / "res/Royal/S_CardBack.BMP", Bytes("b"));
    // A file whose name differs only in case is found, and the path comes back with its case as on
    // disk.
    EXPECT_EQ(ResourcePath({tmp.Path(), false}, "res\\Royal\\S_cardback.bmp"),
              tmp.Path() / "res/Royal/S_CardBack.BMP");
}

}  // namespace
}  // namespace tarrabel::test
