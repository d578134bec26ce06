/*
 * Reads and writes the text of settings.ini. ParseSettings cuts the text into lines and checks
 * each for length, control bytes and UTF-8. It skips blank, comment and [section] lines, splits
 * the rest at the first '=', finds the key in kKeyNames in any letter case and passes the value to
 * SetFromValue, which fills one field of Settings. Any line passed by goes to the warning callback
 * with a translated reason, and its setting keeps its default. FormatSettings writes the keys back
 * in Key order, in a form ParseSettings reads. Key and kKeyNames must list the keys in the same
 * order, because an index into one is cast to the other.
 */
#include "persist/settings_file.h"

#include <array>
#include <charconv>
#include <span>
#include <utility>

#include "narration/fill_in.h"
#include "persist/persist_texts.h"

namespace tarrabel {
namespace {

// Longer lines are no one's settings: a damaged or foreign file.
constexpr size_t kLongestLine = 1024;

// Each enumerator's number is its name's index in kKeyNames and its slot in ParseSettings'
// givenOnLine.
enum class Key {
    Game,
    Deck,
    Level,
    SlowAnimation,
    Windowed,
    FourColourSuits,
    ShowHands,
    ShowWhatHappens,
    Speak,
    Language,
    Window
};
// Written in lower case, but a file's key matches in any letter case, so "Deck" and "DECK" both
// find index 1.
constexpr std::array<std::string_view, 11> kKeyNames = {"game",       "deck",
                                                        "level",      "slow_animation",
                                                        "windowed",   "four_colour_suits",
                                                        "show_hands", "show_what_happens",
                                                        "speak",      "language",
                                                        "window"};

// Width and height must each lie from 100 to 16384 pixels.
constexpr int32_t kSmallestWindow = 100;
constexpr int32_t kLargestWindow = 16384;
constexpr int32_t kFarthestWindow = 32768;  // from the desktop's corner, either way

// Only ASCII letters change, so the bytes of a multi-byte UTF-8 letter are compared exactly.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Different lengths never match: "ye" is not "yes", while "YES" is.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Only spaces and tabs are stripped; a trailing carriage return has already been cut by the
// caller.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Control characters other than the tab (a NUL, an escape sequence, a stray carriage
// return) mean binary text, which a person cannot have meant.
bool HoldsControlBytes(std::string_view line) {
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // 0x7F is DEL. The tab is allowed because people put it around '=', and Trimmed removes it
        // there.
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return true;
    }
    return false;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // For example, "é" is 0xC3 0xA9: more = 1, code = 0x03, then (0x03 << 6) | 0x29 = 0xE9,
        // which is at least least = 0x80, so it passes.
        int more = 0;
        uint32_t code = 0, least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1, code = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2, code = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3, code = lead & 0x07, least = 0x10000;
        } else {
            // This rejects a stray continuation byte (0x80 to 0xBF), the leads 0xC0 and 0xC1
            // (these only spell overlong ASCII), and 0xF5 and above.
            return false;
        }
        // Fewer than `more` bytes remain after the lead. A two-byte lead as the last byte gives
        // size - i = 1 <= 1.
        if (text.size() - i <= size_t(more)) return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0, below 0x800, so it is overlong. ED A0 80 decodes to 0xD800, a
        // surrogate. F4 90 80 80 decodes past 0x10FFFF.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += size_t(more) + 1;
    }
    return true;
}

// The index of the name the value spells, in any case; -1 when none.
template <typename Names>
int IndexOf(const Names& names, std::string_view value) {
    // The first name that matches wins.
    for (size_t i = 0; i < std::size(names); ++i)
        if (SameLetters(names[i], value)) return int(i);
    return -1;
}

// Any letter case counts, so "On", "TRUE" and "1" all read as true.
std::optional<bool> YesOrNo(std::string_view value) {
    constexpr std::string_view kYes[] = {"yes", "true", "on", "1"};
    constexpr std::string_view kNo[] = {"no", "false", "off", "0"};
    if (IndexOf(kYes, value) >= 0) return true;
    if (IndexOf(kNo, value) >= 0) return false;
    return std::nullopt;
}

// Takes a number, with a '-' in front when allowed, off the front of the text. The digits
// are few enough that no number overflows before the range check.
std::optional<int32_t> TakeNumber(std::string_view* text, bool mayBeNegative) {
    bool negative = false;
    if (mayBeNegative && !text->empty() && text->front() == '-') {
        negative = true;
        text->remove_prefix(1);
    }
    size_t digits = 0;
    while (digits < text->size() && (*text)[digits] >= '0' && (*text)[digits] <= '9')
        ++digits;
    // Six digits at most means 999999 at most, so from_chars cannot overflow int32_t and cannot
    // fail on pure digits. A lone "-" fails here with no digits. A leading '+' is never taken.
    if (digits == 0 || digits > 6) return std::nullopt;
    int32_t n = 0;
    std::from_chars(text->data(), text->data() + digits, n);
    text->remove_prefix(digits);
    return negative ? -n : n;
}

