#include "presentation/table_words.h"

#include <algorithm>
#include <cstdio>

#include "core/game.h"
#include "core/hand_layout.h"
#include "core/hand_queries.h"
#include "core/utf8_text.h"
#include "narration/catalogue.h"
#include "presentation/draw_table.h"
#include "presentation/pictures.h"
#include "presentation/table_texts.h"
#include "session/hands_reveal.h"

namespace tarrabel {

// --- The play log ----------------------------------------------------------------------------

void PlayLog::Add(std::string_view text) {
    Deal& d = deals_[current_];
    // A sentence is kept whole in one stretch of the text ring, cut (between characters) only
    // when it is longer than a line can say.
    text = WholeCharactersWithin(text, std::min<size_t>(kMaxBytes, UINT16_MAX));
    const uint32_t length = uint32_t(text.size());
    if (d.End >= uint32_t(kMaxBytes)) d.End = 0;
    // Where it goes: after the newest, or at the ring's start when the rest of the ring is too
    // short. The bytes it claims run from the newest's end up to its own end, and every kept
    // sentence beginning among them goes; these are always the oldest ones.
    const bool wraps = d.End + length > uint32_t(kMaxBytes);
    const uint32_t start = wraps ? 0 : d.End;
    const uint32_t claimed = wraps ? uint32_t(kMaxBytes) - d.End + length : length;
    while (d.Count > 0) {
        const size_t oldest = size_t(d.First);
        const uint32_t ahead =
            (d.Start[oldest] + uint32_t(kMaxBytes) - d.End) % uint32_t(kMaxBytes);
        const bool overwritten = ahead < claimed;
        if (!overwritten && d.Count < kMaxLines) break;
        d.First = (d.First + 1) % kMaxLines;
        --d.Count;
    }
    std::copy(text.begin(), text.end(), d.Text.begin() + start);
    const size_t slot = size_t((d.First + d.Count) % kMaxLines);
    d.Start[slot] = start;
    d.Length[slot] = uint16_t(length);
    ++d.Count;
    d.End = start + length;
}

void PlayLog::NewDeal() {
    current_ = 1 - current_;
    deals_[current_].First = deals_[current_].Count = 0;
    deals_[current_].End = 0;
}

void PlayLog::Clear() {
    for (Deal& d : deals_) {
        d.First = d.Count = 0;
        d.End = 0;
    }
}

int PlayLog::LineCount(bool previousDeal) const {
    return deals_[previousDeal ? 1 - current_ : current_].Count;
}

std::string_view PlayLog::Line(bool previousDeal, int index) const {
    const Deal& d = deals_[previousDeal ? 1 - current_ : current_];
    if (index < 0 || index >= d.Count) return {};
    const size_t slot = size_t((d.First + index) % kMaxLines);
    return {d.Text.data() + d.Start[slot], d.Length[slot]};
}

// --- The captions ----------------------------------------------------------------------------

void Captions::Show(std::string_view text, int32_t nowMs) {
    if (count_ == 2) {
        text_[0] = text_[1];
        length_[0] = length_[1];
        count_ = 1;
    }
    text = WholeCharactersWithin(text, kMaxBytes);
    std::copy(text.begin(), text.end(), text_[size_t(count_)].begin());
    length_[size_t(count_)] = uint16_t(text.size());
    ++count_;
    shownAt_ = nowMs;
}

void Captions::Clear() {
    count_ = 0;
}

int Captions::LineCount(int32_t nowMs) const {
    return nowMs - shownAt_ < kShownMs + kFadeMs ? count_ : 0;
}

std::string_view Captions::Line(int index) const {
    if (index < 0 || index >= count_) return {};
    return {text_[size_t(index)].data(), length_[size_t(index)]};
}

float Captions::Fade(int32_t nowMs) const {
    const int32_t fading = nowMs - shownAt_ - kShownMs;
    return float(std::clamp(fading, 0, kFadeMs)) / float(kFadeMs);
}

int32_t Captions::FadeStep(int32_t nowMs) const {
    const int32_t fading = nowMs - shownAt_ - kShownMs;
    if (fading < 0) return 0;
    return std::min(kFadeSteps, 1 + fading * kFadeSteps / kFadeMs);
}

int32_t Captions::NextChangeMs(int32_t nowMs) const {
    if (LineCount(nowMs) == 0) return -1;
    // The steps begin at kShownMs and every kFadeMs / kFadeSteps after (the first moment
    // FadeStep says the next one); the last one ends it.
    for (int32_t step = 0; step <= kFadeSteps; ++step) {
        const int32_t at = shownAt_ + kShownMs + (step * kFadeMs + kFadeSteps - 1) / kFadeSteps;
        if (at > nowMs) return at;
    }
    return -1;
}

// --- Wrapping --------------------------------------------------------------------------------

WrappedLines::WrappedLines(std::string_view text, int32_t columns, int32_t indent)
    : rest_(text), columns_(std::max(1, columns)), indent_(std::clamp(indent, 0, columns_ - 1)) {}

bool WrappedLines::Next(std::string_view* line) {
    if (!first_) {
        // The spaces a line was broken at begin no line.
        size_t skip = 0;
        while (skip < rest_.size() && rest_[skip] == ' ')
            ++skip;
        rest_.remove_prefix(skip);
        if (rest_.empty()) return false;
    }
    const int32_t width = first_ ? columns_ : columns_ - indent_;
    first_ = false;
    // Find where `width` characters end, and the last space up to there (a space just past
    // them breaks as well as one within).
    size_t at = 0, lastSpace = std::string_view::npos;
    int32_t n = 0;
    while (at < rest_.size() && n < width) {
        if (rest_[at] == ' ') lastSpace = at;
        NextCharacter(rest_, &at);
        ++n;
    }
    if (at >= rest_.size()) {
        *line = rest_;
        rest_ = {};
        return true;
    }
    if (rest_[at] == ' ') lastSpace = at;
    size_t end = lastSpace != std::string_view::npos && lastSpace > 0 ? lastSpace : at;
    *line = rest_.substr(0, end);
    while (!line->empty() && line->back() == ' ')
        line->remove_suffix(1);
    rest_.remove_prefix(end);
    return true;
}

int32_t CountWrappedLines(std::string_view text, int32_t columns, int32_t indent) {
    WrappedLines lines(text, columns, indent);
    std::string_view line;
    int32_t n = 0;
    while (lines.Next(&line))
        ++n;
    return n;
}

// --- Scrolling -------------------------------------------------------------------------------

int32_t CountLogLines(const TableWords& words) {
    const bool previous = words.LogShowsPreviousDeal;
    int32_t n = 0;
    for (int i = 0; i < words.Log.LineCount(previous); ++i)
        n += CountWrappedLines(words.Log.Line(previous, i), kLogColumns, kLogIndent);
    return n;
}

namespace {

int32_t MostScroll(const TableWords& words) {
    return std::max(0, CountLogLines(words) - kLogRows);
}

}  // namespace

void ScrollLog(TableWords& words, int32_t lines) {
    const int64_t wanted = int64_t(words.LogScroll) + lines;
    words.LogScroll = int32_t(std::clamp<int64_t>(wanted, 0, MostScroll(words)));
}

// --- Where things go on the felt -------------------------------------------------------------

platform::Rect CaptionLineRect(const Game& g) {
    platform::Rect line{kCaptionLeft, kCaptionTop, kCaptionRight, kCaptionTop + kWordsCellHeight};
    const int32_t w = g.Layout.CardWidth, h = g.Layout.CardHeight;
    // A card in the left half of the table reaching down into the line pushes its start right.
    auto pushBy = [&](const CardRecord& c) {
        if (!c.Shown) return;
        const int32_t x = int32_t(c.X), y = int32_t(c.Y);
        if (y + h + 1 <= line.Top || y >= line.Bottom || x >= g.Layout.TableWidth / 2) return;
        line.Left = std::max(line.Left, x + w + 1 + kCaptionLeft);
    };
    // The cards the table draws (DrawTable): the hands, the pile's top, the cards flying
    // back to the deck, and the deck's stack with the card being drawn from it.
    for (const auto& hand : g.Hands)
        for (const CardRecord& c : hand)
            pushBy(c);
    for (int i = std::max(0, g.PileCount - 11); i < std::min<int>(g.PileCount, kPileRecords); ++i)
        pushBy(g.Pile[size_t(i)]);
    for (const CardRecord& c : g.ReturnCards)
        pushBy(c);
    const int deckSize = std::clamp<int>(g.Rules.DeckSize, 1, kDeckRecords);
    pushBy(g.Deck[size_t(deckSize - 1)]);
    for (int i = std::max(0, g.DeckPos - 1); i <= std::min(g.DeckPos + 7, kDeckRecords - 1); ++i)
        pushBy(g.Deck[size_t(i)]);
    return line;
}

namespace {

// The marker and the count beside a seat's hand: the marker's top-left corner and where it
// points; the count is written centred under it.
struct SeatTag {
    int32_t X = 0, Y = 0;
    MarkerPoints Points = MarkerPoints::Right;
};

constexpr int32_t kTagGap = 3;  // between a hand's edge and its marker
// The side hands' tags sit below the announcement in front of them (y 215 to 256), level
// with the middle of a hand of seven.
constexpr int32_t kSideTagY = 262;

SeatTag TagOf(const Game& g, int seat) {
    const TableLayout& l = g.Layout;
    const int32_t m = kTurnMarkerSize;
    switch (seat) {
        case 1:
            return {l.RightHandX - kTagGap - m, kSideTagY, MarkerPoints::Right};
        case 2:
            return {l.TopHandLeft - kTagGap - m, l.TopHandY + l.CardHeight / 2 - m / 2,
                    MarkerPoints::Right};
        case 3:
            return {l.LeftHandX + l.CardWidth + kTagGap, kSideTagY, MarkerPoints::Left};
        default:
            break;
    }
    // The person's hand: beside the main row's left end where there is room (the second
    // row, above the main one, only ever holds the ends of a very big hand), else its right
    // end.
    int32_t left = l.HumanHandLeft, right = l.HumanHandLeft + l.CardWidth;
    bool any = false;
    for (int slot = 0; slot < kHandSlots; ++slot) {
        if (!g.Hands[kHuman][size_t(slot)].Shown || InHumanUpperRow(l, slot)) continue;
        const SlotPosition p = HumanSlotPosition(l, slot);
        left = any ? std::min<int32_t>(left, p.X) : p.X;
        right = any ? std::max<int32_t>(right, p.X + l.CardWidth) : p.X + l.CardWidth;
        any = true;
    }
    const int32_t y = l.HumanHandTop + l.CardHeight / 2 - m / 2;
    if (left - kTagGap - m >= 2 * kTagGap) return {left - kTagGap - m, y, MarkerPoints::Right};
    if (right + kTagGap + m <= l.TableWidth) return {right + kTagGap, y, MarkerPoints::Left};
    return {0, y, MarkerPoints::Right};
}

void Write(TableCanvas& c, BitmapFont& font, int32_t x, int32_t y, std::string_view text) {
    font.XPos = float(x);
    font.YPos = float(y);
    font.DrawText(c.List, text, true);
}

BitmapFont& Shade(TableCanvas& c, int32_t shade) {
    auto& fonts = c.Pictures.WordsFonts;
    return fonts[size_t(std::clamp<int32_t>(shade, 0, int32_t(fonts.size()) - 1))];
}

bool InPlay(const Game& g, int seat) {
    return !g.Players[size_t(seat)].Eliminated;
}

void DrawTurnMarker(const Game& g, const TableWords& words, TableCanvas& c) {
    if (words.TurnSeat < 0 || words.TurnSeat >= kSeats || !InPlay(g, words.TurnSeat)) return;
    const SeatTag tag = TagOf(g, words.TurnSeat);
    const int32_t m = kTurnMarkerSize, cell = int32_t(tag.Points) * m;
    c.List.Add(c.Pictures.TurnMarker, {cell, 0, cell + m, m}, tag.X, tag.Y, true);
}

void DrawCounts(const Game& g, TableCanvas& c) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!InPlay(g, seat)) continue;
        char digits[8];
        const int n = std::snprintf(digits, sizeof digits, "%d", int(CountCardsInHand(g, seat)));
        const int32_t chars = std::clamp(n, 0, int(sizeof digits) - 1);
        const SeatTag tag = TagOf(g, seat);
        // The number's middle under the marker's, its figures just below the marker.
        const int32_t x = tag.X + kTurnMarkerSize / 2 - chars * kWordsCellWidth / 2;
        Write(c, Shade(c, 0), x, tag.Y + kTurnMarkerSize - 1, {digits, size_t(chars)});
    }
}

