/*
 * Turns a kept match into text and back, and plays it again to check it. FormatKeptMatch writes a
 * fixed first line, one key=value line per kHeader entry in table order, a frame count, then the
 * frames as tick-step tokens with run lengths and "@" input tokens, and finally "end".
 * ParseKeptMatch reads that same layout strictly, field by field in the same order, and refuses
 * anything else with a translated reason. While a game runs, AddFrame builds the frame lists;
 * after parsing, SumTicks restores its private last tick and input so AddFrame can carry on from a
 * read match. ReplayKeptMatch starts a game from the seed and options, feeds it every frame and
 * compares GameDigest with the stored digest.
 */
#include "persist/kept_match.h"

#include <charconv>
#include <cstring>

#include "narration/fill_in.h"
#include "persist/persist_texts.h"
#include "rules/setup.h"
#include "session/frame.h"
#include "session/game_init.h"

namespace tarrabel {

namespace {

// The parser requires this exact line as the first line of the file, so changing it makes every
// file already written be refused as not a kept match.
constexpr std::string_view kFirstLine = "tarrabel unfinished match 1";
// A kept match longer than this is not one the game wrote (a long evening is some hundred
// thousand frames).
constexpr int64_t kMostFrames = 20'000'000;

// ---- the frames as text ------------------------------------------------------------------
//
// Each frame is one token, its tick step in milliseconds; a run of equal steps is written
// once with its count ("16*40"). A change of input comes as a token of its own before the
// frame it starts at: "@" then the held buttons and keys (E Escape, P pause, L left, R
// right; W: the table waits for the speech; "-" none), the pointer's x and y, and the keys
// pressed in that frame, one letter each ("a" the first TableKey): "@L,412,530," or
// "@-,400,300,cd".

// The keys of the table in words come after Other and never reach the game: none is kept.
constexpr int kKeyValues = int(TableKey::Other) + 1;

// Flags are written in the fixed order E, P, L, R, W, then pointer x and y, then one letter per
// key; with the left button held at 412,530 and no keys the token is "@L,412,530,".
void AppendInput(std::string& out, const FrameInput& in) {
    out += '@';
    // Remembers where the flags begin, so a frame with nothing held can be told apart and written
    // as "-".
    const size_t flagsAt = out.size();
    if (in.EscapeDown) out += 'E';
    if (in.PauseKeyDown) out += 'P';
    if (in.LeftDown) out += 'L';
    if (in.RightDown) out += 'R';
    if (in.WaitForSpeech) out += 'W';
    if (out.size() == flagsAt) out += '-';
    out += ',' + std::to_string(in.MouseX) + ',' + std::to_string(in.MouseY) + ',';
    // Each key becomes 'a' plus its TableKey value; the reader accepts only letters below 'a' +
    // kKeyValues.
    for (int k = 0; k < in.KeyCount; ++k)
        out += char('a' + int(in.Keys[size_t(k)]));
}

// Only the first KeyCount keys are compared, so entries left past KeyCount never count as a change
// of input.
bool SameInput(const FrameInput& a, const FrameInput& b) {
    if (a.EscapeDown != b.EscapeDown || a.PauseKeyDown != b.PauseKeyDown ||
        a.LeftDown != b.LeftDown || a.RightDown != b.RightDown || a.MouseX != b.MouseX ||
        a.MouseY != b.MouseY || a.KeyCount != b.KeyCount || a.WaitForSpeech != b.WaitForSpeech)
        return false;
    for (int k = 0; k < a.KeyCount; ++k)
        if (a.Keys[size_t(k)] != b.Keys[size_t(k)]) return false;
    return true;
}

// The whole string must be one number that fits Int: empty text, trailing characters such as
// "12x", a leading "+" or a space all fail.
template <class Int>
bool ReadNumber(std::string_view s, Int* out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), *out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Exactly sixteen hex digits, as Hex writes them; a "0x" prefix or a shorter form is refused.
bool ReadHex(std::string_view s, uint64_t* out) {
    if (s.size() != 16) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), *out, 16);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Fills the buffer from the right, one low nibble at a time, so leading zeros are kept: 255 gives
// "00000000000000ff".
std::string Hex(uint64_t v) {
    char buf[17];
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int i = 15; i >= 0; --i, v >>= 4)
        buf[i] = kDigits[v & 15];
    buf[16] = 0;
    return buf;
}