bool Take(std::string_view* text, char c) {
    // The text's character is lowered, so 'X' matches 'x'; c must therefore be given in lower
    // case.
    if (text->empty() || Lower(text->front()) != c) return false;
    text->remove_prefix(1);
    return true;
}

// WIDTHxHEIGHT+X+Y, the way X11 writes a window's geometry, except that a window left of
// or above the desktop's corner is written with its '-' after the '+'.
std::optional<WindowPlace> ParseWindow(std::string_view value) {
    // "1024x768+40+30" parses as width 1024, height 768, x 40, y 30. "800X600+-20+0" puts the
    // window 20 pixels left of the corner. Anything after y, or a value out of range, gives
    // nullopt.
    WindowPlace place;
    std::optional<int32_t> width = TakeNumber(&value, false);
    if (!width || !Take(&value, 'x')) return std::nullopt;
    std::optional<int32_t> height = TakeNumber(&value, false);
    if (!height || !Take(&value, '+')) return std::nullopt;
    std::optional<int32_t> x = TakeNumber(&value, true);
    if (!x || !Take(&value, '+')) return std::nullopt;
    std::optional<int32_t> y = TakeNumber(&value, true);
    if (!y || !value.empty()) return std::nullopt;
    const auto sizeFits = [](int32_t n) { return n >= kSmallestWindow && n <= kLargestWindow; };
    const auto placeFits = [](int32_t n) { return n >= -kFarthestWindow && n <= kFarthestWindow; };
    // The ranges are checked only after all four numbers are read. -20 lies within ±32768; a width
    // of 99 fails.
    if (!sizeFits(*width) || !sizeFits(*height) || !placeFits(*x) || !placeFits(*y))
        return std::nullopt;
    place.Width = *width;
    place.Height = *height;
    place.X = *x;
    place.Y = *y;
    return place;
}

// Sets the key's setting from the value; false, with why, when the game does not know it.
bool SetFromValue(Settings& s, Key key, std::string_view value, std::string_view* why) {
    using namespace persist_texts;
    switch (key) {
        case Key::Game: {
            const int i = IndexOf(kVariantNames, value);
            if (i < 0) {
                *why = kUnknownGame;
                return false;
            }
            s.Variant = GameVariant(i);
            return true;
        }
        case Key::Deck: {
            const int i = IndexOf(kDeckNames, value);
            if (i < 0) {
                *why = kUnknownDeck;
                return false;
            }
            // The table's own entry is stored, not the value, because the value views into the
            // caller's text. This keeps Settings valid after that text is gone and gives one
            // canonical spelling.
            s.Deck = kDeckNames[i];
            return true;
        }
        case Key::Level: {
            const int i = IndexOf(kAiLevelNames, value);
            if (i < 0) {
                *why = kUnknownLevel;
                return false;
            }
            s.Level = AiLevel(i);
            return true;
        }
        case Key::SlowAnimation:
        case Key::Windowed:
        case Key::FourColourSuits:
        case Key::ShowHands:
        case Key::ShowWhatHappens: {
            const std::optional<bool> yes = YesOrNo(value);
            if (!yes) {
                *why = kNeitherYesNorNo;
                return false;
            }
            // Picks a reference to whichever of the five fields this key names, so that one
            // assignment serves all of them.
            bool& setting = key == Key::SlowAnimation     ? s.SlowAnimation
                            : key == Key::Windowed        ? s.Windowed
                            : key == Key::FourColourSuits ? s.FourColourSuits
                            : key == Key::ShowHands       ? s.ShowHands
                                                          : s.ShowWhatHappens;
            setting = *yes;
            return true;
        }
        case Key::Speak: {
            // "auto", or any spelling of yes and no the other settings take.
            const int i = IndexOf(kSpeakSettingNames, value);
            const std::optional<bool> yes = YesOrNo(value);
            if (i < 0 && !yes) {
                *why = kNeitherAutoYesNorNo;
                return false;
            }
            // "auto", "yes" and "no" are found in kSpeakSettingNames first. "true" or "0" reach
            // YesOrNo, which makes them Yes or No.
            s.Speak = i >= 0 ? SpeakSetting(i) : *yes ? SpeakSetting::Yes : SpeakSetting::No;
            return true;
        }
        case Key::Language: {
            // "auto" follows the desktop; otherwise one of the languages the game speaks.
            if (SameLetters(value, kDesktopLanguage)) {
                // The constant is stored, not the value, for the same lifetime reason as the deck.
                s.Language = kDesktopLanguage;
                return true;
            }
            for (const LanguageName& l : kLanguages)
                if (SameLetters(value, l.Code)) {
                    s.Language = l.Code;
                    return true;
                }
            *why = kNotALanguage;
            return false;
        }
        case Key::Window: {
            const std::optional<WindowPlace> place = ParseWindow(value);
            if (!place) {
                *why = kBadWindow;
                return false;
            }
            s.Window = place;
            return true;
        }
    }
    // Reached only by a Key value outside the enumerators.
    return false;
}

