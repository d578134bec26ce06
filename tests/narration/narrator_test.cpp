// The narrator: the table in words as the person hears it. Each case lays out a table, lets
// the computer players (and the person, through the mouse and the keys) play it out through
// whole frames, and compares everything said with what the person must hear, in order: the
// moves and what they cause, the penalties, the deal's course and end, his turn, the suit
// prompt, the keyboard's frame, and the answers to the keys that ask.
#include "narration/narrator.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "narration/catalogue.h"
#include "narration/sentence_fields.h"
#include "rules/setup.h"
#include "session/frame.h"
#include "support/table_driver.h"

namespace tarrabel::test {
namespace {

// Seat indices used by every case below. Lay documents that play going right runs 0, 1, 2, 3, so
// from the person's seat Rick (1) sits on the right, Anne (2) opposite and Tom (3) on the left.
constexpr int kMe = kHuman, kRick = 1, kAnne = 2, kTom = 3;

// Sentence sink that records what the narrator says, keeping each sentence's text and kind in two
// parallel vectors: entry i of said and entry i of kinds describe the same sentence.
class RecordingWords final : public SentenceSink {
  public:
    // Builds a std::string from the view, so the recorded text owns its characters and stays valid
    // after the Sentence passed in is gone.
    void Said(const Sentence& s) override {
        said.emplace_back(s.View());
        kinds.push_back(s.Kind);
    }
    // Empties both vectors together, so said and kinds keep the same length and stay aligned by
    // index.
    void Clear() {
        said.clear();
        kinds.clear();
    }
    // Every sentence's text, in the order the narrator said them; the cases compare this whole
    // vector with their expected list.
    std::vector<std::string> said;
    // The kind of each sentence in said, at the same index; the focus, deal and answer tests check
    // these.
    std::vector<SentenceKind> kinds;
};

// A test table whose public events are put into words on their way to the trace, with the
// computer players named Rick (on the right), Anne (opposite) and Tom (on the left).
struct NarratedTable {
    // Members are initialised in declaration order, and each later member refers to an earlier
    // one: g into t, narrator to words, narrating to narrator and t's trace. Moving a member above
    // the one it uses would bind it to an object not yet constructed.
    Table t;
    // Short name for the table's game state; the cases read and set its fields directly.
    Game& g = t.g;
    RecordingWords words;
    // The narrator under test, speaking into the recording sink.
    Narrator narrator{words};
    // Sits between the game and the table's own trace. Each event reaches the narrator and is
    // still recorded in t.trace, which UntilEvents counts.
    NarratingTrace narrating{narrator, &t.trace};

    // The constructor routes the game's trace output through the narrating wrapper. Without this,
    // events would reach only the plain trace and nothing would be said.
    explicit NarratedTable(GameVariant v = GameVariant::Tarrabel) : t(v) {
        g.io.Trace = &narrating;
        // The expected sentences say "Tom," and "Me" never appears, so the padding in these names
        // is not spoken and the person is addressed as "you".
        g.SeatName = {"Me  ", "Rick", "Anne", "Tom "};  // padded as the score page pads them
    }

    // One whole frame, then what it showed put into words, as the table screen does it.
    void Frame(const FrameInput& in = {}) {
        // The game runs its frame first and the narrator speaks afterwards. FrameEnded then sees
        // the state the frame left, which is what prompts, turn announcements and focus lines
        // depend on.
        RunGameFrame(g, in);
        // Called after every frame, including frames driven by mouse or key input.
        narrator.FrameEnded(g);
        // Advances the clock by one frame's time after each frame, so timed pauses in the game (a
        // computer player's delay, a shown suit) run out after a fixed number of frames.
        t.clock.Advance(kFrameMs);
    }
    // Runs frames until done() holds or the limit is spent. If done() already holds, no frame
    // runs.
    template <class Pred>
    bool PlayUntil(Pred done, int limit = 20000) {
        // The loop stops as soon as done() holds, so the caller gets the first frame at which the
        // condition is true, not a later one.
        for (int i = 0; i < limit && !done(); ++i)
            Frame();
        // Tests done() once more rather than the loop count, so the caller learns whether the
        // condition was reached. This value feeds the cases' ASSERT_TRUE.
        return done();
    }
    // Until the person is asked to act: his turn, the suit to name, or the deal's end.
    bool UntilAsked() {
        // True in any of three states where the person must act: his normal turn with input
        // unlocked, a shown suit prompt that waits for him, or a scored deal waiting for a key.
        return PlayUntil([&] {
            // All four conditions are needed for the normal turn. Any one alone can hold while a
            // computer player acts or while the person's input is still locked between frames.
            return (g.State == GameState::NormalPlay && g.CurrentPlayer == kHuman &&
                    g.WaitingForHuman && !g.HumanInputLocked) ||
                   (g.State == GameState::ChoosingSuit && g.SuitPromptShown && g.WaitingForHuman) ||
                   g.State == GameState::DealScored;
        });
    }
    // Counts events of the kind since the trace was last cleared. Lay and DealToThePerson clear
    // it, so the count covers only the case's own play; for example Play, 3 waits for the third
    // card played after the table was laid.
    bool UntilEvents(TraceKind kind, int count) {
        return PlayUntil([&] { return CountOf(t, kind) >= count; });
    }

    // The person's mouse and keys.
    void Click(int slot) { Frame(LeftAt(PointOnCard(g, slot))); }
    // A left click on the deck draws, or takes an open chain's cards when the person faces one.
    void ClickDeck() { Frame(LeftAt(kOnDeck)); }
    // A right click on the empty table passes, once passing is allowed.
    void Pass() { Frame(RightAt(kEmptyTable)); }
    // Sends a single key press in one frame, so the narrator's reply to that key is said within
    // that frame.
    void Press(TableKey key) {
        FrameInput in;
        in.PushKey(key);
        Frame(in);
    }
};

using Hands = std::array<std::vector<int16_t>, kSeats>;

// Lays the table for a case: the pile (its last card on top), each seat's hand from slot 0
// on, and the player whose turn comes next, play going right (0, 1, 2, 3) unless reversed.
// Only what is said from here on counts.
void Lay(NarratedTable& n, std::initializer_list<int16_t> pile, const Hands& hands, int next,
         bool reversed = false) {
    // Starts from an empty table so cards from the game's own deal cannot mix into the case.
    n.t.ClearTable();
    // Adds the pile one card at a time in the order given, so the last card listed ends up on top.
    // For example, {5♣, red joker, black joker} leaves the black joker showing.
    for (int16_t card : pile)
        n.t.SetPile({card});
    // Hands are filled slot by slot from slot 0, so a case's Click(i) picks the i-th card listed
    // for the person.
    for (int seat = 0; seat < kSeats; ++seat)
        for (int16_t card : hands[size_t(seat)])
            n.t.GiveHand(seat, {card});
    // Sets who plays next and the direction. With reversed false, play runs 0, 1, 2, 3, so after
    // Rick comes Anne.
    TurnGoesTo(n.t, next, reversed);
    // Clears the trace and the recorded words after laying the table, so the setup itself is
    // neither counted by UntilEvents nor compared with the expected sentences.
    n.t.trace.events.clear();
    n.words.Clear();
}

// Short name for building a card from its rank and suit, to keep the case tables readable.
int16_t C(int rank, int32_t suit) {
    return CardOf(rank, suit);
}

// ---- the words for the cards ------------------------------------------------------------

TEST(CardWords, NameEachCardAsThePersonSaysIt) {
    // One row: the game, the card's number in that game, and the words expected for it.
    struct Case {
        GameVariant game;
        int16_t card;
        const char* words;
    };
    // The Huit Americain king is built as 54 plus the card number, and the Illustrated Agonia and
    // Pis Yedili cards go through SecondPack. Each row expects the same name as the first pack's
    // card.
    const Case cases[] = {
        {GameVariant::Tarrabel, C(7, kClubs), "the seven of clubs"},
        {GameVariant::Tarrabel, C(1, kDiamonds), "the ace of diamonds"},
        {GameVariant::Tarrabel, C(10, kHearts), "the ten of hearts"},
        {GameVariant::Tarrabel, C(11, kClubs), "the jack of clubs"},  // no power here
        {GameVariant::HuitAmericain, kJoker1, "the red joker"},
        {GameVariant::HuitAmericain, kJoker2, "the black joker"},
        {GameVariant::HuitAmericain, int16_t(54 + C(13, kSpades)), "the king of spades"},
        // The black Jacks of Illustrated Agonia make the next player take eleven cards.
        {GameVariant::IllustratedAgonia, C(11, kClubs), "the eleven-card jack of clubs"},
        {GameVariant::IllustratedAgonia, SecondPack(C(11, kSpades)),
         "the eleven-card jack of spades"},
        {GameVariant::IllustratedAgonia, C(11, kHearts), "the jack of hearts"},
        {GameVariant::PisYedili, SecondPack(C(12, kDiamonds)), "the queen of diamonds"},
    };
    // Each card gets a fresh 128-byte buffer to write its name into; CardWords' result is compared
    // with the expected text.
    for (const Case& c : cases) {
        std::array<char, 128> out;
        // The failure message names the game and the card number, because the same card number
        // reads differently in different games.
        EXPECT_EQ(CardWords(c.game, c.card, out), c.words)
            << VariantName(c.game) << ", card " << c.card;
    }
}

// ---- moves, penalties and the person's turn ------------------------------------------------

struct Situation {
    // The parameter name shown by gtest, and the key the language test uses in its trace.
    const char* name;
    // The game the table is built for, passed to NarratedTable.
    GameVariant game;
    // Plays the case on a fresh table. Because it uses ASSERT_TRUE, a failed wait ends the case
    // early and the sentence comparison then reports the missing sentences.
    void (*play)(NarratedTable&);  // lays the table and plays it to the moment of the case
    // Every sentence expected from the moment Lay cleared the words, in order. Nothing may be
    // missing and nothing may be extra.
    std::vector<std::string> said;
};

// gtest calls a PrintTo overload to print a parameter, so a failing case is reported by its name
// instead of as raw struct bytes.
void PrintTo(const Situation& s, std::ostream* os) {
    *os << s.name;
}

// Each case lays out a table, plays it out, and expects the full narration. A computer player's
// first play in a deal also says where he sits; his later plays give only his name.
const Situation kMoves[] = {
    {"PlaysAndTheFirstPlaySaysWhereTheComputerPlayerSits",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Rick starts. Everyone follows clubs until the person plays 4♣. Rick then follows with
         // 4♥ by rank, and the hearts continue round to the person's second turn.
         Lay(n, {C(5, kClubs)},
             {{{C(4, kClubs), C(12, kHearts), C(6, kDiamonds)},
               {C(7, kClubs), C(4, kHearts), C(3, kDiamonds)},
               {C(9, kClubs), C(9, kHearts), C(3, kSpades)},
               {C(11, kClubs), C(13, kHearts), C(10, kDiamonds)}}},
             kRick);
         // The first wait stops at the person's first turn. The click plays slot 0 (4♣), and the
         // second wait covers the next round up to his turn again.
         ASSERT_TRUE(n.UntilAsked());
         n.Click(0);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Rick, on your right, plays the seven of clubs.",
      "Anne, opposite you, plays the nine of clubs.", "Tom, on your left, plays the jack of clubs.",
      "Your turn: follow the jack of clubs.", "You play the four of clubs.",
      "Rick plays the four of hearts.", "Anne plays the nine of hearts.",
      "Tom plays the king of hearts.", "Your turn: follow the king of hearts."}},