// The keys field is everything after the third comma and may be empty; *in is reset before
// reading, so nothing from an earlier input carries over.
bool ReadInputToken(std::string_view token, FrameInput* in) {
    // "@" flags "," x "," y "," keys
    token.remove_prefix(1);
    // When c2 is npos the third search starts at npos rather than npos + 1, which would wrap to 0
    // and find the first comma again; c3 then stays npos and the check below fails.
    const size_t c1 = token.find(','), c2 = token.find(',', c1 + 1),
                 c3 = token.find(',', c2 == std::string_view::npos ? c2 : c2 + 1);
    if (c1 == std::string_view::npos || c2 == std::string_view::npos ||
        c3 == std::string_view::npos)
        return false;
    *in = FrameInput{};
    const std::string_view flags = token.substr(0, c1);
    if (flags != "-") {
        for (char f : flags) {
            bool* held = f == 'E'   ? &in->EscapeDown
                         : f == 'P' ? &in->PauseKeyDown
                         : f == 'L' ? &in->LeftDown
                         : f == 'R' ? &in->RightDown
                         : f == 'W' ? &in->WaitForSpeech
                                    : nullptr;
            // An unknown letter, or a letter seen twice such as "LL", is refused, so each flag
            // appears at most once, as AppendInput writes it.
            if (!held || *held) return false;
            *held = true;
        }
    }
    if (!ReadNumber(token.substr(c1 + 1, c2 - c1 - 1), &in->MouseX) ||
        !ReadNumber(token.substr(c2 + 1, c3 - c2 - 1), &in->MouseY))
        return false;
    // Pointer coordinates beyond 100000 either way are refused.
    constexpr int32_t kFarthest = 100000;
    if (in->MouseX < -kFarthest || in->MouseX > kFarthest || in->MouseY < -kFarthest ||
        in->MouseY > kFarthest)
        return false;
    const std::string_view keys = token.substr(c3 + 1);
    // Checked before any PushKey, so more than kMaxKeys letters fail instead of being pushed.
    if (keys.size() > size_t(FrameInput::kMaxKeys)) return false;
    for (char k : keys) {
        if (k < 'a' || k >= 'a' + kKeyValues) return false;
        in->PushKey(TableKey(k - 'a'));
    }
    return true;
}

// ---- the header --------------------------------------------------------------------------

std::string_view YesNo(bool b) {
    return b ? "yes" : "no";
}

// Only the exact lowercase words are accepted; "Yes" or "1" fails.
bool ReadYesNo(std::string_view s, bool* out) {
    if (s == "yes") return (*out = true), true;
    if (s == "no") return (*out = false), true;
    return false;
}

// Linear search; -1 when the name is absent, and every caller tests for i >= 0 before using the
// index.
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return int(i);
    return -1;
}

int IndexOf(const std::string_view (&names)[3], std::string_view name) {
    for (int i = 0; i < 3; ++i)
        if (names[i] == name) return i;
    return -1;
}

// FNV-1a, 64 bits, over the bytes of plain values.
class Fnv {
  public:
    // Copies the value's bytes with memcpy and folds them in memory order: each byte is XORed in,
    // then the hash is multiplied by the 64-bit FNV prime.
    template <class T>
    void Add(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes)
            h_ = (h_ ^ b) * 0x100000001B3ull;
    }
    uint64_t Value() const { return h_; }

  private:
    // The 64-bit FNV offset basis.
    uint64_t h_ = 0xCBF29CE484222325ull;
};

// The head of the file, one "key=value" line each, in this order; the frames follow.
struct HeaderField {
    std::string_view Key;
    // Key doubles as the name the parser expects at this position in the head.
    std::string (*Write)(const KeptMatch& k);
    bool (*Read)(std::string_view value, KeptMatch& k);  // false: not a value it wrote
};

// Totals are separated by single spaces with none trailing: seats holding 12, 0 and 7 give "12 0
// 7".
std::string Totals(const KeptMatch& k) {
    std::string out;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat > 0) out += ' ';
        out += std::to_string(k.Totals[size_t(seat)]);
    }
    return out;
}