std::string YesNo(bool b) {
    return b ? "yes" : "no";
}

}  // namespace

Settings ParseSettings(std::string_view text, const SettingsWarning& warn, const Catalogue* words) {
    using namespace persist_texts;
    Settings s;
    // Each reason in the catalogue's language, its fields filled in.
    const auto report =
        [&warn, words](
            int line, std::string_view why,
            std::initializer_list<std::pair<std::string_view, std::string_view>> fields = {}) {
            // An empty warn makes warnings silent, but the parse still goes on.
            if (warn) warn(line, FillInTranslated(words, why, fields));
        };
    // An editor may have put a byte order mark in front of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    // Holds each key's first line number, counted from 1, so 0 can mean "not yet".
    std::array<int, kKeyNames.size()> givenOnLine{};  // 0: not given yet
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline. A final '\n' leaves the text empty, so no extra empty
        // line is counted.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);  // written on Windows

        // These three checks come before trimming and before the comment test. Padding therefore
        // counts toward 1024 bytes, and a damaged comment line is reported too.
        if (line.size() > kLongestLine) {
            report(lineNumber, kLineTooLong);
            continue;
        }
        if (HoldsControlBytes(line)) {
            report(lineNumber, kLineHoldsControlBytes);
            continue;
        }
        if (!IsUtf8(line)) {
            report(lineNumber, kLineNotUtf8);
            continue;
        }
        line = Trimmed(line);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        // The settings are one list; a [section] a person added changes nothing.
        if (line.front() == '[' && line.back() == ']') continue;

        // Only the first '=' splits the line, so a value may itself hold '='.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            report(lineNumber, kLineWithoutEquals);
            continue;
        }
        const std::string_view name = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        if (name.empty()) {
            report(lineNumber, kLineWithoutKey);
            continue;
        }
        const int keyIndex = IndexOf(kKeyNames, name);
        if (keyIndex < 0) {
            report(lineNumber, kUnknownKey, {{"key", name}});
            continue;
        }
        // The first time a key is given is the one that counts. The warning names the key in
        // kKeyNames' spelling.
        if (givenOnLine[size_t(keyIndex)] != 0) {
            report(lineNumber, kKeyGivenBefore,
                   {{"key", kKeyNames[size_t(keyIndex)]},
                    {"line", std::to_string(givenOnLine[size_t(keyIndex)])}});
            continue;
        }
        // Recorded before the value is tried, so a later line is still a repeat even when the
        // first value was refused.
        givenOnLine[size_t(keyIndex)] = lineNumber;
        std::string_view why;
        if (!SetFromValue(s, Key(keyIndex), value, &why))
            report(lineNumber, kBadValue, {{"reason", Translated(words, why)}, {"value", value}});
    }
    return s;
}

std::string FormatSettings(const Settings& s) {
    // The top line starts with '#', which ParseSettings skips.
    std::string text = "# Tarrabel remembers the options of the last start here.\n";
    const auto add = [&text](Key key, std::string_view value) {
        text += kKeyNames[size_t(key)];
        text += '=';
        text += value;
        text += '\n';
    };
    add(Key::Game, VariantName(s.Variant));
    add(Key::Deck, s.Deck);
    add(Key::Level, AiLevelName(s.Level));
    add(Key::SlowAnimation, YesNo(s.SlowAnimation));
    add(Key::Windowed, YesNo(s.Windowed));
    add(Key::FourColourSuits, YesNo(s.FourColourSuits));
    add(Key::ShowHands, YesNo(s.ShowHands));
    add(Key::ShowWhatHappens, YesNo(s.ShowWhatHappens));
    add(Key::Speak, kSpeakSettingNames[size_t(s.Speak)]);
    add(Key::Language, s.Language);
    // Written only when a place is kept. A negative X or Y comes out as "+-20", which ParseWindow
    // reads back.
    if (s.Window)
        add(Key::Window, std::to_string(s.Window->Width) + "x" + std::to_string(s.Window->Height) +
                             "+" + std::to_string(s.Window->X) + "+" + std::to_string(s.Window->Y));
    return text;
}

}  // namespace tarrabel
