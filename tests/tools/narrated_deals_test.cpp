// The narrator over whole deals of every game: every sentence is one of the narrator's
// sentences with each of its words filled in, and none names a card the person cannot see
// (a card of a computer player's hand) before the hands are shown at the deal's end.
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "narration/narration_texts.h"
#include "narration/sentence.h"
#include "simulate/simulator.h"
#include "support/sanitized.h"
#include "support/table_fixture.h"

namespace tarrabel::test {
namespace {

// Whether `text` is the template `templ` with each "{field}" filled by some words that are
// not the field's own name (a field left unfilled shows its name); the first letter may have
// been made a capital.
bool Fits(std::string_view templ, std::string_view text, size_t t = 0, size_t s = 0) {
    while (t < templ.size() && templ[t] != '{') {
        if (s >= text.size()) return false;
        const char want = templ[t], got = text[s];
        const bool same = s == 0 ? std::toupper(static_cast<unsigned char>(want)) ==
                                       std::toupper(static_cast<unsigned char>(got))
                                 : want == got;
        if (!same) return false;
        ++t;
        ++s;
    }
    if (t == templ.size()) return s == text.size();
    const size_t close = templ.find('}', t);
    const std::string_view name = templ.substr(t + 1, close - t - 1);
    for (size_t end = s + 1; end <= text.size(); ++end) {
        std::string value(text.substr(s, end - s));
        value[0] = char(std::tolower(static_cast<unsigned char>(value[0])));
        if (value != name && Fits(templ, text, close + 1, end)) return true;
    }
    return false;
}

// A whole sentence of the narrator's (the pieces of its lists, "{player} {count}", are
// never said alone).
bool FitsASentence(std::string_view text) {
    for (const SentenceTemplate& t : kSentenceTemplates)
        if (t.Id < Say::PersonScore && Fits(t.Text, text)) return true;
    return false;
}

// A card as the sentences name it, with the rank and suit it stands for (a joker by its
// card index: the two jokers have no suit to tell them apart).
struct CardName {
    std::string words;
    int16_t rank;
    int32_t suit;
    int16_t joker;  // -1 for the other cards
};

std::vector<CardName> CardNames() {
    std::vector<CardName> names;
    for (int32_t suit = 0; suit < 4; ++suit) {
        const std::string suitWords(kSuitWords[size_t(suit)]);
        for (int16_t rank = kAce; rank <= kKing; ++rank)
            names.push_back(
                {std::string(kRankWords[size_t(rank)]) + " of " + suitWords, rank, suit, -1});
        names.push_back({"the eleven-card jack of " + suitWords, kJack, suit, -1});
    }
    names.push_back({std::string(kRedJoker), kJoker, kNoSuit, kJoker1});
    names.push_back({std::string(kBlackJoker), kJoker, kNoSuit, kJoker2});
    return names;
}

// Hears every sentence of a simulated deal and checks it against the table as it stands.
class SecrecyCheck final : public SentenceSink {
  public:
    const Game* game = nullptr;
    int sentences = 0;
    int cardsNamed = 0;       // names of cards checked
    int shownHandsHeard = 0;  // sentences said while the hands were shown
    std::vector<std::string> faults;

    void Said(const Sentence& s) override {
        ++sentences;
        const std::string text(s.View());
        if (text.empty()) Fault("an empty sentence", text);
        if (text.find_first_of("{}") != std::string::npos || !FitsASentence(text))
            Fault("not a sentence of the narrator's, or a word left unfilled", text);
        const Game& g = *game;
        // At the deal's end, with the option on, the computer players' cards are turned
        // face up: from then on they may be named.
        if (g.State == GameState::DealScored && g.Options.ShowHandsAtDealEnd) {
            ++shownHandsHeard;
            return;
        }
        bool hidden = false;
        for (const CardName& card : names_) {
            for (size_t at = text.find(card.words); at != std::string::npos;
                 at = text.find(card.words, at + 1)) {
                ++cardsNamed;
                hidden |= !Visible(g, card);
            }
        }
        if (hidden) Fault("names a card the person cannot see", text);
    }

