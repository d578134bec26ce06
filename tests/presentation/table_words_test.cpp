// The table in words as the screen shows it: the play log's rings of sentences, the captions'
// timing and fading, the cutting of sentences into lines, the log's scrolling, reading UTF-8
// for the words font, and where DrawTableWords puts the caption line, the turn marker, the
// card counts and the log panel (drawn with made-up pictures whose every cell names itself,
// and read back from the table).
#include "presentation/table_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "core/hand_layout.h"
#include "core/hand_queries.h"
#include "core/utf8_text.h"
#include "narration/catalogue.h"
#include "picture_fixture.h"
#include "platform/null_platform.h"
#include "presentation/draw_table.h"
#include "presentation/table_texts.h"
#include "resources/density_names.h"
#include "resources/words_art.h"
#include "rules/setup.h"
#include "support/game_folder.h"
#include "support/pseudo_language.h"
#include "support/shipped_languages.h"
#include "support/table_fixture.h"

namespace tarrabel::test {
namespace {

using platform::Rect;
using platform::Surface;

const Rect kTableClip{0, 0, 800, 600};

// ---- the play log -----------------------------------------------------------------------

std::vector<std::string> LinesOf(const PlayLog& log, bool previous) {
    std::vector<std::string> lines;
    for (int i = 0; i < log.LineCount(previous); ++i)
        lines.emplace_back(log.Line(previous, i));
    return lines;
}

TEST(PlayLog, KeepsTheDealsSentencesInOrder) {
    auto log = std::make_unique<PlayLog>();
    for (const char* s : {"Right plays the seven of clubs.", "", "Left draws a card."})
        log->Add(s);
    EXPECT_EQ(LinesOf(*log, false), (std::vector<std::string>{"Right plays the seven of clubs.", "",
                                                              "Left draws a card."}));
    EXPECT_EQ(log->LineCount(true), 0);
    EXPECT_EQ(log->Line(false, 3), "");
    EXPECT_EQ(log->Line(false, -1), "");
}

TEST(PlayLog, ANewDealMakesTheDealJustPlayedThePreviousOne) {
    auto log = std::make_unique<PlayLog>();
    log->Add("one");
    log->Add("two");
    log->NewDeal();
    log->Add("three");
    EXPECT_EQ(LinesOf(*log, false), std::vector<std::string>{"three"});
    EXPECT_EQ(LinesOf(*log, true), (std::vector<std::string>{"one", "two"}));
    // Only one deal back is kept.
    log->NewDeal();
    EXPECT_EQ(log->LineCount(false), 0);
    EXPECT_EQ(LinesOf(*log, true), std::vector<std::string>{"three"});
    log->Clear();
    EXPECT_EQ(log->LineCount(false) + log->LineCount(true), 0);
}

// Sentence n is its number followed by a run of a letter of its own: a sentence that comes
// back wrong, cut or overwritten shows it.
std::string NumberedSentence(int n, size_t length) {
    std::string s = std::to_string(n) + ":";
    while (s.size() < length)
        s += char('a' + n % 26);
    return s.substr(0, std::max(length, std::to_string(n).size() + 1));
}

// The ring of sentences and the ring of text both roll over: whatever the lengths, the log
// keeps the newest sentences, whole, in order, with nothing missing between them.
TEST(PlayLog, RollsOverKeepingTheNewestWhole) {
    struct Case {
        const char* name;
        size_t shortest, longest;
        int sentences;
        bool textRolls;  // else the ring of sentences does
    };
    const Case cases[] = {
        {"many short ones roll the ring of sentences", 4, 40, PlayLog::kMaxLines * 3 + 17, false},
        {"long ones roll the text", 900, 1536, 400, true},
        {"lengths of every kind", 0, 4000, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = std::make_unique<PlayLog>();
        std::mt19937 rng(7);
        std::uniform_int_distribution<size_t> length(c.shortest, c.longest);
        for (int n = 0; n < c.sentences; ++n) {
            const std::string s = NumberedSentence(n, length(rng));
            log->Add(s);
            const int kept = log->LineCount(false);
            ASSERT_GE(kept, 1);
            ASSERT_LE(kept, PlayLog::kMaxLines);
            ASSERT_EQ(log->Line(false, kept - 1), s) << "the newest, sentence " << n;
        }
        const int kept = log->LineCount(false);
        size_t bytes = 0;
        for (int i = 0; i < kept; ++i) {
            const int n = c.sentences - kept + i;
            const std::string_view line = log->Line(false, i);
            ASSERT_EQ(line.substr(0, line.find(':')), std::to_string(n)) << "line " << i;
            EXPECT_EQ(line, NumberedSentence(n, line.size())) << "sentence " << n;
            bytes += line.size();
        }
        EXPECT_LE(bytes, size_t(PlayLog::kMaxBytes));
        if (c.textRolls)  // most of the text is used, not only a few of the long ones
            EXPECT_GE(bytes, size_t(PlayLog::kMaxBytes) / 2);
        else
            EXPECT_EQ(kept, PlayLog::kMaxLines);
    }
}

TEST(PlayLog, ASentenceLongerThanTheLogIsCutBetweenCharacters) {
    auto log = std::make_unique<PlayLog>();
    std::string s;
    while (s.size() < size_t(PlayLog::kMaxBytes) + 11)
        s += "\xC3\xA9";  // é
    s += "x";
    log->Add(s);
    ASSERT_EQ(log->LineCount(false), 1);
    const std::string_view kept = log->Line(false, 0);
    // As much as a sentence's length can say (16 bits), and no more than the log holds.
    const size_t most = std::min<size_t>(PlayLog::kMaxBytes, UINT16_MAX);
    EXPECT_LE(kept.size(), most);
    EXPECT_GE(kept.size(), most - 1);
    EXPECT_EQ(kept.size() % 2, 0u) << "a character cut in two";
    EXPECT_EQ(kept, std::string_view(s).substr(0, kept.size()));
}

// ---- the captions -----------------------------------------------------------------------

TEST(Captions, KeepTheLastTwoSentencesOldestFirst) {
    Captions c;
    c.Show("one", 0);
    EXPECT_EQ(c.LineCount(0), 1);
    c.Show("two", 10);
    c.Show("three", 20);
    ASSERT_EQ(c.LineCount(20), 2);
    EXPECT_EQ(c.Line(0), "two");
    EXPECT_EQ(c.Line(1), "three");
    EXPECT_EQ(c.Line(2), "");
    c.Clear();
    EXPECT_EQ(c.LineCount(20), 0);
    EXPECT_EQ(c.NextChangeMs(20), -1);
}

TEST(Captions, StayThenFadeInStepsThenGo) {
    constexpr int32_t kAt = 50'000, shown = Captions::kShownMs, fade = Captions::kFadeMs;
    struct Moment {
        int32_t after;  // ms since the last sentence came
        int lines;
        int32_t step;
        float fade;
    };
    const Moment moments[] = {
        {0, 2, 0, 0.0f},
        {shown - 1, 2, 0, 0.0f},
        {shown, 2, 1, 0.0f},
        {shown + fade / 2, 2, 1 + Captions::kFadeSteps / 2, 0.5f},
        {shown + fade - 1, 2, Captions::kFadeSteps, 0.999f},
        {shown + fade, 0, Captions::kFadeSteps, 1.0f},
        {shown + 10 * fade, 0, Captions::kFadeSteps, 1.0f},
    };
    Captions c;
    c.Show("older", kAt - 3000);
    c.Show("newer", kAt);  // the pair is shown from the newer one on
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.after);
        EXPECT_EQ(c.LineCount(kAt + m.after), m.lines);
        if (m.lines > 0) {
            EXPECT_EQ(c.FadeStep(kAt + m.after), m.step);
        }
        EXPECT_NEAR(c.Fade(kAt + m.after), m.fade, 0.002f);
    }
}

// The table sleeps until NextChangeMs: it must name exactly the moments the picture changes.
TEST(Captions, NextChangeNamesEveryMomentThePictureChangesAndNoOther) {
    Captions c;
    c.Show("a sentence", 1000);
    auto look = [&](int32_t t) {
        const int lines = c.LineCount(t);
        return lines == 0 ? -1 : c.FadeStep(t);
    };
    int32_t t = 0, changes = 0;
    while (true) {
        const int32_t next = c.NextChangeMs(t);
        if (next < 0) {
            EXPECT_EQ(look(t), -1) << "still shown at " << t;
            break;
        }
        ASSERT_GT(next, t);
        for (int32_t u = t + 1; u < next; ++u)
            ASSERT_EQ(look(u), look(t)) << "an unannounced change at " << u;
        EXPECT_NE(look(next), look(next - 1)) << "nothing changes at " << next;
        t = next;
        ++changes;
    }
    EXPECT_EQ(changes, Captions::kFadeSteps + 1);
}

TEST(Captions, ALongSentenceIsCutBetweenCharacters) {
    Captions c;
    std::string s(Captions::kMaxBytes - 1, 'a');
    s += "\xCE\xB1\xCE\xB2";  // αβ: the α would be cut in two
    c.Show(s, 0);
    EXPECT_EQ(c.Line(0), std::string(Captions::kMaxBytes - 1, 'a'));
}

// ---- UTF-8 ----------------------------------------------------------------------------------

TEST(Utf8Text, ReadsCharactersAndGetsPastAnyMalformedByte) {
    constexpr char32_t R = kReplacementCharacter;
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string characters;
    };
    const Case cases[] = {
        {"ascii", "Ab ~", U"Ab ~"},
        {"two bytes", "\xC3\xA9\xC4\x9F", U"\u00E9\u011F"},            // é ğ
        {"three bytes", "\xE2\x80\xA6\xE2\x86\x91", U"\u2026\u2191"},  // … ↑
        {"four bytes", "\xF0\x9F\x82\xA1", U"\U0001F0A1"},
        {"a lone continuation byte", "a\x80z", {U'a', R, U'z'}},
        {"an overlong form", "\xC0\xAFz", {R, R, U'z'}},
        {"an overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"a surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past Unicode", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"cut off at the end", "ab\xE2\x80", {U'a', U'b', R, R}},
        {"a lead byte without its rest", "\xC3z", {R, U'z'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::u32string read;
        for (size_t at = 0; at < c.bytes.size();)
            read += NextCharacter(c.bytes, &at);
        EXPECT_EQ(read, c.characters);
        EXPECT_EQ(CharacterCount(c.bytes), int32_t(c.characters.size()));
    }
    EXPECT_EQ(FirstCharacters("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
    EXPECT_EQ(FirstCharacters("ab", 5), "ab");
    EXPECT_EQ(WholeCharactersWithin("a\xC3\xA9", 2), "a");
    EXPECT_EQ(WholeCharactersWithin("a\xC3\xA9", 3), "a\xC3\xA9");
}

// ---- wrapping ---------------------------------------------------------------------------

std::vector<std::string> Wrap(std::string_view text, int32_t columns, int32_t indent = 0) {
    std::vector<std::string> lines;
    WrappedLines wrapped(text, columns, indent);
    std::string_view line;
    while (wrapped.Next(&line))
        lines.emplace_back(line);
    return lines;
}

TEST(WrappedLines, BreakAtSpacesWithinTheWidth) {
    struct Case {
        const char* name;
        std::string text;
        int32_t columns, indent;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty: one empty line", "", 10, 0, {""}},
        {"fits", "You play.", 9, 0, {"You play."}},
        {"at the last space", "one two three", 7, 0, {"one two", "three"}},
        {"a space just past the width", "abcde fgh", 5, 0, {"abcde", "fgh"}},
        {"a word longer than a line", "abcdefghij kl", 4, 0, {"abcd", "efgh", "ij", "kl"}},
        {"the spaces at a break go", "ab    cd", 3, 0, {"ab", "cd"}},
        {"trailing spaces make no line", "ab   ", 2, 0, {"ab"}},
        {"later lines are narrower by the indent", "aa bb cc dd", 5, 2, {"aa bb", "cc", "dd"}},
        {"characters, not bytes",
         "\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9",
         7,
         0,
         {"\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9"}},
        {"greek",
         "\xCE\xB1\xCE\xB2 \xCE\xB3\xCE\xB4",
         3,
         0,
         {"\xCE\xB1\xCE\xB2", "\xCE\xB3\xCE\xB4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Wrap(c.text, c.columns, c.indent), c.lines);
        EXPECT_EQ(CountWrappedLines(c.text, c.columns, c.indent), int32_t(c.lines.size()));
    }
}

// Any sentence: every line fits its width, and the lines hold all its words in order.
TEST(WrappedLines, EveryLineFitsAndNothingIsLost) {
    std::mt19937 rng(11);
    const char* pieces[] = {"a",
                            "the",
                            "seven",
                            "\xC3\xA9t\xC3\xA9",
                            "\xCE\xBB\xCE\xAD\xCE\xBE\xCE\xB7",
                            "chain-of-four-with-a-two",
                            " ",
                            "  "};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int words = int(rng() % 30);
        for (int w = 0; w < words; ++w) {
            text += pieces[rng() % std::size(pieces)];
            if (rng() % 3 != 0) text += ' ';
        }
        const int32_t columns = 3 + int32_t(rng() % 40), indent = int32_t(rng() % 3);
        SCOPED_TRACE(text);
        const std::vector<std::string> lines = Wrap(text, columns, indent);
        std::string joined, wanted;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(CharacterCount(lines[i]), i == 0 ? columns : columns - indent);
            for (char ch : lines[i])
                if (ch != ' ') joined += ch;
        }
        for (char ch : text)
            if (ch != ' ') wanted += ch;
        EXPECT_EQ(joined, wanted);
    }
}

// ---- scrolling ---------------------------------------------------------------------------

TEST(ScrollLog, StaysBetweenTheNewestAndTheOldestLine) {
    auto words = std::make_unique<TableWords>();
    // 25 sentences, one of them three lines long: 27 lines, 7 more than a page.
    for (int i = 0; i < 25; ++i)
        words->Log.Add(i == 4 ? std::string(kLogColumns * 2 + 5, 'x')
                              : "Line " + std::to_string(i));
    ASSERT_EQ(CountLogLines(*words), 27);
    struct Step {
        int32_t lines, scroll;
    };
    const Step steps[] = {{1, 1},  {5, 6},         {kLogRows, 7},  {-3, 4},
                          {-9, 0}, {INT32_MAX, 7}, {INT32_MIN, 0}, {0, 0}};
    for (const Step& s : steps) {
        ScrollLog(*words, s.lines);
        EXPECT_EQ(words->LogScroll, s.scroll) << "after " << s.lines;
    }
    // The previous deal is scrolled by its own lines: it has none.
    words->LogShowsPreviousDeal = true;
    ScrollLog(*words, 3);
    EXPECT_EQ(words->LogScroll, 0);
}

// ---- drawing --------------------------------------------------------------------------------

// The made-up words pictures: each cell of the words font paints its inside (a clear pixel
// round it) in a colour that says its shade and its cell; the panel's bands and the
// marker's two cells are solid colours of their own.
constexpr int32_t kGiltShade = kWordsShades;
constexpr uint16_t WordsColour(int32_t shade, int32_t cell) {
    return uint16_t(0x8000 | (shade << 10) | cell);
}
constexpr uint16_t BandColour(LogPanelBand band) {
    return uint16_t(0xA000 + int(band));
}
constexpr uint16_t kMarkerRight = 0xB001, kMarkerLeft = 0xB002;

BitmapFont FakeWordsFont(int32_t shade) {
    BitmapFont f;
    f.SetCells(kWordsCellWidth, kWordsCellHeight, kWordsColumns);
    f.Blocks = kWordsFontBlocks;
    f.Overlap = 0;
    f.Picture = platform::MakeSurface(kWordsColumns * kWordsCellWidth,
                                      kWordsFontRows * kWordsCellHeight, platform::kArtKey565);
    for (int32_t cell = 0; cell < kWordsFontCells; ++cell)
        for (int32_t y = 1; y < kWordsCellHeight - 1; ++y)
            for (int32_t x = 1; x < kWordsCellWidth - 1; ++x)
                f.Picture.Row((cell / kWordsColumns) * kWordsCellHeight +
                              y)[(cell % kWordsColumns) * kWordsCellWidth + x] =
                    WordsColour(shade, cell);
    f.SetTransparent(platform::ColorKey::ArtKey);
    return f;
}

void FakeWordsPictures(TablePictures& p) {
    for (int32_t k = 0; k < kWordsShades; ++k)
        p.WordsFonts[size_t(k)] = FakeWordsFont(k);
    p.WordsGiltFont = FakeWordsFont(kGiltShade);
    p.LogPanel = platform::MakeSurface(kLogPanelWidth, kLogPanelBands * kLogBand);
    for (int32_t y = 0; y < p.LogPanel.Height; ++y)
        for (int32_t x = 0; x < p.LogPanel.Width; ++x)
            p.LogPanel.Row(y)[x] = BandColour(LogPanelBand(y / kLogBand));
    platform::SetSurfaceColorKey(p.LogPanel, platform::ColorKey::ArtKey);
    p.TurnMarker = platform::MakeSurface(2 * kTurnMarkerSize, kTurnMarkerSize);
    for (int32_t y = 0; y < kTurnMarkerSize; ++y)
        for (int32_t x = 0; x < 2 * kTurnMarkerSize; ++x)
            p.TurnMarker.Row(y)[x] = x < kTurnMarkerSize ? kMarkerRight : kMarkerLeft;
    platform::SetSurfaceColorKey(p.TurnMarker, platform::ColorKey::ArtKey);
}

char32_t CharacterOfCell(int32_t cell) {
    for (const CharacterBlock& b : kWordsFontBlocks) {
        if (cell < b.Count) return b.First + char32_t(cell);
        cell -= b.Count;
    }
    return 0;
}

std::string Utf8(char32_t c) {
    char bytes[4];
    return std::string(bytes, EncodeCharacter(c, bytes));
}

bool IsWordsPixel(uint16_t px) {
    return px >= 0x8000 && px < WordsColour(kGiltShade + 1, 0);
}

// One character of the words font found on the table: its cell's top-left corner, the
// character and the shade it was drawn in.
struct Glyph {
    int32_t X, Y;
    std::string Text;
    int32_t Shade;
};

// Every character drawn, row by row from the top, left to right.
std::vector<Glyph> GlyphsOn(const Surface& s) {
    std::vector<Glyph> found;
    for (int32_t y = 1; y < s.Height; ++y)
        for (int32_t x = 1; x < s.Width; ++x) {
            const uint16_t px = s.At(x, y);
            if (!IsWordsPixel(px) || s.At(x - 1, y) == px || s.At(x, y - 1) == px) continue;
            const int32_t cell = px & 0x3FF, shade = (px - 0x8000) >> 10;
            found.push_back({x - 1, y - 1, Utf8(CharacterOfCell(cell)), shade});
        }
    return found;
}

// The text written on the row whose cells' tops are at y, from x on (spaces for the cells
// left blank), and the shade of its first character.
struct Written {
    std::string Text;
    int32_t Shade = -1;
};
Written TextAt(const std::vector<Glyph>& glyphs, int32_t x, int32_t y) {
    Written w;
    int32_t next = x;
    for (const Glyph& g : glyphs) {
        if (g.Y != y || g.X < x) continue;
        while (next < g.X) {
            w.Text += ' ';
            next += kWordsCellWidth;
        }
        if (w.Shade < 0) w.Shade = g.Shade;
        w.Text += g.Text;
        next = g.X + kWordsCellWidth;
    }
    return w;
}

bool Meet(const Rect& a, const Rect& b) {
    return !platform::IsEmpty(platform::Intersect(a, b));
}

Rect CardRect(const Game& g, const CardRecord& c) {
    const int32_t x = int32_t(c.X), y = int32_t(c.Y);
    return {x, y, x + g.Layout.CardWidth, y + g.Layout.CardHeight};
}

// Every card the table draws (presentation/draw_table.cpp).
std::vector<Rect> CardRects(const Game& g) {
    std::vector<Rect> cards;
    auto add = [&](const CardRecord& c) {
        if (c.Shown) cards.push_back(CardRect(g, c));
    };
    for (const auto& hand : g.Hands)
        for (const CardRecord& c : hand)
            add(c);
    for (int i = std::max(0, g.PileCount - 11); i < g.PileCount; ++i)
        add(g.Pile[size_t(i)]);
    for (const CardRecord& c : g.ReturnCards)
        add(c);
    for (int i = std::max(0, g.DeckPos - 1); i <= std::min(g.DeckPos + 7, kDeckRecords - 1); ++i)
        add(g.Deck[size_t(i)]);
    add(g.Deck[size_t(g.Rules.DeckSize - 1)]);
    return cards;
}

struct WordsFixture : testing::Test {
    Table t{GameVariant::Agonia};
    std::unique_ptr<TablePictures> pics = FakePictures();
    std::unique_ptr<TableWords> words = std::make_unique<TableWords>();
    Surface back;
    static constexpr int32_t kNow = 100'000;

    WordsFixture() {
        t.ClearTable();
        for (auto& d : t.g.Deck)
            d.Shown = false;
        FakeWordsPictures(*pics);
    }
    // The language of the table's own words (null: English).
    const Catalogue* language = nullptr;
    // The table with the words over it, read back.
    std::vector<Glyph> Draw(int32_t now = kNow) {
        back = pics->Felt;
        DrawList list;
        list.Begin(800, 600, 1, kTableClip);
        TableCanvas canvas{*pics, list, language};
        DrawTable(t.g, canvas, 0);
        DrawTableWords(t.g, *words, canvas, now);
        Compose(list, back, kTableClip);
        return GlyphsOn(back);
    }
    // The box round every pixel of a colour; empty when there is none.
    Rect BoxOf(uint16_t colour) const {
        Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int32_t y = 0; y < back.Height; ++y)
            for (int32_t x = 0; x < back.Width; ++x)
                if (back.At(x, y) == colour) {
                    box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x + 1);
                    box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y + 1);
                }
        return platform::IsEmpty(box) ? Rect{} : box;
    }
    Rect HandBox(int seat) const {
        Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (const CardRecord& c : t.g.Hands[size_t(seat)]) {
            if (!c.Shown) continue;
            const Rect r = CardRect(t.g, c);
            box.Left = std::min(box.Left, r.Left), box.Right = std::max(box.Right, r.Right);
            box.Top = std::min(box.Top, r.Top), box.Bottom = std::max(box.Bottom, r.Bottom);
        }
        return box;
    }
    // Gives each seat a hand of n cards (any cards: only their places matter here).
    void Deal(const std::array<int, kSeats>& sizes) {
        int16_t card = 0;
        for (int seat = 0; seat < kSeats; ++seat)
            for (int slot = 0; slot < sizes[size_t(seat)]; ++slot) {
                CardRecord& c = t.g.Hands[size_t(seat)][size_t(slot)];
                c.CardIndex = card;
                card = int16_t((card + 1) % t.g.Rules.DeckSize);
                c.Shown = true;
                c.X = c.HomeX;
                c.Y = c.HomeY;
            }
    }
};

TEST_F(WordsFixture, TheCaptionLineSaysTheNewestSentenceUnderTheHand) {
    words->Caption.Show("Mia names hearts.", kNow - 10);
    const std::vector<Glyph> glyphs = Draw();
    const Written w = TextAt(glyphs, kCaptionLeft, kCaptionTop);
    EXPECT_EQ(w.Text, "Mia names hearts.");
    EXPECT_EQ(w.Shade, 0);
    // Nothing else is written: no marker's seat, no counts asked for, no log.
    EXPECT_EQ(glyphs.size(), std::string("Mianameshearts.").size());
    EXPECT_TRUE(platform::IsEmpty(BoxOf(kMarkerRight)));
}

TEST_F(WordsFixture, TheSentenceBeforeGoesInFrontADimmerShadeWhenBothFit) {
    struct Case {
        const char* name;
        std::string older, newer;
        std::string line;  // as written
        int32_t shade;     // of its first character
    };
    const std::string longest(size_t((kCaptionRight - kCaptionLeft) / kWordsCellWidth), 'w');
    const Case cases[] = {
        {"both fit", "Mia names hearts.", "Your turn.", "Mia names hearts.  Your turn.", 1},
        {"together too long", std::string(60, 'o'), std::string(20, 'n'), std::string(20, 'n'), 0},
        {"the newest alone fills the line", "Mia names hearts.", longest, longest, 0},
        {"the newest too long: cut", "x", longest + "zz",
         longest.substr(0, longest.size() - 1) + "\u2026", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        words->Caption.Clear();
        words->Caption.Show(c.older, kNow - 100);
        words->Caption.Show(c.newer, kNow);
        const Written w = TextAt(Draw(), kCaptionLeft, kCaptionTop);
        EXPECT_EQ(w.Text, c.line);
        EXPECT_EQ(w.Shade, c.shade);
    }
}

TEST_F(WordsFixture, TheCaptionsFadeShadeByShadeThenGo) {
    words->Caption.Show("Tom takes two cards.", kNow);
    for (int32_t step = 0; step <= Captions::kFadeSteps; ++step) {
        const int32_t at = step == 0
                               ? kNow
                               : kNow + Captions::kShownMs +
                                     (step - 1) * Captions::kFadeMs / Captions::kFadeSteps + 1;
        const Written w = TextAt(Draw(at), kCaptionLeft, kCaptionTop);
        EXPECT_EQ(w.Text, "Tom takes two cards.") << step;
        EXPECT_EQ(w.Shade, step);
    }
    EXPECT_TRUE(Draw(kNow + Captions::kShownMs + Captions::kFadeMs).empty());
    // With "show what happens" off nothing is written on the felt.
    words->Caption.Show("Tom takes two cards.", kNow);
    words->ShowWhatHappens = false;
    words->TurnSeat = 0;
    words->CountsShownUntilMs = kNow + 1;
    Deal({5, 5, 5, 5});
    EXPECT_TRUE(Draw().empty());
    EXPECT_TRUE(platform::IsEmpty(BoxOf(kMarkerRight)));
}

// The caption line lies where the table never lays a card, a banner or the suit prompt: for
// hands of every size (the person's second row, side hands down to the table's edge), cards
// on their way and a full pile, in every game and with the tallest deck.
TEST_F(WordsFixture, NoCardBannerOrPromptEverLiesOnTheCaptionLine) {
    std::mt19937 rng(2024);
    for (const GameVariant v : kAllVariants)
        for (const char* deck : {"Royal", "Roya2"}) {
            Table table(v, 3);
            Game& g = table.g;
            g.Options.DeckName = deck;
            g.Layout = SetTableLayout(g.Options);
            table.ClearTable();
            for (int state = 0; state < 150; ++state) {
                SCOPED_TRACE(NameOf(v) + " " + deck + " state " + std::to_string(state));
                // Hands: mostly a few cards, now and then a huge one, with gaps.
                for (int seat = 0; seat < kSeats; ++seat) {
                    const int size =
                        rng() % 4 == 0 ? int(rng() % (kHandSlots + 1)) : int(rng() % 16);
                    for (int slot = 0; slot < kHandSlots; ++slot) {
                        CardRecord& c = g.Hands[size_t(seat)][size_t(slot)];
                        c = CardRecord{};
                        LayoutHandSlot(g, seat, slot, c);
                        c.Shown = slot < size && rng() % 8 != 0;
                        // A card on its way between its hand and the pile.
                        const float f = rng() % 10 == 0 ? float(rng() % 100) / 100.0f : 0.0f;
                        c.X = c.HomeX + (g.Layout.PileX - c.HomeX) * f;
                        c.Y = c.HomeY + (g.Layout.PileY - c.HomeY) * f;
                    }
                }
                g.PileCount = int16_t(1 + rng() % 30);
                for (int i = 0; i < g.PileCount; ++i) {
                    CardRecord& p = g.Pile[size_t(i)];
                    p.Shown = true;
                    p.X = float(g.Layout.PileX + int(rng() % 41) - 20);
                    p.Y = float(g.Layout.PileY + int(rng() % 33) - 16);
                }
                g.DeckPos = int16_t(rng() % 60);
                for (int i = g.DeckPos; i < g.DeckPos + 8; ++i) {
                    g.Deck[size_t(i)].Shown = true;
                    g.Deck[size_t(i)].X =
                        float(g.Layout.StackLeft + g.Layout.StackShift - (i - g.DeckPos));
                    g.Deck[size_t(i)].Y = g.Layout.StackTop;
                }
                const Rect line = CaptionLineRect(g);
                ASSERT_GE(line.Left, 0);
                ASSERT_LE(line.Bottom, g.Layout.TableHeight);
                ASSERT_LT(line.Right, g.Layout.ClockX) << "the clock";
                ASSERT_GE(line.Right - line.Left, 60 * kWordsCellWidth) << "room for a sentence";
                for (const Rect& card : CardRects(g))
                    ASSERT_FALSE(Meet(line, card)) << "a card at " << card.Left << "," << card.Top;
                for (int seat = 0; seat < kSeats; ++seat) {
                    const BannerSpot b = BannerSpotOf(g.Layout, seat);
                    ASSERT_FALSE(Meet(line, {b.X, b.Y, b.X + 182, b.Y + 41})) << "banner " << seat;
                }
                for (int i = 0; i < 4; ++i) {
                    const int32_t x = g.Layout.SuitIconX,
                                  y = g.Layout.SuitIconBottomY - i * g.Layout.SuitIconStep;
                    ASSERT_FALSE(
                        Meet(line, {x, y, x + g.Layout.SuitIconWidth, y + g.Layout.SuitIconHeight}))
                        << "suit icon " << i;
                }
            }
        }
}

// The marker points at the hand whose turn it is from beside it, on the felt.
TEST_F(WordsFixture, TheTurnMarkerStandsBesideTheHandWhoseTurnItIs) {
    struct Case {
        const char* name;
        std::array<int, kSeats> hands;
        int seat;
    };
    const Case cases[] = {
        {"the person", {7, 7, 7, 7}, 0},
        {"right", {7, 7, 7, 7}, 1},
        {"top", {7, 7, 7, 7}, 2},
        {"left", {7, 7, 7, 7}, 3},
        {"the person's big hand", {40, 3, 3, 3}, 0},
        {"the person's biggest hand", {kHandSlots, 3, 3, 3}, 0},
        {"a big hand on the left", {3, 3, 3, 30}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& hand : t.g.Hands)
            for (CardRecord& card : hand)
                card.Shown = false;
        Deal(c.hands);
        words->TurnSeat = c.seat;
        Draw();
        const Rect right = BoxOf(kMarkerRight), left = BoxOf(kMarkerLeft);
        ASSERT_NE(platform::IsEmpty(right), platform::IsEmpty(left)) << "one marker";
        const bool pointsRight = !platform::IsEmpty(right);
        const Rect marker = pointsRight ? right : left;
        EXPECT_EQ(marker.Right - marker.Left, kTurnMarkerSize);
        const Rect hand = HandBox(c.seat);
        // Level with the hand, pointing at it from just beside it.
        EXPECT_GE(marker.Top, hand.Top);
        EXPECT_LE(marker.Bottom, hand.Bottom);
        if (pointsRight) {
            EXPECT_LE(marker.Right, hand.Left);
            EXPECT_GE(marker.Right, hand.Left - 6);
        } else {
            EXPECT_GE(marker.Left, hand.Right);
            EXPECT_LE(marker.Left, hand.Right + 6);
        }
        for (const Rect& card : CardRects(t.g))
            EXPECT_FALSE(Meet(marker, card)) << "over a card at " << card.Left;
    }
    words->TurnSeat = -1;
    Draw();
    EXPECT_TRUE(platform::IsEmpty(BoxOf(kMarkerRight)));
    EXPECT_TRUE(platform::IsEmpty(BoxOf(kMarkerLeft)));
}

TEST_F(WordsFixture, EachHandsCountShowsBesideItWhileAskedFor) {
    Deal({5, 12, 1, 9});
    t.g.Hands[1][3].Shown = false;  // a gap in a hand: 11 cards
    words->CountsShownUntilMs = kNow + 1;
    std::vector<Glyph> glyphs = Draw();
    // The numbers, each a run of characters on one row.
    struct Number {
        Rect Box;
        std::string Text;
    };
    std::vector<Number> numbers;
    for (const Glyph& g : glyphs) {
        if (!numbers.empty() && numbers.back().Box.Top == g.Y && numbers.back().Box.Right == g.X) {
            numbers.back().Text += g.Text;
            numbers.back().Box.Right += kWordsCellWidth;
        } else {
            numbers.push_back({{g.X, g.Y, g.X + kWordsCellWidth, g.Y + kWordsCellHeight}, g.Text});
        }
    }
    ASSERT_EQ(numbers.size(), size_t(kSeats));
    for (int seat = 0; seat < kSeats; ++seat) {
        SCOPED_TRACE(seat);
        const Rect hand = HandBox(seat);
        // The one number beside this hand, within a marker's width and a gap of it.
        const Rect near{hand.Left - 24, hand.Top, hand.Right + 24, hand.Bottom};
        int found = 0;
        for (const Number& n : numbers)
            if (Meet(near, n.Box)) {
                ++found;
                EXPECT_EQ(n.Text, std::to_string(CountCardsInHand(t.g, seat)));
                for (const Rect& card : CardRects(t.g))
                    EXPECT_FALSE(Meet(n.Box, card));
            }
        EXPECT_EQ(found, 1);
    }
    EXPECT_TRUE(Draw(kNow + 1).empty()) << "the counts go when their time is up";
    // Hidden with the hands under the score page.
    words->CountsShownUntilMs = kNow + 1;
    words->TurnSeat = 1;
    t.g.State = GameState::DealScored;
    t.g.Options.ShowHandsAtDealEnd = false;
    EXPECT_TRUE(Draw().empty());
    EXPECT_TRUE(platform::IsEmpty(BoxOf(kMarkerRight)));
}

// ---- the log ----------------------------------------------------------------------------

struct LogFixture : WordsFixture {
    // The panel, drawn in the middle of the table.
    // Its bands: the top edge, the title, the keys, the rule, the rows, the bottom edge.
    static constexpr int32_t kBands = 4 + kLogRows + 1;
    static constexpr int32_t kLeft = (800 - kLogPanelWidth) / 2,
                             kTop = (600 - kBands * kLogBand) / 2;
    static constexpr int32_t kText = kLeft + kLogTextInset;
    static constexpr int32_t kTitle = kTop + kLogBand, kKeys = kTop + 2 * kLogBand,
                             kFirstRow = kTop + 4 * kLogBand;
    static int32_t Row(int32_t band) { return kTop + band * kLogBand; }

    LogFixture() { words->LogOpen = true; }
    // The sentences' rows as written, top to bottom, up to the last one written.
    std::vector<std::string> Rows(const std::vector<Glyph>& glyphs) {
        std::vector<std::string> rows;
        for (int32_t r = 0; r < kLogRows; ++r)
            rows.push_back(TextAt(glyphs, kText, kFirstRow + r * kLogBand).Text);
        while (!rows.empty() && rows.back().empty())
            rows.pop_back();
        return rows;
    }
    // The end of a row's text, from its right end back.
    std::string RightEnd(const std::vector<Glyph>& glyphs, int32_t y, int32_t chars) {
        return TextAt(glyphs, kText + (kLogColumns - chars) * kWordsCellWidth, y).Text;
    }
};

TEST_F(LogFixture, ThePanelStandsOverTheMiddleOfTheTableBandByBand) {
    Deal({7, 7, 7, 7});
    Draw();
    EXPECT_EQ(back.At(kLeft, kTop), BandColour(LogPanelBand::Top));
    EXPECT_EQ(back.At(kLeft + kLogPanelWidth - 1, Row(1)), BandColour(LogPanelBand::Middle));
    EXPECT_EQ(back.At(kLeft + 300, Row(3) + 5), BandColour(LogPanelBand::Rule));
    EXPECT_EQ(back.At(kLeft + 300, Row(kBands - 1) + kLogBand - 1),
              BandColour(LogPanelBand::Bottom));
    EXPECT_EQ(back.At(kLeft - 1, kTop + 50), kFelt);
    EXPECT_NE(back.At(kLeft, Row(kBands)), BandColour(LogPanelBand::Bottom));
    // It covers the pile and the cards in the middle of the table.
    t.SetPile({CardOf(5, kClubs)});
    t.g.Pile[0].X = t.g.Layout.PileX;
    t.g.Pile[0].Y = t.g.Layout.PileY;
    Draw();
    EXPECT_TRUE(platform::IsEmpty(BoxOf(FaceColour(CardOf(5, kClubs))))) << "the pile shows";
}

TEST_F(LogFixture, TheNewestLinesShowAtTheBottomWithAHintOfWhatIsAbove) {
    for (int i = 0; i < 25; ++i)
        words->Log.Add("Line " + std::to_string(100 + i));
    std::vector<Glyph> glyphs = Draw();
    std::vector<std::string> rows = Rows(glyphs);
    ASSERT_EQ(rows.size(), size_t(kLogRows));
    EXPECT_EQ(rows.front(), "Line 105");
    EXPECT_EQ(rows.back(), "Line 124");
    EXPECT_EQ(RightEnd(glyphs, kKeys, 3), "\u2191 5");
    const Written title = TextAt(glyphs, kText, kTitle);
    EXPECT_EQ(title.Text.substr(0, 20), "Play log - this deal");
    EXPECT_EQ(title.Shade, kGiltShade);
    EXPECT_EQ(TextAt(glyphs, kText, kKeys).Text.substr(0, 5), "L or ");

    // Scrolled up three lines: three newer ones below.
    ScrollLog(*words, 3);
    glyphs = Draw();
    rows = Rows(glyphs);
    EXPECT_EQ(rows.front(), "Line 102");
    EXPECT_EQ(rows.back(), "Line 121");
    EXPECT_EQ(RightEnd(glyphs, kKeys, 8), "\u2191 2  \u2193 3");

    // Further than there is: drawn as far up as it goes, whatever the number says.
    words->LogScroll = 1000;
    rows = Rows(Draw());
    EXPECT_EQ(rows.front(), "Line 100");
    EXPECT_EQ(rows.back(), "Line 119");
}

TEST_F(LogFixture, ALongSentenceGoesOnIndentedAndAShortLogStartsAtTheTop) {
    const std::string longSentence =
        "Your hand: the two of clubs, the five of clubs, the ten of diamonds, the jack of "
        "hearts, the queen of hearts, the king of spades and the ace of spades.";
    words->Log.Add("You play the nine of clubs.");
    words->Log.Add(longSentence);
    const std::vector<Glyph> glyphs = Draw();
    const std::vector<std::string> rows = Rows(glyphs);
    std::vector<std::string> wanted = {"You play the nine of clubs."};
    for (const std::string& line : Wrap(longSentence, kLogColumns, kLogIndent))
        wanted.push_back((wanted.size() > 1 ? "  " : "") + line);
    EXPECT_EQ(rows, wanted);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(RightEnd(glyphs, kKeys, 14), "") << "no hint";
}

TEST_F(LogFixture, TheTitleNamesTheDealAndCountsEveryHandInPlay) {
    Deal({5, 4, 11, 0});
    t.g.SeatName = {"Me  ", "Mia ", " Ian", "Tom  "};
    words->Log.Add("this deal's");
    words->Log.NewDeal();
    words->Log.Add("the next deal's");
    std::vector<Glyph> glyphs = Draw();
    EXPECT_EQ(Rows(glyphs), std::vector<std::string>{"the next deal's"});
    const std::string counts = "You 5  Mia 4  Ian 11  Tom 0";
    EXPECT_EQ(RightEnd(glyphs, kTitle, int32_t(counts.size())), counts);

    words->LogShowsPreviousDeal = true;
    t.g.Players[3].Eliminated = true;  // out of the match: no count
    glyphs = Draw();
    EXPECT_EQ(Rows(glyphs), std::vector<std::string>{"this deal's"});
    EXPECT_EQ(TextAt(glyphs, kText, kTitle).Text.substr(0, 28), "Play log - the previous deal");
    EXPECT_EQ(RightEnd(glyphs, kTitle, 20), "You 5  Mia 4  Ian 11");
}

TEST_F(LogFixture, AnEmptyLogSaysSoAndCharactersTheFontLacksShowAsQuestionMarks) {
    std::vector<Glyph> glyphs = Draw();
    EXPECT_EQ(Rows(glyphs).size(), 1u);
    EXPECT_EQ(TextAt(glyphs, kText, kFirstRow).Shade, 1);
    words->Log.Add("Ey\xC3\xBC\xC4\x9F \xCE\xB1\xCE\xB2 \xE4\xB8\xAD \xE2\x80\x9Cok\xE2\x80\x9D");
    glyphs = Draw();
    EXPECT_EQ(Rows(glyphs),
              std::vector<std::string>{
                  "Ey\xC3\xBC\xC4\x9F \xCE\xB1\xCE\xB2 ? \xE2\x80\x9Cok\xE2\x80\x9D"});
}

// The panel's own words are the table's language's, its counts whole texts for one and for
// more; the sentences are the narrator's, written as they come.
TEST_F(LogFixture, ThePanelsOwnWordsAreInTheTablesLanguage) {
    Catalogue french;
    std::string why;
    ASSERT_TRUE(french.Load(
        MessageCatalogueBytes({{"Play log - this deal", "Journal - cette manche"},
                               {"L or Esc closes, arrows and PgUp/PgDn scroll", "L ferme"},
                               {"Nothing has happened in this deal yet.", "Rien encore."},
                               {"You", "Vous"}}),
        &why))
        << why;
    language = &french;
    Deal({5, 4, 11, 0});
    t.g.SeatName = {"Me  ", "Mia ", "Ian ", "Tom "};
    std::vector<Glyph> glyphs = Draw();
    EXPECT_EQ(TextAt(glyphs, kText, kTitle).Text.substr(0, 22), "Journal - cette manche");
    EXPECT_EQ(RightEnd(glyphs, kTitle, 28), "Vous 5  Mia 4  Ian 11  Tom 0");
    EXPECT_EQ(TextAt(glyphs, kText, kKeys).Text, "L ferme");
    EXPECT_EQ(Rows(glyphs), std::vector<std::string>{"Rien encore."});

    // What lies beyond the rows needs no words: arrows and numbers.
    struct Case {
        int sentences, scroll;
        const char* more;  // at the right end of the keys' line
    };
    const Case cases[] = {
        {kLogRows + 1, 0, "\u2191 1"},           {kLogRows + 5, 0, "\u2191 5"},
        {kLogRows + 5, 4, "\u2191 1  \u2193 4"}, {kLogRows + 5, 5, "\u2193 5"},
        {kLogRows + 5, 1, "\u2191 4  \u2193 1"}, {kLogRows + 300, 100, "\u2191 200  \u2193 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.more);
        words->Log.Clear();
        for (int i = 0; i < c.sentences; ++i)
            words->Log.Add("Line " + std::to_string(100 + i));
        words->LogScroll = c.scroll;
        glyphs = Draw();
        const int32_t chars = CharacterCount(c.more);
        EXPECT_EQ(RightEnd(glyphs, kKeys, chars), c.more);
        EXPECT_EQ(RightEnd(glyphs, kKeys, chars + 1)[0], ' ') << "nothing more before it";
    }
}

// ---- the real pictures -------------------------------------------------------------------

// The words pictures of the build's archive, loaded at each density: their sizes, the font's
// cells in table units, and the copies made of the ivory font as it is loaded: the shades
// keep every letter's shape and go step by step towards the cloth under the caption line,
// and the gilt is gold.
TEST(WordsPictures, LoadAtEveryDensityWithTheirShadesAndGilt) {
    if (std::string(kBuiltPak).empty() || !std::filesystem::exists(kBuiltPak))
        GTEST_SKIP() << "this build makes no res134.pak";
    for (int k = 1; k <= kMaxDensity; ++k) {
        SCOPED_TRACE(k);
        GameFolder folder;
        UnpackOptions unpack;
        unpack.ArchiveFolder = folder.dir;
        unpack.Density = k;
        std::string error;
        ASSERT_TRUE(UnpackResources(unpack, platform::ConvertJpegToBmp, &folder.tree, &error))
            << error;
        Table t;
        platform::NullPlatform null;
        auto pics = std::make_unique<TablePictures>();
        ASSERT_TRUE(LoadPictures(null, folder.tree, t.g, *pics, &error, k)) << error;
        DeleteResources(folder.tree);

        EXPECT_EQ(pics->LogPanel.Width, kLogPanelWidth * k);
        EXPECT_EQ(pics->LogPanel.Height, kLogPanelBands * kLogBand * k);
        EXPECT_EQ(pics->TurnMarker.Width, 2 * kTurnMarkerSize * k);
        const BitmapFont& ivory = pics->WordsFonts[0];
        EXPECT_EQ(ivory.CellWidth, kWordsCellWidth);
        EXPECT_EQ(ivory.Advance(), kWordsCellWidth);
        EXPECT_EQ(ivory.Pixels().Width, kWordsColumns * kWordsCellWidth * k);

        // The cloth under the caption line, and how far a font's ink is from it.
        int64_t felt[3] = {0, 0, 0}, n = 0;
        auto rgb = [](uint16_t px) {
            return std::array<int, 3>{(px >> 11) * 255 / 31, ((px >> 5) & 63) * 255 / 63,
                                      (px & 31) * 255 / 31};
        };
        for (int32_t y = kCaptionTop * k; y < (kCaptionTop + kWordsCellHeight) * k; ++y)
            for (int32_t x = kCaptionLeft * k; x < kCaptionRight * k; ++x, ++n)
                for (int i = 0; i < 3; ++i)
                    felt[i] += rgb(pics->Felt.At(x, y))[size_t(i)];
        auto meanInk = [&](const Surface& s) {
            std::array<double, 3> sum{};
            int64_t inked = 0;
            for (uint16_t px : s.Pixels)
                if (px != platform::kArtKey565) {
                    for (int i = 0; i < 3; ++i)
                        sum[size_t(i)] += rgb(px)[size_t(i)];
                    ++inked;
                }
            for (double& v : sum)
                v /= double(std::max<int64_t>(1, inked));
            return sum;
        };
        auto fromFelt = [&](const Surface& s) {
            const std::array<double, 3> ink = meanInk(s);
            double d = 0;
            for (int i = 0; i < 3; ++i)
                d += std::abs(ink[size_t(i)] - double(felt[i]) / double(n));
            return d;
        };
        double last = fromFelt(ivory.Pixels());
        for (size_t shade = 1; shade < pics->WordsFonts.size(); ++shade) {
            SCOPED_TRACE(shade);
            const Surface& s = pics->WordsFonts[shade].Pixels();
            ASSERT_EQ(s.Pixels.size(), ivory.Pixels().Pixels.size());
            size_t moved = 0;
            for (size_t i = 0; i < s.Pixels.size(); ++i)
                moved += (s.Pixels[i] == platform::kArtKey565) !=
                         (ivory.Pixels().Pixels[i] == platform::kArtKey565);
            EXPECT_EQ(moved, 0u) << "pixels keyed in one shade and painted in the other";
            const double d = fromFelt(s);
            EXPECT_LT(d, last * 0.9) << "no nearer the cloth than the shade before";
            last = d;
        }
        const std::array<double, 3> gilt = meanInk(pics->WordsGiltFont.Pixels()),
                                    white = meanInk(ivory.Pixels());
        EXPECT_GT(gilt[0] - gilt[2], white[0] - white[2] + 30)
            << "gold is red and green, little blue";
        EXPECT_EQ(pics->WordsGiltFont.Blocks.size(), kWordsFontBlocks.size());
        ReleasePictures(*pics);
        EXPECT_TRUE(pics->WordsFonts[1].Picture.Empty());
    }
}

}  // namespace
}  // namespace tarrabel::test

namespace tarrabel::test {
namespace {

// The log's own lines in every language, and in the tests' pseudo-language (40 % longer,
// accented): its title with the card counts beside it, the keys with what lies above and
// below the rows at their longest, and the empty log's line each fit the panel's line, so
// none is cut.
class LogWordsIn : public ::testing::TestWithParam<std::string> {};

TEST_P(LogWordsIn, EveryFixedLineFitsThePanel) {
    Catalogue words;
    std::string why;
    if (GetParam() == "pseudo") {
        ASSERT_TRUE(LoadPseudoLanguage(TARRABEL_TEXTS_TEMPLATE, &words, &why)) << why;
    } else {
        ASSERT_TRUE(LoadShippedCatalogue(GetParam(), &words, &why)) << why;
    }
    const auto chars = [&](std::string_view english) {
        return CharacterCount(Translated(&words, english));
    };
    // "You 13  Mike 13  Lena 13  Rick 13", the names at their longest.
    const int32_t counts = chars(table_texts::kLogPersonsName) + 3 + 3 * (2 + 4 + 3);
    for (std::string_view title : {table_texts::kLogThisDeal, table_texts::kLogPreviousDeal}) {
        SCOPED_TRACE(Translated(&words, title));
        EXPECT_LE(CharacterCount(Translated(&words, title)) + 2 + counts, kLogColumns);
    }
    // The keys, then at the most "↑ 399  ↓ 399".
    EXPECT_LE(chars(table_texts::kLogKeys) + 2 + 13, kLogColumns)
        << Translated(&words, table_texts::kLogKeys);
    EXPECT_LE(chars(table_texts::kLogEmpty), kLogColumns);
}

std::vector<std::string> LanguagesAndPseudo() {
    std::vector<std::string> all = ShippedLanguages();
    all.push_back("pseudo");
    return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, LogWordsIn, ::testing::ValuesIn(LanguagesAndPseudo()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tarrabel::test
