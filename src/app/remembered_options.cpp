#include "app/remembered_options.h"

#include "app/message_texts.h"
#include "narration/fill_in.h"
#include "persist/atomic_file.h"

namespace tarrabel {

Settings ReadSettings(const std::filesystem::path& folder, const Catalogue* words,
                      const std::function<void(const std::string&)>& report) {
    const std::filesystem::path file = folder / kSettingsFileName;
    std::string text;
    if (ReadFileOrBackup(
            file, &text, [](const std::string&) { return true; }, 1u << 20) == ReadFrom::Nothing)
        return Settings{};
    return ParseSettings(
        text,
        [&](int line, std::string_view why) {
            if (report)
                report(FillInTranslated(
                    words, messages::kSettingsLineIgnored,
                    {{"file", file.string()}, {"line", std::to_string(line)}, {"reason", why}}));
        },
        words);
}

bool WriteSettings(const std::filesystem::path& folder, const Settings& s, std::string* error,
                   const Catalogue* words) {
    return WriteFileWhole(folder / kSettingsFileName, FormatSettings(s), error, words);
}

GameOptions OptionsOf(const Settings& s) {
    GameOptions o = DefaultOptions(s.Variant);
    o.DeckName = s.Deck;
    o.ComputerLevel = s.Level;
    o.SlowAnimation = s.SlowAnimation;
    o.FourColourSuits = s.FourColourSuits;
    o.ShowHandsAtDealEnd = s.ShowHands;
    o.ShowWhatHappens = s.ShowWhatHappens;
    // Whether the table is spoken is the start's to decide (SpeaksTheTable): "auto" asks the
    // desktop, and the command line may say otherwise.
    o.SpeakTable = s.Speak == SpeakSetting::Yes;
    o.FullScreen = !s.Windowed;
    o.Language = s.Language;
    return o;
}

void RememberOptions(Settings* s, const GameOptions& o) {
    s->Variant = o.Variant;
    s->Deck = o.DeckName;
    s->Level = o.ComputerLevel;
    s->SlowAnimation = o.SlowAnimation;
    s->FourColourSuits = o.FourColourSuits;
    s->ShowHands = o.ShowHandsAtDealEnd;
    s->ShowWhatHappens = o.ShowWhatHappens;
    s->Windowed = !o.FullScreen;
    s->Language = o.Language;
}

namespace {

// The label of the kept match's deals: before the first is scored, after one, after more.
std::string_view ByDeals(const KeptMatch& k, std::string_view first, std::string_view one,
                         std::string_view more) {
    return k.DealsScored == 0 ? first : k.DealsScored == 1 ? one : more;
}

}  // namespace

std::string ResumeLabel(const KeptMatch& k, const Catalogue* words) {
    using namespace messages;
    // The game keeps its name in every language; the level is named as the dialog names it
    // (its captions are the levels' names: dialog::kLevelCaptions).
    const std::string_view level = AiLevelName(k.Options.ComputerLevel);
    return FillInTranslated(words,
                            ByDeals(k, kUnfinishedFirstDeal, kUnfinishedOneDeal, kUnfinishedDeals),
                            {{"game", VariantName(k.Options.Variant)},
                             {"level", Translated(words, level)},
                             {"count", std::to_string(k.DealsScored)},
                             {"total", std::to_string(k.Totals[kHuman])}});
}

std::string ResumeShortLabel(const KeptMatch& k, const Catalogue* words) {
    using namespace messages;
    return FillInTranslated(
        words,
        ByDeals(k, kUnfinishedShortFirstDeal, kUnfinishedShortOneDeal, kUnfinishedShortDeals),
        {{"game", VariantName(k.Options.Variant)}, {"count", std::to_string(k.DealsScored)}});
}

}  // namespace tarrabel