bool ReadTotals(std::string_view v, KeptMatch& k) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const size_t sp = v.find(' ');
        // A space must follow every total except the last; for three seats, "12 0" fails at the
        // second seat, and "12 0 7 1" fails at the third.
        if ((sp == std::string_view::npos) != (seat + 1 == kSeats)) return false;
        if (!ReadNumber(v.substr(0, sp), &k.Totals[size_t(seat)])) return false;
        v = sp == std::string_view::npos ? std::string_view{} : v.substr(sp + 1);
    }
    return true;
}

// clang-format off
constexpr HeaderField kHeader[] = {
    {"version",
     [](const KeptMatch& k) { return k.Version; },
     [](std::string_view v, KeptMatch& k) { k.Version = std::string(v.substr(0, 32)); return true; }},
    {"chain",
     [](const KeptMatch& k) { return Hex(k.Chain); },
     [](std::string_view v, KeptMatch& k) { return ReadHex(v, &k.Chain); }},
    {"match",
     [](const KeptMatch& k) { return std::to_string(k.MatchIndex); },
     [](std::string_view v, KeptMatch& k) { return ReadNumber(v, &k.MatchIndex) && k.MatchIndex >= 1; }},
    {"seed",
     [](const KeptMatch& k) { return std::to_string(k.Seed); },
     [](std::string_view v, KeptMatch& k) { return ReadNumber(v, &k.Seed); }},
    {"game",  // first of the options: the others start from its defaults
     [](const KeptMatch& k) { return std::string(VariantName(k.Options.Variant)); },
     [](std::string_view v, KeptMatch& k) {
         // Reading the variant resets every option to that variant's defaults, so this field must
         // stay before the other option fields in kHeader, or the values read before it would be
         // overwritten.
         const int i = IndexOf(kVariantNames, v);
         if (i >= 0) k.Options = DefaultOptions(GameVariant(i));
         return i >= 0;
     }},
    {"target",
     [](const KeptMatch& k) { return std::to_string(k.Options.TargetScore); },
     [](std::string_view v, KeptMatch& k) { return ReadNumber(v, &k.Options.TargetScore) && k.Options.TargetScore > 0; }},
    {"deck",
     [](const KeptMatch& k) { return std::string(k.Options.DeckName); },
     [](std::string_view v, KeptMatch& k) {
         const int i = IndexOf(kDeckNames, v);
         // Stores the table's own string_view, not v, which points into the parsed text and would
         // dangle once that text is gone.
         if (i >= 0) k.Options.DeckName = kDeckNames[i];
         return i >= 0;
     }},
    {"level",
     [](const KeptMatch& k) { return std::string(AiLevelName(k.Options.ComputerLevel)); },
     [](std::string_view v, KeptMatch& k) {
         const int i = IndexOf(kAiLevelNames, v);
         // The position in kAiLevelNames becomes the AiLevel value.
         if (i >= 0) k.Options.ComputerLevel = AiLevel(i);
         return i >= 0;
     }},
    {"slow_animation",
     [](const KeptMatch& k) { return std::string(YesNo(k.Options.SlowAnimation)); },
     [](std::string_view v, KeptMatch& k) { return ReadYesNo(v, &k.Options.SlowAnimation); }},
    {"four_colour_suits",
     [](const KeptMatch& k) { return std::string(YesNo(k.Options.FourColourSuits)); },
     [](std::string_view v, KeptMatch& k) { return ReadYesNo(v, &k.Options.FourColourSuits); }},
    {"show_hands",
     [](const KeptMatch& k) { return std::string(YesNo(k.Options.ShowHandsAtDealEnd)); },
     [](std::string_view v, KeptMatch& k) { return ReadYesNo(v, &k.Options.ShowHandsAtDealEnd); }},
    // "Show what happens" and "Speak the table" are not kept: they change nothing of the
    // rules, and a resumed match shows and speaks as the start that resumes it says.
    {"full_screen",
     [](const KeptMatch& k) { return std::string(YesNo(k.Options.FullScreen)); },
     [](std::string_view v, KeptMatch& k) { return ReadYesNo(v, &k.Options.FullScreen); }},
    {"table",  // the only table the game lays out
     [](const KeptMatch& k) { return std::to_string(k.Options.ScreenWidth) + "x" + std::to_string(k.Options.ScreenHeight); },
     [](std::string_view v, KeptMatch&) { return v == "800x600"; }},
    {"first_tick",
     [](const KeptMatch& k) { return std::to_string(k.FirstTick); },
     [](std::string_view v, KeptMatch& k) { return ReadNumber(v, &k.FirstTick); }},
    {"deals_scored",
     [](const KeptMatch& k) { return std::to_string(k.DealsScored); },
     [](std::string_view v, KeptMatch& k) { return ReadNumber(v, &k.DealsScored) && k.DealsScored >= 0; }},
    {"hints_taken",
     [](const KeptMatch& k) { return std::to_string(k.HintsTaken); },
     [](std::string_view v, KeptMatch& k) { return ReadNumber(v, &k.HintsTaken) && k.HintsTaken >= 0; }},
    {"totals", Totals, ReadTotals},
    {"digest",
     [](const KeptMatch& k) { return Hex(k.Digest); },
     [](std::string_view v, KeptMatch& k) { return ReadHex(v, &k.Digest); }},
};
// clang-format on

}  // namespace

