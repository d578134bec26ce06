// Plays the person's seat from the table's words alone, as a person who cannot see the table
// would: it hears every sentence the narrator says (and the answers to the keys it presses
// to ask: T the pile, Y the hand, N the counts, W the turn, M the totals), reads them back
// into what it knows (heard_table.h), makes the standard player's choices over that, and
// acts only through the keys: the arrows, Home and End walk the focus frame to the chosen
// card, Enter plays it once the frame's words name it; D or the deck and Enter draw, X
// passes, 1 to 4 or the suit's initial name a suit, any key turns the deal's end. It never
// looks at the game.
//
// What it cannot do from the words is a fault of the words, counted: a play the table did not
// take, a key whose sentence never came, a turn it could not decide, a sentence it could not
// read, and what the words said against what it had heard before.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/frame_input.h"
#include "core/services.h"
#include "heard_table.h"
#include "narration/sentence.h"
#include "sentence_reader.h"

namespace tarrabel::sim {

struct WordsFaults {
    int64_t refusedPlays = 0;     // Enter on a card, and the words did not say it was played
    int64_t deadKeys = 0;         // a key whose sentence never came
    int64_t undecidedTurns = 0;   // turns it could not decide from what it knew
    int64_t unreadSentences = 0;  // sentences no template reads
    int64_t contradictions = 0;   // the words against what it had heard before
    std::string first;            // the first fault, with the sentence it was about

    int64_t Total() const {
        return refusedPlays + deadKeys + undecidedTurns + unreadSentences + contradictions;
    }
};

class WordsPolicy final : public SentenceSink {
  public:
    // Hears the sentences in the catalogue's language (English when null); the catalogue
    // outlives the policy.
    explicit WordsPolicy(uint64_t seed, const Catalogue* words = nullptr);

    // Every sentence the person hears, in order.
    void Said(const Sentence& s) override;
    // The keys for the next frame, from the sentences heard since the last one.
    FrameInput Decide();
    // The table stops: the sentences of its last frame are heard, and nothing more is done.
    void HearTheLastFrame();

    const WordsFaults& Faults() const { return faults_; }
    const HeardTable& Knows() const { return table_; }
    int64_t CardsPlayed() const { return cardsPlayed_; }

  private:
    // What the last key is waiting to hear.
    enum class Await : uint8_t {
        Nothing,
        Answers,    // the answers to the keys that ask, in the same frame
        Focus,      // the frame's words after an arrow, Home or End, in the same frame
        Play,       // "You play ..." once the card has flown
        Draw,       // "You draw ..." once the card has flown
        Pass,       // "You pass."
        Suit,       // "You name ..."
        ScorePage,  // the score page's prompt after the shown hands
        NextDeal,   // the next deal begins
    };
    enum class Plan : uint8_t { None, Play, Draw, Pass };

    void Hear(const std::string& text);
    void CheckAwaited(const HeardSentence& s, const std::string& text);
    void Learn(const HeardSentence& s, const std::string& text);
    void LearnTurnPrompt(const HeardSentence& s, const std::string& text);
    void LearnFocus(const HeardSentence& s);
    void EndOfFrame();

    FrameInput Act();
    FrameInput TurnStep();
    FrameInput WalkTo(int card);
    FrameInput GoDraw();
    void MakePlan();

    FrameInput Press(TableKey key);
    FrameInput Ask(std::initializer_list<TableKey> keys);
    void AwaitFocus(int card, int index, bool optional);
    void AwaitMove(Await what, int card, std::string key);

    // Pile bookkeeping as cards are played.
    void CardPlayed(int seat, int card);
    bool TopAnswerable() const;
    int PositionOf(int card) const;  // the only place of `card` in the hand, or -1

    void ResumeTurn();
    void Fault(int64_t& counter, const std::string& what);
    void Contradiction(const std::string& what, const std::string& text);

    SentenceReader reader_;
    // The key that names each suit at the suit prompt: its digit as the prompt's words give
    // it, or its initial.
    std::array<TableKey, 4> suitDigit_{};
    std::array<TableKey, 4> suitInitial_{};
    HeardTable table_;
    SeededRandom rng_;
    WordsFaults faults_;
    std::vector<std::string> heard_;  // since the last frame
    std::deque<std::string> recent_;  // the last sentences, for the first fault's message
    int64_t frame_ = 0;
    int64_t cardsPlayed_ = 0;
    std::array<std::string, kSeats> names_;
    int dealNumber_ = 0;

    // What the table asks of the person.
    bool turn_ = false;               // his turn to act in his hand
    bool canDraw_ = true;             // he has not drawn all he may this turn
    bool suitPrompt_ = false;         // he is to name a suit
    Say page_ = Say::NothingSaidYet;  // the deal's end prompt waiting for a key, if any
    bool asked_ = false;              // the keys that ask were pressed for this prompt
    bool totalsAsked_ = false;
    int turnKeys_ = 0;  // keys pressed this turn: a turn that never ends is undecided

    // The answers of the last keys that ask.
    bool heardPile_ = false, heardHand_ = false, heardCounts_ = false, heardTurn_ = false;
    bool heardTotals_ = false;
    std::vector<TableKey> askedKeys_;
    bool penaltyWaiting_ = false;    // "... cards are waiting for the next player."
    int32_t followBefore_ = kClubs;  // the suit to follow as heard before T's answer
    std::vector<int> mayPlay_;       // "You may play ..."
    bool mayPlayHeard_ = false;

    // The keyboard's frame, as its words last said.
    bool frameShown_ = false;
    bool frameOnDeck_ = false;
    int frameCard_ = -1;
    bool framePlayable_ = false;
    bool frameCanDraw_ = false;
    int frameIndex_ = -1;  // its place in the hand when known

    // The key pressed last and what it waits for.
    Await await_ = Await::Nothing;
    int awaitCard_ = -1;   // the card (Play, Draw, Focus: -1 any card, -2 the deck)
    int awaitIndex_ = -1;  // Focus: the place the frame moves to, when known
    int32_t awaitSuit_ = kNoSuit;
    bool awaitOptional_ = false;
    bool awaitHeard_ = false;
    int64_t awaitUntil_ = 0;
    std::string awaitKey_;

    Plan plan_ = Plan::None;
    int planCard_ = -1;
    bool drawByKey_ = true;
};

}  // namespace tarrabel::sim