// Writes a text cut to `columns` characters, ending in an ellipsis when it is cut.
void WriteCut(TableCanvas& c, BitmapFont& font, int32_t x, int32_t y, std::string_view text,
              int32_t columns) {
    if (CharacterCount(text) <= columns) {
        Write(c, font, x, y, text);
        return;
    }
    if (columns <= 0) return;
    const std::string_view kept = FirstCharacters(text, columns - 1);
    Write(c, font, x, y, kept);
    Write(c, font, x + (columns - 1) * kWordsCellWidth, y, "\u2026");
}

// The newest sentence on the line, and the one before it in front of it, a shade dimmer,
// when both fit; a sentence longer than the line is cut with an ellipsis.
void DrawCaptions(const Game& g, const Captions& captions, TableCanvas& c, int32_t nowMs) {
    const int n = captions.LineCount(nowMs);
    if (n == 0) return;
    const platform::Rect line = CaptionLineRect(g);
    const int32_t columns = (line.Right - line.Left) / kWordsCellWidth;
    const int32_t step = captions.FadeStep(nowMs);
    const std::string_view newest = captions.Line(n - 1);
    int32_t x = line.Left;
    if (n == 2) {
        constexpr int32_t kBetween = 2;  // spaces between the two sentences
        const std::string_view older = captions.Line(0);
        const int32_t olderChars = CharacterCount(older);
        if (olderChars + kBetween + CharacterCount(newest) <= columns) {
            Write(c, Shade(c, step + 1), x, line.Top, older);
            x += (olderChars + kBetween) * kWordsCellWidth;
        }
    }
    WriteCut(c, Shade(c, step), x, line.Top, newest, (line.Right - x) / kWordsCellWidth);
}

