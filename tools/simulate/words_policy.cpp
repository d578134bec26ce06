/*
 * Plays the person's seat from the table's spoken sentences alone and acts them out on the keys.
 * Each frame, Said collects the sentences. Decide then feeds them through Hear, which reads each
 * one, folds it into the HeardTable with Learn, and checks it with CheckAwaited against what the
 * last key should have brought. EndOfFrame then settles whatever was awaited and not heard, and
 * Act chooses the next key or keys. The shared field await_ ties each pressed key to the sentence
 * it must bring. Answers to the asking keys are compared with what was heard before, and every
 * mismatch or silence is counted in faults_, whose first message keeps the last sentences heard.
 */
#include "words_policy.h"

#include <algorithm>
#include <utility>

#include "ai/standard_player.h"
#include "core/card_power.h"
#include "core/matching.h"
#include "human_policy.h"

namespace tarrabel::sim {

namespace {

// A card flies to the pile or from the deck in well under this many frames, even slowly.
constexpr int64_t kFlightFrames = 3000;
// Keys in one turn beyond which the turn is taken as one it could not decide.
constexpr int kMaxTurnKeys = 200;
// Sentences kept for the first fault's message.
constexpr size_t kRecentSentences = 12;

// What the frame's words expect after a key (Await::Focus), besides a card.
constexpr int kAnyCard = -1, kTheDeck = -2, kAnything = -3;
// The suit to follow after a wild card, until its player names one.
constexpr int32_t kSuitNotNamed = -1;

// True for the four sentences that say where the frame now is: on a card that may or may not be
// played, or on the deck with or without a draw allowed.
bool IsFocus(Say id) {
    return id == Say::FocusPlayable || id == Say::FocusNotPlayable || id == Say::FocusDeck ||
           id == Say::FocusDeckNoDraw;
}

// Relies on the turn prompts being consecutive in Say, from YourTurnFollow to YourTurnEleven. A
// prompt declared outside that range would never start a turn.
bool IsTurnPrompt(Say id) {
    return id >= Say::YourTurnFollow && id <= Say::YourTurnEleven;
}

// Gives the names used in fault messages. Keys without a case here, such as the digits, the suit
// letters, Hint and Other, all read "a key".
const char* KeyName(TableKey key) {
    switch (key) {
        case TableKey::Left:
            return "Left";
        case TableKey::Right:
            return "Right";
        case TableKey::Home:
            return "Home";
        case TableKey::End:
            return "End";
        case TableKey::Up:
            return "Up";
        case TableKey::Down:
            return "Down";
        case TableKey::Enter:
            return "Enter";
        case TableKey::Draw:
            return "D";
        case TableKey::Pass:
            return "X";
        case TableKey::AskPile:
            return "T";
        case TableKey::AskHand:
            return "Y";
        case TableKey::AskCounts:
            return "N";
        case TableKey::AskTurn:
            return "W";
        case TableKey::AskTotals:
            return "M";
        default:
            return "a key";
    }
}

// The key that names each suit at the prompt, read from the prompt's own words ("1 clubs,
// 2 diamonds, ..." in the language it is said in), and the suit's initial: the table's letters
// C, D (draw), H (hint) and S stand for the English names in every language.
void ReadSuitKeys(const Catalogue* words, std::array<TableKey, 4>& digit,
                  std::array<TableKey, 4>& initial) {
    // The prompt is taken in the chosen language. A suit whose "<digit> <word>" item never appears
    // in it leaves its entry of digit as it was. If several digits match, the last one wins.
    const std::string_view prompt = Translated(words, TemplateOf(Say::NameTheSuit));
    constexpr std::array<TableKey, 4> kDigits = {TableKey::Digit1, TableKey::Digit2,
                                                 TableKey::Digit3, TableKey::Digit4};
    for (int suit = 0; suit < 4; ++suit) {
        // For example, if the prompt holds "2 diamonds", the entry for diamonds becomes
        // TableKey::Digit2.
        const std::string_view word = Translated(words, kSuitWords[size_t(suit)]);
        for (int d = 0; d < 4; ++d) {
            const std::string item = std::string(1, char('1' + d)) + " " + std::string(word);
            if (prompt.find(item) != std::string_view::npos)
                digit[size_t(suit)] = kDigits[size_t(d)];
        }
        // Switches on the first letter of the untranslated word in kSuitWords, so the initial is
        // the same in every language. Any letter other than c, d or h falls to LetterS.
        switch (kSuitWords[size_t(suit)][0]) {
            case 'c':
                initial[size_t(suit)] = TableKey::LetterC;
                break;
            case 'd':
                initial[size_t(suit)] = TableKey::Draw;
                break;
            case 'h':
                initial[size_t(suit)] = TableKey::Hint;
                break;
            default:
                initial[size_t(suit)] = TableKey::LetterS;
                break;
        }
    }
}

// A card the person may play now: it follows the pile, and facing a penalty he can answer
// it answers it (another card would make him take the cards instead).
bool MayPlayNow(const HeardTable& t, int card) {
    // First checks that the card follows the pile as heard. Then, if an open penalty against the
    // person can be answered, only a card that Answers it is allowed. If the penalty cannot be
    // answered, any card that follows is allowed.
    if (!PersonMayPlay(t, card)) return false;
    const CardPower forced = OpenPenaltyAgainst(t, kHuman);
    return !forced.CanBeAnswered() || Answers(forced, t.RankOf(card), t.SuitOf(card));
}

// Takes its argument by value and sorts the copy, so the caller's vector keeps its order. It lets
// two hands be compared without regard to order.
std::vector<int> Sorted(std::vector<int> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

}  // namespace

WordsPolicy::WordsPolicy(uint64_t seed, const Catalogue* words)
    : reader_(words), rng_(seed ^ 0x510E527FADE682D1ull) {
    // The suit keys are read once, here, and stay fixed for the policy's life.
    ReadSuitKeys(words, suitDigit_, suitInitial_);
}

void WordsPolicy::Said(const Sentence& s) {
    // Only the text is kept, copied into a std::string. Reading waits until Decide, so that a
    // whole frame's sentences are heard before any key is chosen.
    heard_.emplace_back(s.Text, s.Length);
}

FrameInput WordsPolicy::Decide() {
    // frame_ is advanced first, because the deadlines set by AwaitMove are counted in these
    // frames.
    ++frame_;
    // The order matters: EndOfFrame can only judge silence after every sentence of the frame has
    // been heard, and Act must see the settled state.
    for (const std::string& text : heard_)
        Hear(text);
    heard_.clear();
    EndOfFrame();
    return Act();
}

// Drains the sentences still held without settling awaits or acting, so a key pressed in the last
// frame is not counted as unanswered.
void WordsPolicy::HearTheLastFrame() {
    for (const std::string& text : heard_)
        Hear(text);
    heard_.clear();
}

// ---- hearing ------------------------------------------------------------------------------------

void WordsPolicy::Hear(const std::string& text) {
    // The sentence is kept before it is read, so an unreadable one still shows in a fault's
    // message. Only the last kRecentSentences are kept.
    recent_.push_back(text);
    if (recent_.size() > kRecentSentences) recent_.pop_front();
    HeardSentence s;
    std::string why;
    // A sentence that cannot be read is neither learned nor checked, so whatever was awaited stays
    // pending.
    if (!reader_.Read(text, s, why)) {
        Fault(faults_.unreadSentences, "cannot read \"" + text + "\": " + why);
        return;
    }
    // Learn runs before CheckAwaited, so a focus sentence first resets frameIndex_ in LearnFocus
    // and only then gets the index the key expected.
    Learn(s, text);
    CheckAwaited(s, text);
}

void WordsPolicy::CheckAwaited(const HeardSentence& s, const std::string& text) {
    const std::string said = ": the table said \"" + text + "\"";
    switch (await_) {
        case Await::Nothing:
        case Await::Answers:
            break;
        // Sentences that do not say where the frame is leave the wait open until the frame ends.
        // kAnything accepts any place, kTheDeck only the deck, kAnyCard any card, and a card
        // number only that card.
        case Await::Focus: {
            if (!IsFocus(s.Id)) break;
            awaitHeard_ = true;
            const bool onDeck = s.Id == Say::FocusDeck || s.Id == Say::FocusDeckNoDraw;
            const bool right = awaitCard_ == kAnything || (awaitCard_ == kTheDeck && onDeck) ||
                               (awaitCard_ == kAnyCard && !onDeck) ||
                               (awaitCard_ >= 0 && !onDeck && s.Card == awaitCard_);
            if (!right)
                Contradiction(awaitKey_ + " should have put the frame on " +
                                  std::string(awaitCard_ >= 0 ? reader_.WordsOf(awaitCard_)
                                                              : "another place"),
                              text);
            else if (awaitIndex_ >= 0)
                frameIndex_ = awaitIndex_;
            await_ = Await::Nothing;
            break;
        }
        case Await::Play:
            await_ = Await::Nothing;
            // The first sentence after Enter must be the person playing that very card. Any other
            // sentence counts as a refused play, and the turn is asked about again.
            if (s.Id == Say::PersonPlays && s.Card == awaitCard_) {
                ++cardsPlayed_;
            } else {
                Fault(faults_.refusedPlays,
                      "Enter on " + std::string(reader_.WordsOf(awaitCard_)) + said);
                ResumeTurn();
            }
            break;
        case Await::Draw:
            // The wait for a draw survives this sentence. Every other sentence ends it, and an
            // empty deck counts as an answer.
            if (s.Id == Say::PileBecomesDeck) break;  // the deck is made again, then drawn
            await_ = Await::Nothing;
            if (s.Id != Say::PersonDraws && s.Id != Say::DeckEmptyForPerson) {
                Fault(faults_.deadKeys, awaitKey_ + " drew no card" + said);
                ResumeTurn();
            }
            break;
        case Await::Pass:
            await_ = Await::Nothing;
            if (s.Id != Say::PersonPasses) {
                Fault(faults_.deadKeys, "X did not pass" + said);
                ResumeTurn();
            }
            break;
        case Await::Suit:
            await_ = Await::Nothing;
            if (s.Id != Say::PersonNamesSuit || s.Suit != awaitSuit_) {
                Fault(faults_.deadKeys, awaitKey_ + " did not name " +
                                            std::string(kSuitWords[size_t(awaitSuit_)]) + said);
                // Raising the prompt again makes Act ask about the hand and press a suit key once
                // more.
                suitPrompt_ = true;
            }
            break;
        case Await::ScorePage:
            await_ = Await::Nothing;
            if (s.Id != Say::NextDealPrompt && s.Id != Say::NewMatchPrompt)
                Fault(faults_.deadKeys, "a key on the shown hands brought no score page" + said);
            break;
        case Await::NextDeal:
            await_ = Await::Nothing;
            if (s.Id != Say::DealBegins && s.Id != Say::MatchBegins &&
                s.Id != Say::MatchBeginsEliminating)
                Fault(faults_.deadKeys, "a key on the score page dealt no cards" + said);
            break;
    }
}

void WordsPolicy::EndOfFrame() {
    switch (await_) {
        // Each asked key must have had its answer within the frame. The last branch maps
        // AskTotals, and any other key, to heardTotals_.
        case Await::Answers: {
            await_ = Await::Nothing;
            for (const TableKey key : askedKeys_) {
                const bool answered = key == TableKey::AskPile     ? heardPile_
                                      : key == TableKey::AskHand   ? heardHand_
                                      : key == TableKey::AskCounts ? heardCounts_
                                      : key == TableKey::AskTurn   ? heardTurn_
                                                                   : heardTotals_;
                if (!answered)
                    Fault(faults_.deadKeys, std::string(KeyName(key)) + " was not answered");
            }
            if (heardPile_) {
                // followBefore_ holds the suit to follow from before the answers came, because
                // PileShows overwrites FollowSuit until the answer about the suit to follow
                // arrives.
                if (followBefore_ != table_.FollowSuit)
                    Contradiction("the suit to follow differs from the one heard before", "");
                // Only a penalty that may be answered asks whether it was taken.
                if (TopAnswerable() && table_.Taken == penaltyWaiting_)
                    Contradiction("whether the penalty was taken differs from what was heard", "");
                // Taken is set from the answers even when the top card cannot be answered.
                table_.Taken = !penaltyWaiting_;
            }
            break;
        }
        case Await::Focus:
            await_ = Await::Nothing;
            // An optional focus is one whose key may leave the frame where it was, which is
            // silent. It is accepted, and the index the key aimed at is taken as the frame's
            // place.
            if (!awaitOptional_)
                Fault(faults_.deadKeys, awaitKey_ + " said nothing of the frame");
            else
                frameIndex_ = awaitIndex_;
            break;
        case Await::Pass:
        case Await::Suit:
        case Await::ScorePage:
        case Await::NextDeal:
            // These are said in the very frame of the key: try again.
            Fault(faults_.deadKeys, awaitKey_ + " was not answered by any sentence");
            // Each branch restores the state that makes Act press the key again. totalsAsked_
            // stays set, so the totals are not asked twice. A new-match page is retried as a
            // next-deal page.
            if (await_ == Await::Pass) ResumeTurn();
            if (await_ == Await::Suit) suitPrompt_ = true;
            if (await_ == Await::ScorePage || await_ == Await::NextDeal)
                page_ = await_ == Await::ScorePage ? Say::ShownHandsPrompt : Say::NextDealPrompt;
            await_ = Await::Nothing;
            break;
        case Await::Play:
        case Await::Draw:
            // Played and drawn cards fly for a while before they are said. For example, Enter
            // pressed at frame 100 sets the deadline to frame 3100, and silence is a fault only at
            // the end of frame 3101.
            if (frame_ <= awaitUntil_) break;
            Fault(await_ == Await::Play ? faults_.refusedPlays : faults_.deadKeys,
                  awaitKey_ + " was followed by silence");
            await_ = Await::Nothing;
            ResumeTurn();
            break;
        case Await::Nothing:
            break;
    }
}

// Shifts the pile and sets the suit in force. The starter comes with seat -1, so no player's named
// suit is touched.
void WordsPolicy::CardPlayed(int seat, int card) {
    HeardTable& t = table_;
    t.Under = t.Top;
    t.Top = card;
    const int16_t rank = t.RankOf(card);
    const int32_t suit = t.SuitOf(card);
    // The suit in force: a joker keeps the suit of the card under it (a lone one asks for
    // none); a wild card's suit is not known until it is named.
    if (rank == kJoker)
        t.FollowSuit = t.Under < 0 ? kAnySuit : t.SuitOf(t.Under);
    else if (rank == t.Rules().WildRank)
        t.FollowSuit = kSuitNotNamed;
    else
        t.FollowSuit = suit;
    const CardPower p = PowerOf(t.Game, rank, suit);
    // A player's named suit stands until he plays another card.
    if (seat >= 0 && !p.NamesSuit) t.Named[size_t(seat)] = kNoSuit;
    // A card whose power can be answered opens a fresh penalty, so it is not yet taken.
    if (p.CanBeAnswered()) t.Taken = false;
}

bool WordsPolicy::TopAnswerable() const {
    // False on an empty pile, where Top is -1.
    return table_.Top >= 0 &&
           PowerOf(table_.Game, table_.TopRank(), table_.TopSuit()).CanBeAnswered();
}

void WordsPolicy::Learn(const HeardSentence& s, const std::string& text) {
    HeardTable& t = table_;
    // Answers are compared with what was heard only while asked keys' answers are awaited. Outside
    // that, each sentence simply overrides the table.
    const bool answering = await_ == Await::Answers;
    // A sentence with no seat, where s.Seat is below zero, is clamped to seat 0, so the arrays are
    // never indexed below zero.
    const size_t seat = size_t(std::max(s.Seat, 0));
    switch (s.Id) {
        // ---- the match and the deal ----
        case Say::MatchBegins:
        case Say::MatchBeginsEliminating:
            t.Game = s.Game;
            reader_.SetGame(s.Game);
            // Eliminations last for a whole match and are cleared only when a new one begins.
            t.Eliminated = {};
            break;
        case Say::Seats:
            names_ = s.Names;
            reader_.SetNames(names_);
            break;
        case Say::DealBegins:
            dealNumber_ = s.Number;
            t.Hand.clear();
            t.Top = t.Under = -1;
            // Clubs is the same placeholder suit that PileIsEmpty sets, so an empty pile reads
            // alike whichever sentence emptied it.
            t.FollowSuit = kClubs;
            t.Counts = {};
            t.Named.fill(kNoSuit);
            t.Taken = false;
            turn_ = suitPrompt_ = false;
            page_ = Say::NothingSaidYet;
            break;
        case Say::PlayGoesRight:
        case Say::PlayGoesLeft: {
            const bool reversed = s.Id == Say::PlayGoesLeft;
            if (answering && reversed != t.Reversed)
                Contradiction("the direction of play differs from the one heard", text);
            t.Reversed = reversed;
            break;
        }
        case Say::EachGetsCards:
            // Seats already out of the match keep the counts they had.
            for (int at = 0; at < kSeats; ++at)
                if (!t.Eliminated[size_t(at)]) t.Counts[size_t(at)] = int16_t(s.Count);
            break;
        case Say::YourCardsDealt:
            // Counts come from EachGetsCards, so that sentence must come before this one.
            // Otherwise the count is still 0 from DealBegins and the check fails.
            if (int(s.Cards.size()) != t.Counts[kHuman])
                Contradiction("the cards dealt to you are not the number each got", text);
            t.Hand = s.Cards;
            t.Counts[kHuman] = int16_t(t.Hand.size());
            break;
        case Say::Starter:
            CardPlayed(-1, s.Card);
            break;
        case Say::PileBecomesDeck:
            // The top card stays, alone: a joker on its own asks for no suit.
            t.Under = -1;
            if (t.TopRank() == kJoker) t.FollowSuit = kAnySuit;
            break;
        // ---- moves ----
        case Say::PersonPlays: {
            const auto at = std::find(t.Hand.begin(), t.Hand.end(), s.Card);
            // A card not heard in the hand is still put on the pile, and the person's count still
            // comes from the hand.
            if (at == t.Hand.end())
                Contradiction("you play a card you were not heard to hold", text);
            else
                t.Hand.erase(at);
            t.Counts[kHuman] = int16_t(t.Hand.size());
            CardPlayed(kHuman, s.Card);
            turn_ = false;
            break;
        }
        case Say::RightPlaysFirst:
        case Say::TopPlaysFirst:
        case Say::LeftPlaysFirst: {
            // Places 1, 2 and 3 are right, top and left. A mismatch is a contradiction, but the
            // card is still taken from s.Seat's count.
            const int place = s.Id == Say::RightPlaysFirst ? 1 : s.Id == Say::TopPlaysFirst ? 2 : 3;
            if (s.Seat != place)
                Contradiction("a player's place differs from the seats said", text);
            --t.Counts[seat];
            CardPlayed(s.Seat, s.Card);
            break;
        }
        case Say::OtherPlays:
            --t.Counts[seat];
            CardPlayed(s.Seat, s.Card);
            break;
        case Say::PlayTurnsRight:
        case Say::PlayTurnsLeft:
            // A turn of direction is taken as said, without any check.
            t.Reversed = s.Id == Say::PlayTurnsLeft;
            break;
        case Say::PersonNamesSuit:
        case Say::OtherNamesSuit:
            t.Named[seat] = s.Suit;
            t.FollowSuit = s.Suit;
            break;
        case Say::PersonCannotFollow:
        case Say::PersonDraws:
            // Both sentences carry the card drawn, which joins the hand.
            t.Hand.push_back(s.Card);
            t.Counts[kHuman] = int16_t(t.Hand.size());
            break;
        case Say::OtherCannotFollow:
            ++t.Counts[seat];
            break;
        case Say::PersonTakesOneAndMisses:
        case Say::PersonTakesAndMisses:
        case Say::PersonTakesOne:
        case Say::PersonTakes:
        case Say::PersonTakesOneForRun:
        case Say::PersonTakesForRun: {
            // The "one" sentences must carry exactly one card, and the others s.Count cards.
            const bool one = s.Id == Say::PersonTakesOneAndMisses || s.Id == Say::PersonTakesOne ||
                             s.Id == Say::PersonTakesOneForRun;
            if (int(s.Cards.size()) != (one ? 1 : s.Count))
                Contradiction("the cards you take are not as many as said", text);
            t.Hand.insert(t.Hand.end(), s.Cards.begin(), s.Cards.end());
            t.Counts[kHuman] = int16_t(t.Hand.size());
            // A penalty taken: the chain on top is over. Taking cards and missing the turn
            // after a take-two card leaves no chain open either.
            if (s.Id == Say::PersonTakesOne || s.Id == Say::PersonTakes) t.Taken = true;
            if (s.Id == Say::PersonTakesOneAndMisses || s.Id == Say::PersonTakesAndMisses)
                t.Taken = TopAnswerable();
            break;
        }
        case Say::OtherTakesOneAndMisses:
        case Say::OtherTakesAndMisses:
        case Say::OtherTakesOneThenPlays:
        case Say::OtherTakesThenPlays:
        case Say::OtherTakesOneForRun:
        case Say::OtherTakesForRun: {
            const bool one = s.Id == Say::OtherTakesOneAndMisses ||
                             s.Id == Say::OtherTakesOneThenPlays ||
                             s.Id == Say::OtherTakesOneForRun;
            // Another seat's cards are not heard, only counted: one card, or s.Count.
            t.Counts[seat] = int16_t(t.Counts[seat] + (one ? 1 : s.Count));
            if (s.Id == Say::OtherTakesOneThenPlays || s.Id == Say::OtherTakesThenPlays)
                t.Taken = true;
            if (s.Id == Say::OtherTakesOneAndMisses || s.Id == Say::OtherTakesAndMisses)
                t.Taken = TopAnswerable();
            break;
        }
        case Say::PersonPasses:
        case Say::OtherPasses:
            t.Taken = true;  // a penalty nobody took lapses with the pass
            if (s.Id == Say::PersonPasses) turn_ = false;
            break;
        // ---- the deal's end ----
        case Say::PersonIsOut:
        case Say::OtherIsOut:
            turn_ = false;
            break;
        case Say::OtherHeld:
            // A shown hand is only counted. Its cards are not stored.
            if (int(s.Cards.size()) != t.Counts[seat])
                Contradiction("a hand shown holds another number of cards than was heard", text);
            break;
        case Say::Totals:
        case Say::TotalsAnswer:
            for (int at = 0; at < kSeats; ++at)
                if (s.Out[size_t(at)]) t.Eliminated[size_t(at)] = true;
            if (s.Id == Say::TotalsAnswer) heardTotals_ = true;
            break;
        case Say::OtherLeavesMatch:
            t.Eliminated[seat] = true;
            break;
        case Say::ShownHandsPrompt:
        case Say::NextDealPrompt:
        case Say::NewMatchPrompt:
            // Each end page cancels any turn or suit prompt. totalsAsked_ is reset so that Act
            // asks for the totals once on this page before pressing on.
            page_ = s.Id;
            turn_ = suitPrompt_ = false;
            totalsAsked_ = false;
            break;
        // ---- the person's turn ----
        case Say::YouMayPass:
            // A turn prompt sets canDraw_ back to true, and these two sentences correct it within
            // the turn.
            canDraw_ = false;
            break;
        case Say::YouMayDrawAgain:
            canDraw_ = true;
            break;
        case Say::NameTheSuit:
            suitPrompt_ = true;
            // asked_ is cleared so that Act asks about the hand and counts before choosing the
            // suit.
            asked_ = false;
            break;
        // ---- answers ----
        case Say::PileShows:
            if (answering && s.Card != t.Top)
                Contradiction("the pile's top card differs from the last card heard played", text);
            // When the top card differs from the one heard, the card under it is unknown.
            if (s.Card != t.Top) t.Under = -1;
            t.Top = s.Card;
            followBefore_ = t.FollowSuit;
            // This is provisional: a later answer about the suit to follow, in the same frame,
            // corrects it.
            t.FollowSuit = t.SuitOf(s.Card);
            heardPile_ = true;
            break;
        case Say::PileIsEmpty:
            if (answering && t.Top >= 0) Contradiction("the pile was heard to hold a card", text);
            t.Top = t.Under = -1;
            followBefore_ = t.FollowSuit = kClubs;
            heardPile_ = true;
            break;
        case Say::SuitToFollowIs:
            t.FollowSuit = s.Suit;
            break;
        case Say::AnyCardFollows:
            t.FollowSuit = kAnySuit;
            break;
        case Say::NoSuitFollows:
            // A sentence that no suit follows must name this game's wild rank.
            if (s.Rank != t.Rules().WildRank)
                Contradiction("the wild card said is not this game's", text);
            t.FollowSuit = kNoSuit;
            break;
        case Say::PenaltyOpen:
            penaltyWaiting_ = true;
            break;
        case Say::YourHand:
        case Say::YourHandEmpty:
            // The hand is compared without regard to order, then replaced in the order the table
            // says it. frameIndex_ is cleared because positions may have moved.
            if (answering && Sorted(s.Cards) != Sorted(t.Hand))
                Contradiction(
                    "your hand differs from the cards heard dealt, drawn, taken and played", text);
            t.Hand = s.Cards;
            t.Counts[kHuman] = int16_t(t.Hand.size());
            frameIndex_ = -1;
            heardHand_ = true;
            break;
        case Say::YouMayPlay:
        case Say::YouMayPlayNothing:
            // MakePlan compares this list element by element with the cards allowed, taken in hand
            // order. So the words must list the playable cards in the hand's order.
            mayPlay_ = s.Cards;
            mayPlayHeard_ = true;
            break;
        case Say::CardCounts:
            for (int at = 0; at < kSeats; ++at) {
                if (s.Out[size_t(at)]) {
                    t.Eliminated[size_t(at)] = true;
                    continue;
                }
                // The counts arrive in the Scores field. Seats out of the match are marked
                // eliminated and are not checked.
                if (answering && s.Scores[size_t(at)] != t.Counts[size_t(at)])
                    Contradiction("a card count differs from the cards heard played and drawn",
                                  text);
                t.Counts[size_t(at)] = int16_t(s.Scores[size_t(at)]);
            }
            heardCounts_ = true;
            break;
        case Say::YourTurnNow:
            heardTurn_ = true;
            break;
        case Say::RightToPlay:
        case Say::TopToPlay:
        case Say::LeftToPlay:
        case Say::NobodyToPlay:
            heardTurn_ = true;
            // A W answer naming someone else, or nobody, ends a turn thought to be the person's.
            if (turn_) {
                Contradiction("W says it is not your turn", text);
                turn_ = false;
            }
            break;
        default:
            if (IsTurnPrompt(s.Id)) LearnTurnPrompt(s, text);
            if (IsFocus(s.Id)) LearnFocus(s);
            break;
    }
}

// "Your turn: ...": what it says of the pile must be what was heard of it.
void WordsPolicy::LearnTurnPrompt(const HeardSentence& s, const std::string& text) {
    const HeardTable& t = table_;
    turn_ = true;
    asked_ = false;
    canDraw_ = true;
    plan_ = Plan::None;
    turnKeys_ = 0;
    frameShown_ = false;  // until the frame's words, in the same frame, say where it is
    frameIndex_ = -1;
    bool agrees = true;
    switch (s.Id) {
        case Say::YourTurnFollow:
            // For example, with a plain card on top, the prompt must name that card, and the suit
            // to follow must be its suit.
            agrees = t.Top == s.Card && t.FollowSuit == t.SuitOf(s.Card);
            break;
        case Say::YourTurnSuitNamed:
        case Say::YourTurnUnderJoker:
            agrees = t.Top == s.Card && t.FollowSuit == s.Suit;
            break;
        case Say::YourTurnAnyCard:
            agrees = t.Top == s.Card && t.FollowSuit == kAnySuit;
            break;
        case Say::YourTurnOpen:
            agrees = t.Top < 0;
            break;
        case Say::YourTurnChain:
            // A chain is still open only if its penalty was not taken and the top card has the
            // rank the prompt names.
            agrees = !t.Taken && t.TopRank() == s.Rank;
            break;
        case Say::YourTurnJokerOnJoker:
            agrees = t.Top == s.Card && t.FollowSuit == kNoSuit && s.Rank == t.Rules().WildRank;
            break;
        case Say::YourTurnEleven:
            agrees = !t.Taken && PowerOf(t.Game, t.TopRank(), t.TopSuit()).IsElevenCards();
            break;
        default:
            break;
    }
    if (!agrees) Contradiction("the turn's words differ from what was heard of the pile", text);
}

// Runs for every focus sentence, to keep track of where the frame is. The frame's card is checked
// against the hand and the rules only during the person's turn.
void WordsPolicy::LearnFocus(const HeardSentence& s) {
    frameShown_ = true;
    frameIndex_ = -1;
    frameOnDeck_ = s.Id == Say::FocusDeck || s.Id == Say::FocusDeckNoDraw;
    if (frameOnDeck_) {
        frameCanDraw_ = s.Id == Say::FocusDeck;
        if (turn_ && frameCanDraw_ != canDraw_)
            Contradiction("the deck's words differ from the turn's on drawing", recent_.back());
        return;
    }
    frameCard_ = s.Card;
    framePlayable_ = s.Id == Say::FocusPlayable;
    if (!turn_) return;
    if (std::find(table_.Hand.begin(), table_.Hand.end(), s.Card) == table_.Hand.end())
        Contradiction("the frame is on a card not heard in your hand", recent_.back());
    else if (MayPlayNow(table_, s.Card) != framePlayable_)
        Contradiction("the frame's words differ from the rules on what may be played",
                      recent_.back());
}

// ---- acting -------------------------------------------------------------------------------------

FrameInput WordsPolicy::Press(TableKey key) {
    // Every key counts toward kMaxTurnKeys. Only one key is pressed per frame.
    ++turnKeys_;
    FrameInput in = PointerAtRest();
    in.PushKey(key);
    return in;
}

// Clears every flag an answer sets and saves the suit to follow, so EndOfFrame can tell what this
// frame's answers said. All the keys go in one frame, and their answers are due in it.
FrameInput WordsPolicy::Ask(std::initializer_list<TableKey> keys) {
    heardPile_ = heardHand_ = heardCounts_ = heardTurn_ = heardTotals_ = false;
    penaltyWaiting_ = false;
    mayPlay_.clear();
    mayPlayHeard_ = false;
    followBefore_ = table_.FollowSuit;
    askedKeys_.assign(keys.begin(), keys.end());
    await_ = Await::Answers;
    FrameInput in = PointerAtRest();
    for (const TableKey key : keys)
        in.PushKey(key);
    return in;
}

// awaitKey_ is not set here. Each caller sets it afterwards, for the fault messages.
void WordsPolicy::AwaitFocus(int card, int index, bool optional) {
    await_ = Await::Focus;
    awaitCard_ = card;
    awaitIndex_ = index;
    awaitOptional_ = optional;
    awaitHeard_ = false;
}

void WordsPolicy::AwaitMove(Await what, int card, std::string key) {
    await_ = what;
    awaitCard_ = card;
    // The deadline gives a flying card kFlightFrames frames to be said.
    awaitUntil_ = frame_ + kFlightFrames;
    awaitKey_ = std::move(key);
}

void WordsPolicy::ResumeTurn() {
    // The key did not do what it should: ask again and go on from what the answers say.
    turn_ = true;
    asked_ = false;
    plan_ = Plan::None;
}

FrameInput WordsPolicy::Act() {
    // Nothing is pressed while a key's result is still awaited. After that come, in order: a
    // deal's end page, a suit prompt, then the person's turn.
    if (await_ != Await::Nothing) return PointerAtRest();
    if (page_ != Say::NothingSaidYet) {
        // On an end page, the totals are asked first, and the page is left by a further key in a
        // later frame.
        if (!totalsAsked_) {
            totalsAsked_ = true;
            return Ask({TableKey::AskTotals});
        }
        const Say page = page_;
        page_ = Say::NothingSaidYet;
        AwaitMove(page == Say::ShownHandsPrompt ? Await::ScorePage : Await::NextDeal, -1,
                  "a key at the deal's end");
        return Press(TableKey::Other);
    }
    if (suitPrompt_) {
        if (!asked_) {
            asked_ = true;
            return Ask({TableKey::AskHand, TableKey::AskCounts});
        }
        suitPrompt_ = false;
        asked_ = false;
        // StandardSuitChoice is handed a function drawing from rng_.
        const int suit = StandardSuitChoice(table_, kHuman, [&] { return rng_.IntBelow(4); });
        const bool byDigit = rng_.IntBelow(2) == 0;
        const TableKey key = byDigit ? suitDigit_[size_t(suit)] : suitInitial_[size_t(suit)];
        AwaitMove(Await::Suit, -1, KeyName(key));
        // The message names the kind of key, replacing the key's own name that AwaitMove set.
        awaitKey_ = byDigit ? "a digit" : "a suit's initial";
        awaitSuit_ = suit;
        return Press(key);
    }
    if (turn_) {
        if (!asked_) {
            asked_ = true;
            plan_ = Plan::None;
            return Ask(
                {TableKey::AskPile, TableKey::AskHand, TableKey::AskCounts, TableKey::AskTurn});
        }
        return TurnStep();
    }
    return PointerAtRest();
}

void WordsPolicy::MakePlan() {
    // What the rules allow, as heard, must be what the words list.
    std::vector<int> allowed;
    // Recomputes from the heard table which cards may be played, to check the list the words gave.
    for (const int card : table_.Hand)
        if (MayPlayNow(table_, card)) allowed.push_back(card);
    if (mayPlayHeard_ && allowed != mayPlay_)
        Contradiction("the cards you may play differ from what the rules allow on what was heard",
                      "");
    if (table_.Hand.empty()) {
        Fault(faults_.undecidedTurns, "a turn with no card heard in the hand");
        plan_ = Plan::None;
        return;
    }
    // A negative slot means the standard choice plays nothing, so the turn draws if it still may,
    // or passes.
    const int slot = StandardPersonChoice(table_);
    if (slot >= 0) {
        plan_ = Plan::Play;
        planCard_ = table_.Hand[size_t(slot)];
    } else if (canDraw_) {
        plan_ = Plan::Draw;
        drawByKey_ = rng_.IntBelow(2) == 0;
    } else {
        plan_ = Plan::Pass;
    }
}

FrameInput WordsPolicy::TurnStep() {
    // Ends a turn that keeps pressing keys without ending. For example, a frame that never reaches
    // the chosen card ends here after 201 keys.
    if (turnKeys_ > kMaxTurnKeys) {
        Fault(faults_.undecidedTurns,
              "the turn did not end after " + std::to_string(kMaxTurnKeys) + " keys");
        turn_ = false;
        return PointerAtRest();
    }
    // The plan is made once per turn, after the answers are in, and kept until the turn ends or is
    // resumed.
    if (plan_ == Plan::None) MakePlan();
    switch (plan_) {
        case Plan::Play:
            return WalkTo(planCard_);
        case Plan::Draw:
            return GoDraw();
        case Plan::Pass:
            turn_ = false;
            AwaitMove(Await::Pass, -1, "X");
            return Press(TableKey::Pass);
        case Plan::None:
            break;
    }
    // Reached only when MakePlan found no card in the hand, which gives up the turn.
    turn_ = false;
    return PointerAtRest();
}

int WordsPolicy::PositionOf(int card) const {
    const std::vector<int>& hand = table_.Hand;
    // Returns -1 both when the card is absent and when it is held more than once, since its place
    // is then unknown.
    if (std::count(hand.begin(), hand.end(), card) != 1) return -1;
    return int(std::find(hand.begin(), hand.end(), card) - hand.begin());
}

// Moves the frame one key per frame toward the card. Each key awaits a focus sentence naming where
// it should land, and Enter is pressed once the frame is on the card.
FrameInput WordsPolicy::WalkTo(int card) {
    const std::vector<int>& hand = table_.Hand;
    const int n = int(hand.size());
    // The first key only brings the frame up, where it was.
    if (!frameShown_) {
        const TableKey key = rng_.IntBelow(2) == 0 ? TableKey::Left : TableKey::Right;
        AwaitFocus(kAnything, -1, false);
        awaitKey_ = std::string(KeyName(key)) + " (to show the frame)";
        return Press(key);
    }
    if (frameOnDeck_) {
        const TableKey key = rng_.IntBelow(2) == 0 ? TableKey::Down : TableKey::Left;
        AwaitFocus(kAnyCard, -1, false);
        awaitKey_ = std::string(KeyName(key)) + " from the deck";
        return Press(key);
    }
    if (frameCard_ == card) {
        if (!framePlayable_) {
            Fault(faults_.undecidedTurns, "the frame's words say the chosen card, " +
                                              std::string(reader_.WordsOf(card)) +
                                              ", cannot be played");
            turn_ = false;
            return PointerAtRest();
        }
        turn_ = false;
        AwaitMove(Await::Play, card, "Enter");
        return Press(TableKey::Enter);
    }
    // frameIndex_ is trusted only while it still points at the frame's card. Otherwise the card's
    // single position in the hand is used.
    int at = frameIndex_ >= 0 && frameIndex_ < n && hand[size_t(frameIndex_)] == frameCard_
                 ? frameIndex_
                 : PositionOf(frameCard_);
    if (at < 0) {
        if (std::find(hand.begin(), hand.end(), frameCard_) == hand.end()) {
            Contradiction("the frame is on a card not in your hand as Y said it", "");
            asked_ = false;
            return PointerAtRest();
        }
        // The frame's card is in the hand twice: at one end of the hand its place is sure.
        if (hand.front() != frameCard_) {
            AwaitFocus(hand.front(), 0, false);
            awaitKey_ = "Home";
            return Press(TableKey::Home);
        }
        if (hand.back() != frameCard_) {
            AwaitFocus(hand.back(), n - 1, false);
            awaitKey_ = "End";
            return Press(TableKey::End);
        }
        AwaitFocus(hand.front(), 0, true);  // silent when the frame was there already
        awaitKey_ = "Home";
        return Press(TableKey::Home);
    }
    int want = -1;
    // Picks the copy of the target nearest the frame. On a tie the earlier one is kept, because
    // the comparison is strict.
    for (int i = 0; i < n; ++i)
        if (hand[size_t(i)] == card && (want < 0 || std::abs(i - at) < std::abs(want - at)))
            want = i;
    if (want < 0) {
        Fault(faults_.undecidedTurns,
              "the chosen card, " + std::string(reader_.WordsOf(card)) + ", is not in the hand");
        turn_ = false;
        return PointerAtRest();
    }
    TableKey key = want < at ? TableKey::Left : TableKey::Right;
    int to = want < at ? at - 1 : at + 1;
    // For example, with n = 6 and at = 4, a target at 0 is reached with Home in one key. With at =
    // 1, a target at 0 is reached with Left.
    if (want == 0 && at > 1) {
        key = TableKey::Home;
        to = 0;
    } else if (want == n - 1 && at < n - 2) {
        key = TableKey::End;
        to = n - 1;
    }
    AwaitFocus(hand[size_t(to)], to, false);
    awaitKey_ = KeyName(key);
    return Press(key);
}

FrameInput WordsPolicy::GoDraw() {
    // The draw is made either with D at once, or by moving the frame up to the deck and pressing
    // Enter. The choice was made by coin in MakePlan.
    if (drawByKey_) {
        turn_ = false;
        AwaitMove(Await::Draw, -1, "D");
        return Press(TableKey::Draw);
    }
    if (!frameShown_ || !frameOnDeck_) {
        AwaitFocus(frameShown_ ? kTheDeck : kAnything, -1, false);
        awaitKey_ = frameShown_ ? "Up" : "Up (to show the frame)";
        return Press(TableKey::Up);
    }
    // When the deck's words forbid a draw, the next frame tries D instead.
    if (!frameCanDraw_) {
        Fault(faults_.undecidedTurns, "the deck's words say no card may be drawn");
        drawByKey_ = true;
        return PointerAtRest();
    }
    turn_ = false;
    AwaitMove(Await::Draw, -1, "Enter on the deck");
    return Press(TableKey::Enter);
}

// ---- faults -------------------------------------------------------------------------------------

void WordsPolicy::Fault(int64_t& counter, const std::string& what) {
    // Every fault is counted, but only the first keeps a message. It carries the deal's number and
    // the last sentences heard.
    ++counter;
    if (!faults_.first.empty()) return;
    faults_.first = "deal " + std::to_string(dealNumber_) + " of the match: " + what;
    faults_.first += "; the last sentences heard:";
    for (const std::string& text : recent_)
        faults_.first += "\n    " + text;
}

void WordsPolicy::Contradiction(const std::string& what, const std::string& text) {
    // Quotes the sentence only when one is given. Checks made at the end of a frame pass an empty
    // text.
    Fault(faults_.contradictions, text.empty() ? what : what + ": \"" + text + "\"");
}

}  // namespace tarrabel::sim
