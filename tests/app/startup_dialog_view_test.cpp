// The options dialog's view on the keyboard alone, in an ImGui context without a window: the
// arrow keys, Tab and Space reach and press every kind of control (the page's controls are
// reached from the tabs, Left and Right open the tabs' pages), Enter starts wherever the
// focus is, and Escape steps out of a page of text before it leaves the dialog. Spoken, each
// move of the frame and each change of the framed control's state is said once; and the
// pages of controls fit the dialog without scrolling.
#include "app/startup_dialog_view.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>  // the page's scrolling

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/deck_preview.h"
#include "app/dialog_texts.h"
#include "app/spoken_controls.h"
#include "support/pseudo_language.h"

namespace tarrabel::test {
namespace {

// One ImGui context for the test, its keys mapped one to one, fonts built, 800 x 600.
class DialogOnKeys {
  public:
    // In English, or in the language of `words`; each text that does not fit its room is
    // kept in Misfits.
    explicit DialogOnKeys(const Catalogue* words = nullptr, bool resumeOffered = false) {
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
        io.DisplaySize = ImVec2(float(kDialogWidth), float(kDialogHeight));
        io.DeltaTime = 1.0f / 60.0f;
        for (int key = 0; key < ImGuiKey_COUNT; ++key)
            io.KeyMap[key] = key;
        look_.Fonts = ApplyTableStyle(1.0f);
        look_.Say = [this](std::string_view text, platform::SpeechPriority priority) {
            Heard.push_back({std::string(text), priority});
        };
        look_.Words = words;
        look_.PreviewWidth = kPreviewWidth;
        look_.PreviewHeight = kPreviewHeight;
        look_.DesktopLanguage = "el";
        look_.Misfit = [this](std::string_view text) {
            if (std::find(Misfits.begin(), Misfits.end(), text) == Misfits.end())
                Misfits.push_back(std::string(text));
        };
        Dialog.ResumeOffered = resumeOffered;
        if (resumeOffered) {
            Dialog.ResumeLabel =
                "Unfinished: Illustrated Agonia against Standard players, 9 deals, you 87";
            Dialog.ResumeShortLabel = "Unfinished: Illustrated Agonia, 9 deals";
        }
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        // Drawn twice before the first key, as on the screen: the first frame finds the
        // controls, the second places the focus on the first one.
        Dialog.Open();
        Frame();
        Frame();
    }
    ~DialogOnKeys() { ImGui::DestroyContext(context_); }
    DialogOnKeys(const DialogOnKeys&) = delete;
    DialogOnKeys& operator=(const DialogOnKeys&) = delete;

    // Keys by name, each pressed for one frame and released in the next, as the host hands
    // them over: "Up", "Down", "Left", "Right", "Tab", "Shift+Tab", "Space", "Enter",
    // "Escape". Typed quickly, each key is pressed in the frame the one before is released,
    // as the host hands over keys typed faster than the frames (the same key again waits
    // for a frame of its own).
    void Press(const std::vector<std::string>& keys, bool quickly) {
        ImGuiIO& io = ImGui::GetIO();
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string& name = keys[i];
            const ImGuiKey key = KeyNamed(name);
            io.KeyShift = name == "Shift+Tab";
            io.KeysDown[key] = true;
            Frame();
            io.KeysDown[key] = false;
            io.KeyShift = false;
            if (!quickly || (i + 1 < keys.size() && keys[i + 1] == name)) Frame();
        }
        Frame();
        Frame();
    }

    // What the view said, in order.
    struct Sentence {
        std::string Text;
        platform::SpeechPriority Priority;
    };
    std::vector<Sentence> Heard;

    // Each key alone, and what was said after it: one entry a key, "" when nothing was said,
    // the sentences joined by " | " when more than one was.
    std::vector<std::string> SaidAfterEach(const std::vector<std::string>& keys) {
        std::vector<std::string> said;
        for (const std::string& key : keys) {
            const size_t before = Heard.size();
            Press({key}, false);
            std::string joined;
            for (size_t i = before; i < Heard.size(); ++i)
                joined += (i > before ? " | " : "") + Heard[i].Text;
            said.push_back(joined);
        }
        return said;
    }

    // The vertical distance the dialog's window itself could scroll (0: it fits).
    float DialogScrollRange() const {
        for (const ImGuiWindow* w : GImGui->Windows)
            if (w->Active && std::string_view(w->Name) == "StartupDialog") return w->ScrollMax.y;
        ADD_FAILURE() << "no dialog";
        return -1;
    }

