// The stand-in who plays the person's seat from the table's words alone: it reads back every
// card of every game as the narrator names it, and it counts what the words fail to carry: a
// sentence it cannot read, a key that no sentence answers, a play the table did not take, and
// words that contradict what it heard before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "narration/sentence_fields.h"
#include "simulate/sentence_reader.h"
#include "simulate/words_policy.h"
#include "support/pseudo_language.h"
#include "support/shipped_languages.h"
#include "support/table_fixture.h"

namespace tarrabel::test {
namespace {

// ---- reading the words back -------------------------------------------------------------------

// The reader in English (no catalogue) or in a shipped language as this build compiled it.
class SentenceReaderIn : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        if (GetParam() == "en") return;
        std::string why;
        ASSERT_TRUE(LoadShippedCatalogue(GetParam(), &catalogue_, &why)) << why;
        words = &catalogue_;
    }
    // A template of the narrator's in the language, filled in as the narrator fills it.
    std::string Said(Say id, const SentenceFields& fields) const {
        Sentence s;
        FillSentence(Translated(words, TemplateOf(id)), fields, SentenceKind::Move, s);
        return std::string(s.View());
    }
    SentenceFields Fields() const {
        SentenceFields fields;
        fields.UseWords(words);
        return fields;
    }

    const Catalogue* words = nullptr;

  private:
    Catalogue catalogue_;
};

std::vector<std::string> EnglishAndShippedLanguages() {
    std::vector<std::string> codes = {"en"};
    for (const std::string& code : ShippedLanguages())
        codes.push_back(code);
    return codes;
}

// Every card of each game's deck, in the narrator's own words, reads back to its face (a
// joker to its colour): alone inside a sentence, where it begins one (with a capital), and
// among the others in a list, whose joining words no card's words hold.
TEST_P(SentenceReaderIn, ReadsEveryCardOfEachGameAsTheNarratorNamesIt) {
    for (GameVariant v : kAllVariants) {
        sim::SentenceReader reader(words);
        reader.SetGame(v);
        const CardTables& cards = CardTablesFor(v);
        const int deck = kVariantSettings[int(v)].DeckSize;
        std::array<char, 128> buffer;
        constexpr int kListed = 16;  // cards a list, so that a sentence holds them
        for (int first = 0; first < deck; first += kListed) {
            SentenceFields fields = Fields();
            fields.BeginList();
            std::vector<std::string_view> said;
            for (int c = first; c < std::min(deck, first + kListed); ++c) {
                fields.AddToList(CardWords(v, c, buffer, words));
                said.push_back(cards.FileName[size_t(c)]);
            }
            fields.EndList("cards");
            const std::string text = Said(Say::YourCardsDealt, fields);
            sim::HeardSentence s;
            std::string why;
            ASSERT_TRUE(reader.Read(text, s, why)) << NameOf(v) << ": " << text << ": " << why;
            std::vector<std::string_view> heard;
            for (const int c : s.Cards)
                heard.push_back(cards.FileName[size_t(c)]);
            EXPECT_EQ(heard, said) << text;
        }
        for (int c = 0; c < deck; ++c) {
            const std::string_view card = CardWords(v, c, buffer, words);
            for (const Say id : {Say::PersonPlays, Say::FocusPlayable}) {
                SentenceFields fields = Fields();
                fields.Text("card", card);
                const std::string text = Said(id, fields);
                sim::HeardSentence s;
                std::string why;
                ASSERT_TRUE(reader.Read(text, s, why)) << NameOf(v) << ": " << text << ": " << why;
                EXPECT_EQ(s.Id, id) << text;
                ASSERT_GE(s.Card, 0) << text;
                EXPECT_EQ(cards.FileName[size_t(s.Card)], cards.FileName[size_t(c)]) << text;
            }
        }
    }
}