    {"ReverseTurnsPlayToTheLeft",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Rick plays the ace of clubs and play turns round. Going left from Rick (1), the next
         // seat is the person's (0), so Anne and Tom are not heard.
         Lay(n, {C(5, kClubs)},
             {{{C(4, kClubs), C(13, kHearts)},
               {C(1, kClubs), C(13, kDiamonds)},
               {C(13, kSpades)},
               {C(12, kDiamonds)}}},
             kRick);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Rick, on your right, plays the ace of clubs.", "Play turns round: it goes to the left now.",
      "Your turn: follow the ace of clubs."}},

    {"ReverseTurnsPlayToTheRight",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Play already goes left (reversed). The ace from Tom (3) turns it to the right, and
         // going right from seat 3 the next seat is 0, the person.
         Lay(n, {C(5, kClubs)},
             {{{C(4, kClubs), C(13, kHearts)},
               {C(13, kSpades)},
               {C(12, kDiamonds)},
               {C(1, kClubs), C(13, kDiamonds)}}},
             kTom, true);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Tom, on your left, plays the ace of clubs.", "Play turns round: it goes to the right now.",
      "Your turn: follow the ace of clubs."}},

    {"SkipNamesThePlayerWhoMissesHisTurn",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Anne's queen makes the next player miss a turn. Going right from Anne that player is
         // Tom, so the person is asked right after.
         Lay(n, {C(5, kClubs)},
             {{{C(4, kClubs), C(13, kHearts)},
               {C(13, kSpades)},
               {C(12, kClubs), C(13, kDiamonds)},
               {C(3, kHearts)}}},
             kAnne);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Anne, opposite you, plays the queen of clubs.", "Tom misses a turn.",
      "Your turn: follow the queen of clubs."}},

    {"SkipOfThePerson",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Tom's queen makes the person miss his turn. The round then goes Rick, Anne, Tom again,
         // and Tom changes suit by playing the ten of hearts on the ten of clubs before the person
         // is asked.
         Lay(n, {C(5, kClubs)},
             {{{C(3, kHearts), C(4, kDiamonds)},
               {C(9, kClubs), C(13, kDiamonds)},
               {C(10, kClubs), C(6, kDiamonds)},
               {C(12, kClubs), C(10, kHearts), C(13, kSpades)}}},
             kTom);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Tom, on your left, plays the queen of clubs.", "You miss your turn.",
      "Rick, on your right, plays the nine of clubs.",
      "Anne, opposite you, plays the ten of clubs.", "Tom plays the ten of hearts.",
      "Your turn: follow the ten of hearts."}},

    {"ChainOpensGrowsAndIsTakenThenPlayed",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Rick's two opens a chain of two and Anne's two raises it to four. Tom has no two, so he
         // takes the four stacked cards and then plays his nine of hearts.
         Lay(n, {C(5, kClubs)},
             {{{C(4, kHearts), C(13, kClubs)},
               {C(2, kClubs), C(13, kDiamonds)},
               {C(2, kHearts), C(12, kSpades)},
               {C(9, kHearts), C(13, kSpades)}}},
             kRick);
         // Stacks exactly the four cards the chain will cost.
         StackDeck(n.t, {C(3, kSpades), C(4, kSpades), C(6, kSpades), C(9, kSpades)});
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Rick, on your right, plays the two of clubs.", "The chain stands at two cards.",
      "Anne, opposite you, plays the two of hearts.", "The chain stands at four cards.",
      "Tom takes four cards, then plays.", "Tom, on your left, plays the nine of hearts.",
      "Your turn: follow the nine of hearts."}},

    // Facing a chain he could answer, the deck takes the chain's cards; then he plays.
    {"PersonAskedToAnswerTheChainTakesItFromTheDeck",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // The person holds the two of diamonds, which answers Tom's two, so he is asked rather
         // than made to take the cards. Clicking the deck then takes the two stacked cards.
         Lay(n, {C(5, kClubs)},
             {{{C(2, kDiamonds), C(7, kClubs), C(13, kHearts)},
               {C(9, kClubs), C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(2, kClubs), C(10, kDiamonds)}}},
             kTom);
         // The drawn cards are named in the order stacked: three of spades, then four of spades.
         StackDeck(n.t, {C(3, kSpades), C(4, kSpades)});
         ASSERT_TRUE(n.UntilAsked());
         n.ClickDeck();
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Tom, on your left, plays the two of clubs.", "The chain stands at two cards.",
      "Your turn: answer the chain of two with a two, or take two cards.",
      "You take two cards: the three of spades and the four of spades.",
      "Your turn: follow the two of clubs."}},

    // ... and so does a card that does not answer it, which stays in his hand.
    {"PersonAskedToAnswerTheChainTakesItWithAnotherCard",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Same table as the case above. Clicking slot 1 (7♣), which does not answer the chain,
         // takes the two cards instead of playing. The second Click(1) still plays the seven of
         // clubs, so the cards taken did not move it out of slot 1.
         Lay(n, {C(5, kClubs)},
             {{{C(2, kDiamonds), C(7, kClubs), C(13, kHearts)},
               {C(9, kClubs), C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(2, kClubs), C(10, kDiamonds)}}},
             kTom);
         StackDeck(n.t, {C(3, kSpades), C(4, kSpades)});
         ASSERT_TRUE(n.UntilAsked());
         n.Click(1);
         ASSERT_TRUE(n.UntilAsked());
         n.Click(1);
         // Waits for the third play after the table was laid: Tom's two, the person's seven and
         // Rick's nine.
         ASSERT_TRUE(n.UntilEvents(TraceKind::Play, 3));
     },
     {"Tom, on your left, plays the two of clubs.", "The chain stands at two cards.",
      "Your turn: answer the chain of two with a two, or take two cards.",
      "You take two cards: the three of spades and the four of spades.",
      "Your turn: follow the two of clubs.", "You play the seven of clubs.",
      "Rick, on your right, plays the nine of clubs."}},

    {"PersonWithoutAnAnswerTakesTheChainThenPlays",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // The person holds no two, so the chain's two cards are taken for him without asking, and
         // only then is he asked to play.
         Lay(n, {C(5, kClubs)},
             {{{C(7, kDiamonds), C(13, kHearts), C(6, kClubs)},
               {C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(2, kClubs), C(10, kDiamonds)}}},
             kTom);
         StackDeck(n.t, {C(3, kSpades), C(4, kSpades)});
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Tom, on your left, plays the two of clubs.", "The chain stands at two cards.",
      "You take two cards: the three of spades and the four of spades.",
      "Your turn: follow the two of clubs."}},

    {"ElevenCardJackCancelledByARedJack",
     GameVariant::IllustratedAgonia,
     [](NarratedTable& n) {
         // Illustrated Agonia: Rick's black jack puts eleven cards on Anne. Her jack of hearts
         // cancels them, and Tom then plays on it with the five of hearts.
         Lay(n, {C(5, kClubs)},
             {{{C(6, kHearts), C(3, kDiamonds)},
               {C(11, kClubs), C(13, kDiamonds)},
               {C(11, kHearts), C(13, kSpades)},
               {C(5, kHearts), C(13, kClubs)}}},
             kRick);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Rick, on your right, plays the eleven-card jack of clubs.",
      "Anne must take eleven cards, unless a red jack cancels them.",
      "Anne, opposite you, plays the jack of hearts.", "The eleven cards are cancelled.",
      "Tom, on your left, plays the five of hearts.", "Your turn: follow the five of hearts."}},

    {"ElevenCardsTakenByAPlayerWithoutARedJack",
     GameVariant::IllustratedAgonia,
     [](NarratedTable& n) {
         // Anne holds no red jack. She takes the eleven stacked cards and then plays the four of
         // clubs.
         Lay(n, {C(5, kClubs)},
             {{{C(6, kHearts)},
               {C(11, kClubs), C(13, kDiamonds)},
               {C(4, kClubs), C(13, kSpades)},
               {C(5, kHearts)}}},
             kRick);
         // Exactly eleven cards, one for each card the black jack costs.
         StackDeck(n.t, {C(3, kHearts), C(4, kHearts), C(6, kSpades), C(9, kHearts), C(10, kHearts),
                         C(3, kDiamonds), C(4, kDiamonds), C(6, kDiamonds), C(9, kDiamonds),
                         C(10, kDiamonds), C(3, kSpades)});
         // The wait is for two plays, Rick's jack and Anne's four, because the person is never
         // asked in this case.
         ASSERT_TRUE(n.UntilEvents(TraceKind::Play, 2));
     },
     {"Rick, on your right, plays the eleven-card jack of clubs.",
      "Anne must take eleven cards, unless a red jack cancels them.",
      "Anne takes eleven cards, then plays.", "Anne, opposite you, plays the four of clubs."}},

    {"ElevenCardsAgainstThePersonHoldingARedJack",
     GameVariant::IllustratedAgonia,
     [](NarratedTable& n) {
         // The person holds the jack of diamonds, a red jack, so the turn prompt offers to cancel
         // the eleven cards or take them.
         Lay(n, {C(5, kSpades)},
             {{{C(11, kDiamonds), C(6, kSpades)},
               {C(13, kDiamonds)},
               {C(13, kClubs)},
               {C(11, kSpades), C(13, kHearts)}}},
             kTom);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Tom, on your left, plays the eleven-card jack of spades.",
      "You must take eleven cards, unless you cancel them with a red jack.",
      "Your turn: cancel the eleven cards with a red jack, or take them."}},

    {"TakeTwoAndMissATurn",
     GameVariant::HuitAmericain,
     [](NarratedTable& n) {
         // Huit Americain: Rick's two makes Anne take the two stacked cards and miss her turn, so
         // Tom plays next.
         Lay(n, {C(5, kClubs)},
             {{{C(9, kClubs), C(13, kSpades)},
               {C(2, kClubs), C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(6, kClubs), C(13, kHearts)}}},
             kRick);
         StackDeck(n.t, {C(3, kSpades), C(4, kSpades)});
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Rick, on your right, plays the two of clubs.", "Anne takes two cards and misses a turn.",
      "Tom, on your left, plays the six of clubs.", "Your turn: follow the six of clubs."}},

    // The Two of spades makes the next player take four; the person hears which.
    {"PersonTakesFourAndMissesHisTurn",
     GameVariant::HuitAmericain,
     [](NarratedTable& n) {
         // Tom's two of spades costs the person four cards and his turn. The four stacked cards
         // are named in the same sentence.
         Lay(n, {C(5, kSpades)},
             {{{C(13, kHearts)},
               {C(9, kSpades), C(13, kClubs)},
               {C(12, kDiamonds)},
               {C(2, kSpades), C(13, kDiamonds)}}},
             kTom);
         // The wait is for the second play, Rick's nine, because the person, having missed his
         // turn, is never asked.
         StackDeck(n.t, {C(3, kDiamonds), C(4, kDiamonds), C(6, kDiamonds), C(7, kDiamonds)});
         ASSERT_TRUE(n.UntilEvents(TraceKind::Play, 2));
     },
     {"Tom, on your left, plays the two of spades.",
      "You take four cards and miss your turn: the three of diamonds, the four of diamonds, the "
      "six of diamonds and the seven of diamonds.",
      "Rick, on your right, plays the nine of spades."}},

    // The joker makes the next player take five; the card under it gives the suit.
    {"JokerTakesFiveAndTheSuitUnderItFollows",
     GameVariant::HuitAmericain,
     [](NarratedTable& n) {
         // Anne's black joker makes Tom take the five stacked cards and miss a turn. The person
         // then follows the suit of the card beneath the joker, clubs.
         Lay(n, {C(5, kClubs)},
             {{{C(6, kClubs), C(13, kSpades)},
               {C(13, kDiamonds)},
               {kJoker2, C(12, kDiamonds)},
               {C(12, kHearts)}}},
             kAnne);
         StackDeck(n.t,
                   {C(3, kHearts), C(4, kHearts), C(6, kHearts), C(7, kHearts), C(9, kHearts)});
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Anne, opposite you, plays the black joker.", "Tom takes five cards and misses a turn.",
      "Your turn: the black joker lies on top; follow clubs."}},

    {"JokerOnAJokerKeepsNoSuit",
     GameVariant::HuitAmericain,
     [](NarratedTable& n) {
         // A black joker on a red joker: no suit is carried through, so the prompt allows only a
         // joker or an eight.
         Lay(n, {C(5, kClubs), kJoker1, kJoker2},
             {{{C(8, kDiamonds), C(13, kHearts)},
               {C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(12, kHearts)}}},
             kMe);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Your turn: the black joker lies on a joker; no suit follows, only a joker or an eight."}},

    {"LoneJokerLetsAnyCardFollow",
     GameVariant::HuitAmericain,
     [](NarratedTable& n) {
         // A joker alone on the pile has no card beneath it, so any card may follow.
         Lay(n, {kJoker1},
             {{{C(6, kClubs)}, {C(13, kDiamonds)}, {C(12, kSpades)}, {C(12, kHearts)}}}, kMe);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Your turn: any card may follow the red joker."}},

    // The player of a wild card names the suit; the others cannot follow, draw and pass.
    {"WildCardNamesTheSuitAndTheOthersDrawAndPass",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Rick plays the eight of hearts and names spades. Anne and Tom each draw one stacked
         // heart, still cannot follow, and pass.
         Lay(n, {C(5, kClubs)},
             {{{C(9, kSpades), C(13, kHearts)},
               {C(8, kHearts), C(3, kSpades), C(4, kSpades)},
               {C(13, kDiamonds), C(12, kHearts)},
               {C(13, kClubs), C(10, kDiamonds)}}},
             kRick);
         StackDeck(n.t, {C(3, kHearts), C(4, kHearts)});
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Rick, on your right, plays the eight of hearts.", "Rick names spades.",
      "Anne cannot follow and draws a card.", "Anne passes.", "Tom cannot follow and draws a card.",
      "Tom passes.", "Your turn: the suit is spades, named with the eight of hearts."}},

    {"PersonPlaysAWildCardAndNamesTheSuit",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // The person plays his eight and is asked to name the suit. Digit3 names hearts, the
         // third choice in the spoken prompt.
         Lay(n, {C(5, kClubs)},
             {{{C(8, kDiamonds), C(13, kHearts)},
               {C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(12, kHearts)}}},
             kMe);
         ASSERT_TRUE(n.UntilAsked());
         n.Click(0);
         ASSERT_TRUE(n.UntilAsked());
         n.Press(TableKey::Digit3);
         // Waits for the suit event itself, so "You name hearts." has been said before the check.
         ASSERT_TRUE(n.UntilEvents(TraceKind::Suit, 1));
     },
     {"Your turn: follow the five of clubs.", "You play the eight of diamonds.",
      "Name the suit: 1 clubs, 2 diamonds, 3 hearts, 4 spades.", "You name hearts."}},

    {"PersonCannotFollowAndDrawsACardHeMayPlay",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // The person cannot follow and draws the seven of clubs, which he may play. The turn
         // prompt therefore adds that he may play or pass.
         Lay(n, {C(5, kClubs)},
             {{{C(13, kHearts), C(12, kDiamonds)},
               {C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(12, kHearts)}}},
             kMe);
         StackDeck(n.t, {C(7, kClubs)});
         ASSERT_TRUE(n.UntilAsked());
     },
     {"You cannot follow and draw the seven of clubs.", "Your turn: follow the five of clubs.",
      "You may play a card or pass."}},

    {"PersonCannotFollowDrawsInVainAndPasses",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // This time the drawn card cannot be played, so he passes without being asked. The case
         // waits for the pass event instead of a prompt.
         Lay(n, {C(5, kClubs)},
             {{{C(13, kHearts), C(12, kDiamonds)},
               {C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(12, kHearts)}}},
             kMe);
         StackDeck(n.t, {C(3, kDiamonds)});
         ASSERT_TRUE(n.UntilEvents(TraceKind::Pass, 1));
     },
     {"You cannot follow and draw the three of diamonds.", "You pass."}},

    {"PersonDrawsByChoiceThenPasses",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // He could play 4♣ but draws by choice. The draw gives a second turn prompt, and the
         // right click then passes.
         Lay(n, {C(5, kClubs)},
             {{{C(4, kClubs), C(13, kHearts)},
               {C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(12, kHearts)}}},
             kMe);
         StackDeck(n.t, {C(3, kDiamonds)});
         ASSERT_TRUE(n.UntilAsked());
         n.ClickDeck();
         ASSERT_TRUE(n.UntilAsked());
         n.Pass();
     },
     {"Your turn: follow the five of clubs.", "You draw the three of diamonds.",
      "Your turn: follow the five of clubs.", "You may play a card or pass.", "You pass."}},

    // Pis Yedili allows three draws in a turn.
    {"PersonMayDrawAgain",
     GameVariant::PisYedili,
     [](NarratedTable& n) {
         // The same draw in Pis Yedili. The prompt after it offers another draw instead of a pass.
         Lay(n, {C(5, kClubs)},
             {{{C(4, kClubs), C(13, kHearts)},
               {C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(12, kHearts)}}},
             kMe);
         StackDeck(n.t, {C(3, kDiamonds)});
         ASSERT_TRUE(n.UntilAsked());
         n.ClickDeck();
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Your turn: follow the five of clubs.", "You draw the three of diamonds.",
      "Your turn: follow the five of clubs.", "You may play a card or draw again."}},

    {"PersonOpensTheEmptyPile",
     GameVariant::PisYedili,
     [](NarratedTable& n) {
         // An empty pile in Pis Yedili: the prompt says what may open the deal instead of what to
         // follow.
         Lay(n, {},
             {{{C(4, kClubs), C(13, kHearts)},
               {C(13, kDiamonds)},
               {C(12, kSpades)},
               {C(12, kHearts)}}},
             kMe);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Your turn: open the deal with a club or a jack."}},

    // The deck is used up and the pile has nothing under its top card to give.
    {"DeckEmptyForAComputerPlayer",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Tom's hand is empty until the deck is moved into it. Rick cannot follow the five of
         // clubs, the deck holds nothing, and the pile's single card leaves nothing to turn into a
         // deck, so he draws nothing and passes.
         Lay(n, {C(5, kClubs)},
             {{{C(4, kClubs)}, {C(13, kHearts), C(12, kDiamonds)}, {C(12, kSpades)}, {}}}, kRick);
         EmptyDeckInto(n.t, kTom);
         ASSERT_TRUE(n.UntilEvents(TraceKind::Pass, 1));
     },
     {"The deck is empty: Rick draws nothing.", "Rick passes."}},

    {"DeckEmptyForThePerson",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         Lay(n, {C(5, kClubs)}, {{{C(13, kHearts)}, {C(12, kDiamonds)}, {C(12, kSpades)}, {}}},
             kMe);
         EmptyDeckInto(n.t, kTom);
         ASSERT_TRUE(n.UntilEvents(TraceKind::Pass, 1));
     },
     {"The deck is empty: you draw nothing.", "You pass."}},

    {"PileBecomesTheDeck",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // A three-card pile and a deck almost emptied into Tom's hand. Rick's draw is announced
         // before the pile turns into the deck, and his pass comes after.
         Lay(n, {C(3, kClubs), C(4, kClubs), C(5, kClubs)},
             {{{C(6, kClubs)}, {C(13, kHearts), C(12, kDiamonds)}, {C(12, kSpades)}, {}}}, kRick);
         PlaceInDeck(n.t, n.g.Rules.DeckSize - 1, C(13, kDiamonds));
         EmptyDeckInto(n.t, kTom, 1);
         ASSERT_TRUE(n.UntilEvents(TraceKind::Pass, 1));
     },
     {"Rick cannot follow and draws a card.", "The pile becomes the deck.", "Rick passes."}},
};

