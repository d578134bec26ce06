// The voice where it cannot speak: no client library (or a file that is not it), no
// service at the address the environment names; and the language the locale gives it. A
// running service is tested end to end (tests/e2e/speech_daemon_test.cpp).
#include "platform/speech.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "sdl_env.h"
#include "support/scratch_folder.h"

namespace tarrabel::test {
namespace {

using platform::LanguageOfLocale;
using platform::OpenSpeechDispatcher;

struct LibraryCase {
    const char* Name;
    // The file to load instead of libspeechd.so.2, under the scratch folder when relative
    // and not a system library.
    std::string File;
    bool InScratch;
    // What the reason says besides the file and "cannot be loaded".
    const char* Detail;
};

class UnloadableLibrary : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(UnloadableLibrary, GivesNoVoiceAndNamesTheFile) {
    ScratchFolder scratch;
    const LibraryCase& c = GetParam();
    const std::string file = c.InScratch ? (scratch.Path() / c.File).string() : c.File;
    // Longer than an ELF header, so that the loader reads it as one.
    if (c.InScratch && c.File.ends_with(".txt")) std::ofstream(file) << std::string(256, 'x');
    ScopedEnv env;
    env.Set("TARRABEL_SPEECHD_LIBRARY", file.c_str());
    std::string whyNot;
    EXPECT_EQ(OpenSpeechDispatcher(&whyNot), nullptr);
    EXPECT_EQ(whyNot.rfind(file + " cannot be loaded: ", 0), 0u) << whyNot;
    EXPECT_NE(whyNot.find(c.Detail), std::string::npos) << whyNot;
    EXPECT_EQ(whyNot.find('\n'), std::string::npos) << whyNot;
    // The reason is optional.
    EXPECT_EQ(OpenSpeechDispatcher(nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Speech, UnloadableLibrary,
    ::testing::Values(LibraryCase{"Missing", "libspeechd-gone.so.2", true, "No such file"},
                      LibraryCase{"NotALibrary", "libspeechd.txt", true, "ELF"},
                      // A real library without the client's functions.
                      LibraryCase{"WithoutTheFunctions", "libm.so.6", false, "spd_open2"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct AddressCase {
    const char* Name;
    // What stands at the socket's path: nothing, or a plain file.
    bool PlainFile;
};

class UnreachableService : public ::testing::TestWithParam<AddressCase> {};

TEST_P(UnreachableService, GivesNoVoiceAndSaysWhy) {
    // Only a machine with the client library gets as far as the service.
    void* library = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) GTEST_SKIP() << "libspeechd.so.2 is not installed (libspeechd2)";
    dlclose(library);

    ScratchFolder scratch;
    const std::string socket = (scratch.Path() / "speechd.sock").string();
    if (GetParam().PlainFile) std::ofstream(socket) << "no one listens here\n";
    const std::string address = "unix_socket:" + socket;
    ScopedEnv env;
    env.Set("TARRABEL_SPEECHD_LIBRARY", nullptr);
    env.Set("SPEECHD_ADDRESS", address.c_str());
    std::string whyNot;
    EXPECT_EQ(OpenSpeechDispatcher(&whyNot), nullptr);
    EXPECT_EQ(whyNot.rfind("speech-dispatcher cannot be reached: ", 0), 0u) << whyNot;
    EXPECT_EQ(whyNot.find('\n'), std::string::npos) << whyNot;
}

INSTANTIATE_TEST_SUITE_P(Speech, UnreachableService,
                         ::testing::Values(AddressCase{"NoSocket", false},
                                           AddressCase{"PlainFileForSocket", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct LocaleCase {
    const char* Name;
    const char* Language;  // LANGUAGE; null: unset
    const char* All;       // LC_ALL
    const char* Messages;  // LC_MESSAGES
    const char* Lang;      // LANG
    const char* Expected;
};

class LocaleLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, IsTheFirstVariableSetAsTwoLetters) {
    const LocaleCase& c = GetParam();
    ScopedEnv env;
    env.Set("LANGUAGE", c.Language);
    env.Set("LC_ALL", c.All);
    env.Set("LC_MESSAGES", c.Messages);
    env.Set("LANG", c.Lang);
    EXPECT_EQ(LanguageOfLocale(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Speech, LocaleLanguage,
    ::testing::Values(
        LocaleCase{"LanguageListFirst", "el:en", "de_DE.UTF-8", nullptr, "fr_FR.UTF-8", "el"},
        LocaleCase{"AllOverMessages", nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", "en_GB", "de"},
        LocaleCase{"MessagesOverLang", nullptr, nullptr, "tr_TR.UTF-8", "en_GB", "tr"},
        LocaleCase{"LangAlone", nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt"},
        LocaleCase{"EmptyOnesSkipped", "", "", "", "el_GR", "el"},
        LocaleCase{"JustTheCode", nullptr, nullptr, nullptr, "el", "el"},
        LocaleCase{"CapitalsLowered", nullptr, nullptr, nullptr, "DE_de", "de"},
        LocaleCase{"CLocale", nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        LocaleCase{"CDecidesOverLang", nullptr, "C", nullptr, "el_GR.UTF-8", "en"},
        LocaleCase{"Posix", nullptr, nullptr, nullptr, "POSIX", "en"},
        LocaleCase{"NothingSet", nullptr, nullptr, nullptr, nullptr, "en"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tarrabel::test