// Every word of the tables the fields are filled from reads back as itself: no two suits, no
// two counts, no two ranks have the same words, even where a field begins the sentence.
TEST_P(SentenceReaderIn, TellsEveryWordOfItsTablesApart) {
    struct WordCase {
        Say id;
        std::string_view field;
        int from, to;  // the values said
    };
    const WordCase cases[] = {
        {Say::PersonNamesSuit, "suit", 0, 3},       // clubs to diamonds
        {Say::EachGetsCards, "count", 0, 20},       // "no" to "twenty"
        {Say::PenaltyOpen, "count", 0, 20},         // the count begins the English sentence
        {Say::NoSuitFollows, "wild", kAce, kKing},  // "an ace" to "a king"
        {Say::YourTurnChain, "answer", kAce, kKing},
    };
    sim::SentenceReader reader(words);
    for (const WordCase& c : cases) {
        for (int value = c.from; value <= c.to; ++value) {
            SentenceFields fields = Fields();
            if (c.field == "suit")
                fields.Text("suit", Translated(words, kSuitWords[size_t(value)]));
            else if (c.field == "count")
                fields.Count("count", value);
            else
                fields.Text(c.field, Translated(words, kRankWithArticle[size_t(value)]))
                    .Count("count", 2);
            const std::string text = Said(c.id, fields);
            sim::HeardSentence s;
            std::string why;
            ASSERT_TRUE(reader.Read(text, s, why)) << text << ": " << why;
            EXPECT_EQ(s.Id, c.id) << text;
            const int read = c.field == "suit" ? s.Suit : c.field == "count" ? s.Count : s.Rank;
            EXPECT_EQ(read, value) << text;
        }
    }
}