// --- The log panel ---------------------------------------------------------------------------

// The panel from the top: its edge, the title, the keys, the rule, the sentences' rows and
// its bottom edge.
constexpr int32_t kTitleBand = 1, kKeysBand = 2, kRuleBand = 3, kFirstRowBand = 4;
constexpr int32_t kPanelBands = kFirstRowBand + kLogRows + 1;

void DrawPanel(TableCanvas& c, int32_t left, int32_t top) {
    for (int32_t band = 0; band < kPanelBands; ++band) {
        const LogPanelBand kind = band == 0                 ? LogPanelBand::Top
                                  : band == kPanelBands - 1 ? LogPanelBand::Bottom
                                  : band == kRuleBand       ? LogPanelBand::Rule
                                                            : LogPanelBand::Middle;
        const int32_t from = int32_t(kind) * kLogBand;
        c.List.Add(c.Pictures.LogPanel, {0, from, kLogPanelWidth, from + kLogBand}, left,
                   top + band * kLogBand, true);
    }
}

// "You 5  Mia 4  Ian 7  Tom 10": each hand in play, in the order of play.
int32_t FormatCounts(const Game& g, const Catalogue* words, char* out, size_t size) {
    size_t at = 0;
    auto put = [&](std::string_view s) {
        s = WholeCharactersWithin(s, size - 1 - at);
        for (char ch : s)
            out[at++] = ch;
    };
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!InPlay(g, seat)) continue;
        std::string_view name = seat == kHuman ? Translated(words, table_texts::kLogPersonsName)
                                               : g.SeatName[size_t(seat)];
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        if (name.empty()) continue;
        char number[16];
        const int n = std::snprintf(number, sizeof number, " %d", int(CountCardsInHand(g, seat)));
        if (at > 0) put("  ");
        put(name);
        put({number, size_t(std::clamp(n, 0, int(sizeof number) - 1))});
    }
    out[at] = 0;
    return int32_t(at);
}

