// The table put into words, from the person's point of view: what each player does and what
// it causes ("Right plays the seven of clubs.", "Top takes two cards and misses a turn."),
// the deal's course, the person's turn and what he may play, the suit prompt, the score
// page, the card under the keyboard's frame, and the answers to the keys that ask.
//
// The narrator knows only what the person may know: the table's public events (the very
// events the trace records), the cards on the pile, his own hand and the number of cards in
// every hand. It never names a card of a hidden hand, except when the hands are shown at a
// deal's end. Every sentence is a template of narration_texts.h filled in. Pure: no screen,
// no speech, no allocation; what becomes of the sentences is the sink's affair.
#pragma once

#include <array>
#include <cstdint>

#include "core/frame_input.h"
#include "core/game.h"
#include "narration/narration_texts.h"
#include "narration/sentence.h"
#include "narration/sentence_fields.h"

namespace tarrabel {

class Narrator {
  public:
    explicit Narrator(SentenceSink& sink) : sink_(sink) {}

    // The language the table is told in: a catalogue of the sentences and their words, or
    // null for English. The catalogue outlives its use here.
    void UseWords(const Catalogue* words) {
        words_ = words;
        fields_.UseWords(words);
    }

    // A public event of the table, as the trace records it (a sink sees the game as the
    // event leaves it).
    void Heard(const Game& g, const TraceEvent& ev);
    // After every frame: the person's turn, the suit prompt, the score page and the card
    // under the keyboard's frame, each said when it begins or changes.
    void FrameEnded(const Game& g);
    // A key that asks (TableKey::AskPile ... Repeat): answered in sentences of their own.
    void Answer(const Game& g, TableKey key);
    // A new game at the table: nothing of the last one is remembered.
    void Forget();

  private:
    void Tell(Say id, SentenceKind kind);
    void SayPlay(const Game& g, const TraceEvent& ev);
    void SayPowerOf(const Game& g, int card, int player);
    void SayDealEnd(const Game& g);
    void SayYourTurn(const Game& g);
    void SayFocus(const Game& g);
    void FlushPenalty(const Game& g);
    void AddCard(const Game& g, int card);  // to the fields' open list
    void SetPlayer(const Game& g, int seat);
    void ListHand(const Game& g, bool playableOnly);
    void ListScores(const Game& g, const std::array<int16_t, kSeats>& values, bool dealEnd = false);

    SentenceSink& sink_;
    const Catalogue* words_ = nullptr;
    SentenceFields fields_;
    Sentence sentence_;
    Sentence last_;  // the last sentence said that was not about the keyboard's frame
    bool haveLast_ = false;

    // The deal.
    int matchDeal_ = 0;  // the deal's number in the match
    std::array<bool, kSeats> placeSaid_{};
    std::array<bool, kSeats> eliminatedAtDeal_{};
    // Penalty cards are told as one sentence when the last of them has landed.
    int penaltySeat_ = -1;
    int penaltyTaken_ = 0;
    GameState penaltyState_ = GameState::TakingPenaltyAndSkip;
    bool penaltyForRun_ = false;
    std::array<int16_t, kHandSlots> penaltyCards_{};

    // What the last frame showed, so that a change is said once.
    bool wasYourTurn_ = false;
    bool wasSuitPrompt_ = false;
    bool wasScorePage_ = false;
    bool dealEndPromptDue_ = false;  // the deal is over; its prompt waits for the pause to end
    bool focusShown_ = false;
    bool focusOnDeck_ = false;
    int focusCard_ = -1;
    bool focusPlayable_ = false;
    bool focusCanDraw_ = false;
};

// The seat whose turn the table shows (the turn marker, and W): the player to move or
// moving, the one taking a penalty; -1 while nobody's turn is on (dealing, the deal's end).
int SeatToAct(const Game& g);

// Hands every public event to the narrator, and on to the trace (may be null).
class NarratingTrace final : public TraceSink {
  public:
    NarratingTrace(Narrator& narrator, TraceSink* next) : narrator_(narrator), next_(next) {}
    void Event(const Game& g, const TraceEvent& ev) override {
        narrator_.Heard(g, ev);
        if (next_) next_->Event(g, ev);
    }

  private:
    Narrator& narrator_;
    TraceSink* next_;
};

// The keys of the table in words (the log, the questions, scrolling the log) are the table
// screen's, not the game's: taken out of the frame's input, in order. Answers how many.
bool IsWordsKey(TableKey key);
int TakeWordsKeys(FrameInput& in, std::array<TableKey, FrameInput::kMaxKeys>& taken);

}  // namespace tarrabel