// The input is stored only when it differs from the frame before; for the first frame it is
// compared with a default FrameInput, so a game that starts with nothing held gets no "@" token.
// With FirstTick 1000 and frames at ticks 1016 and 1032, the steps are 16 and 16.
void KeptMatch::AddFrame(int32_t tick, const FrameInput& in) {
    const int32_t frame = FrameCount();
    if (frame == 0 ? !SameInput(in, FrameInput{}) : !SameInput(in, lastInput_))
        Inputs.push_back({frame, in});
    lastInput_ = in;
    TickSteps.push_back(tick - (frame == 0 ? FirstTick : lastTick_));
    lastTick_ = tick;
}

// Needed after parsing, because lastTick_ and lastInput_ are not kept in the file; without it, the
// next AddFrame would measure its step from 0 and compare against a default input.
void KeptMatch::SumTicks() {
    lastTick_ = FirstTick;
    for (int32_t step : TickSteps)
        lastTick_ += step;
    lastInput_ = Inputs.empty() ? FrameInput{} : Inputs.back().Input;
}

std::string FormatKeptMatch(const KeptMatch& k) {
    std::string out;
    // Only a size estimate: about three characters per step and sixteen per input token.
    out.reserve(64 + k.TickSteps.size() * 3 + k.Inputs.size() * 16);
    out += kFirstLine;
    out +=
        "\n# The match left unfinished: its options and seed, then every frame's tick step\n"
        "# and each change of the mouse and keys. Tarrabel plays it again to resume it.\n";
    for (const HeaderField& field : kHeader) {
        out += field.Key;
        out += '=';
        out += field.Write(k);
        out += '\n';
    }
    // The count comes before the frames so the reader can bound and reserve the steps before
    // reading them.
    out += "frames=" + std::to_string(k.FrameCount()) + "\n";

    size_t lineStart = out.size();
    // Starts a new line when the token would push the current one past 96 characters; otherwise
    // puts one space between tokens, never a leading one.
    auto token = [&](const std::string& t) {
        if (out.size() - lineStart + t.size() > 96) {
            out += '\n';
            lineStart = out.size();
        } else if (out.size() > lineStart) {
            out += ' ';
        }
        out += t;
    };
    size_t nextInput = 0;
    const int32_t frames = k.FrameCount();
    for (int32_t f = 0; f < frames;) {
        // An input token comes just before the step of the frame it starts at.
        if (nextInput < k.Inputs.size() && k.Inputs[nextInput].Frame == f) {
            std::string t;
            AppendInput(t, k.Inputs[nextInput++].Input);
            token(t);
        }
        // A run of equal steps up to the next change of input.
        const int32_t step = k.TickSteps[size_t(f)];
        // A run stops at the next change of input so that its "@" token can be placed before its
        // frame: steps 16, 16, 16, 17 with no inputs give "16*3 17".
        const int32_t stop = nextInput < k.Inputs.size() ? k.Inputs[nextInput].Frame : frames;
        int32_t run = 1;
        while (f + run < stop && k.TickSteps[size_t(f + run)] == step)
            ++run;
        std::string t = std::to_string(step);
        if (run > 1) {
            t += '*';
            t += std::to_string(run);
        }
        token(t);
        f += run;
    }
    // Ends the last line of frames, unless it is empty.
    if (out.size() > lineStart) out += '\n';
    out += "end\n";
    return out;
}