void DrawLog(const Game& g, const TableWords& words, TableCanvas& c) {
    const TableLayout& l = g.Layout;
    const int32_t left = (l.TableWidth - kLogPanelWidth) / 2;
    const int32_t top = (l.TableHeight - kPanelBands * kLogBand) / 2;
    DrawPanel(c, left, top);
    const int32_t textLeft = left + kLogTextInset;
    auto rowY = [&](int32_t band) { return top + band * kLogBand; };

    // The title in gilt, the hands' counts at the right end of its line.
    const std::string_view title =
        Translated(c.Words, words.LogShowsPreviousDeal ? table_texts::kLogPreviousDeal
                                                       : table_texts::kLogThisDeal);
    Write(c, c.Pictures.WordsGiltFont, textLeft, rowY(kTitleBand), title);
    char countsText[160];
    const std::string_view counts(countsText,
                                  size_t(FormatCounts(g, c.Words, countsText, sizeof countsText)));
    const int32_t countsFrom =
        std::max(CharacterCount(title) + 2, kLogColumns - CharacterCount(counts));
    WriteCut(c, Shade(c, 0), textLeft + countsFrom * kWordsCellWidth, rowY(kTitleBand), counts,
             kLogColumns - countsFrom);

    // Which of the deal's lines show: the last kLogRows, scrolled up by LogScroll.
    const bool previous = words.LogShowsPreviousDeal;
    const int32_t total = CountLogLines(words);
    const int32_t scroll = std::clamp(words.LogScroll, 0, std::max(0, total - kLogRows));
    const int32_t first = std::max(0, total - kLogRows - scroll);
    const int32_t last = std::min(total, first + kLogRows);  // one past

    // The keys, dimmer, and at the right end how many lines lie beyond the rows above and
    // below, by arrows and numbers alone, which need no words in any language ("↑ 12  ↓ 3").
    char above[24], below[24];
    const int aboveLength =
        first > 0 ? std::snprintf(above, sizeof above, "\u2191 %d", int(first)) : 0;
    const int belowLength =
        scroll > 0 ? std::snprintf(below, sizeof below, "\u2193 %d", int(scroll)) : 0;
    const std::string_view aboveText(above,
                                     size_t(std::clamp(aboveLength, 0, int(sizeof above) - 1)));
    const std::string_view belowText(below,
                                     size_t(std::clamp(belowLength, 0, int(sizeof below) - 1)));
    const int32_t belowChars = CharacterCount(belowText);
    const int32_t moreChars =
        CharacterCount(aboveText) + belowChars + (first > 0 && scroll > 0 ? 2 : 0);
    const int32_t moreFrom = textLeft + (kLogColumns - moreChars) * kWordsCellWidth;
    Write(c, Shade(c, 0), moreFrom, rowY(kKeysBand), aboveText);
    Write(c, Shade(c, 0), textLeft + (kLogColumns - belowChars) * kWordsCellWidth, rowY(kKeysBand),
          belowText);
    WriteCut(c, Shade(c, 1), textLeft, rowY(kKeysBand), Translated(c.Words, table_texts::kLogKeys),
             kLogColumns - (moreChars > 0 ? moreChars + 2 : 0));

    if (total == 0) {
        WriteCut(c, Shade(c, 1), textLeft, rowY(kFirstRowBand),
                 Translated(c.Words, table_texts::kLogEmpty), kLogColumns);
        return;
    }
    int32_t index = 0;  // of the deal's lines, over all its sentences
    for (int i = 0; i < words.Log.LineCount(previous) && index < last; ++i) {
        const std::string_view sentence = words.Log.Line(previous, i);
        const int32_t lines = CountWrappedLines(sentence, kLogColumns, kLogIndent);
        if (index + lines <= first) {
            index += lines;
            continue;
        }
        WrappedLines wrapped(sentence, kLogColumns, kLogIndent);
        std::string_view line;
        for (bool firstLine = true; wrapped.Next(&line) && index < last; ++index) {
            const int32_t indent = firstLine ? 0 : kLogIndent;
            firstLine = false;
            if (index < first) continue;
            Write(c, Shade(c, 0), textLeft + indent * kWordsCellWidth,
                  rowY(kFirstRowBand + index - first), line);
        }
    }
}

}  // namespace

void DrawTableWords(const Game& g, const TableWords& words, TableCanvas& canvas, int32_t nowMs) {
    if (words.ShowWhatHappens) {
        // The score page and the rules page hide the hands the marker and counts stand by.
        const bool handsHidden =
            g.RulesShown || (g.State == GameState::DealScored && !RevealingHands(g));
        if (!handsHidden) {
            DrawTurnMarker(g, words, canvas);
            if (nowMs < words.CountsShownUntilMs) DrawCounts(g, canvas);
        }
        DrawCaptions(g, words.Caption, canvas, nowMs);
    }
    if (words.LogOpen) DrawLog(g, words, canvas);
}

}  // namespace tarrabel