    // The vertical distance the open page could scroll (0: it fits).
    float PageScrollRange() const {
        for (const ImGuiWindow* w : GImGui->Windows)
            if (w->Active && std::string_view(w->Name).find("/Page_") != std::string_view::npos)
                return w->ScrollMax.y;
        ADD_FAILURE() << "no page is open";
        return -1;
    }

    StartupDialog Dialog;
    std::optional<GameOptions> Chosen;
    std::vector<std::string> Misfits;

  private:
    static ImGuiKey KeyNamed(const std::string& name) {
        if (name == "Up") return ImGuiKey_UpArrow;
        if (name == "Down") return ImGuiKey_DownArrow;
        if (name == "Left") return ImGuiKey_LeftArrow;
        if (name == "Right") return ImGuiKey_RightArrow;
        if (name == "Tab" || name == "Shift+Tab") return ImGuiKey_Tab;
        if (name == "Space") return ImGuiKey_Space;
        if (name == "Enter") return ImGuiKey_Enter;
        EXPECT_EQ(name, "Escape") << "no such key in the test";
        return ImGuiKey_Escape;
    }
    void Frame() {
        ImGui::NewFrame();
        if (auto options = DrawStartupDialog(Dialog, look_)) Chosen = options;
        ImGui::Render();
    }

  public:
    const UiFonts& Fonts() const { return look_.Fonts; }

  private:
    ImGuiContext* context_ = nullptr;
    StartupDialogLook look_;
};

int ChosenIndex(const auto& buttons) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) return int(i);
    return -1;
}

// What the keys leave behind; the dialog opens on the "Deck" tab, Royal, "Tarrabel" (0),
// "Standard" (1).
struct KeysCase {
    const char* Name;
    std::vector<std::string> Keys;
    int Tab = 0, Game = 0, Level = 1;
    StartupDialog::Deck Deck = StartupDialog::Deck::Royal;
    bool FourColour = false, Started = false, Ended = false;
    bool Quickly = false;
};

class DialogKeys : public testing::TestWithParam<KeysCase> {};

TEST_P(DialogKeys, LeaveTheDialogAsAPlayerExpects) {
    const KeysCase& c = GetParam();
    DialogOnKeys f;
    f.Press(c.Keys, c.Quickly);
    EXPECT_EQ(f.Dialog.CurrentTab, c.Tab);
    EXPECT_EQ(ChosenIndex(f.Dialog.GameChosen), c.Game);
    EXPECT_EQ(ChosenIndex(f.Dialog.LevelChosen), c.Level);
    EXPECT_EQ(f.Dialog.SelectedDeck, c.Deck);
    EXPECT_EQ(f.Dialog.FourColourSuits, c.FourColour);
    EXPECT_EQ(f.Dialog.Started, c.Started);
    EXPECT_EQ(f.Chosen.has_value(), c.Started);
    EXPECT_EQ(f.Dialog.Ended, c.Ended);
}