// Builds into a local KeptMatch and moves it into *out only on success, so a refused file leaves
// *out as it was.
bool ParseKeptMatch(std::string_view text, KeptMatch* out, std::string* why,
                    const Catalogue* words) {
    using namespace persist_texts;
    int lineNumber = 0;
    // The reason in the catalogue's language; {line} is the line read last.
    auto fail = [why, words, &lineNumber](std::string_view reason, std::string_view key = {}) {
        const std::string line = std::to_string(lineNumber);
        *why = FillInTranslated(words, reason, {{"line", line}, {"key", key}});
        return false;
    };
    KeptMatch k;
    size_t at = 0;
    // A last line without a trailing newline is still returned; after a final newline, at equals
    // the size and no empty extra line is produced.
    auto nextLine = [&](std::string_view* line) {
        if (at >= text.size()) return false;
        const size_t end = text.find('\n', at);
        *line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        return true;
    };
    std::string_view line;
    if (!nextLine(&line) || line != kFirstLine) return fail(kNotAKeptMatch);

    // The head, in the order it is written, every key once, then the count of frames.
    auto nextField = [&](std::string_view key, std::string_view* value) {
        // Blank lines and '#' lines are skipped only here in the head; in the frames, a '#' line
        // fails as a bad tick step.
        do {
            if (!nextLine(&line)) return false;
        } while (line.empty() || line[0] == '#');
        const size_t eq = line.find('=');
        // The key must be exactly the one expected at this position, so a missing or reordered
        // field fails with that field's name; the value may itself contain '='.
        if (eq == std::string_view::npos || line.substr(0, eq) != key) return false;
        *value = line.substr(eq + 1);
        return true;
    };
    std::string_view value;
    for (const HeaderField& field : kHeader)
        if (!nextField(field.Key, &value) || !field.Read(value, k))
            return fail(kLineShouldGive, field.Key);
    // Read as 64 bits, so a count too large for int32 is refused by the kMostFrames check rather
    // than overflowing.
    int64_t frames = -1;
    if (!nextField("frames", &value) || !ReadNumber(value, &frames) || frames < 0 ||
        frames > kMostFrames)
        return fail(kLineShouldGiveFrames);

    // The frames, then "end" and nothing after it.
    k.TickSteps.reserve(size_t(frames));
    bool ended = false;
    // Set by an input token and cleared by a step, so two "@" tokens in a row, or one just before
    // "end", are refused.
    bool pendingInput = false;
    while (!ended && nextLine(&line)) {
        if (line == "end") {
            ended = true;
            break;
        }
        size_t p = 0;
        while (p < line.size()) {
            const size_t sp = line.find(' ', p);
            const std::string_view t =
                line.substr(p, sp == std::string_view::npos ? std::string_view::npos : sp - p);
            p = sp == std::string_view::npos ? line.size() : sp + 1;
            if (t.empty()) return fail(kDoubleSpace);
            if (t[0] == '@') {
                FrameInput in;
                if (pendingInput || !ReadInputToken(t, &in)) return fail(kBadInput);
                // The input starts at the frame about to be read, which is the number of steps
                // read so far.
                k.Inputs.push_back({k.FrameCount(), in});
                pendingInput = true;
                continue;
            }
            const size_t star = t.find('*');
            int32_t step = 0, run = 1;
            // Steps must not be negative, and a run must be at least 2, since the writer never
            // writes "*1": "16*1" is refused.
            if (!ReadNumber(t.substr(0, star), &step) || step < 0 ||
                (star != std::string_view::npos &&
                 (!ReadNumber(t.substr(star + 1), &run) || run < 2)))
                return fail(kBadTickStep);
            // Checked before inserting, in 64 bits, so a huge run cannot grow the steps past the
            // declared count.
            if (int64_t(k.TickSteps.size()) + run > frames) return fail(kMoreFramesThanSaid);
            k.TickSteps.insert(k.TickSteps.end(), size_t(run), step);
            pendingInput = false;
        }
    }
    if (!ended) return fail(kCutShort);
    if (at < text.size()) return fail(kSomethingFollowsEnd);
    // Fewer steps than declared, or an input with no frame after it, is refused.
    if (pendingInput || int64_t(k.TickSteps.size()) != frames) return fail(kFewerFramesThanSaid);
    k.SumTicks();
    *out = std::move(k);
    return true;
}

