// The table in words, as the screen shows it: the play log (L), the caption line on the
// felt, the marker at the seat whose turn it is and each hand's card count on request.
// Fed by the application with the narrator's sentences; drawn over the table with the
// log's own small font, the log's own lines in the canvas's language (table_texts.h).
// Fixed buffers throughout: feeding and drawing never allocate.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/surface.h"
#include "resources/words_art.h"

namespace tarrabel {

struct Game;
struct TableCanvas;

// The sentences of the deal being played and of the one before, oldest first. When a deal
// says more than the log holds, its oldest sentences go.
class PlayLog {
  public:
    static constexpr int kMaxLines = 400;        // sentences a deal keeps
    static constexpr int kMaxBytes = 96 * 1024;  // their text
    void Add(std::string_view text);             // to the deal being played
    void NewDeal();                              // that deal becomes the previous one
    void Clear();
    int LineCount(bool previousDeal) const;
    std::string_view Line(bool previousDeal, int index) const;  // 0: the oldest kept

  private:
    struct Deal {
        std::array<char, kMaxBytes> Text{};
        std::array<uint32_t, kMaxLines> Start{};  // where each kept sentence begins in Text
        std::array<uint16_t, kMaxLines> Length{};
        int First = 0, Count = 0;  // a ring of sentences
        uint32_t End = 0;          // where the next sentence's text goes (a ring too)
    };
    Deal deals_[2];
    int current_ = 0;
};

// The last one or two sentences in a discreet line on the felt, fading after a few seconds.
class Captions {
  public:
    static constexpr int32_t kShownMs = 6000;  // then they fade out over kFadeMs
    static constexpr int32_t kFadeMs = 1000;
    // The fading goes in steps, each drawn with a dimmer shade of the words font.
    static constexpr int32_t kFadeSteps = kWordsShades - 1;
    static constexpr size_t kMaxBytes = 512;
    void Show(std::string_view text, int32_t nowMs);
    void Clear();
    // The lines to draw now, oldest first (0 to 2 of them), and how far they have faded:
    // 0 bright, 1 gone.
    int LineCount(int32_t nowMs) const;
    std::string_view Line(int index) const;
    float Fade(int32_t nowMs) const;
    // The shade the lines are drawn in now: 0 bright, then 1 to kFadeSteps as they fade.
    int32_t FadeStep(int32_t nowMs) const;
    // When the picture next changes by itself (a fade step or the end), or -1 when never.
    int32_t NextChangeMs(int32_t nowMs) const;

  private:
    std::array<std::array<char, kMaxBytes>, 2> text_{};
    std::array<uint16_t, 2> length_{};
    int count_ = 0;
    int32_t shownAt_ = 0;
};

// Everything the words add to the table, owned by the table screen.
struct TableWords {
    PlayLog Log;
    Captions Caption;
    // "Show what happens": captions, the turn marker and the card counts on request.
    bool ShowWhatHappens = true;
    bool LogOpen = false;
    bool LogShowsPreviousDeal = false;  // opened from the score page
    int32_t LogScroll = 0;              // lines scrolled up from the newest
    int32_t CountsShownUntilMs = 0;     // N shows each hand's card count until then
    int32_t TurnSeat = -1;              // whose turn the marker shows (-1: nobody's)
};

// The marker, the counts and the captions on the felt, then the log over everything when it
// is open. Reads the game only to place things and to count the cards in each hand.
void DrawTableWords(const Game& g, const TableWords& words, TableCanvas& canvas, int32_t nowMs);

// The log shows kLogRows lines of sentences at once (a page), each line up to kLogColumns
// characters; a sentence that needs more lines goes on in lines indented by kLogIndent.
inline constexpr int32_t kLogRows = 20;
inline constexpr int32_t kLogIndent = 2;

// Log scrolling: lines moved by the arrows (1), Page Up and Page Down (a page, kLogRows) and
// the wheel; positive lines go up, towards older sentences. Kept between the newest line at
// the bottom and the oldest at the top.
void ScrollLog(TableWords& words, int32_t lines);

// How many lines the sentences of the deal the log shows take in the panel.
int32_t CountLogLines(const TableWords& words);

// A sentence cut into lines of at most `columns` characters, at spaces where it can (a word
// longer than a line is cut where the line ends); the lines after the first hold `indent`
// characters fewer, for the indent they are drawn with. A character is a UTF-8 code point,
// one cell of the words font. An empty sentence is one empty line.
class WrappedLines {
  public:
    WrappedLines(std::string_view text, int32_t columns, int32_t indent = 0);
    // The next line, without the spaces it was broken at; false after the last.
    bool Next(std::string_view* line);

  private:
    std::string_view rest_;
    int32_t columns_, indent_;
    bool first_ = true;
};
int32_t CountWrappedLines(std::string_view text, int32_t columns, int32_t indent = 0);

// The caption line: along the bottom edge of the table, under the person's hand (whose cards
// end at y 573 in the tallest deck) and left of the clock (from x 652), where no card, banner
// or prompt is ever laid. Only the far end of a side hand of more than fifty cards reaches
// so low, at the left edge: the line then starts right of it.
inline constexpr int32_t kCaptionLeft = 10, kCaptionRight = 640, kCaptionTop = 578;
platform::Rect CaptionLineRect(const Game& g);

}  // namespace tarrabel