// Every sentence of the narrator's, its fields filled as the narrator fills them, is read by
// its own template alone, and its fields read back. One sample a game: its name (French says
// "d'Agonia"), its cards, a seat, a suit, a count.
TEST_P(SentenceReaderIn, ReadsEverySentenceByItsOwnTemplateAlone) {
    const std::array<std::string, kSeats> names = {"", "Cary", "Tim", "Jim"};
    for (GameVariant v : kAllVariants) {
        const int k = int(v);
        const int deck = kVariantSettings[k].DeckSize;
        const int seat = 1 + k % 3;
        const int32_t suit = k % 4;
        const int count = 2 + 4 * k;
        const int16_t rank = int16_t(kAce + 3 * k);
        const std::array<int, 3> cards = {(7 * k + 3) % deck, deck - 1, (11 * k) % deck};
        sim::SentenceReader reader(words);
        reader.SetGame(v);
        reader.SetNames(names);
        for (const SentenceTemplate& t : kSentenceTemplates) {
            if (t.Id >= Say::PersonScore) continue;  // the pieces of the lists of scores
            const std::string_view english = t.Text;
            const auto has = [&](std::string_view field) {
                return english.find(field) != std::string_view::npos;
            };
            // The fields the sentence has (a sentence holds a few).
            std::array<char, 128> buffer;
            SentenceFields fields = Fields();
            if (has("{game}")) fields.Text("game", VariantName(v));
            if (has("{target}")) fields.Number("target", 100 + k);
            if (has("{number}")) fields.Number("number", 1 + k);
            if (has("{player}")) fields.Text("player", names[size_t(seat)]);
            if (has("{suit}")) fields.Text("suit", Translated(words, kSuitWords[size_t(suit)]));
            if (has("{answer}"))
                fields.Text("answer", Translated(words, kRankWithArticle[size_t(rank)]));
            if (has("{wild}"))
                fields.Text("wild", Translated(words, kRankWithArticle[size_t(rank)]));
            if (has("{card}")) fields.Text("card", CardWords(v, cards[0], buffer, words));
            if (has("{right}"))
                fields.Text("right", names[1]).Text("top", names[2]).Text("left", names[3]);
            // The hands' counts are said in digits; every other count of cards in words.
            if (has("{count}") && t.Id == Say::CardCounts) fields.Number("count", count);
            if (has("{count}") && t.Id != Say::CardCounts) fields.Count("count", count);
            if (has("{cards}")) {
                fields.BeginList();
                for (const int c : cards)
                    fields.AddToList(CardWords(v, c, buffer, words));
                fields.EndList("cards");
            }
            if (has("{scores}")) {
                // Yours, a player out of the match, the others'.
                std::array<std::string, kSeats> items;
                for (int at = 0; at < kSeats; ++at) {
                    SentenceFields item = Fields();
                    item.Text("player", names[size_t(at)]).Number("count", 10 * at + k);
                    const Say itemId = at == 0      ? Say::PersonScore
                                       : at == seat ? Say::OtherOutOfMatch
                                                    : Say::OtherScore;
                    Sentence piece;
                    FillSentence(Translated(words, TemplateOf(itemId)), item, SentenceKind::Answer,
                                 piece, false);
                    items[size_t(at)] = std::string(piece.View());
                }
                fields.BeginList();
                for (const std::string& item : items)
                    fields.AddToList(item);
                fields.EndList("scores");
            }

            const std::string text = Said(t.Id, fields);
            SCOPED_TRACE(NameOf(v) + ": " + text);
            sim::HeardSentence s;
            std::string why;
            ASSERT_TRUE(reader.Read(text, s, why)) << why;
            EXPECT_EQ(s.Id, t.Id);
            // What the fields say; the fields the sentence does not have are not set.
            EXPECT_EQ(s.Game, has("{game}") ? v : GameVariant::Tarrabel);
            EXPECT_EQ(s.Target, has("{target}") ? 100 + k : -1);
            EXPECT_EQ(s.Number, has("{number}") ? 1 + k : -1);
            EXPECT_EQ(s.Count, has("{count}") ? count : -1);
            EXPECT_EQ(s.Seat, has("{player}") ? seat : -1);
            EXPECT_EQ(s.Suit, has("{suit}") ? suit : kNoSuit);
            EXPECT_EQ(s.Rank, has("{answer}") || has("{wild}") ? rank : kNoRank);
            const CardTables& faces = CardTablesFor(v);
            const auto facesOf = [&](const std::vector<int>& of) {
                std::vector<std::string_view> out;
                for (const int c : of)
                    out.push_back(c < 0 ? "no card" : faces.FileName[size_t(c)]);
                return out;
            };
            const std::vector<int> saidCards(cards.begin(), cards.end());
            EXPECT_EQ(facesOf({s.Card}), facesOf({has("{card}") ? cards[0] : -1}));
            EXPECT_EQ(facesOf(s.Cards), facesOf(has("{cards}") ? saidCards : std::vector<int>{}));
            EXPECT_EQ(s.Names, has("{right}") ? names : decltype(names){});
            for (int at = 0; at < kSeats; ++at) {
                const bool out = has("{scores}") && at == seat;
                EXPECT_EQ(s.Out[size_t(at)], out);
                EXPECT_EQ(s.Scores[size_t(at)], has("{scores}") && !out ? 10 * at + k : 0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SentenceReaderIn,
                         ::testing::ValuesIn(EnglishAndShippedLanguages()),
                         [](const auto& info) { return info.param; });

// The narrator's grammar, read as he says it: a whole sentence's first letter a capital in the
// language's own way (Turkish i as İ), and French "de" as "d'" before a game's name
// that begins with a vowel, and only there.
TEST(SentenceReader, ReadsTheGrammarOfEachLanguage) {
    struct GrammarCase {
        const char* language;
        const char* text;
        bool reads;
    };
    const GrammarCase cases[] = {
        {"tr", "İki kart sıradaki oyuncuyu bekliyor.", true},
        {"tr", "Iki kart sıradaki oyuncuyu bekliyor.", false},
        {"de", "Iki kart sıradaki oyuncuyu bekliyor.", true},
        {"de", "İki kart sıradaki oyuncuyu bekliyor.", false},
        {"fr", "Nouvelle partie d'Agonia, jusqu'à 100 points.", true},
        {"fr", "Nouvelle partie d'Illustrated Agonia, jusqu'à 100 points.", true},
        {"fr", "Nouvelle partie de Agonia, jusqu'à 100 points.", false},
        {"fr", "Nouvelle partie de Huit Americain, jusqu'à 100 points.", true},
        {"fr", "Nouvelle partie d'Huit Americain, jusqu'à 100 points.", false},
        {"de", "Nouvelle partie de Agonia, jusqu'à 100 points.", true},
        {"de", "Nouvelle partie d'Agonia, jusqu'à 100 points.", false},
    };
    for (const GrammarCase& c : cases) {
        Catalogue words;
        std::string why;
        ASSERT_TRUE(words.Load(
            MessageCatalogueBytes({{"", std::string("Language: ") + c.language + "\n"},
                                   {std::string(TemplateOf(Say::PenaltyOpen)),
                                    "{count} kart sıradaki oyuncuyu bekliyor."},
                                   {std::string(kNumberWords[2]), "iki"},
                                   {std::string(TemplateOf(Say::MatchBegins)),
                                    "Nouvelle partie de {game}, jusqu'à {target} points."}}),
            &why))
            << why;
        sim::SentenceReader reader(&words);
        sim::HeardSentence s;
        EXPECT_EQ(reader.Read(c.text, s, why), c.reads)
            << c.language << ": " << c.text << ": " << why;
        if (!c.reads) continue;
        // "two" cards waiting, or a match to 100 points.
        EXPECT_EQ(s.Id == Say::PenaltyOpen ? s.Count : s.Target, s.Id == Say::PenaltyOpen ? 2 : 100)
            << c.text;
    }
}

// The words of a card the game's deck does not hold are not read: Tarrabel has no joker, and
// only Illustrated Agonia's black jacks are eleven-card jacks, and there they always are.
TEST(SentenceReader, ReadsNoCardTheGameDoesNotHold) {
    sim::SentenceReader reader;
    sim::HeardSentence s;
    std::string why;
    reader.SetGame(GameVariant::Tarrabel);
    EXPECT_FALSE(reader.Read("You play the red joker.", s, why));
    EXPECT_FALSE(reader.Read("You play the eleven-card jack of spades.", s, why));
    reader.SetGame(GameVariant::IllustratedAgonia);
    EXPECT_TRUE(reader.Read("You play the eleven-card jack of spades.", s, why)) << why;
    EXPECT_FALSE(reader.Read("You play the jack of spades.", s, why));
}

// ---- a turn heard and played --------------------------------------------------------------------

// Says sentences to the stand-in, as the narrator does between two frames.
void Tell(sim::WordsPolicy& p, const std::vector<std::string>& sentences) {
    for (const std::string& text : sentences) {
        Sentence s;
        s.Length = uint16_t(std::min(text.size(), Sentence::kMaxBytes));
        std::copy_n(text.begin(), s.Length, s.Text);
        p.Said(s);
    }
}

std::vector<TableKey> KeysOf(const FrameInput& in) {
    return {in.Keys.begin(), in.Keys.begin() + in.KeyCount};
}

const std::vector<TableKey> kAskAtTurn = {TableKey::AskPile, TableKey::AskHand, TableKey::AskCounts,
                                          TableKey::AskTurn};

// A Tarrabel match begins; the starter is the five of spades.
void BeginDeal(sim::WordsPolicy& p) {
    Tell(p, {"A new match of Tarrabel: it ends when a total passes 100 points, and the lowest "
             "total wins.",
             "At the table: Cary on your right, Tim opposite you, Jim on your left.",
             "Deal 1: the cards are shuffled.", "Play goes round to the left.",
             "Each player gets five cards.",
             "Your cards: the jack of diamonds, the four of spades, the two of diamonds, the three "
             "of clubs and the eight of hearts.",
             "The starter is the five of spades."});
}

void AnswerAtTurn(sim::WordsPolicy& p, int timCards) {
    Tell(p, {"On the pile: the five of spades.",
             "Your cards, from the left: the jack of diamonds, the four of spades, the two of "
             "diamonds, the three of clubs and the eight of hearts.",
             "You may play the four of spades and the eight of hearts.",
             "Cards in hand: you 5, Cary 5, Tim " + std::to_string(timCards) +
                 " and Jim 5; 31 in the deck.",
             "It is your turn.", "Play goes round to the left."});
}

// The turn begins with the frame on the jack of diamonds: the stand-in asks, walks the frame
// to the four of spades (the standard choice) and plays it once the frame's words name it.
void PlayUpToEnter(sim::WordsPolicy& p) {
    BeginDeal(p);
    Tell(p, {"Your turn: follow the five of spades.", "The jack of diamonds, cannot be played."});
    ASSERT_EQ(KeysOf(p.Decide()), kAskAtTurn);
    AnswerAtTurn(p, 5);
    ASSERT_EQ(KeysOf(p.Decide()), std::vector<TableKey>{TableKey::Right});
    Tell(p, {"The four of spades, can be played."});
    ASSERT_EQ(KeysOf(p.Decide()), std::vector<TableKey>{TableKey::Enter});
}

TEST(WordsPolicy, PlaysTheChosenCardOnceTheFrameNamesIt) {
    sim::WordsPolicy p(1);
    PlayUpToEnter(p);
    Tell(p, {"You play the four of spades."});
    EXPECT_TRUE(KeysOf(p.Decide()).empty());
    EXPECT_EQ(p.Faults().Total(), 0) << p.Faults().first;
    EXPECT_EQ(p.CardsPlayed(), 1);
    EXPECT_EQ(p.Knows().Hand.size(), 4u);
}

TEST(WordsPolicy, APlayTheTableDidNotTakeIsAFault) {
    sim::WordsPolicy p(1);
    PlayUpToEnter(p);
    Tell(p, {"You take two cards and miss your turn: the ace of clubs and the ace of hearts."});
    p.Decide();
    EXPECT_EQ(p.Faults().refusedPlays, 1);
    EXPECT_NE(p.Faults().first.find("Enter on the four of spades"), std::string::npos)
        << p.Faults().first;
}

TEST(WordsPolicy, AnArrowThatNoSentenceAnswersIsAFault) {
    sim::WordsPolicy p(1);
    BeginDeal(p);
    Tell(p, {"Your turn: follow the five of spades.", "The jack of diamonds, cannot be played."});
    p.Decide();
    AnswerAtTurn(p, 5);
    ASSERT_EQ(KeysOf(p.Decide()), std::vector<TableKey>{TableKey::Right});
    p.Decide();  // the frame's words never come
    EXPECT_EQ(p.Faults().deadKeys, 1);
    EXPECT_NE(p.Faults().first.find("Right said nothing"), std::string::npos) << p.Faults().first;
}

TEST(WordsPolicy, KeysThatAskWithoutAnAnswerAreFaults) {
    sim::WordsPolicy p(1);
    BeginDeal(p);
    Tell(p, {"Your turn: follow the five of spades.", "The jack of diamonds, cannot be played."});
    ASSERT_EQ(KeysOf(p.Decide()), kAskAtTurn);
    p.Decide();
    EXPECT_EQ(p.Faults().deadKeys, 4);
}

TEST(WordsPolicy, ASentenceOutsideTheGamesWordsIsAFault) {
    sim::WordsPolicy p(1);
    BeginDeal(p);
    Tell(p, {"Jim plays the fourteen of clubs."});
    p.Decide();
    EXPECT_EQ(p.Faults().unreadSentences, 1);
    EXPECT_NE(p.Faults().first.find("\"Jim plays the fourteen of clubs.\""), std::string::npos)
        << p.Faults().first;
}

// The suit a player names after a wild card is said; a table that left it out would be
// caught by the turn's words, which name it.
TEST(WordsPolicy, ASuitNamedButNotSaidIsCaught) {
    for (const bool said : {true, false}) {
        sim::WordsPolicy p(1);
        BeginDeal(p);
        Tell(p, {"Tim, opposite you, plays the eight of clubs."});
        if (said) Tell(p, {"Tim names hearts."});
        Tell(p, {"Your turn: the suit is hearts, named with the eight of clubs.",
                 "The jack of diamonds, cannot be played."});
        p.Decide();
        EXPECT_EQ(p.Faults().contradictions, said ? 0 : 1) << p.Faults().first;
    }
}

// After his wild card the stand-in names the suit he holds most of, with the key the prompt's
// own words give it ("2 diamonds") or the suit's initial.
TEST(WordsPolicy, NamesTheSuitItHoldsMostOfWithTheKeysThePromptGives) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        sim::WordsPolicy p(seed);
        BeginDeal(p);
        Tell(p, {"You play the eight of hearts.",
                 "Name the suit: 1 clubs, 2 diamonds, 3 hearts, 4 spades."});
        ASSERT_EQ(KeysOf(p.Decide()),
                  (std::vector<TableKey>{TableKey::AskHand, TableKey::AskCounts}));
        Tell(p, {"Your cards, from the left: the jack of diamonds, the four of spades, the two of "
                 "diamonds and the three of clubs.",
                 "Cards in hand: you 4, Cary 5, Tim 5 and Jim 5; 31 in the deck."});
        const std::vector<TableKey> keys = KeysOf(p.Decide());
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_TRUE(keys[0] == TableKey::Digit2 || keys[0] == TableKey::Draw)
            << "seed " << seed << ": key " << int(keys[0]);
        Tell(p, {"You name diamonds."});
        p.Decide();
        EXPECT_EQ(p.Faults().Total(), 0) << p.Faults().first;
    }
}

}  // namespace
}  // namespace tarrabel::test
