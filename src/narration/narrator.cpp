/*
 * Turns the table's trace events and the state of each frame into spoken sentences for the sink,
 * and answers the keys that ask about the table. Every sentence is one template, translated
 * through the catalogue and then filled from the fields set just before it; Tell consumes those
 * fields, so each sentence's fields must be set after the previous Tell. Heard takes the events as
 * they happen, gathers the cards of one penalty into a single sentence, and keeps what each deal
 * needs: its number, the seats already placed, and who had left the match when it began.
 * FrameEnded says a prompt only when its state is first entered, and says the focused card when it
 * changes. Answer handles the words keys that TakeWordsKeys lifts out of a frame's input, and
 * Forget clears everything carried between calls.
 */
#include "narration/narrator.h"

#include <algorithm>

#include "core/card_power.h"
#include "core/hand_queries.h"
#include "core/matching.h"
#include "core/table_view.h"
#include "core/turns.h"
#include "rules/play.h"
#include "session/hands_reveal.h"
#include "session/human_input.h"
#include "session/human_keys.h"

namespace tarrabel {

namespace {

// A computer player's name as the score page writes it, without the page's padding.
std::string_view NameOf(const Game& g, int seat) {
    std::string_view name = g.SeatName[size_t(seat)];
    // Trailing spaces are cut off, so a name made only of spaces becomes empty.
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return name;
}

int CardsLeftAfterPlay(const Game& g, int seat, int slot) {
    // A card still lying in the played slot is counted as already gone, and an out-of-range slot
    // subtracts nothing.
    const bool stillInHand =
        slot >= 0 && slot < kHandSlots && g.Hands[size_t(seat)][size_t(slot)].Shown;
    return CountCardsInHand(g, seat) - (stillInHand ? 1 : 0);
}

// The person's turn to act in his hand, as the keys and clicks see it.
bool PersonsTurn(const Game& g) {
    // Locked input, or any state outside these three (choosing a suit, for one), is not his turn
    // here.
    return g.CurrentPlayer == kHuman && g.WaitingForHuman && !g.HumanInputLocked &&
           (g.State == GameState::NormalPlay || g.State == GameState::PickingCardToMove ||
            g.State == GameState::MovingCard);
}

// A card the person may play now: one that follows the pile and, facing a chain or the eleven
// cards that he could answer, one that answers it (any other card would make him take the
// cards instead of playing it).
bool PlayableNow(const Game& g, const CardRecord& c) {
    // A slot that shows no card is never playable.
    if (!c.Shown || !IsLegalHumanPlay(g, c)) return false;
    // With no chain open against him, legality alone decides; with one open, the card must also
    // answer the power of the pile's top card.
    return !ChainIsOpenAgainst(g, kHuman) || Answers(TopCardPower(g), g.RankOf(c), g.SuitOf(c));
}

bool ScorePageShown(const Game& g) {
    // While the hands are being revealed the score page does not count as shown yet, even though
    // the deal is already scored.
    return g.State == GameState::DealScored && !RevealingHands(g);
}

}  // namespace

int SeatToAct(const Game& g) {
    // A paused game is judged by the state it will resume, so pausing does not change the answer.
    const GameState state = g.State == GameState::Paused ? g.ResumeState : g.State;
    switch (state) {
        case GameState::NormalPlay:
            if (g.WaitingForHuman && g.CurrentPlayer == kHuman) return kHuman;
            // While a card is still moving, its player's move is not over, so he is still the one
            // to act.
            if (AnyCardMoving(g)) return g.CurrentPlayer;
            return PlayerAfter(g, g.CurrentPlayer);
        case GameState::DrawingForWant:
        case GameState::ShowingPass:
        case GameState::ShowingSuit:
            return g.CurrentPlayer;
        case GameState::ChoosingSuit:
            if (!g.BannerStep && !g.WaitingForHuman) return PlayerAfter(g, g.CurrentPlayer);
            return g.CurrentPlayer;
        // In both penalty states the seat after CurrentPlayer is the one returned.
        case GameState::TakingPenaltyAndSkip:
        case GameState::TakingPenaltyThenPlay:
            return PlayerAfter(g, g.CurrentPlayer);
        // These states belong to the person alone, whoever CurrentPlayer is.
        case GameState::DrawingByChoice:
        case GameState::PersonTakingPenalty:
        case GameState::PickingCardToMove:
        case GameState::MovingCard:
            return kHuman;
        // Any other state, the scored deal among them, has nobody to act; the -1 makes AskTurn say
        // NobodyToPlay.
        default:
            return -1;
    }
}

bool IsWordsKey(TableKey key) {
    // Relies on the keys from PageUp to Repeat lying together in TableKey; a key outside that
    // range is never taken.
    return key >= TableKey::PageUp && key <= TableKey::Repeat;
}

// Splits the keys in place: words keys go to taken in their order, the others are packed to the
// front of in.Keys, and the count of words keys is returned. Example: A, Repeat, B give taken =
// Repeat, Keys = A, B, and 1.
int TakeWordsKeys(FrameInput& in, std::array<TableKey, FrameInput::kMaxKeys>& taken) {
    int n = 0, kept = 0;
    for (int k = 0; k < in.KeyCount; ++k) {
        const TableKey key = in.Keys[size_t(k)];
        if (IsWordsKey(key))
            taken[size_t(n++)] = key;
        else
            in.Keys[size_t(kept++)] = key;
    }
    // Entries past the new count keep their old values and are no longer read.
    in.KeyCount = uint8_t(kept);
    return n;
}

// ---- saying ---------------------------------------------------------------------------------

void Narrator::Tell(tarrabel::Say id, SentenceKind kind) {
    // The template is translated before it is filled, so a translation may place the fields
    // wherever its language needs them.
    FillSentence(Translated(words_, TemplateOf(id)), fields_, kind, sentence_);
    // Clearing here keeps a field that this sentence left unused from reaching the next one.
    fields_.Clear();
    sink_.Said(sentence_);
    // Focus sentences are said but not kept, so moving the frame never replaces what Repeat gives
    // back.
    if (kind != SentenceKind::Focus) {
        last_.Kind = sentence_.Kind;
        last_.Length = sentence_.Length;
        std::copy_n(sentence_.Text, sentence_.Length, last_.Text);
        haveLast_ = true;
    }
}

void Narrator::SetPlayer(const Game& g, int seat) {
    fields_.Text("player", NameOf(g, seat));
}

void Narrator::AddCard(const Game& g, int card) {
    std::array<char, 128> words;
    // Its callers call it between fields_.BeginList and EndList, which gather the items into one
    // list field.
    fields_.AddToList(CardWords(g.Options.Variant, card, words, words_));
}

void Narrator::ListHand(const Game& g, bool playableOnly) {
    std::array<int8_t, kHandSlots> order{};
    // Cards are listed in the order FocusOrder gives, not by slot number.
    const int n = FocusOrder(g, order);
    fields_.BeginList();
    for (int i = 0; i < n; ++i) {
        const CardRecord& c = g.Hands[kHuman][size_t(order[size_t(i)])];
        // With playableOnly, any card that cannot be played now is skipped; the "cards" field is
        // still ended, even if nothing was added.
        if (playableOnly && !PlayableNow(g, c)) continue;
        AddCard(g, c.CardIndex);
    }
    fields_.EndList("cards");
}

void Narrator::ListScores(const Game& g, const std::array<int16_t, kSeats>& values, bool dealEnd) {
    // Each item is a small sentence of its own, then the items are one list. At a deal's end a
    // player who leaves the match with it still has his points and total said; only those
    // who had left before it are "out".
    std::array<std::array<char, 48>, kSeats> items{};
    std::array<size_t, kSeats> lengths{};
    for (int seat = 0; seat < kSeats; ++seat) {
        // Each item has fields of its own, so the outer fields_ being built for the whole sentence
        // are left untouched.
        SentenceFields item;
        item.UseWords(words_);
        item.Text("player", NameOf(g, seat)).Number("count", values[size_t(seat)]);
        const bool out =
            dealEnd ? eliminatedAtDeal_[size_t(seat)] : g.Players[size_t(seat)].Eliminated;
        // The person's item is never "out"; a computer's uses the snapshot from the deal's start
        // at a deal's end, otherwise the current Eliminated flag.
        const tarrabel::Say id = seat == kHuman ? Say::PersonScore
                                 : out          ? Say::OtherOutOfMatch
                                                : Say::OtherScore;
        Sentence s;
        FillSentence(Translated(words_, TemplateOf(id)), item, SentenceKind::Answer, s, false);
        // An item longer than its 48-character buffer is cut to fit.
        lengths[size_t(seat)] = std::min<size_t>(s.Length, items[0].size());
        std::copy_n(s.Text, lengths[size_t(seat)], items[size_t(seat)].data());
    }
    fields_.BeginList();
    for (int seat = 0; seat < kSeats; ++seat)
        fields_.AddToList({items[size_t(seat)].data(), lengths[size_t(seat)]});
    fields_.EndList("scores");
}

// ---- events ---------------------------------------------------------------------------------

void Narrator::Forget() {
    // After this the next Deal event counts as the first of a new match, and Repeat has nothing to
    // repeat.
    matchDeal_ = 0;
    placeSaid_ = {};
    penaltySeat_ = -1;
    penaltyTaken_ = 0;
    wasYourTurn_ = wasSuitPrompt_ = wasScorePage_ = dealEndPromptDue_ = false;
    focusShown_ = false;
    focusCard_ = -1;
    haveLast_ = false;
    fields_.Clear();
}

void Narrator::Heard(const Game& g, const TraceEvent& ev) {
    // Penalty cards are gathered rather than said one by one.
    const bool penaltyCard = ev.Kind == TraceKind::Draw && ev.Draw == DrawKind::Penalty;
    // The pile may become the deck in the middle of a penalty: the cards taken are told
    // after it, in one sentence.
    if (!penaltyCard && ev.Kind != TraceKind::Rebuild) FlushPenalty(g);
    const bool person = ev.Seat == kHuman;
    switch (ev.Kind) {
        case TraceKind::Deal: {
            // A deal is the first of a match when it is the first since Forget or when every total
            // is still zero; either case restarts the count at deal 1.
            bool newMatch = matchDeal_ == 0;
            int total = 0;
            for (int seat = 0; seat < kSeats; ++seat)
                total += g.MatchTotal[size_t(seat)];
            newMatch |= total == 0;
            matchDeal_ = newMatch ? 1 : matchDeal_ + 1;
            // Each computer player's first play of the new deal will say where he sits again.
            placeSaid_ = {};
            for (int seat = 0; seat < kSeats; ++seat)
                eliminatedAtDeal_[size_t(seat)] = g.Players[size_t(seat)].Eliminated;
            if (newMatch) {
                fields_.Text("game", VariantName(g.Options.Variant))
                    .Number("target", g.Options.TargetScore);
                Tell(g.Rules.Eliminates ? Say::MatchBeginsEliminating : Say::MatchBegins,
                     SentenceKind::Deal);
                // Seats 1, 2 and 3 are right, opposite and left, the same order as kFirstPlay and
                // kToPlay.
                fields_.Text("right", NameOf(g, 1))
                    .Text("top", NameOf(g, 2))
                    .Text("left", NameOf(g, 3));
                Tell(Say::Seats, SentenceKind::Deal);
            }
            fields_.Number("number", matchDeal_);
            Tell(Say::DealBegins, SentenceKind::Deal);
            Tell(g.DirectionReversed ? Say::PlayGoesLeft : Say::PlayGoesRight, SentenceKind::Deal);
            break;
        }
        case TraceKind::Dealt:
            // Dealt events before the last card are silent. Example: a hand size of 7 with 4
            // players stays silent until TotalDealt reaches 28.
            if (g.TotalDealt < g.Rules.HandSize * g.PlayerCount) break;
            fields_.Count("count", g.Rules.HandSize);
            Tell(Say::EachGetsCards, SentenceKind::Deal);
            ListHand(g, false);
            Tell(Say::YourCardsDealt, SentenceKind::Deal);
            // With TurnsStarter set, no opener is announced here.
            if (!g.Rules.TurnsStarter) {
                if (g.StartingPlayer == kHuman) {
                    Tell(Say::PersonOpens, SentenceKind::Deal);
                } else {
                    SetPlayer(g, g.StartingPlayer);
                    Tell(Say::OtherOpens, SentenceKind::Deal);
                }
            }
            break;
        case TraceKind::Starter: {
            std::array<char, 128> words;
            fields_.Text("card", CardWords(g.Options.Variant, ev.Card, words, words_));
            // A wild starter goes back into the deck, so no power is said for it.
            if (g.RankOf(ev.Card) == g.Rules.WildRank) {
                Tell(Say::StarterIsWild, SentenceKind::Deal);
                break;
            }
            Tell(Say::Starter, SentenceKind::Deal);
            // The starter counts as played by the player before the one who starts.
            SayPowerOf(g, ev.Card, PlayerBefore(g, g.CurrentPlayer));
            break;
        }
        case TraceKind::StarterBack:
            break;  // said with the starter
        case TraceKind::Play:
            SayPlay(g, ev);
            break;
        case TraceKind::Suit:
            // The suit is clamped to 0..3 so that it always indexes kSuitWords.
            fields_.Text("suit", Translated(words_, kSuitWords[size_t(std::clamp(ev.Suit, 0, 3))]));
            if (person) {
                Tell(Say::PersonNamesSuit, SentenceKind::Move);
            } else {
                SetPlayer(g, ev.Seat);
                Tell(Say::OtherNamesSuit, SentenceKind::Move);
            }
            break;
        case TraceKind::Draw: {
            std::array<char, 128> words;
            if (penaltyCard) {
                // A penalty card for a different seat first says the cards gathered for the
                // previous seat, then starts a new gathering.
                if (penaltySeat_ != ev.Seat) {
                    FlushPenalty(g);
                    penaltySeat_ = ev.Seat;
                    penaltyTaken_ = 0;
                    // The state and GoingOutPending at the first card decide the wording in
                    // FlushPenalty, even if they change while the cards land.
                    penaltyState_ = g.State;
                    penaltyForRun_ = g.GoingOutPending;
                }
                // Only the first kHandSlots cards are kept for the list, but the count goes on, so
                // the sentence's count stays right.
                if (penaltyTaken_ < kHandSlots)
                    penaltyCards_[size_t(penaltyTaken_)] = int16_t(ev.Card);
                ++penaltyTaken_;
                // The penalty count still holds this card: it is the last one.
                if (g.PenaltyCards <= 1) FlushPenalty(g);
                break;
            }
            // Only the person's own draw names the card; a computer player's draw names none.
            if (person) {
                fields_.Text("card", CardWords(g.Options.Variant, ev.Card, words, words_));
                // A draw by click is said as a plain draw; any other draw means he could not
                // follow.
                Tell(ev.Draw == DrawKind::Click ? Say::PersonDraws : Say::PersonCannotFollow,
                     SentenceKind::Move);
            } else {
                SetPlayer(g, ev.Seat);
                Tell(Say::OtherCannotFollow, SentenceKind::Move);
            }
            break;
        }
        case TraceKind::DeckEmpty:
            if (person) {
                Tell(Say::DeckEmptyForPerson, SentenceKind::Move);
            } else {
                SetPlayer(g, ev.Seat);
                Tell(Say::DeckEmptyForOther, SentenceKind::Move);
            }
            break;
        case TraceKind::Pass:
            if (person) {
                Tell(Say::PersonPasses, SentenceKind::Move);
            } else {
                SetPlayer(g, ev.Seat);
                Tell(Say::OtherPasses, SentenceKind::Move);
            }
            break;
        case TraceKind::Exchange: {
            // The slot is clamped into the hand; the card now lying in the destination slot is the
            // one said, and an empty slot says nothing.
            const CardRecord& moved = g.Hands[kHuman][size_t(std::clamp(ev.To, 0, kHandSlots - 1))];
            if (!moved.Shown) break;
            std::array<char, 128> words;
            fields_.Text("card", CardWords(g.Options.Variant, moved.CardIndex, words, words_));
            Tell(Say::PersonMovesCard, SentenceKind::Answer);
            break;
        }
        case TraceKind::Rebuild:
            // The penalty was not flushed for this event, so a penalty that spans a rebuild is
            // still told as one sentence after it.
            Tell(Say::PileBecomesDeck, SentenceKind::Deal);
            break;
        case TraceKind::End:
            SayDealEnd(g);
            break;
    }
}

void Narrator::SayPlay(const Game& g, const TraceEvent& ev) {
    std::array<char, 128> words;
    fields_.Text("card", CardWords(g.Options.Variant, ev.Card, words, words_));
    const int seat = ev.Seat;
    if (seat == kHuman) {
        Tell(Say::PersonPlays, SentenceKind::Move);
    } else {
        SetPlayer(g, seat);
        // A computer player's first card of the deal says where he sits.
        static constexpr tarrabel::Say kFirstPlay[kSeats] = {
            Say::PersonPlays, Say::RightPlaysFirst, Say::TopPlaysFirst, Say::LeftPlaysFirst};
        Tell(placeSaid_[size_t(seat)] ? Say::OtherPlays : kFirstPlay[seat], SentenceKind::Move);
        placeSaid_[size_t(seat)] = true;
    }
    // The power decides whether the deal ends with this card or whether its effect is still said.
    const CardPower power = PowerOf(g.Options.Variant, g.RankOf(ev.Card), g.SuitOf(ev.Card));
    // Going out with a card that is no penalty ends the deal at once: nothing follows.
    if (!power.IsPenalty() && CardsLeftAfterPlay(g, seat, ev.Slot) == 0) return;
    SayPowerOf(g, ev.Card, seat);
}

// What a card does, said after it is played: the turn of play, a missed turn, a chain, the
// eleven cards, a player who plays again. Penalties taken and suits named are said as they
// happen.
void Narrator::SayPowerOf(const Game& g, int card, int player) {
    // At most one effect is said per card, checked in this order: reversal, skip, chain or eleven
    // cards, cancel, then play again.
    const CardPower p = PowerOf(g.Options.Variant, g.RankOf(card), g.SuitOf(card));
    if (p.Reverses) {
        Tell(g.DirectionReversed ? Say::PlayTurnsRight : Say::PlayTurnsLeft, SentenceKind::Move);
        return;
    }
    if (p.Skips) {
        // The missed turn belongs to the seat after the one who played, which for the starter is
        // the starting player.
        const int skipped = PlayerAfter(g, player);
        if (skipped == kHuman) {
            Tell(Say::PersonMissesTurn, SentenceKind::Move);
        } else {
            SetPlayer(g, skipped);
            Tell(Say::OtherMissesTurn, SentenceKind::Move);
        }
        return;
    }
    if (p.CanBeAnswered()) {
        if (p.IsElevenCards()) {
            const int next = PlayerAfter(g, player);
            if (next == kHuman) {
                Tell(Say::ElevenAgainstPerson, SentenceKind::Move);
            } else {
                SetPlayer(g, next);
                Tell(Say::ElevenAgainstOther, SentenceKind::Move);
            }
            return;
        }
        // A penalty already taken no longer counts toward the chain. Example: 4 cards waiting and
        // a card adding 2 give a chain of 6, while with PenaltyTaken set the same card gives 2.
        const int open = g.PenaltyTaken ? 0 : g.PenaltyCards;
        fields_.Count("count", p.PenaltyAdds ? open + p.Penalty : p.Penalty);
        Tell(Say::ChainStands, SentenceKind::Move);
        return;
    }
    // A cancelling card is said to cancel only when the card just beneath it on the pile gives the
    // eleven cards; otherwise the check goes on to playing again.
    if (p.CancelsEleven && g.PileCount >= 2) {
        const CardRecord& under = g.Pile[size_t(g.PileCount - 2)];
        if (PowerOf(g.Options.Variant, g.RankOf(under), g.SuitOf(under)).IsElevenCards()) {
            Tell(Say::ElevenCancelled, SentenceKind::Move);
            return;
        }
    }
    if (p.PlaysAgain) {
        if (player == kHuman) {
            Tell(Say::PersonPlaysAgain, SentenceKind::Move);
        } else {
            SetPlayer(g, player);
            Tell(Say::OtherPlaysAgain, SentenceKind::Move);
        }
    }
}

// The cards of a penalty, once they have all landed (or the deck has none left to give).
void Narrator::FlushPenalty(const Game& g) {
    // With nothing gathered, only the seat is reset and nothing is said.
    if (penaltySeat_ < 0 || penaltyTaken_ == 0) {
        penaltySeat_ = -1;
        return;
    }
    const int seat = penaltySeat_;
    const int n = penaltyTaken_;
    // The gathering is cleared before the sentence is said, so a later flush cannot say these
    // cards twice.
    penaltySeat_ = -1;
    penaltyTaken_ = 0;
    const bool one = n == 1;
    fields_.Count("count", n);
    if (seat == kHuman) {
        fields_.BeginList();
        // Only the kept cards are listed, while the count still says how many were taken.
        for (int i = 0; i < std::min(n, kHandSlots); ++i)
            AddCard(g, penaltyCards_[size_t(i)]);
        fields_.EndList("cards");
        tarrabel::Say id;
        // Taking a chain he could have answered (the deck, or a card that does not answer
        // it) leaves him his turn, as taking one he could not answer does.
        if (penaltyForRun_)
            id = one ? Say::PersonTakesOneForRun : Say::PersonTakesForRun;
        else if (penaltyState_ == GameState::TakingPenaltyThenPlay ||
                 penaltyState_ == GameState::PersonTakingPenalty)
            id = one ? Say::PersonTakesOne : Say::PersonTakes;
        else
            id = one ? Say::PersonTakesOneAndMisses : Say::PersonTakesAndMisses;
        Tell(id, SentenceKind::Move);
        return;
    }
    SetPlayer(g, seat);
    tarrabel::Say id;
    // A computer player keeps his turn only in TakingPenaltyThenPlay; PersonTakingPenalty counts
    // for the person alone.
    if (penaltyForRun_)
        id = one ? Say::OtherTakesOneForRun : Say::OtherTakesForRun;
    else if (penaltyState_ == GameState::TakingPenaltyThenPlay)
        id = one ? Say::OtherTakesOneThenPlays : Say::OtherTakesThenPlays;
    else
        id = one ? Say::OtherTakesOneAndMisses : Say::OtherTakesAndMisses;
    Tell(id, SentenceKind::Move);
}

void Narrator::SayDealEnd(const Game& g) {
    // Seat 0 is the person; a negative result says no sentence about who went out.
    const int out = PlayerWhoWentOut(g);
    if (out == kHuman) {
        Tell(Say::PersonIsOut, SentenceKind::Deal);
    } else if (out > 0) {
        SetPlayer(g, out);
        Tell(Say::OtherIsOut, SentenceKind::Deal);
    }
    if (g.Options.ShowHandsAtDealEnd) {
        // The hands turn face up on the table now: what each one held may be said.
        for (int seat = 1; seat < kSeats; ++seat) {
            // Players who had left before this deal, and empty hands, say nothing.
            if (eliminatedAtDeal_[size_t(seat)] || CountCardsInHand(g, seat) == 0) continue;
            SetPlayer(g, seat);
            fields_.BeginList();
            for (const CardRecord& c : g.Hands[size_t(seat)])
                if (c.Shown) AddCard(g, c.CardIndex);
            fields_.EndList("cards");
            Tell(Say::OtherHeld, SentenceKind::Deal);
        }
    }
    // The points of the deal, then the totals, both with the deal-start snapshot deciding who is
    // "out".
    ListScores(g, g.HandPoints, true);
    Tell(Say::DealPoints, SentenceKind::Deal);
    ListScores(g, g.MatchTotal, true);
    Tell(Say::Totals, SentenceKind::Deal);
    for (int seat = 1; seat < kSeats; ++seat) {
        // Only players who left with this deal are told leaving: out now but not at its start.
        if (eliminatedAtDeal_[size_t(seat)] || !g.Players[size_t(seat)].Eliminated) continue;
        SetPlayer(g, seat);
        fields_.Number("target", g.Options.TargetScore);
        Tell(Say::OtherLeavesMatch, SentenceKind::Deal);
    }
    // The result is read by comparing ResultText with "We Won!" exactly; any other text is said as
    // a loss.
    if (g.NewMatch)
        Tell(g.ResultText == "We Won!" ? Say::PersonWinsMatch : Say::PersonLosesMatch,
             SentenceKind::Deal);
    // The prompt waits until the table takes a key: the last card's pause must be over.
    dealEndPromptDue_ = true;
}

// ---- what the frame shows ---------------------------------------------------------------------

void Narrator::SayYourTurn(const Game& g) {
    std::array<char, 128> words;
    // The open penalty takes precedence, then an empty pile, then the kind of card on top.
    const CardPower forced = OpenPenaltyAgainst(GameTable(g), kHuman);
    const int32_t follow = SuitToFollow(g);
    if (forced.CanBeAnswered()) {
        if (forced.IsElevenCards()) {
            Tell(Say::YourTurnEleven, SentenceKind::Prompt);
        } else {
            // The count said is the whole penalty waiting, and the answer rank is clamped into the
            // rank table.
            fields_.Count("count", g.PenaltyCards)
                .Text("answer",
                      Translated(
                          words_,
                          kRankWithArticle[size_t(std::clamp<int>(forced.AnswerRank, 0, 13))]));
            Tell(Say::YourTurnChain, SentenceKind::Prompt);
        }
    } else if (g.PileCount == 0) {
        Tell(Say::YourTurnOpen, SentenceKind::Prompt);
    } else {
        const CardRecord& top = g.Pile[size_t(g.PileCount - 1)];
        fields_.Text("card", CardWords(g.Options.Variant, top.CardIndex, words, words_));
        // Any suit is checked first, and a wild top card before a joker, so the suit named with
        // the wild card wins over the joker cases.
        if (follow == kAnySuit) {
            Tell(Say::YourTurnAnyCard, SentenceKind::Prompt);
        } else if (g.RankOf(top) == g.Rules.WildRank) {
            fields_.Text("suit", Translated(words_, kSuitWords[size_t(std::clamp(follow, 0, 3))]));
            Tell(Say::YourTurnSuitNamed, SentenceKind::Prompt);
        } else if (g.RankOf(top) == kJoker && follow == kNoSuit) {
            // A joker on a joker keeps no suit: only a joker or a wild card follows it.
            fields_.Text(
                "wild",
                Translated(words_,
                           kRankWithArticle[size_t(std::clamp<int>(g.Rules.WildRank, 0, 13))]));
            Tell(Say::YourTurnJokerOnJoker, SentenceKind::Prompt);
        } else if (g.RankOf(top) == kJoker) {
            fields_.Text("suit", Translated(words_, kSuitWords[size_t(std::clamp(follow, 0, 3))]));
            Tell(Say::YourTurnUnderJoker, SentenceKind::Prompt);
        } else {
            Tell(Say::YourTurnFollow, SentenceKind::Prompt);
        }
    }
    // Once he has drawn he may pass; before that, a draw count above zero lets him draw again;
    // otherwise nothing more is said.
    if (g.HumanDrew || g.DrawDone)
        Tell(Say::YouMayPass, SentenceKind::Prompt);
    else if (g.DrawCount > 0)
        Tell(Say::YouMayDrawAgain, SentenceKind::Prompt);
}

void Narrator::SayFocus(const Game& g) {
    const KeyFocus& f = g.Focus;
    // Uses the values FrameEnded has just stored, so it must be called only after they are
    // updated.
    if (f.OnDeck) {
        Tell(focusCanDraw_ ? Say::FocusDeck : Say::FocusDeckNoDraw, SentenceKind::Focus);
        return;
    }
    std::array<char, 128> words;
    fields_.Text("card", CardWords(g.Options.Variant, focusCard_, words, words_));
    Tell(focusPlayable_ ? Say::FocusPlayable : Say::FocusNotPlayable, SentenceKind::Focus);
}

void Narrator::FrameEnded(const Game& g) {
    // Each prompt is said on the frame its state is entered and not again while it lasts.
    const bool yourTurn = PersonsTurn(g);
    // Picking and moving a card also count as his turn, so coming back from them to NormalPlay
    // does not repeat the prompt.
    if (yourTurn && !wasYourTurn_ && g.State == GameState::NormalPlay) SayYourTurn(g);
    wasYourTurn_ = yourTurn;

    const bool suitPrompt = g.SuitPromptShown && g.State == GameState::ChoosingSuit;
    if (suitPrompt && !wasSuitPrompt_) Tell(Say::NameTheSuit, SentenceKind::Prompt);
    wasSuitPrompt_ = suitPrompt;

    // The deal's end asks for a key once a key turns it.
    if (dealEndPromptDue_ && g.State == GameState::DealScored) {
        dealEndPromptDue_ = false;
        // Setting wasScorePage_ here keeps the check below from saying the same prompt again in
        // this frame. Example: with no reveal the page is already shown, so only this prompt is
        // said; with a reveal, ShownHandsPrompt is said now and the page's prompt once the reveal
        // ends.
        wasScorePage_ = ScorePageShown(g);
        if (RevealingHands(g))
            Tell(Say::ShownHandsPrompt, SentenceKind::Prompt);
        else
            Tell(g.NewMatch ? Say::NewMatchPrompt : Say::NextDealPrompt, SentenceKind::Prompt);
    }
    // The score page after the hands were shown.
    const bool scorePage = ScorePageShown(g);
    if (scorePage && !wasScorePage_)
        Tell(g.NewMatch ? Say::NewMatchPrompt : Say::NextDealPrompt, SentenceKind::Prompt);
    wasScorePage_ = scorePage;

    // The card under the keyboard's frame, when it moves or what it allows changes.
    if (!FocusFrameVisible(g)) {
        // Hiding the frame makes it say its card again when it comes back.
        focusShown_ = false;
        return;
    }
    const KeyFocus& f = g.Focus;
    // The deck is recorded as card -1, which no hand card can match.
    const int card = f.OnDeck ? -1 : g.Hands[kHuman][size_t(f.Slot)].CardIndex;
    // A card counts as playable only in NormalPlay, not while cards are being moved.
    const bool playable = !f.OnDeck && PlayableNow(g, g.Hands[kHuman][size_t(f.Slot)]) &&
                          g.State == GameState::NormalPlay;
    const bool canDraw = !g.HumanDrew && !g.DrawDone && g.State == GameState::NormalPlay;
    // A change in what may be drawn matters only while the frame is on the deck.
    const bool changed = !focusShown_ || f.OnDeck != focusOnDeck_ || card != focusCard_ ||
                         playable != focusPlayable_ || (f.OnDeck && canDraw != focusCanDraw_);
    focusShown_ = true;
    focusOnDeck_ = f.OnDeck;
    focusCard_ = card;
    focusPlayable_ = playable;
    focusCanDraw_ = canDraw;
    if (changed) SayFocus(g);
}

// ---- the keys that ask --------------------------------------------------------------------------

void Narrator::Answer(const Game& g, TableKey key) {
    std::array<char, 128> words;
    switch (key) {
        case TableKey::AskPile: {
            if (g.PileCount == 0) {
                Tell(Say::PileIsEmpty, SentenceKind::Answer);
                break;
            }
            const CardRecord& top = g.Pile[size_t(g.PileCount - 1)];
            fields_.Text("card", CardWords(g.Options.Variant, top.CardIndex, words, words_));
            Tell(Say::PileShows, SentenceKind::Answer);
            // The suit to follow is said only when it differs from the top card's own suit.
            const int32_t follow = SuitToFollow(g);
            if (follow == kAnySuit) {
                Tell(Say::AnyCardFollows, SentenceKind::Answer);
            } else if (follow == kNoSuit) {
                fields_.Text(
                    "wild",
                    Translated(words_,
                               kRankWithArticle[size_t(std::clamp<int>(g.Rules.WildRank, 0, 13))]));
                Tell(Say::NoSuitFollows, SentenceKind::Answer);
            } else if (follow != g.SuitOf(top)) {
                fields_.Text("suit",
                             Translated(words_, kSuitWords[size_t(std::clamp(follow, 0, 3))]));
                Tell(Say::SuitToFollowIs, SentenceKind::Answer);
            }
            // A penalty already taken is not said to be waiting.
            if (g.PenaltyCards > 0 && !g.PenaltyTaken) {
                fields_.Count("count", g.PenaltyCards);
                Tell(Say::PenaltyOpen, SentenceKind::Answer);
            }
            break;
        }
        case TableKey::AskHand:
            if (CountCardsInHand(g, kHuman) == 0) {
                Tell(Say::YourHandEmpty, SentenceKind::Answer);
                break;
            }
            ListHand(g, false);
            Tell(Say::YourHand, SentenceKind::Answer);
            // What may be played is said only on his turn in NormalPlay.
            if (PersonsTurn(g) && g.State == GameState::NormalPlay) {
                bool any = false;
                // All slots are checked first so that an empty list of playable cards is never
                // said.
                for (const CardRecord& c : g.Hands[kHuman])
                    any |= PlayableNow(g, c);
                if (any) {
                    ListHand(g, true);
                    Tell(Say::YouMayPlay, SentenceKind::Answer);
                } else {
                    Tell(Say::YouMayPlayNothing, SentenceKind::Answer);
                }
            }
            break;
        case TableKey::AskCounts: {
            std::array<int16_t, kSeats> counts{};
            for (int seat = 0; seat < kSeats; ++seat)
                counts[size_t(seat)] = CountCardsInHand(g, seat);
            ListScores(g, counts);
            // Digits, like the hands' counts beside it (and "0", where a count's words say "no").
            fields_.Number("count", std::max(0, g.Rules.DeckSize - g.DeckPos));
            Tell(Say::CardCounts, SentenceKind::Answer);
            break;
        }
        case TableKey::AskTotals:
            ListScores(g, g.MatchTotal);
            fields_.Number("target", g.Options.TargetScore);
            Tell(Say::TotalsAnswer, SentenceKind::Answer);
            break;
        case TableKey::AskTurn: {
            static constexpr tarrabel::Say kToPlay[kSeats] = {Say::YourTurnNow, Say::RightToPlay,
                                                              Say::TopToPlay, Say::LeftToPlay};
            // SeatToAct gives -1 or a seat from 0 to 3, which indexes kToPlay.
            const int seat = SeatToAct(g);
            if (seat < 0) {
                Tell(Say::NobodyToPlay, SentenceKind::Answer);
                break;
            }
            if (seat != kHuman) SetPlayer(g, seat);
            Tell(kToPlay[seat], SentenceKind::Answer);
            Tell(g.DirectionReversed ? Say::PlayGoesLeft : Say::PlayGoesRight,
                 SentenceKind::Answer);
            break;
        }
        case TableKey::Repeat:
            if (!haveLast_) {
                Tell(Say::NothingSaidYet, SentenceKind::Answer);
                break;
            }
            // Repeat bypasses Tell, so last_ stays as it is and pressing it again repeats the same
            // sentence, now said as an answer.
            sentence_ = last_;
            sentence_.Kind = SentenceKind::Answer;
            sink_.Said(sentence_);
            break;
        default:
            break;
    }
}

}  // namespace tarrabel