// Parameterised over kMoves. Each case builds its own NarratedTable, so no state carries over
// between cases.
class Moves : public ::testing::TestWithParam<Situation> {};

// The whole sequence is compared at once, so a sentence missing, added or out of order fails the
// case.
TEST_P(Moves, SayWhatHappensInOrder) {
    const Situation& c = GetParam();
    NarratedTable n(c.game);
    c.play(n);
    EXPECT_EQ(n.words.said, c.said);
}

// Each instance is named after its case, so failures and filters use the case names.
INSTANTIATE_TEST_SUITE_P(Table, Moves, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the deal's end ---------------------------------------------------------------------------

// The narrator learns who was out of the match when a deal begins: a deal from its shuffle,
// then the table laid out by hand.
void BeginDealWith(NarratedTable& n, std::array<int16_t, kSeats> totals,
                   std::initializer_list<int> outOfTheMatch) {
    // Sets the match totals and the eliminated seats before the deal is set up, because the
    // narrator learns who is out of the match when a deal begins.
    n.g.MatchTotal = totals;
    for (int seat : outOfTheMatch)
        n.g.Players[size_t(seat)].Eliminated = true;
    // Runs a real deal setup. The case's Lay then replaces the cards it dealt.
    SetUpDeal(n.g);
}

// The deal's end: who went out, the hands if shown, the points, the totals, the match's outcome
// and the key prompt. Face cards count ten here; for example the person's king and four give 14.
const Situation kDealEnds[] = {
    {"HandsShownThenTheScorePage",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Rick goes out with the seven of clubs. Anne's king and three count 13 and Tom's queen
         // counts 10; the totals start at zero, so they equal the points.
         Lay(n, {C(5, kClubs)},
             {{{C(13, kHearts), C(4, kDiamonds)},
               {C(7, kClubs)},
               {C(13, kSpades), C(3, kDiamonds)},
               {C(12, kDiamonds)}}},
             kRick);
         ASSERT_TRUE(n.UntilAsked());
         // The wait stopped at the scored deal with the hands shown. A key moves on to the score
         // page, which asks for a key for the next deal.
         n.Press(TableKey::Other);
     },
     {"Rick, on your right, plays the seven of clubs.", "Rick is out: the deal is over.",
      "Anne held the king of spades and the three of diamonds.", "Tom held the queen of diamonds.",
      "Points this deal: you 14, Rick 0, Anne 13 and Tom 10.",
      "Totals: you 14, Rick 0, Anne 13 and Tom 10.", "Press a key for the score page.",
      "Press a key for the next deal."}},

    {"HandsHiddenTheScorePageAtOnce",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // With the hands hidden, the "held" sentences are left out.
         n.g.Options.ShowHandsAtDealEnd = false;
         Lay(n, {C(5, kClubs)},
             {{{C(13, kHearts), C(4, kDiamonds)},
               {C(7, kClubs)},
               {C(13, kSpades), C(3, kDiamonds)},
               {C(12, kDiamonds)}}},
             kRick);
         ASSERT_TRUE(n.UntilAsked());
         // Thirty more frames bring nothing further, so the key prompt is the last sentence.
         for (int i = 0; i < 30; ++i)
             n.Frame();
     },
     {"Rick, on your right, plays the seven of clubs.", "Rick is out: the deal is over.",
      "Points this deal: you 14, Rick 0, Anne 13 and Tom 10.",
      "Totals: you 14, Rick 0, Anne 13 and Tom 10.", "Press a key for the next deal."}},

    // Going out with a card that would let him play again: the deal is over all the same.
    {"PersonGoesOutWithAPlayAgainCard",
     GameVariant::Agonia,
     [](NarratedTable& n) {
         // In Agonia the eight would let the person play again, but he has no cards left, so the
         // deal ends on his play. Rick's king counts 10, Anne's three 3, Tom's queen 10.
         n.g.Options.ShowHandsAtDealEnd = false;
         Lay(n, {C(5, kClubs)},
             {{{C(8, kClubs)}, {C(13, kHearts)}, {C(3, kDiamonds)}, {C(12, kSpades)}}}, kMe);
         ASSERT_TRUE(n.UntilAsked());
         n.Click(0);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Your turn: follow the five of clubs.", "You play the eight of clubs.",
      "You are out: the deal is over.", "Points this deal: you 0, Rick 10, Anne 3 and Tom 10.",
      "Totals: you 0, Rick 10, Anne 3 and Tom 10.", "Press a key for the next deal."}},

    {"LosesTheMatch",
     GameVariant::Tarrabel,
     [](NarratedTable& n) {
         // Starting totals for the match: the person's 95 plus this deal's 10 gives 105, past 100,
         // so he loses. The others finish at 20, 33 and 50.
         n.g.Options.ShowHandsAtDealEnd = false;
         n.g.MatchTotal = {95, 20, 30, 40};
         Lay(n, {C(5, kClubs)},
             {{{C(13, kHearts)}, {C(7, kClubs)}, {C(3, kDiamonds)}, {C(12, kDiamonds)}}}, kRick);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Rick, on your right, plays the seven of clubs.", "Rick is out: the deal is over.",
      "Points this deal: you 10, Rick 0, Anne 3 and Tom 10.",
      "Totals: you 105, Rick 20, Anne 33 and Tom 50.", "You lose the match.",
      "Press a key for a new match."}},

    // Pis Yedili: the player before the one who goes out takes what his last run was worth
    // (a Nine: nine cards).
    {"LastRunTakenByAComputerPlayer",
     GameVariant::PisYedili,
     [](NarratedTable& n) {
         // Pis Yedili with play going right: Anne goes out with a nine and Rick, who played before
         // her, takes nine cards. His 3♦ plus the nine stacked cards (2+2+2+3+3+4+4+4+6 = 30)
         // gives 33.
         n.g.Options.ShowHandsAtDealEnd = false;
         Lay(n, {C(5, kClubs)},
             {{{C(13, kHearts)}, {C(3, kDiamonds)}, {C(9, kClubs)}, {C(13, kSpades)}}}, kAnne);
         StackDeck(n.t,
                   {C(2, kHearts), C(2, kSpades), C(2, kDiamonds), C(3, kHearts), C(3, kSpades),
                    C(4, kHearts), C(4, kSpades), C(4, kDiamonds), C(6, kHearts)});
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Anne, opposite you, plays the nine of clubs.", "Rick takes nine cards for the last run.",
      "Anne is out: the deal is over.", "Points this deal: you 10, Rick 33, Anne 0 and Tom 10.",
      "Totals: you 10, Rick 33, Anne 0 and Tom 10.", "Press a key for the next deal."}},

    {"LastRunTakenByThePerson",
     GameVariant::PisYedili,
     [](NarratedTable& n) {
         n.g.Options.ShowHandsAtDealEnd = false;
         // Rick goes out with a two. The person played before him, so he takes the two stacked
         // threes: 10 for the king plus 3 and 3 gives 16.
         Lay(n, {C(5, kClubs)},
             {{{C(13, kHearts)}, {C(2, kClubs)}, {C(13, kSpades)}, {C(12, kDiamonds)}}}, kRick);
         StackDeck(n.t, {C(3, kDiamonds), C(3, kHearts)});
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Rick, on your right, plays the two of clubs.",
      "You take two cards for the last run: the three of diamonds and the three of hearts.",
      "Rick is out: the deal is over.", "Points this deal: you 16, Rick 0, Anne 10 and Tom 10.",
      "Totals: you 16, Rick 0, Anne 10 and Tom 10.", "Press a key for the next deal."}},

    // Rick left the match in an earlier deal (the last run passes him by); Tom passes the
    // target with this deal: his points and total are still said, then that he leaves.
    {"PlayerLeavesTheMatch",
     GameVariant::PisYedili,
     [](NarratedTable& n) {
         // Rick is already out with 510, so his hand is empty and the last run passes him by.
         // Tom's 495 plus his king's 10 makes 505, and he leaves the match.
         BeginDealWith(n, {0, 510, 100, 495}, {kRick});
         Lay(n, {C(5, kClubs)}, {{{C(13, kHearts)}, {}, {C(2, kClubs)}, {C(13, kSpades)}}}, kAnne);
         StackDeck(n.t, {C(3, kDiamonds), C(3, kHearts)});
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Anne, opposite you, plays the two of clubs.",
      "You take two cards for the last run: the three of diamonds and the three of hearts.",
      "Anne is out: the deal is over.", "Tom held the king of spades.",
      "Points this deal: you 16, Rick out, Anne 0 and Tom 10.",
      "Totals: you 16, Rick out, Anne 100 and Tom 505.",
      "Tom passes 500 points and leaves the match.", "Press a key for the score page."}},

    {"LastOneLeftWinsTheMatch",
     GameVariant::PisYedili,
     [](NarratedTable& n) {
         n.g.Options.ShowHandsAtDealEnd = false;
         // Rick and Anne are already out. The person goes out with his two, Tom takes the two
         // threes for the last run (10+3+3 = 16, total 511) and leaves, and the person is the last
         // one left.
         BeginDealWith(n, {0, 510, 520, 495}, {kRick, kAnne});
         Lay(n, {C(5, kClubs)}, {{{C(2, kClubs)}, {}, {}, {C(13, kSpades)}}}, kMe);
         StackDeck(n.t, {C(3, kDiamonds), C(3, kHearts)});
         ASSERT_TRUE(n.UntilAsked());
         n.Click(0);
         ASSERT_TRUE(n.UntilAsked());
     },
     {"Your turn: follow the five of clubs.", "You play the two of clubs.",
      "Tom takes two cards for the last run.", "You are out: the deal is over.",
      "Points this deal: you 0, Rick out, Anne out and Tom 16.",
      "Totals: you 0, Rick out, Anne out and Tom 511.",
      "Tom passes 500 points and leaves the match.", "You win the match!",
      "Press a key for a new match."}},
};