  private:
    bool Is(const Game& g, int16_t cardIndex, const CardName& card) const {
        if (card.joker >= 0) return cardIndex == card.joker;
        return g.RankOf(cardIndex) == card.rank && g.SuitOf(cardIndex) == card.suit;
    }

    // On the pile, in the person's hand (leaving it or not), flying to his hand, or flying
    // back from the pile into the deck. The two-pack games hold two cards of each face: the
    // name is seen when either of them is.
    bool Visible(const Game& g, const CardName& card) const {
        for (int i = 0; i < g.PileCount; ++i)
            if (Is(g, g.Pile[size_t(i)].CardIndex, card)) return true;
        for (const CardRecord& c : g.Hands[kHuman])
            if (c.Shown && Is(g, c.CardIndex, card)) return true;
        if (g.DeckPos > 0 && g.DealReceiver == kHuman) {
            const CardRecord& drawn = g.Deck[size_t(g.DeckPos - 1)];
            if (drawn.Moving && Is(g, drawn.CardIndex, card)) return true;
        }
        for (const CardRecord& c : g.ReturnCards)
            if (c.Shown && Is(g, c.CardIndex, card)) return true;
        return false;
    }

    void Fault(const char* what, const std::string& text) {
        if (faults.size() < 10)
            faults.push_back(std::string(what) + ": \"" + text + "\" in \"" +
                             std::string(StateName(game->State)) + "\"");
    }

    std::vector<CardName> names_ = CardNames();
};

TEST(SentenceCheck, FitsOnlyWholeSentencesWithTheirWordsFilledIn) {
    EXPECT_TRUE(FitsASentence("Rick plays the seven of clubs."));
    EXPECT_TRUE(FitsASentence("The seven of clubs, can be played."));  // capital from a field
    EXPECT_TRUE(FitsASentence("Points this deal: you 3, Rick 0, Anne 12 and Tom 7."));
    EXPECT_FALSE(FitsASentence("player plays the seven of clubs."));
    EXPECT_FALSE(FitsASentence("Rick plays card."));
    EXPECT_FALSE(FitsASentence("Rick plays the seven of clubs"));  // the end cut off
    EXPECT_FALSE(FitsASentence("Rick plays."));
}

struct DealsCase {
    GameVariant game;
    sim::Seat0Player seat0;
    bool showHands;
};

void PrintTo(const DealsCase& c, std::ostream* os) {
    *os << VariantName(c.game) << (c.seat0 == sim::Seat0Player::Keys ? ", keys" : ", clicks")
        << (c.showHands ? ", hands shown" : ", hands hidden");
}

class NarratedDeals : public ::testing::TestWithParam<DealsCase> {};

TEST_P(NarratedDeals, NoSentenceNamesAHiddenCard) {
    const DealsCase& c = GetParam();
    SecrecyCheck check;
    sim::SimConfig config;
    config.variant = c.game;
    config.deals = DealsToPlay(60);
    config.seed = 77;
    config.seat0 = c.seat0;
    config.showHands = c.showHands;
    config.words = &check;
    config.playing = &check.game;
    const sim::SimResult r = sim::RunSimulation(config);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(check.faults.empty()) << ::testing::PrintToString(check.faults);
    // The check saw what it is there for: sentences naming cards, and (with the option on)
    // the hands shown at each deal's end.
    EXPECT_GT(check.cardsNamed, config.deals * 15);
    if (c.showHands)
        EXPECT_GE(check.shownHandsHeard, config.deals * 3);
    else
        EXPECT_EQ(check.shownHandsHeard, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, NarratedDeals, ::testing::ValuesIn([] {
                             std::vector<DealsCase> cases;
                             for (GameVariant v : kAllVariants) {
                                 cases.push_back({v, sim::Seat0Player::Clicks, true});
                                 cases.push_back({v, sim::Seat0Player::Keys, false});
                             }
                             return cases;
                         }()),
                         [](const auto& info) {
                             return NameOf(info.param.game) +
                                    (info.param.seat0 == sim::Seat0Player::Keys
                                         ? "_Keys_HandsHidden"
                                         : "_Clicks_HandsShown");
                         });

}  // namespace
}  // namespace tarrabel::test