using Deck = StartupDialog::Deck;
INSTANTIATE_TEST_SUITE_P(
    ArrowsTabSpaceEnterEscape, DialogKeys,
    testing::Values(
        // The focus starts on the first deck, shown by the first key.
        KeysCase{"DownDownSpacePicksTheThirdDeck", {"Down", "Down", "Space"}, 0, 0, 1, Deck::Roya3},
        KeysCase{"DownToTheCheckBoxAndSpaceTicksIt",
                 {"Down", "Down", "Down", "Space"},
                 0,
                 0,
                 1,
                 Deck::Royal,
                 true},
        KeysCase{"UpToTheTabsAndRightOpensTheirPages", {"Up", "Right", "Right"}, 2},
        KeysCase{"LeftGoesBack", {"Up", "Right", "Right", "Right", "Left"}, 2},
        // The dialog's way in the end-to-end check: Agonia, then past "Illustrated
        // Agonia" (offered with it) and "Pis Yedili" to the "Easy" button.
        KeysCase{"AGameAndALevelFromTheOptionsPage",
                 {"Up", "Right", "Right", "Right", "Right", "Down", "Down", "Down", "Space", "Down",
                  "Down", "Down", "Space"},
                 4,
                 2,
                 0},
        // The same typed faster than the frames: a Down in the first frame of the page
        // still goes into it.
        KeysCase{"AGameAndALevelTypedQuickly",
                 {"Up", "Right", "Right", "Right", "Right", "Down", "Down", "Down", "Space", "Down",
                  "Down", "Down", "Space"},
                 4,
                 2,
                 0,
                 Deck::Royal,
                 false,
                 false,
                 false,
                 true},
        // A page of text is a control only once it is known to scroll: Down at once from
        // its tab must not pass it by to "Start", which Space would press.
        KeysCase{"DownAtOnceGoesIntoANewPageOfText",
                 {"Up", "Right", "Down", "Space"},
                 1,
                 0,
                 1,
                 Deck::Royal,
                 false,
                 false,
                 false,
                 true},
        KeysCase{"TabGoesThroughTheControlsInOrder",
                 {"Tab", "Tab", "Tab", "Space"},
                 0,
                 0,
                 1,
                 Deck::Royal,
                 true},
        // Before the first deck come the tabs, the last tab first.
        KeysCase{"ShiftTabGoesBackToTheTabs", {"Shift+Tab", "Space"}, 5},
        // After the page's controls: Start, Exit, then round to the first tab.
        KeysCase{"TabPastTheLastControlComesRound",
                 {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Right"},
                 1},
        KeysCase{"SpaceOnExitLeaves",
                 {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Space"},
                 0,
                 0,
                 1,
                 Deck::Royal,
                 false,
                 false,
                 true},
        KeysCase{"EnterStartsWhereverTheFocusIs",
                 {"Tab", "Tab", "Tab", "Tab", "Tab", "Enter"},
                 0,
                 0,
                 1,
                 Deck::Royal,
                 false,
                 true},
        KeysCase{"EscapeLeaves", {"Down", "Escape"}, 0, 0, 1, Deck::Royal, false, false, true},
        // Space on the "Keys" page lets the arrows scroll it; Escape steps out, then leaves.
        KeysCase{"EscapeStepsOutOfAPageOfTextFirst",
                 {"Up", "Right", "Down", "Space", "Down", "Escape"},
                 1},
        KeysCase{"ASecondEscapeLeaves",
                 {"Up", "Right", "Down", "Space", "Down", "Escape", "Escape"},
                 1,
                 0,
                 1,
                 Deck::Royal,
                 false,
                 false,
                 true}),
    [](const testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.Name); });

// With a match left unfinished, "Resume" is the default button: Enter goes on with the
// kept match instead of starting a new one over it (which would count it as abandoned).
TEST(DialogResume, EnterResumesTheMatchLeftUnfinished) {
    DialogOnKeys f;
    f.Dialog.ResumeOffered = true;
    f.Dialog.ResumeLabel = "Left unfinished: Agonia against Standard players";
    f.Press({"Down", "Enter"}, false);
    EXPECT_TRUE(f.Dialog.Resumed);
    EXPECT_TRUE(f.Dialog.Started);
    EXPECT_FALSE(f.Chosen.has_value());
}

// Shift+Tab from the first control goes back to the last tab, "Statistics", and its page
// shows the results; Tab from there reaches its controls in order: the three levels, then
// "Reset", which only asks.
TEST(DialogStatistics, ResetOnlyAsksAtFirst) {
    DialogOnKeys f;
    GameRecord& r =
        f.Dialog.Results.Records[size_t(GameVariant::Agonia)][size_t(AiLevel::Standard)];
    r.Played = 3;
    r.Won = 2;
    r.Lost = 1;
    r.Finished = 3;
    r.BestTotal = 12;
    r.SumOfTotals = 90;
    f.Press({"Shift+Tab", "Space", "Tab", "Tab", "Tab", "Tab", "Space"}, false);
    EXPECT_EQ(f.Dialog.CurrentTab, StartupDialog::kStatisticsTab);
    EXPECT_TRUE(f.Dialog.ResetAsked);
    EXPECT_FALSE(f.Dialog.ResetRequested);
    // The question takes the focus on the answer that keeps them.
    f.Press({"Space"}, false);
    EXPECT_FALSE(f.Dialog.ResetAsked);
    EXPECT_FALSE(f.Dialog.ResetRequested);
    // Asked again, the answer before it clears them.
    f.Press({"Space", "Shift+Tab", "Space"}, false);
    EXPECT_TRUE(f.Dialog.ResetRequested);
}

// ---- the dialog spoken ---------------------------------------------------------------------

std::string DeckSaid(int i) {
    return std::string(dialog::kDeckOptions[size_t(i)].Spoken);
}

// The dialog says its title and the control the frame starts on, once, as it opens.
TEST(DialogSpoken, OpeningSaysTheTitleAndTheFocusedControl) {
    DialogOnKeys f;
    ASSERT_EQ(f.Heard.size(), 1u);
    EXPECT_EQ(f.Heard[0].Text, "Tarrabel options. " + DeckSaid(0) + ", deck, selected");
    EXPECT_EQ(f.Heard[0].Priority, platform::SpeechPriority::Text);
}

// Keys typed one by one and what each made the dialog say: exactly one sentence for a move
// of the frame or a change of the framed control's state, nothing otherwise.
struct SpokenCase {
    const char* Name;
    std::vector<std::string> Keys;
    std::vector<std::string> Said;  // one per key; "" for silence
};

class DialogSpokenKeys : public testing::TestWithParam<SpokenCase> {};

TEST_P(DialogSpokenKeys, SayEachMoveAndEachChangeOnce) {
    const SpokenCase& c = GetParam();
    DialogOnKeys f;
    EXPECT_EQ(f.SaidAfterEach(c.Keys), c.Said);
    for (const DialogOnKeys::Sentence& s : f.Heard)
        EXPECT_EQ(s.Priority, platform::SpeechPriority::Text) << s.Text;
}

const std::string kKeysPage =
    "Keys page. " + PageText(dialog::kKeysSections.data(), dialog::kKeysSections.size());

INSTANTIATE_TEST_SUITE_P(
    ArrowsTabSpace, DialogSpokenKeys,
    testing::Values(
        SpokenCase{
            "TheDecksAndTheirBox",
            {"Down", "Down", "Space", "Down", "Space", "Space"},
            {DeckSaid(1) + ", deck, not selected", DeckSaid(2) + ", deck, not selected",
             DeckSaid(2) + ", deck, selected", "Four-colour suits, check box, not checked",
             "Four-colour suits, check box, checked", "Four-colour suits, check box, not checked"}},
        // Space on what is chosen already changes nothing, and says nothing.
        SpokenCase{"SpaceOnTheChosenDeck",
                   {"Down", "Up", "Space"},
                   {DeckSaid(1) + ", deck, not selected", DeckSaid(0) + ", deck, selected", ""}},
        // The page of text is read out when the frame comes onto it, and not again while
        // the keys scroll it or step back out of it.
        SpokenCase{"TheTabsAndAPageOfText",
                   {"Up", "Right", "Down", "Space", "Down", "Escape"},
                   {"Deck tab, 1 of 6", "Keys tab, 2 of 6", kKeysPage, "", "", ""}},
        SpokenCase{
            "TabToTheButtonsAndRound",
            {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"},
            {DeckSaid(1) + ", deck, not selected", DeckSaid(2) + ", deck, not selected",
             "Four-colour suits, check box, not checked", "Language: The desktop's: Ελληνικά, list",
             "Start, button", "Exit, button", "Deck tab, 1 of 6"}},
        SpokenCase{"ShiftTabToTheLastTab", {"Shift+Tab"}, {"Statistics tab, 6 of 6"}},
        SpokenCase{"AGameAndALevel",
                   {"Up", "Right", "Right", "Right", "Right", "Down", "Down", "Down", "Space",
                    "Down", "Space", "Down", "Down", "Space", "Right"},
                   {"Deck tab, 1 of 6", "Keys tab, 2 of 6", "Rules tab, 3 of 6",
                    "Credits tab, 4 of 6", "Options tab, 5 of 6", "Tarrabel, game, selected",
                    "Huit Americain, game, not selected", "Agonia, game, not selected",
                    "Agonia, game, selected", "Illustrated Agonia, check box, not checked",
                    "Illustrated Agonia, check box, checked", "Pis Yedili, game, not selected",
                    "Easy, computer players, not selected", "Easy, computer players, selected",
                    "Standard, computer players, not selected"}}),
    [](const testing::TestParamInfo<SpokenCase>& info) { return std::string(info.param.Name); });

// The boxes of the table in words are on the Options page, reached by the keys, and said.
TEST(DialogSpoken, TheTableInWordsBoxesAreReachedAndSaid) {
    DialogOnKeys f;
    f.Dialog.SpeakTable = true;
    f.Press({"Up", "Right", "Right", "Right", "Right"}, false);
    ASSERT_EQ(f.Dialog.CurrentTab, 4);
    // Back from the Options tab along the tabs, round to the buttons, and on to the page's
    // last controls: the two boxes of the table in words.
    const std::vector<std::string> said =
        f.SaidAfterEach({"Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab",
                         "Shift+Tab", "Shift+Tab", "Shift+Tab", "Space", "Tab", "Space"});
    EXPECT_EQ(
        said,
        (std::vector<std::string>{
            "Credits tab, 4 of 6", "Rules tab, 3 of 6", "Keys tab, 2 of 6", "Deck tab, 1 of 6",
            "Exit, button", "Start, button", "Speak the table, check box, checked",
            "Show what happens, check box, checked", "Show what happens, check box, not checked",
            "Speak the table, check box, checked", "Speak the table, check box, not checked"}));
    EXPECT_EQ(f.Dialog.CurrentTab, 4);
    EXPECT_FALSE(f.Dialog.ShowWhatHappens);
    EXPECT_FALSE(f.Dialog.SpeakTable);
    EXPECT_TRUE(f.Dialog.SpeakTableClicked);
}

// "Reset" asks first: the question is a message of its own, then the frame is on the answer
// that keeps the results.
TEST(DialogSpoken, TheResetQuestionIsSaidBeforeItsAnswer) {
    DialogOnKeys f;
    f.Press({"Shift+Tab", "Space", "Tab", "Tab", "Tab", "Tab"}, false);
    EXPECT_EQ(f.Heard.back().Text, "Reset, button");
    const size_t before = f.Heard.size();
    f.Press({"Space"}, false);
    ASSERT_EQ(f.Heard.size(), before + 2);
    EXPECT_EQ(f.Heard[before].Text, dialog::kResetQuestion);
    EXPECT_EQ(f.Heard[before].Priority, platform::SpeechPriority::Message);
    EXPECT_EQ(f.Heard[before + 1].Text, "Keep them, button");
    EXPECT_EQ(f.Heard[before + 1].Priority, platform::SpeechPriority::Text);
}

// "Resume" says what it goes back to.
TEST(DialogSpoken, ResumeSaysTheMatchItGoesBackTo) {
    DialogOnKeys f;
    f.Dialog.ResumeOffered = true;
    f.Dialog.ResumeLabel = "Unfinished: Agonia against Standard players, first deal";
    EXPECT_EQ(
        f.SaidAfterEach({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab"}),
        (std::vector<std::string>{
            DeckSaid(1) + ", deck, not selected", DeckSaid(2) + ", deck, not selected",
            "Four-colour suits, check box, not checked", "Language: The desktop's: Ελληνικά, list",
            "Resume, button. Unfinished: Agonia against Standard players, first deal",
            "Start, button"}));
}

// ---- the pages fit -------------------------------------------------------------------------

// The pages of controls need no scrolling at the dialog's own size: a control scrolled out of
// sight is one a player does not know is there.
TEST(DialogPages, ThePagesOfControlsFitWithoutScrolling) {
    struct Case {
        const char* Page;
        std::vector<std::string> Keys;
        int Tab;
    };
    const Case cases[] = {
        {"Deck", {}, 0},
        {"Options", {"Up", "Right", "Right", "Right", "Right"}, 4},
        {"Statistics", {"Shift+Tab", "Space"}, StartupDialog::kStatisticsTab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Page);
        DialogOnKeys f;
        f.Dialog.ResumeOffered = true;  // the bottom row at its fullest
        f.Press(c.Keys, false);
        ASSERT_EQ(f.Dialog.CurrentTab, c.Tab);
        EXPECT_EQ(f.PageScrollRange(), 0.0f);
        EXPECT_EQ(f.DialogScrollRange(), 0.0f);
    }
}

// ---- every language fits -------------------------------------------------------------------

// The catalogue of a shipped language, as the build compiled it; or the tests' own
// pseudo-language, every text 40 % longer and accented.
struct LanguageCase {
    const char* Code;
};

std::unique_ptr<Catalogue> CatalogueOf(const std::string& code) {
    auto words = std::make_unique<Catalogue>();
    std::string why;
    if (code == "pseudo") {
        EXPECT_TRUE(LoadPseudoLanguage(TARRABEL_TEXTS_TEMPLATE, words.get(), &why)) << why;
        return words;
    }
    std::ifstream in(std::string(TARRABEL_LOCALE_DIR) + "/" + code + "/LC_MESSAGES/tarrabel.mo",
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(words->Load(bytes.str(), &why)) << code << ": " << why;
    return words;
}

class DialogInLanguage : public testing::TestWithParam<std::string> {};

// Every page, the Reset question, the results with hints and the Resume line: no text runs
// out of its room, no word is cut, and the pages of controls still need no scrolling.
TEST_P(DialogInLanguage, EveryTextFitsItsRoom) {
    const std::unique_ptr<Catalogue> words = CatalogueOf(GetParam());
    ASSERT_FALSE(words->Empty());
    struct Page {
        const char* Name;
        std::vector<std::string> Keys;
        bool Controls;  // a page of controls, which must not scroll
    };
    const Page pages[] = {
        {"Deck", {}, true},
        {"Keys", {"Up", "Right"}, false},
        {"Rules", {"Up", "Right", "Right"}, false},
        {"Credits", {"Up", "Right", "Right", "Right"}, false},
        {"Options", {"Up", "Right", "Right", "Right", "Right"}, true},
        {"Statistics", {"Up", "Right", "Right", "Right", "Right", "Right"}, true},
        {"Reset asked",
         {"Up", "Right", "Right", "Right", "Right", "Right", "Tab", "Tab", "Tab", "Tab", "Space"},
         true},
    };
    for (const bool resume : {false, true})
        for (const Page& page : pages) {
            SCOPED_TRACE(std::string(page.Name) + (resume ? ", Resume offered" : ""));
            DialogOnKeys f(words.get(), resume);
            Statistics results;
            GameRecord& r =
                results.Records[size_t(GameVariant::PisYedili)][size_t(AiLevel::Standard)];
            r.Played = 12;
            r.Won = 7;
            r.Lost = 5;
            r.Finished = 12;
            r.SumOfTotals = 3000;
            r.BestTotal = 120;
            r.BestStreak = 4;
            r.CurrentStreak = 2;
            r.Deals = 130;
            r.Hints = 3;
            f.Dialog.Results = results;
            f.Press(page.Keys, false);
            // The page as it stands once drawn: a table's columns take their widths in the
            // frames after it first appears.
            f.Misfits.clear();
            f.Press({}, false);
            EXPECT_EQ(f.Misfits, std::vector<std::string>{});
            // A page of controls needs no scrolling in a shipped language; the pseudo-language,
            // longer everywhere than any of them, may make it scroll, but cuts nothing.
            if (page.Controls && GetParam() != "pseudo") {
                EXPECT_EQ(f.PageScrollRange(), 0.0f);
            }
            EXPECT_EQ(f.DialogScrollRange(), 0.0f);
        }
}

// The list of languages open, and the dialog turned to another language by it: the list's
// names fit, and the captions change at once.
TEST_P(DialogInLanguage, TheLanguageListFitsAndTurnsTheDialog) {
    const std::unique_ptr<Catalogue> words = CatalogueOf(GetParam());
    DialogOnKeys f(words.get());
    f.Dialog.ShowChoices(GameOptions{});
    // The Deck page's last control, after the decks and the four-colour suits.
    f.Press({"Tab", "Tab", "Tab", "Tab"}, false);
    f.Press({"Space", "Down", "Down"}, false);
    f.Misfits.clear();
    f.Press({"Space"}, false);
    EXPECT_EQ(f.Misfits, std::vector<std::string>{});
    EXPECT_EQ(f.Dialog.Language, "fr") << "the second language of the list below the desktop's";
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogInLanguage,
                         testing::Values("pseudo", "fr", "el", "tr", "de", "es"));

// The dialog's font holds the letters of every language the game speaks.
TEST(DialogFont, HoldsTheLettersOfEveryLanguage) {
    DialogOnKeys d;
    for (ImWchar c : {ImWchar(0xE9), ImWchar(0xDF), ImWchar(0xF1), ImWchar(0x131), ImWchar(0x130),
                      ImWchar(0x15F), ImWchar(0x11F), ImWchar(0x3A9), ImWchar(0x3AC),
                      ImWchar(0x3C2), ImWchar(0x2026), ImWchar(0x201C)}) {
        SCOPED_TRACE(int(c));
        EXPECT_NE(d.Fonts().Body->FindGlyphNoFallback(c), nullptr);
    }
}

}  // namespace
}  // namespace tarrabel::test
