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
#include "support/table_fixture.h"

namespace tarrabel::test {
namespace {

// ---- reading the words back -------------------------------------------------------------------

// Every card of each game's deck, in the narrator's own words, reads back to its face (a
// joker to its colour).
TEST(SentenceReader, ReadsEveryCardOfEachGameAsTheNarratorNamesIt) {
    for (GameVariant v : kAllVariants) {
        sim::SentenceReader reader;
        reader.SetGame(v);
        const CardTables& cards = CardTablesFor(v);
        for (int c = 0; c < kVariantSettings[int(v)].DeckSize; ++c) {
            std::array<char, 128> buffer;
            const std::string text = "You play " + std::string(CardWords(v, c, buffer)) + ".";
            sim::HeardSentence s;
            std::string why;
            ASSERT_TRUE(reader.Read(text, s, why)) << NameOf(v) << ": " << text << ": " << why;
            EXPECT_EQ(s.Id, Say::PersonPlays) << text;
            EXPECT_EQ(cards.FileName[size_t(s.Card)], cards.FileName[size_t(c)]) << text;
        }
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