// Hashes the raw bytes of each field in this fixed order, so reordering or adding a field changes
// every digest, and files already kept would then be refused as playing differently. A hand card
// that is not shown adds -1 in place of its index; only the first PileCount pile cards are hashed.
uint64_t GameDigest(const Game& g, uint64_t rngState) {
    Fnv h;
    h.Add(rngState);
    h.Add(g.State);
    h.Add(g.ResumeState);
    h.Add(g.CurrentPlayer);
    h.Add(g.DirectionReversed);
    h.Add(g.DeckPos);
    h.Add(g.DeckOrder);
    h.Add(g.PileCount);
    for (int i = 0; i < g.PileCount; ++i)
        h.Add(g.Pile[size_t(i)].CardIndex);
    for (int seat = 0; seat < kSeats; ++seat) {
        h.Add(g.HandCount[size_t(seat)]);
        for (const CardRecord& c : g.Hands[size_t(seat)]) {
            h.Add(c.Shown);
            h.Add(c.Shown ? c.CardIndex : int16_t(-1));
        }
        h.Add(g.Players[size_t(seat)].Eliminated);
    }
    h.Add(g.MatchTotal);
    h.Add(g.DealHistory);
    h.Add(g.DealNumber);
    h.Add(g.DealsStarted);
    h.Add(g.PenaltyCards);
    h.Add(g.ChosenSuit);
    h.Add(g.StartingPlayer);
    h.Add(g.NewMatch);
    h.Add(g.HintsTaken);
    h.Add(g.Paused);
    h.Add(g.RulesShown);
    return h.Value();
}

// Mirrors the table's start: seeds the generator, sets the clock to FirstTick, then calls
// StartNewGame and then SetUpDeal. Each frame adds its step to the tick, sets the clock and runs
// with the input last changed to, which stays held until the next change.
bool ReplayKeptMatch(const KeptMatch& k, TraceSink* trace, ReplayedMatch* out, std::string* why,
                     const Catalogue* words) {
    // The same start as the table's: the generator seeded, the clock at the first tick, a
    // new game, its first deal; then every frame as the table ran it, without sound.
    VirtualClock clock;
    SeededRandom rng(k.Seed);
    NullSound silence;
    // Kept on the heap so it can be handed to the caller as out->Table.
    auto g = std::make_unique<Game>();
    clock.Set(k.FirstTick);
    StartNewGame(*g, k.Options, Services{&clock, &rng, &silence, trace});
    SetUpDeal(*g);
    int32_t tick = k.FirstTick;
    FrameInput in;
    size_t nextInput = 0;
    const int32_t frames = k.FrameCount();
    for (int32_t f = 0; f < frames; ++f) {
        if (nextInput < k.Inputs.size() && k.Inputs[nextInput].Frame == f)
            in = k.Inputs[nextInput++].Input;
        tick += k.TickSteps[size_t(f)];
        clock.Set(tick);
        // A frame that quits means the kept frames lead out of the game; the reason names the
        // frame.
        if (RunGameFrame(*g, in) == FrameResult::Quit) {
            *why = FillInTranslated(words, persist_texts::kFrameLeavesGame,
                                    {{"frame", std::to_string(f)}});
            return false;
        }
    }
    if (GameDigest(*g, rng.State()) != k.Digest) {
        *why = Translated(words, persist_texts::kPlaysDifferently);
        return false;
    }
    // The clock, generator and silent sound are locals of this function, so the services that
    // point at them are cleared before the game is handed out.
    g->io = Services{};
    out->Table = std::move(g);
    // The caller's generator continues from this state, so the next random draw matches the kept
    // game's.
    out->RngState = rng.State();
    out->Tick = tick;
    return true;
}

}  // namespace tarrabel