// Parameterised over kDealEnds, each case on a fresh table.
class DealEnd : public ::testing::TestWithParam<Situation> {};

// Compares every sentence from the last play through the closing key prompt.
TEST_P(DealEnd, SaysWhoIsOutWhatEachHeldAndTheScores) {
    const Situation& c = GetParam();
    NarratedTable n(c.game);
    c.play(n);
    EXPECT_EQ(n.words.said, c.said);
}

// Instances are named after the cases, as with the moves.
INSTANTIATE_TEST_SUITE_P(Table, DealEnd, ::testing::ValuesIn(kDealEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the deal's beginning ------------------------------------------------------------------

struct MatchStart {
    // The game whose first deal is set up.
    GameVariant game;
    // The match's opening sentence expected for this game.
    const char* intro;
    // The direction sentence said after each deal's number.
    const char* direction;
};

class DealBegins : public ::testing::TestWithParam<MatchStart> {};

// A match is introduced once, with who sits where; each deal is numbered within it, and a new
// match counts from one again.
TEST_P(DealBegins, TheMatchIsIntroducedOnceAndTheDealsCounted) {
    // The first deal of a fresh table gives four sentences: the match introduction, the seating,
    // the deal's number and the direction. The first one is of kind Deal.
    const MatchStart& c = GetParam();
    NarratedTable n(c.game);
    SetUpDeal(n.g);
    EXPECT_EQ(n.words.said,
              (std::vector<std::string>{
                  c.intro, "At the table: Rick on your right, Anne opposite you, Tom on your left.",
                  "Deal 1: the cards are shuffled.", c.direction}));
    EXPECT_EQ(n.words.kinds[0], SentenceKind::Deal);

    // With a total already recorded, the next setup says only the deal's number and the direction;
    // the introduction is not repeated.
    n.g.MatchTotal = {12, 0, 30, 8};  // the first deal was scored
    n.words.Clear();
    SetUpDeal(n.g);
    EXPECT_EQ(n.words.said,
              (std::vector<std::string>{"Deal 2: the cards are shuffled.", c.direction}));

    // Setting NewMatch makes the next setup introduce the match again and count its deals from
    // one.
    n.g.NewMatch = true;
    n.words.Clear();
    SetUpDeal(n.g);
    // Checks the count before indexing, so a shorter result fails here instead of reading past the
    // end.
    ASSERT_EQ(n.words.said.size(), 4u);
    EXPECT_EQ(n.words.said[0], c.intro);
    EXPECT_EQ(n.words.said[2], "Deal 1: the cards are shuffled.");
}

INSTANTIATE_TEST_SUITE_P(
    Games, DealBegins,
    ::testing::Values(
        MatchStart{GameVariant::Tarrabel,
                   "A new match of Tarrabel: it ends when a total passes 100 points, and the "
                   "lowest total wins.",
                   "Play goes round to the left."},
        MatchStart{GameVariant::IllustratedAgonia,
                   "A new match of Illustrated Agonia: it ends when a total passes 100 points, "
                   "and the lowest total wins.",
                   "Play goes round to the right."},
        MatchStart{GameVariant::PisYedili,
                   "A new match of Pis Yedili: a player whose total passes 500 points leaves the "
                   "match, and the last one left wins.",
                   "Play goes round to the left."}),
    [](const auto& info) { return NameOf(info.param.game); });

// A new deal in which the person starts and is dealt `hand` (the first cards off the deck),
// and `starter` is turned up after the hands; only what is said once the cards are dealt
// out counts.
void DealToThePerson(NarratedTable& n, std::initializer_list<int16_t> hand, int16_t starter) {
    // Runs a real setup first, then makes the person the starter and rebuilds the seat order so
    // the game deals to him first.
    SetUpDeal(n.g);
    n.g.CurrentPlayer = n.g.StartingPlayer = kMe;
    BuildSeatOrder(n.g);
    // Places the person's cards in the first deck positions, one after another.
    int pos = 0;
    for (int16_t card : hand)
        PlaceInDeck(n.t, pos++, card);
    // The starter goes right after all the hands, at HandSize × kSeats; for Tarrabel's five-card
    // hands that is 5 × 4 = 20. A negative starter places nothing, for the game that turns no
    // starter.
    if (starter >= 0) PlaceInDeck(n.t, n.g.Rules.HandSize * kSeats, starter);
    // Clears the trace and the words after placing the cards, so only what is said as the cards
    // are dealt counts.
    n.t.trace.events.clear();
    n.words.Clear();
}

TEST(DealBegins, DealtCardsThenTheStarterAndWhatItDoes) {
    // The person is dealt the five cards listed and the queen of hearts is turned up as the
    // starter.
    NarratedTable n(GameVariant::Tarrabel);
    // The starter counts as played by the player before the one who starts: its skip falls
    // on the person.
    DealToThePerson(n, {C(4, kClubs), C(9, kHearts), C(13, kSpades), C(3, kDiamonds), C(6, kClubs)},
                    C(12, kHearts));
    // Waits for the starter event. The skip sentence it causes is then already among the words.
    ASSERT_TRUE(n.UntilEvents(TraceKind::Starter, 1));
    EXPECT_EQ(n.words.said, (std::vector<std::string>{
                                "Each player gets five cards.",
                                "Your cards: the four of clubs, the nine of hearts, the "
                                "king of spades, the three of diamonds and the six of "
                                "clubs.",
                                "The starter is the queen of hearts.", "You miss your turn."}));
}

// An eight as the starter is wild and goes back into the deck. Its sentence is the third, after
// the deal count and the person's cards.
TEST(DealBegins, WildStarterGoesBack) {
    NarratedTable n(GameVariant::Tarrabel);
    DealToThePerson(n, {C(4, kClubs), C(9, kHearts), C(13, kSpades), C(3, kDiamonds), C(6, kClubs)},
                    C(8, kHearts));
    ASSERT_TRUE(n.UntilEvents(TraceKind::StarterBack, 1));
    // Checks the size before reading the third sentence.
    ASSERT_EQ(n.words.said.size(), 3u);
    EXPECT_EQ(n.words.said[2],
              "The starter, the eight of hearts, is wild: it goes back into the deck.");
}

// Illustrated Agonia deals seven cards each. The black jack as the starter puts eleven cards on
// the person, and his jack of diamonds lets him cancel them, so he is asked.
TEST(DealBegins, ElevenCardStarterAgainstThePerson) {
    NarratedTable n(GameVariant::IllustratedAgonia);
    DealToThePerson(n,
                    {C(11, kDiamonds), C(4, kClubs), C(9, kHearts), C(13, kSpades), C(3, kDiamonds),
                     C(6, kClubs), C(10, kHearts)},
                    C(11, kClubs));
    ASSERT_TRUE(n.UntilAsked());
    EXPECT_EQ(n.words.said,
              (std::vector<std::string>{
                  "Each player gets seven cards.",
                  "Your cards: the jack of diamonds, the four of clubs, the nine of hearts, the "
                  "king of spades, the three of diamonds, the six of clubs and the ten of hearts.",
                  "The starter is the eleven-card jack of clubs.",
                  "You must take eleven cards, unless you cancel them with a red jack.",
                  "Your turn: cancel the eleven cards with a red jack, or take them."}));
}

// Pis Yedili turns no starter: the first player opens on the empty pile.
TEST(DealBegins, WhoOpensTheEmptyPile) {
    // Pis Yedili: seven cards each, no starter (-1), and the person opens on the empty pile.
    NarratedTable n(GameVariant::PisYedili);
    DealToThePerson(n,
                    {C(4, kClubs), C(9, kHearts), C(13, kSpades), C(3, kDiamonds), C(6, kHearts),
                     C(10, kHearts), C(2, kDiamonds)},
                    -1);
    ASSERT_TRUE(n.UntilAsked());
    ASSERT_EQ(n.words.said.size(), 4u);
    EXPECT_EQ(n.words.said[2], "You open the deal.");
    EXPECT_EQ(n.words.said[3], "Your turn: open the deal with a club or a jack.");

    // A second deal on the same table, this time with Rick starting.
    SetUpDeal(n.g);
    n.g.CurrentPlayer = n.g.StartingPlayer = kRick;
    BuildSeatOrder(n.g);
    n.t.trace.events.clear();
    n.words.Clear();
    // Waits until all 7 × 4 = 28 cards have been dealt. Rick's opening sentence follows the two
    // dealing sentences.
    ASSERT_TRUE(n.UntilEvents(TraceKind::Dealt, 7 * kSeats));
    ASSERT_EQ(n.words.said.size(), 3u);
    EXPECT_EQ(n.words.said[2], "Rick opens the deal.");
}

// ---- the keyboard's frame -----------------------------------------------------------------

FrameInput Keys(std::initializer_list<TableKey> keys) {
    // Builds one frame's input from several keys, each pushed in the order given.
    FrameInput in;
    for (TableKey k : keys)
        in.PushKey(k);
    return in;
}

// The card under the frame is said as the frame comes to it, and again only when it moves or
// what the card allows changes.
TEST(Focus, SaysTheCardUnderTheFrameAndWhetherItMayBePlayed) {
    // The frame starts on no card. Home brings it to slot 0, Right moves it to slot 1, and a
    // second Right on the last card says nothing new. Up reaches the deck and Enter draws.
    NarratedTable n;
    Lay(n, {C(5, kClubs)},
        {{{C(4, kClubs), C(13, kHearts)}, {C(13, kDiamonds)}, {C(12, kSpades)}, {C(12, kHearts)}}},
        kMe);
    StackDeck(n.t, {C(3, kDiamonds)});
    ASSERT_TRUE(n.UntilAsked());
    n.words.Clear();
    n.Press(TableKey::Home);  // the first key brings the frame up on the first card
    n.Press(TableKey::Right);
    n.Press(TableKey::Right);  // already on the last card: nothing new to say
    n.Press(TableKey::Up);
    n.Press(TableKey::Enter);  // draws
    // After the draw the person is asked again. The frame, still on the deck, is said last, with
    // no "draw a card" now.
    ASSERT_TRUE(n.UntilAsked());
    EXPECT_EQ(
        n.words.said,
        (std::vector<std::string>{
            "The four of clubs, can be played.", "The king of hearts, cannot be played.",
            "The deck: draw a card.", "You draw the three of diamonds.",
            "Your turn: follow the five of clubs.", "You may play a card or pass.", "The deck."}));
    // The kinds separate focus lines from moves and prompts, so the sink can treat each
    // differently.
    EXPECT_EQ(n.words.kinds[0], SentenceKind::Focus);
    EXPECT_EQ(n.words.kinds[3], SentenceKind::Move);
    EXPECT_EQ(n.words.kinds[4], SentenceKind::Prompt);
    EXPECT_EQ(n.words.kinds.back(), SentenceKind::Focus);
}

// Facing a chain he could answer, only the answer can be played: any other card, though it
// follows the suit, would make him take the chain's cards instead.
TEST(Focus, FacingAChainOnlyTheAnswerCanBePlayed) {
    // The person faces an open two-card chain. The chain's fields are set directly, because Lay
    // sets only cards.
    NarratedTable n;
    Lay(n, {C(5, kClubs), C(2, kClubs)},
        {{{C(2, kDiamonds), C(7, kClubs)}, {C(13, kDiamonds)}, {C(12, kSpades)}, {C(12, kHearts)}}},
        kMe);
    // PenaltyTaken false marks the chain's cards as still waiting.
    n.g.PenaltyCards = 2;
    n.g.PenaltyTaken = false;
    ASSERT_TRUE(n.UntilAsked());
    // Each key is sent in its own frame, so each focus sentence is said after its own frame.
    n.Frame(Keys({TableKey::Home}));
    n.Frame(Keys({TableKey::Right}));
    EXPECT_EQ(n.words.said,
              (std::vector<std::string>{
                  "Your turn: answer the chain of two with a two, or take two cards.",
                  "The two of diamonds, can be played.", "The seven of clubs, cannot be played."}));
}

// ---- the keys that ask -------------------------------------------------------------------------

std::vector<std::string> Ask(NarratedTable& n, TableKey key) {
    // Clears the words, then asks the narrator directly with no game frame, so the result holds
    // only the answer.
    n.words.Clear();
    n.narrator.Answer(n.g, key);
    // Every sentence of an answer must be of kind Answer; a prompt or focus line mixed in would
    // fail here.
    for (SentenceKind kind : n.words.kinds)
        EXPECT_EQ(kind, SentenceKind::Answer);
    return n.words.said;
}

using Said = std::vector<std::string>;

// The person's turn with a two-card pile. The totals are set directly to check the totals answer.
TEST(Answers, OnThePersonsTurn) {
    NarratedTable n;
    Lay(n, {C(3, kDiamonds), C(5, kClubs)},
        {{{C(4, kClubs), C(13, kHearts), C(6, kClubs)},
          {C(13, kDiamonds), C(9, kHearts)},
          {C(12, kSpades), C(3, kSpades)},
          {C(12, kHearts), C(10, kDiamonds)}}},
        kMe);
    n.g.MatchTotal = {12, 30, 0, 45};
    ASSERT_TRUE(n.UntilAsked());
    // Only the top card of the pile is named.
    EXPECT_EQ(Ask(n, TableKey::AskPile), Said{"On the pile: the five of clubs."});
    EXPECT_EQ(Ask(n, TableKey::AskHand),
              (Said{"Your cards, from the left: the four of clubs, the king of hearts and the six "
                    "of clubs.",
                    "You may play the four of clubs and the six of clubs."}));
    // 52 cards less the two on the pile and the nine in the hands.
    EXPECT_EQ(Ask(n, TableKey::AskCounts),
              Said{"Cards in hand: you 3, Rick 2, Anne 2 and Tom 2; 41 in the deck."});
    // The match's end point is given with the totals: 100 in Tarrabel.
    EXPECT_EQ(Ask(n, TableKey::AskTotals),
              Said{"Totals: you 12, Rick 30, Anne 0 and Tom 45; the match ends past 100 points."});
    // Play goes right by default, since Lay was not asked to reverse it.
    EXPECT_EQ(Ask(n, TableKey::AskTurn),
              (Said{"It is your turn.", "Play goes round to the right."}));
}

// Each row sets the pile and the game state by hand, with no frames run, and checks only the pile
// answer.
TEST(Answers, ThePileSaysWhatMayFollowIt) {
    struct Case {
        const char* name;
        GameVariant game;
        std::vector<int16_t> pile;
        // Only read when a wild card is on top; the other rows use kNoSuit.
        int32_t named;    // the suit named with a wild card on top
        // The cards of an open chain. Zero means no chain is open.
        int16_t penalty;  // cards of an open chain
        Said said;
    };
    const Case cases[] = {
        {"a wild card and the suit named",
         GameVariant::Tarrabel,
         {C(5, kClubs), C(8, kHearts)},
         kSpades,
         0,
         {"On the pile: the eight of hearts.", "The suit to follow is spades."}},
        {"a chain waiting",
         GameVariant::Tarrabel,
         {C(5, kClubs), C(2, kClubs), C(2, kHearts)},
         kNoSuit,
         4,
         {"On the pile: the two of hearts.", "Four cards are waiting for the next player."}},
        {"a joker over a card",
         GameVariant::HuitAmericain,
         {C(5, kDiamonds), kJoker1},
         kNoSuit,
         0,
         {"On the pile: the red joker.", "The suit to follow is diamonds."}},
        {"a joker on a joker",
         GameVariant::HuitAmericain,
         {C(5, kClubs), kJoker1, kJoker2},
         kNoSuit,
         0,
         {"On the pile: the black joker.", "No suit follows: only a joker or an eight."}},
        {"a lone joker",
         GameVariant::HuitAmericain,
         {kJoker2},
         kNoSuit,
         0,
         {"On the pile: the black joker.", "Any card may follow."}},
        {"the empty pile",
         GameVariant::PisYedili,
         {},
         kNoSuit,
         0,
         {"The pile is empty: open with a club or a jack."}},
    };
    // A fresh table per row, cleared, so the game's own deal does not show through.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NarratedTable n(c.game);
        n.t.ClearTable();
        for (int16_t card : c.pile)
            n.t.SetPile({card});
        n.g.ChosenSuit = c.named;
        n.g.PenaltyCards = c.penalty;
        // A row without a chain marks the penalty as taken, so a zero-card penalty is not read as
        // an open chain.
        n.g.PenaltyTaken = c.penalty == 0;
        EXPECT_EQ(Ask(n, TableKey::AskPile), c.said);
    }
}

TEST(Answers, TheHandSaysWhatMayBePlayedOnlyOnHisTurn) {
    // The hand answer lists the cards from the left, and adds what may be played only on the
    // person's turn.
    NarratedTable n;
    // Facing a chain he can answer: only the answer.
    Lay(n, {C(5, kClubs), C(2, kClubs)},
        {{{C(7, kClubs), C(2, kDiamonds)}, {C(13, kDiamonds)}, {C(12, kSpades)}, {C(12, kHearts)}}},
        kMe);
    n.g.PenaltyCards = 2;
    n.g.PenaltyTaken = false;
    // Facing a chain he can answer, only the two of diamonds is playable, though the seven of
    // clubs follows suit.
    ASSERT_TRUE(n.UntilAsked());
    EXPECT_EQ(Ask(n, TableKey::AskHand),
              (Said{"Your cards, from the left: the seven of clubs and the two of diamonds.",
                    "You may play the two of diamonds."}));

    // Not his turn: the hand alone.
    Lay(n, {C(5, kClubs)},
        {{{C(7, kClubs)}, {C(13, kDiamonds)}, {C(12, kSpades)}, {C(12, kHearts)}}}, kRick);
    EXPECT_EQ(Ask(n, TableKey::AskHand), Said{"Your cards, from the left: the seven of clubs."});

    // His turn after a draw that brought nothing to play (he may only pass).
    Lay(n, {C(5, kClubs)},
        {{{C(13, kHearts)}, {C(13, kDiamonds)}, {C(12, kSpades)}, {C(12, kHearts)}}}, kMe);
    // The turn is forced into the state after a draw: the person has drawn and nothing he holds
    // can be played.
    n.g.CurrentPlayer = kMe;
    n.g.WaitingForHuman = true;
    n.g.HumanDrew = n.g.DrawDone = true;
    EXPECT_EQ(Ask(n, TableKey::AskHand), (Said{"Your cards, from the left: the king of hearts.",
                                               "You have nothing to play."}));

    // An empty hand gives a single sentence, with no list.
    Lay(n, {C(5, kClubs)}, {{{}, {C(13, kDiamonds)}, {C(12, kSpades)}, {C(12, kHearts)}}}, kRick);
    EXPECT_EQ(Ask(n, TableKey::AskHand), Said{"You hold no cards."});
}

TEST(Answers, CountsSayAnEmptyDeckAndWhoIsOutOfTheMatch) {
    // Pis Yedili with Rick out of the match. Laid with Anne to play and Tom's hand empty.
    NarratedTable n(GameVariant::PisYedili);
    n.g.Players[kRick].Eliminated = true;
    Lay(n, {C(5, kClubs)}, {{{C(4, kClubs), C(13, kHearts)}, {}, {C(12, kSpades)}, {}}}, kAnne);
    EmptyDeckInto(n.t, kTom);  // the deck into Tom's hand, what does not fit into Anne's
    // The counts, with the pile's card, make 2 + 46 + 55 + 1 = 104; Anne's 46 is her own card plus
    // 45 from the deck. Rick is said to be out rather than given a count.
    EXPECT_EQ(Ask(n, TableKey::AskCounts),
              Said{"Cards in hand: you 2, Rick out, Anne 46 and Tom 55; 0 in the deck."});
    // Rick's total is said as "out" in place of his number, and the end point given is 500 for Pis
    // Yedili.
    n.g.MatchTotal = {40, 520, 300, 150};
    EXPECT_EQ(
        Ask(n, TableKey::AskTotals),
        Said{"Totals: you 40, Rick out, Anne 300 and Tom 150; the match ends past 500 points."});
}

// Each row sets who plays next and the direction; the answer gives the player's seat and the
// direction.
TEST(Answers, WhoseTurnItIs) {
    struct Case {
        int next;
        bool reversed;
        Said said;
    };
    const Case cases[] = {
        {kRick, false, {"Rick, on your right, is to play.", "Play goes round to the right."}},
        {kAnne, false, {"Anne, opposite you, is to play.", "Play goes round to the right."}},
        {kTom, true, {"Tom, on your left, is to play.", "Play goes round to the left."}},
    };
    // A fresh table per row, laid with the row's next player and direction.
    for (const Case& c : cases) {
        NarratedTable n;
        Lay(n, {C(5, kClubs)},
            {{{C(13, kHearts)}, {C(13, kDiamonds)}, {C(12, kSpades)}, {C(12, kHearts)}}}, c.next,
            c.reversed);
        EXPECT_EQ(Ask(n, TableKey::AskTurn), c.said) << "next " << c.next;
    }
    // A newly built table is still dealing, with nobody to play; the ASSERT checks that state
    // before the answer is read.
    NarratedTable dealing;  // the cards are being dealt: nobody's turn
    ASSERT_EQ(dealing.g.State, GameState::DealingCards);
    EXPECT_EQ(Ask(dealing, TableKey::AskTurn), Said{"Nobody is to play now."});
}

// A sends the last sentence again (not the keyboard frame's, which is said as it moves).
TEST(Answers, RepeatSaysTheLastSentenceAgain) {
    // Before anything is said, Repeat has nothing to send again.
    NarratedTable n;
    EXPECT_EQ(Ask(n, TableKey::Repeat), Said{"Nothing has been said yet."});
    Lay(n, {C(5, kClubs)},
        {{{C(4, kClubs), C(13, kHearts)}, {C(13, kDiamonds)}, {C(12, kSpades)}, {C(12, kHearts)}}},
        kMe);
    ASSERT_TRUE(n.UntilAsked());
    n.Press(TableKey::Home);
    // The last sentence said is a focus line, yet Repeat sends the turn prompt before it. Asking
    // twice gives the same answer, so a repeat does not replace the sentence it repeats.
    ASSERT_EQ(n.words.said.back(), "The four of clubs, can be played.");
    EXPECT_EQ(Ask(n, TableKey::Repeat), Said{"Your turn: follow the five of clubs."});
    EXPECT_EQ(Ask(n, TableKey::Repeat), Said{"Your turn: follow the five of clubs."});
}

// ---- the turn marker --------------------------------------------------------------------------

// The seats SeatToAct names frame after frame, each run of frames once, the frames of nobody's
// turn left out.
template <class Done>
std::vector<int> MarkerUntil(NarratedTable& n, Done done) {
    // Collects seats across frames, with each run of the same seat collapsed into one entry.
    std::vector<int> seats;
    for (int i = 0; i < 20000 && !done(); ++i) {
        // A negative seat means nobody's turn. Such frames are left out and do not break a run, so
        // Rick, then nobody, then Rick still counts as one Rick.
        const int seat = SeatToAct(n.g);
        if (seat >= 0 && (seats.empty() || seats.back() != seat)) seats.push_back(seat);
        // The seat is read before the frame runs, so the first seat recorded is the one acting
        // when the table was laid.
        n.Frame();
    }
    // Fails the test if the limit of 20000 frames ran out before done() held.
    EXPECT_TRUE(done());
    return seats;
}

TEST(SeatToAct, FollowsThePlayersRoundTheTable) {
    // personAsked is true once the turn is the person's and the game waits for him.
    NarratedTable n;
    auto personAsked = [&] { return n.g.CurrentPlayer == kMe && n.g.WaitingForHuman; };
    // A round: each player in turn, and the person's turn ends it.
    Lay(n, {C(5, kClubs)},
        {{{C(4, kClubs), C(12, kHearts)},
          {C(7, kClubs), C(4, kHearts)},
          {C(9, kClubs), C(9, kHearts)},
          {C(11, kClubs), C(13, kHearts)}}},
        kRick);
    // One round going right from Rick, ending with the person.
    EXPECT_EQ(MarkerUntil(n, personAsked), (std::vector<int>{kRick, kAnne, kTom, kMe}));

    // Going left, a Queen passes the person by.
    Lay(n, {C(5, kClubs)},
        {{{C(3, kHearts), C(4, kDiamonds)},
          {C(12, kClubs), C(9, kHearts), C(13, kSpades)},
          {C(9, kClubs), C(13, kDiamonds)},
          {C(10, kClubs), C(6, kDiamonds)}}},
        kRick, true);
    // Going left from Rick (1) the next seat is 0. Rick's queen skips the person, so Tom (3), then
    // Anne (2), then Rick again play before he is asked.
    EXPECT_EQ(MarkerUntil(n, personAsked), (std::vector<int>{kRick, kTom, kAnne, kRick, kMe}));

    // While a player takes a penalty the marker is on him; a wild card's player keeps it
    // while he names the suit.
    Lay(n, {C(5, kClubs)},
        {{{C(9, kSpades), C(13, kClubs)},
          {C(2, kClubs), C(13, kDiamonds)},
          {C(8, kHearts), C(3, kSpades), C(4, kSpades)},
          {C(6, kSpades), C(13, kHearts)}}},
        kRick);
    // Two stacked spades cover the two cards Anne takes for Rick's two, before she plays her eight
    // and names spades.
    StackDeck(n.t, {C(13, kSpades), C(10, kSpades)});  // she names spades, then
    // Flags set from inside the done() predicate, which runs once per frame, so they see the
    // states between frames.
    bool anneTookTheCards = false, anneNamedTheSuit = false;
    const std::vector<int> seats = MarkerUntil(n, [&] {
        // During a penalty, Anne must be the seat the marker shows.
        if (StateIs(n.g, GameState::TakingPenaltyThenPlay))
            anneTookTheCards |= SeatToAct(n.g) == kAnne;
        // While the suit is chosen and while it is shown, the marker stays on the wild card's
        // player, Anne.
        if (StateIs(n.g, GameState::ChoosingSuit) || StateIs(n.g, GameState::ShowingSuit))
            anneNamedTheSuit |= SeatToAct(n.g) == kAnne;
        return personAsked();
    });
    EXPECT_EQ(seats, (std::vector<int>{kRick, kAnne, kTom, kMe}));
    EXPECT_TRUE(anneTookTheCards);
    EXPECT_TRUE(anneNamedTheSuit);
}

// ---- in every language ------------------------------------------------------------------------

std::unique_ptr<Catalogue> ShippedCatalogue(const std::string& code) {
    // Reads the compiled catalogue for the language code from the locale directory.
    auto words = std::make_unique<Catalogue>();
    std::ifstream in(std::string(TARRABEL_LOCALE_DIR) + "/" + code + "/LC_MESSAGES/tarrabel.mo",
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string why;
    // EXPECT is used because gtest's ASSERT macros need a void function. A failed load is reported
    // and the empty catalogue returned, whose lookups give back the English text.
    EXPECT_TRUE(words->Load(bytes.str(), &why)) << code << ": " << why;
    return words;
}

// Whether the sentence begins as a sentence does in its alphabet: a capital (Latin or
// Greek), a digit, or a quotation mark.
bool BeginsWithACapital(std::string_view s) {
    // An empty sentence cannot begin with a capital.
    if (s.empty()) return false;
    const auto b0 = static_cast<unsigned char>(s[0]);
    // ASCII capitals, digits and a straight quote are accepted from the first byte alone.
    if ((b0 >= 'A' && b0 <= 'Z') || (b0 >= '0' && b0 <= '9') || b0 == '"') return true;
    // Every other accepted start needs at least two bytes.
    if (s.size() < 2) return false;
    const auto b1 = static_cast<unsigned char>(s[1]);
    // Decodes a two-byte UTF-8 character: five bits from the lead byte and six from the next. "É"
    // (0xC3 0x89) gives (0x03 << 6) | 0x09 = 0xC9.
    const int code = ((b0 & 0x1F) << 6) | (b1 & 0x3F);
    // The decoded value is used only when the lead byte starts a two-byte sequence, 0xC0 to 0xDF.
    if (b0 >= 0xC0 && b0 < 0xE0) {
        if (code >= 0xC0 && code <= 0xDE) return true;                              // À .. Þ
        // In this block even code points count as capitals, and 0x130 (İ) as well. Ş is U+015E and
        // passes; ş is U+015F and does not.
        if (code >= 0x100 && code <= 0x17F) return code == 0x130 || code % 2 == 0;  // Ā .. Ž
        if (code >= 0x386 && code <= 0x3AB) return true;                            // Ά .. Ϋ
    }
    // Opening punctuation that may start a sentence: «, the low double quote „ (three bytes, hence
    // substr(0, 3)), and Spanish ¿ and ¡.
    return s.substr(0, 2) == "\u00ab" || s.substr(0, 3) == "\u201e" || s.substr(0, 2) == "\u00bf" ||
           s.substr(0, 2) == "\u00a1";
}

// Parameterised over language codes listed directly in the instantiation below.
class NarratedInLanguage : public ::testing::TestWithParam<std::string> {};

// Every situation of the English cases above told in the language: as many sentences as in
// English (the same events said, none lost or doubled), each with its fields filled, none
// left in English, each beginning with a capital of its alphabet.
TEST_P(NarratedInLanguage, EveryKindOfEventIsToldInTheLanguage) {
    // Plays every move and deal-end case above with the language's catalogue. The English
    // expectations give the count and the English text to differ from.
    const std::unique_ptr<Catalogue> words = ShippedCatalogue(GetParam());
    std::vector<const Situation*> situations;
    for (const Situation& c : kMoves)
        situations.push_back(&c);
    for (const Situation& c : kDealEnds)
        situations.push_back(&c);
    for (const Situation* c : situations) {
        SCOPED_TRACE(c->name);
        NarratedTable n(c->game);
        // The words are swapped before the case plays, so every sentence it says comes from this
        // catalogue.
        n.narrator.UseWords(words.get());
        c->play(n);
        // Same number of sentences as in English. ASSERT stops the case before indexing past a
        // shorter list.
        ASSERT_EQ(n.words.said.size(), c->said.size());
        for (size_t i = 0; i < c->said.size(); ++i) {
            const std::string& said = n.words.said[i];
            SCOPED_TRACE(said);
            EXPECT_EQ(said.find('{'), std::string::npos) << "a field left open";
            // A sentence equal to the English one was not translated.
            EXPECT_NE(said, c->said[i]) << "still English";
            EXPECT_TRUE(BeginsWithACapital(said));
        }
    }
}

// Five languages whose compiled catalogues must be in the locale directory.
INSTANTIATE_TEST_SUITE_P(Shipped, NarratedInLanguage,
                         ::testing::Values("fr", "el", "tr", "de", "es"),
                         [](const auto& info) { return info.param; });

// The grammar the fields cannot carry: French "d'" before a game whose name begins with a
// vowel, and a sentence's first letter made a capital in Greek and Turkish too.
TEST(NarratedInLanguage, ElisionAndCapitalsFollowTheLanguage) {
    // French puts "d'" before a game name beginning with a vowel and "de" otherwise, which the
    // fields alone cannot express.
    const std::unique_ptr<Catalogue> french = ShippedCatalogue("fr");
    struct Case {
        GameVariant Game;
        const char* Begins;
    };
    for (const Case& c :
         {Case{GameVariant::Agonia, "Nouvelle partie d'Agonia"},
          Case{GameVariant::IllustratedAgonia, "Nouvelle partie d'Illustrated Agonia"},
          Case{GameVariant::Tarrabel, "Nouvelle partie de Tarrabel"},
          Case{GameVariant::HuitAmericain, "Nouvelle partie de Huit Americain"}}) {
        // A fresh table per game. Its first setup says the match introduction first.
        NarratedTable n(c.Game);
        n.narrator.UseWords(french.get());
        SetUpDeal(n.g);
        ASSERT_FALSE(n.words.said.empty());
        // rfind with position 0 matches only at the start, so this is a starts-with test.
        EXPECT_EQ(n.words.said[0].rfind(c.Begins, 0), 0u) << n.words.said[0];
    }
    // Each row pairs a sentence's first letters with their expected capital. A leading Greek
    // article is capitalised on its own first letter, and a sentence starting with a digit is left
    // as it is.
    const std::pair<const char*, const char*> capitals[] = {
        {"\u03bf \u03ac\u03c3\u03c3\u03bf\u03c2",
         "\u039f \u03ac\u03c3\u03c3\u03bf\u03c2"},  // ο άσσος
        {"\u03ac\u03c3\u03c3\u03bf\u03c2", "\u0386\u03c3\u03c3\u03bf\u03c2"},
        {"\u00e9t\u00e9", "\u00c9t\u00e9"},
        {"\u015fu", "\u015eu"},
        {"\u00fc\u00e7", "\u00dc\u00e7"},
        {"\u0131rmak", "Irmak"},
        {"ace", "Ace"},
        {"7 cards", "7 cards"},
    };
    for (const auto& [lower, capital] : capitals) {
        Sentence s;
        // Fills the Sentence by hand with the text's byte length. copy_n writes no terminating
        // zero, and View uses Length.
        s.Length = uint16_t(std::string_view(lower).size());
        std::copy_n(lower, s.Length, s.Text);
        // false means not Turkish, so only the dotless ı is expected to become I.
        CapitaliseFirstLetter(s, false);
        EXPECT_EQ(s.View(), capital);
    }
    Sentence turkish;
    turkish.Length = 4;
    std::copy_n("iki.", 4, turkish.Text);
    // true selects Turkish, where a dotted i becomes İ.
    CapitaliseFirstLetter(turkish, true);
    EXPECT_EQ(turkish.View(), "\u0130ki.") << "Turkish capital dotted I";
}

}  // namespace
}  // namespace tarrabel::test
